#pragma once
#include "ZEMCommand.h"

// Steps the active button configuration of the 3D mouse (the next one with
// a non-null argument, else the previous one, wrapping), writes it and
// reloads the button dispatcher; then ends.
class ZEMSpaceCmdConfig : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdConfig(void* argument = nullptr);
  ~ZEMSpaceCmdConfig() override;
};
