/*
 * Declares a command that leaves its behaviour to ZEMSpaceCmdOnButton and adds only construction.
 */
#pragma once
#include "ZEMSpaceCmdOnButton.h"

// The 3D mouse's button code 2.
class ZEMSpaceCmdTranslationToggle : public ZEMSpaceCmdOnButton {
  ZEMDeclareClass;

public:
  explicit ZEMSpaceCmdTranslationToggle(void* argument = nullptr);
  ~ZEMSpaceCmdTranslationToggle() override;
};
