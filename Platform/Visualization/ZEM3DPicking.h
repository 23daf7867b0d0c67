#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMVisualizationExport.h"

// The 3D picking of a navigation viewer: how a 3D device moves in it. Its
// local transformation class names what moves the view ("NULL" when
// nothing does, "ZEMVRExamine" while examining, ...).
class ExportedByZEMVisualization ZEM3DPicking : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEM3DPicking(const ZEMString& localTransformationClassName = ZEMString("NULL"));
  ~ZEM3DPicking() override;

  const ZEMString& GetLocalTransformationClassName() const { return _className; }
  void SetLocalTransformationClassName(const ZEMString& className) { _className = className; }

private:
  ZEMString _className;
};
