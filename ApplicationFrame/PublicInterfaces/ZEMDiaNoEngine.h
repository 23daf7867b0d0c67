#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// The undo engine of an editor. This form keeps its editor and its end:
// End empties the stacks and lets the participants go, once.
class ExportedByZEMApplicationFrame ZEMDiaNoEngine : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMDiaNoEngine(ZEMFrmEditor* editor);
  ~ZEMDiaNoEngine() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  void End();
  int IsEnded() const { return _ended; }

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _ended = 0;
};
