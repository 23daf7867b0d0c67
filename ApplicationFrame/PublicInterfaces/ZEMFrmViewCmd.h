#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmLayout;
class ZEMFrmWindow;
class ZEMViewer;

// The command of every view header: it runs its name on the current
// window's viewer (ZEMFrmWindow::ExecuteCommand). A name that puts a
// navigation viewer into a manipulation ("Translate", "Rotate", "Zoom" ...)
// keeps the command until the viewer's action ends; then the 3D viewer
// stops its viewpoint change, the 2D one goes back to manipulation mode 0,
// and the command ends. Any other name ends it at once. Made by the factory
// fctCreateZEMFrmViewCmd of the library.
class ExportedByZEMApplicationFrame ZEMFrmViewCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  // An empty or null name takes the argument of the header starting it.
  explicit ZEMFrmViewCmd(ZEMString* name = nullptr);
  ~ZEMFrmViewCmd() override;

  const ZEMString& GetViewCommandName() const { return _name; }
  // The subscription to the viewer's action end, 0xFFFFFFFF when none.
  unsigned int GetCallback() const { return _callback; }

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;
  int Desactivate(ZEMCommand* from, ZEMNotification* notification) override;
  // The clean-up runs once.
  int Cancel(ZEMCommand* from, ZEMNotification* notification) override;

  void ViewCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

private:
  ZEMString _name;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMWeakRef<ZEMFrmWindow> _window;
  ZEMWeakRef<ZEMViewer> _viewer;
  unsigned int _callback = 0xFFFFFFFF;
  int _ended = 0;
};
