#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// Makes the UI-active object of an editor stand out in its 3D views. Not
// built yet: it only knows its editor.
class ExportedByZEMApplicationFrame ZEMActiveObjectVisuController : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMActiveObjectVisuController(ZEMFrmEditor* editor);
  ~ZEMActiveObjectVisuController() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
};
