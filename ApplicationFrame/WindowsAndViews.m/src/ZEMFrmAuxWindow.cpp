#include "ZEMFrmAuxWindow.h"

#include <cstdint>
#include <cstring>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCommandSelector.h"
#include "ZEMDlgDecorator.h"
#include "ZEMDlgFrame.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmMenuManager.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMMetaClass.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMNotification.h"
#include "ZEMViewer.h"

ZEMImplementClass(ZEMFrmAuxWindow, Component, ZEMDlgMDIChild, "ApplicationFrame");

namespace {
const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent((std::string("ZEMFrmAuxWindow") + name + "Evt").c_str(), nullptr,
                                    "ApplicationFrame")
      ->GetName();
}

ZEMApplicationDocument* MainDocumentWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

// The main window's editor's decorator, else the main document window.
ZEMDialog* ParentOf(ZEMFrmWindow* main) {
  ZEMFrmEditor* editor = main ? main->GetEditor() : nullptr;
  if (ZEMDialog* decorator = editor ? editor->GetDecorator() : nullptr) return decorator;
  return MainDocumentWindow();
}

ZEMString NewName(const char* prefix) { return ZEMString(prefix + std::to_string(ZEMFrmLayout::GetWindowIDCount())); }

// Codes of the MDI notifications, as a document window has them.
enum { MDIActivate = 0, MDIRestore, WindowMove, WindowSize, MDIMinimize, MDIMaximize, WindowClose, MDINext };

void* Code(int code) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(code)); }
}  // namespace

const char* ZEMFrmAuxWindow::AUXWINDOW_CREATED() { return EventName("AUXWINDOW_CREATED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED() { return EventName("AUXWINDOW_ACTIVATED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_DEACTIVATED() { return EventName("AUXWINDOW_DEACTIVATED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_DELETED() { return EventName("AUXWINDOW_DELETED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_MAXIMIZED() { return EventName("AUXWINDOW_MAXIMIZED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_MINIMIZED() { return EventName("AUXWINDOW_MINIMIZED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_MOVED() { return EventName("AUXWINDOW_MOVED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_RESIZED() { return EventName("AUXWINDOW_RESIZED"); }
const char* ZEMFrmAuxWindow::AUXWINDOW_RESTORED() { return EventName("AUXWINDOW_RESTORED"); }
const char* ZEMFrmAuxWindow::VIEWER_ACTIVATED() { return EventName("VIEWER_ACTIVATED"); }
const char* ZEMFrmAuxWindow::VIEWER_SELECTED() { return EventName("VIEWER_SELECTED"); }
const char* ZEMFrmAuxWindow::VIEWPOINT_CHANGED() { return EventName("VIEWPOINT_CHANGED"); }

ZEMFrmAuxWindow::ZEMFrmAuxWindow(ZEMFrmWindow* main, const ZEMUnicodeString& title)
    : ZEMDlgMDIChild(ParentOf(main), NewName("ZEMFrmAuxWindow"), 0x24000), _main(main) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  _layout = layout;
  ZEMFrmEditor* editor = main ? main->GetEditor() : nullptr;
  _editor = editor;
  _events = layout ? layout->GetCallbackManager() : nullptr;
  if (editor)
    if (ZEMCommandSelector* selector = editor->GetCommandSelector()) SetFather(selector);
  SetTitle(title);
  const ZEMCommandMethod cb = ZEMCommandMethodCast(&ZEMFrmAuxWindow::MDICB);
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), cb, Code(WindowClose));
  AddAnalyseNotificationCB(this, GetMDIActivateNotification()->IsA(), cb, Code(MDIActivate));
  AddAnalyseNotificationCB(this, GetMDIRestoreNotification()->IsA(), cb, Code(MDIRestore));
  AddAnalyseNotificationCB(this, GetWindMoveNotification()->IsA(), cb, Code(WindowMove));
  AddAnalyseNotificationCB(this, GetWindSizeNotification()->IsA(), cb, Code(WindowSize));
  AddAnalyseNotificationCB(this, GetMDIMinimizeNotification()->IsA(), cb, Code(MDIMinimize));
  AddAnalyseNotificationCB(this, GetMDIMaximizeNotification()->IsA(), cb, Code(MDIMaximize));
  AddAnalyseNotificationCB(this, GetMDICloseNotification()->IsA(), cb, Code(WindowClose));
  AddAnalyseNotificationCB(this, GetMDINextNotification()->IsA(), cb, Code(MDINext));
  if (_events)
    AddCallback(_events, ZEMFrmWindow::WINDOW_DEACTIVATED(),
                ZEMSubscriberMethodCast(&ZEMFrmAuxWindow::MainDeactivatedCB));
  // Known to the main window, then announced.
  if (main) main->AddAuxWindow(this);
  Send(AUXWINDOW_CREATED());
}

ZEMFrmAuxWindow::~ZEMFrmAuxWindow() {
  if (ZEMFrmWindow* main = _main.Get()) main->RemoveAuxWindow(this);
}

ZEMString ZEMFrmAuxWindow::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMFrmAuxWindow") : ZEMDlgMDIChild::GetResourceFilename(index - 1);
}

void ZEMFrmAuxWindow::Send(const char* event, ZEMEventSubscriber* data) {
  // The manager goes with the layout.
  if (_events && _layout.Get()) _events->DispatchCallbacks(event, nullptr, data);
}

void ZEMFrmAuxWindow::Send(const char* event) { Send(event, static_cast<ZEMEventSubscriber*>(this)); }

bool ZEMFrmAuxWindow::IsActiveAux() const {
  ZEMFrmWindow* main = _main.Get();
  return main && main->GetActiveAuxWindow() == this;
}

void ZEMFrmAuxWindow::Activate() {
  ZEMKeepAlive hold(this);
  if (ZEMViewer* viewer = _viewer.Get()) ZEMFrmMenuManager::UpdateCommand(viewer);
  if (ZEMFrmWindow* main = _main.Get()) {
    ZEMFrmAuxWindow* other = main->GetActiveAuxWindow();
    if (other && other != this) other->Deactivate();
    main->SetActiveAuxWindow(this);
  }
  Send(AUXWINDOW_ACTIVATED());
  if (ZEMViewer* viewer = _viewer.Get()) {
    ZEMViewer::SetSelectedViewer(viewer);
    Send(VIEWER_ACTIVATED(), viewer);
  }
}

void ZEMFrmAuxWindow::Deactivate() {
  if (ZEMFrmWindow* main = _main.Get(); main && main->GetActiveAuxWindow() == this) main->SetActiveAuxWindow(nullptr);
  Send(AUXWINDOW_DEACTIVATED());
}

void ZEMFrmAuxWindow::MainDeactivatedCB(const char*, void* window, ZEMNotification*, void*, int) {
  // Only its own main window's deactivation.
  ZEMFrmWindow* main = _main.Get();
  if (main && window == static_cast<ZEMEventSubscriber*>(main)) Deactivate();
}

void ZEMFrmAuxWindow::MDICB(ZEMCommand*, ZEMNotification*, void* data) {
  ZEMApplicationDocument* document = MainDocumentWindow();
  if (!document) return;
  const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  if ((IsCapture() || IsReplay()) && code != WindowClose) return;
  ZEMKeepAlive hold(this);
  switch (code) {
    case MDIActivate: {
      ZEMFrmLayout* layout = _layout.Get();
      if ((layout && layout->GetCurrentWindow() != _main.Get()) || !IsActiveAux()) Activate();
      break;
    }
    case MDIRestore:
      document->MDIRestore(this);
      _mdiState = 1;
      Send(AUXWINDOW_RESTORED());
      break;
    case WindowMove: Send(AUXWINDOW_MOVED()); break;
    case WindowSize: Send(AUXWINDOW_RESIZED()); break;
    case MDIMinimize:
      document->MDIMinimize(this);
      _mdiState = 0;
      Send(AUXWINDOW_MINIMIZED());
      break;
    case MDIMaximize:
      document->MDIMaximize(this);
      _mdiState = 2;
      Send(AUXWINDOW_MAXIMIZED());
      break;
    case WindowClose:
      DeleteWindow();
      // Its listeners hear of the deletion once more.
      Send(AUXWINDOW_DELETED());
      break;
    case MDINext: document->MDINext(this); break;
    default: break;
  }
}

void ZEMFrmAuxWindow::LeaveViewer(ZEMViewer* viewer) {
  if (!viewer) return;
  RemoveSubscriberCallbacks(viewer, ZEMViewer::VIEWER_SELECTED());
  RemoveSubscriberCallbacks(viewer, ZEMViewer::VIEWER_MAINVIEWPOINT_CHANGED());
  RemoveSubscriberCallbacks(viewer, ZEMViewer::VIEWER_DESTROYED());
  viewer->RemoveUpdateCB();
  if (auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) navigation->EndNavigation();
}

void ZEMFrmAuxWindow::SetViewer(ZEMViewer* viewer) {
  if (!viewer) return;
  ZEMKeepAlive hold(this);
  LeaveViewer(_viewer.Get());
  _viewer = viewer;
  const ZEMSubscriberMethod active = ZEMSubscriberMethodCast(&ZEMFrmAuxWindow::SetActiveCB);
  AddCallback(viewer, ZEMViewer::VIEWER_SELECTED(), active, viewer);
  AddCallback(viewer, ZEMViewer::VIEWER_DESTROYED(), active, viewer);
  AddCallback(viewer, ZEMViewer::VIEWER_MAINVIEWPOINT_CHANGED(),
              ZEMSubscriberMethodCast(&ZEMFrmAuxWindow::ChangeMainViewpointCB), viewer);
  if (IsActiveAux()) Send(VIEWER_ACTIVATED(), viewer);
}

void ZEMFrmAuxWindow::SetActiveCB(const char* event, void*, ZEMNotification*, void* data, int) {
  ZEMKeepAlive hold(this);
  auto* from = static_cast<ZEMViewer*>(data);
  if (event && !std::strcmp(event, ZEMViewer::VIEWER_DESTROYED())) {
    if (from && from == _viewer.Get()) _viewer.Reset();
    return;
  }
  if (!IsActiveAux()) Activate();
  Send(VIEWER_SELECTED(), from);
}

void ZEMFrmAuxWindow::ChangeMainViewpointCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  if (ZEMViewer* viewer = _viewer.Get()) ZEMFrmMenuManager::UpdateCommand(viewer);
  Send(VIEWPOINT_CHANGED());
}

HRESULT ZEMFrmAuxWindow::ExecuteCommand(const ZEMString& name) {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer) return E_FAIL;
  ZEMKeepAlive hold(viewer);
  ZEMFrmMenuManager::ExecuteCommand(viewer, name);
  return S_OK;
}

ZEMFrmAuxWindow* ZEMFrmAuxWindow::DuplicateWindow() {
  auto* window = new ZEMFrmAuxWindow(_main.Get(), ZEMUnicodeString::FromUTF8("ZEMFrmAuxWindowTag"));
  InitDuplicatedWindow(window);
  return window;
}

ZEMDlgFrame* ZEMFrmAuxWindow::GetViewerFrame() {
  if (ZEMDlgFrame* frame = _viewerFrame.Get(); frame && !frame->IsDestroyed()) return frame;
  auto* frame = new ZEMDlgFrame(this, NewName("ZEMFrmAuxWindowViewerFrame"), 0xc0000);
  SetViewerFrame(frame);
  return frame;
}

void ZEMFrmAuxWindow::SetViewerFrame(ZEMDlgFrame* frame) {
  if (!frame) return;
  _viewerFrame = frame;
  SetAttachment(frame, ZEMDlgAttachAllSides);
}

void ZEMFrmAuxWindow::DeleteWindow() {
  // Once: the main window's deletion and the user's close may meet.
  if (_deleted) return;
  _deleted = 1;
  ZEMKeepAlive hold(this);
  if (ZEMFrmWindow* main = _main.Get()) main->RemoveAuxWindow(this);
  RemoveAnalyseNotificationCB(this);
  if (ZEMViewer* viewer = _viewer.Get()) {
    ZEMKeepAlive keepViewer(viewer);
    LeaveViewer(viewer);
  }
  if (_events && _layout.Get()) {
    RemoveSubscriberCallbacks(_events);
    Send(AUXWINDOW_DELETED());
  }
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}
