#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMSysWeakRef.h"

#include "ZEMViewer.h"

// A document window of the layout and the viewer it shows.
class ExportedByZEMApplicationFrame ZEMFrmWindow : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMFrmWindow();
  ~ZEMFrmWindow() override;

  // Not owned; null once the viewer is gone.
  ZEMViewer* GetViewer() const { return _viewer.Get(); }
  void SetViewer(ZEMViewer* viewer) { _viewer = viewer; }

private:
  ZEMWeakRef<ZEMViewer> _viewer;
};
