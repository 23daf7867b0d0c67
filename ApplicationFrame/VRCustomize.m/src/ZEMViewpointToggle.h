#pragma once
#include "ZEMCommand.h"

// Swaps the current viewer's main viewpoint between its 2D and its 3D one,
// when the viewer has the editor of the viewpoint it goes to; then ends.
class ZEMViewpointToggle : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMViewpointToggle(void* argument = nullptr);
  ~ZEMViewpointToggle() override;
};
