#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMIEdit.h"
#include "ZEMSysWeakRef.h"

class ZEMNotification;

// Default edit adapter, from which modules derive theirs. Activate answers
// the edit command (null here). Once the activate command has handed that
// command to DeactivateOnEnd, the first of its cancellation and deletion
// calls Deactivate and brings the active path back to the UI-active object.
class ExportedByZEMApplicationFrame ZEMExtIEdit : public ZEMIEdit {
  ZEMDeclareClass;

public:
  ZEMExtIEdit();
  ~ZEMExtIEdit() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Null.
  ZEMCommand* Activate(ZEMPathElement* path) override;
  ZEMDlgFrame* GetPanelItem(ZEMDialog* parent, const ZEMString& name) override;
  ZEMDlgFrame* GetInPanelEditor() override;
  // Told that the edit command has ended; nothing here.
  virtual void Deactivate();
  // 1 from DeactivateOnEnd until the edit command ends.
  virtual int IsActive();

  // Follows command's cancellation and deletion.
  void DeactivateOnEnd(ZEMCommand* command);
  // The callback of both.
  void DeactivationSignaled(const char* event, void* sender, ZEMNotification* notification, void* data,
                            int cookie);

private:
  void RemoveCallbacks();

  int _active = 0;
  int _deleteCallback = 0;
  int _cancelCallback = 0;
  // Subscribes for the adapter, which is no subscriber itself; goes with it.
  ZEMHandle<ZEMEventSubscriber> _listener;
  ZEMWeakRef<ZEMCommand> _command;
};
