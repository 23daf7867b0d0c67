#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"

// The 3D viewer of a document window, as far as the frame asks it anything.
class ExportedByZEMApplicationFrame ZEMViewer : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMViewer();
  ~ZEMViewer() override;
};
