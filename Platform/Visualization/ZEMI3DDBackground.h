#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMVisualizationExport.h"

ZEMDeclareIID(ExportedByZEMVisualization, ZEMI3DDBackground);

// An object shown as the 3D background of a viewer. Its state tells what
// the background is doing now; 2 is the state in which its objects may be
// edited.
class ExportedByZEMVisualization ZEMI3DDBackground : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMI3DDBackground);

public:
  static constexpr int EditableState = 2;
  virtual int GetBackgroundState() = 0;
};
using ZEMI3DDBackground_var = ZEMHandle<ZEMI3DDBackground>;
