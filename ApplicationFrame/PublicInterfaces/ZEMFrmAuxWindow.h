#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCallbackManager;
class ZEMFrmEditor;
class ZEMFrmLayout;
class ZEMFrmWindow;
class ZEMViewer;

// A further window of a document window (its main window), for another
// view of the same document. It is no document window: neither the layout
// nor the editor lists it; its main window keeps its auxiliary windows and
// which of them is active, and the window menu lists them in a submenu.
// It announces its life on the layout's callback manager, with itself as
// data. Closed by the user it is deleted, and its deletion is announced
// once more.
class ExportedByZEMApplicationFrame ZEMFrmAuxWindow : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  // main may be null: then the window belongs to no document window.
  ZEMFrmAuxWindow(ZEMFrmWindow* main, const ZEMUnicodeString& title);
  ~ZEMFrmAuxWindow() override;

  // "ZEMFrmAuxWindow" + name + "Evt".
  static const char* AUXWINDOW_CREATED();
  static const char* AUXWINDOW_ACTIVATED();
  static const char* AUXWINDOW_DEACTIVATED();
  static const char* AUXWINDOW_DELETED();

  // Leaves its main window, announces itself deleted, hides and is
  // destroyed at the end of the turn. Later calls do nothing.
  virtual void DeleteWindow();
  // Becomes its main window's active auxiliary window (another one of the
  // same main window is deactivated first), and its main window current.
  virtual void Activate();
  using ZEMDlgDialog::Activate;
  virtual ZEMFrmWindow* GetMainWindow() const { return _main.Get(); }
  // The viewer the window shows (not owned); null once it is gone.
  virtual ZEMViewer* GetViewer() const;
  virtual void SetViewer(ZEMViewer* viewer);

  // 0 "ZEMFrmAuxWindow", i > 0 the base's file i - 1.
  ZEMString GetResourceFilename(int index) const override;
  // 0 minimised, 1 normal, 2 maximised.
  int GetWindowMDIState() const { return _mdiState; }
  int IsDeleted() const { return _deleted; }

  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void MainDeactivatedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);

private:
  void Deactivate();
  void Send(const char* event);

  ZEMWeakRef<ZEMFrmWindow> _main;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMWeakRef<ZEMViewer> _viewer;
  int _mdiState = 1;
  ZEMCallbackManager* _events = nullptr;
  int _deleted = 0;
};
