#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMXSO.h"

// The set of dialog objects of an editor.
class ExportedByZEMApplicationFrame ZEMSDO : public ZEMXSO {
  ZEMDeclareClass;

public:
  ZEMSDO();
  ~ZEMSDO() override;
};
