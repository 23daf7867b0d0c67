#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMResult.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCallbackManager;
class ZEMDlgFrame;
class ZEMFrmEditor;
class ZEMFrmLayout;
class ZEMFrmWindow;
class ZEMViewer;

// A further window of a document window (its main window), for another
// view of the same document. It is no document window: neither the layout
// nor the editor lists it; its main window keeps its auxiliary windows and
// which of them is active, and the window menu lists them in a submenu.
// While it is active its main window's view commands run in its viewer.
// It announces its life and its MDI changes on the layout's callback
// manager, with itself as data, the viewer events with the viewer. Closed
// by the user it is deleted, and its deletion is announced once more.
class ExportedByZEMApplicationFrame ZEMFrmAuxWindow : public ZEMDlgMDIChild {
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
  static const char* AUXWINDOW_MAXIMIZED();
  static const char* AUXWINDOW_MINIMIZED();
  static const char* AUXWINDOW_MOVED();
  static const char* AUXWINDOW_RESIZED();
  static const char* AUXWINDOW_RESTORED();
  static const char* VIEWER_ACTIVATED();
  static const char* VIEWER_SELECTED();
  static const char* VIEWPOINT_CHANGED();

  // A new auxiliary window of the same main window ("ZEMFrmAuxWindowTag").
  virtual ZEMFrmAuxWindow* DuplicateWindow();
  // Leaves its main window and its viewer, announces itself deleted, hides
  // and is destroyed at the end of the turn. Later calls do nothing.
  virtual void DeleteWindow();
  // The view command run on its viewer: E_FAIL without one, else S_OK.
  virtual HRESULT ExecuteCommand(const ZEMString& name);
  // The frame that holds its viewer, made on first call, filling it.
  virtual ZEMDlgFrame* GetViewerFrame();
  virtual void SetViewerFrame(ZEMDlgFrame* frame);
  // Not owned; null once gone. Its selection activates the window.
  virtual ZEMViewer* GetViewer() const { return _viewer.Get(); }
  virtual void SetViewer(ZEMViewer* viewer);
  // Becomes its main window's active auxiliary window (another one of the
  // same main window is deactivated first), and its main window current.
  virtual void Activate();
  using ZEMDlgMDIChild::Activate;
  virtual ZEMFrmWindow* GetMainWindow() const { return _main.Get(); }

  // 0 "ZEMFrmAuxWindow", i > 0 the base's file i - 1.
  ZEMString GetResourceFilename(int index) const override;
  // 0 minimised, 1 normal, 2 maximised.
  int GetWindowMDIState() const { return _mdiState; }
  int IsDeleted() const { return _deleted; }

  // The MDI notifications, with their code as data.
  void MDICB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void MainDeactivatedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void SetActiveCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void ChangeMainViewpointCB(const char* event, void* publisher, ZEMNotification* notification, void* data,
                             int cookie);

protected:
  virtual void InitDuplicatedWindow(ZEMFrmAuxWindow*) {}
  void SetWindowMDIState(int state) { _mdiState = state; }

private:
  void Deactivate();
  void Send(const char* event, ZEMEventSubscriber* data);
  void Send(const char* event);
  void LeaveViewer(ZEMViewer* viewer);
  bool IsActiveAux() const;

  ZEMWeakRef<ZEMFrmWindow> _main;
  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMWeakRef<ZEMViewer> _viewer;
  ZEMWeakRef<ZEMDlgFrame> _viewerFrame;
  int _mdiState = 1;
  ZEMCallbackManager* _events = nullptr;
  int _deleted = 0;
};
