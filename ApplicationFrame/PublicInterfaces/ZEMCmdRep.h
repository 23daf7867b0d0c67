#pragma once
#include <string>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdAccess;
class ZEMDialog;
class ZEMNotification;

// The widget side of one access node: a command of the command tree, child
// of the dialog the widget lives in (its parent), that owns one widget and
// keeps it in step with the model. The widget is made and destroyed by the
// rep's maker (the node's or header's create and destroy operations); the
// rep holds access, parent and widget through weak references only, so
// any of them may go first.
class ExportedByZEMApplicationFrame ZEMCmdRep : public ZEMCommand {
  ZEMDeclareClass;

public:
  // Named "CmdButton_" + the access name.
  ZEMCmdRep(ZEMCmdAccess* access, ZEMDialog* parent);
  ~ZEMCmdRep() override;

  // The format of the command texts that command buttons drag.
  static const char* CommandBindNativeFormat();

  // Sensitivity 8 / 16; nothing without a widget.
  virtual void Free();
  virtual void Freeze();
  // Attaches the widget: its drag, cancel-drag and end-drop notifications
  // call DoStartDrag and DoEndDrop (once the rep is the widget's father).
  virtual void SetDialog(ZEMDialog* widget);
  // The widget notification that means "activated" (its class is kept).
  virtual void SetEventType(ZEMNotification* type);
  const std::string& GetEventType() const { return _eventType; }
  // The objects behind the weak references, or null once gone.
  virtual ZEMCmdAccess* GetAccess();
  virtual ZEMDialog* GetParent();
  virtual ZEMDialog* GetDialog();
  // Drag of the widget: tells the father (type 1) and starts the system
  // drag, copy and move while customising, copy otherwise.
  virtual void DoStartDrag(ZEMCommand* sender, ZEMNotification* notification);
  // End of the drag: the system drag is emptied.
  virtual void DoEndDrop(ZEMCommand* sender, ZEMNotification* notification);
  // The editing-context protocol of palettes and container reps; 0 here.
  virtual int ContextCanChange() { return 0; }
  virtual int ForgetContext() { return 0; }
  virtual int UpdateContext() { return 0; }

  // The maker's destroy operation takes the widget back before deleting it.
  void ForgetDialog() { SetDialogMember(nullptr); }

  void DragCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void EndDropCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

protected:
  // Stores the widget without drag handling; the callbacks this rep held
  // for the former widget go.
  void SetDialogMember(ZEMDialog* widget);

private:
  std::string _eventType;
  ZEMWeakRef<ZEMCmdAccess> _access;
  ZEMWeakRef<ZEMDialog> _parent;
  ZEMWeakRef<ZEMDialog> _widget;
  // The widget the analyse callbacks were registered for; only compared.
  ZEMCommand* _widgetCallbacks = nullptr;
};
