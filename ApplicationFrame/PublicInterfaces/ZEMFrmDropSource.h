#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// The drag source of an editor's viewers. This base only traces (channel
// "CCP"); the cut-and-paste drag source derives from it. It forgets its
// editor when that editor has closed.
class ExportedByZEMApplicationFrame ZEMFrmDropSource : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMFrmDropSource(ZEMFrmEditor* editor);
  ~ZEMFrmDropSource() override;

  virtual void StartDrag();
  virtual void EndDrop(unsigned long effect);
  virtual void CancelDrag();
  virtual int IsDragged();

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }

private:
  void EditorClosed(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  ZEMWeakRef<ZEMFrmEditor> _editor;
};
