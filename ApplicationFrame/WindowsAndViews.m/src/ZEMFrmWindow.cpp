#include "ZEMFrmWindow.h"
#include "ZEMFrmViewManager.h"

#include "ZEMFrmMenuManager.h"
#include "ZEM2DViewer.h"

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandSelector.h"
#include "ZEMDlgDecorator.h"
#include "ZEMDlgWindCloseNotification.h"
#include "ZEMDocument.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmFrameTexts.h"
#include "ZEMFrmLayout.h"
#include "ZEMISO.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMMetaClass.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMSettingRepository.h"

ZEMImplementClass(ZEMFrmWindow, Component, ZEMDlgMDIChild, "ApplicationFrame");

namespace {

const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent((std::string("ZEMFrmWindow") + name + "Evt").c_str(), nullptr, "ApplicationFrame")
      ->GetName();
}

// The application icon, asked once: 0 not asked, 1 none, 2 present.
int iconState = 0;
ZEMString& IconName() {
  static ZEMString name("");
  return name;
}

// The editor's decorator, else the main window. The main window arranges
// the windows either way; a hidden decorator (its editor not current) does
// not hide its MDI children.
ZEMDialog* ParentOf(ZEMFrmEditor* editor) {
  if (ZEMDialog* decorator = editor ? editor->GetDecorator() : nullptr) return decorator;
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

ZEMString NewWindowName() { return ZEMString("ZEMFrmWindow" + std::to_string(ZEMFrmLayout::GetWindowIDCount())); }

// The file-name part of a path, "\" and "/" alike.
ZEMUnicodeString BaseNameOf(const ZEMString& name) {
  const std::string& path = name.str();
  const std::size_t slash = path.find_last_of("/\\");
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  return ZEMUnicodeString::FromUTF8(file.empty() ? "Untitled Window" : file);
}

int UIClass() {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  return application ? application->GetUIClass() : 0;
}

// Codes of the MDI notifications (MDICB).
enum { MDIActivate = 0, MDIRestore, WindowMove, WindowSize, MDIMinimize, MDIMaximize, WindowClose, MDINext };

void* Code(int code) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(code)); }

}  // namespace

const char* ZEMFrmWindow::WINDOW_CREATED() { return EventName("WINDOW_CREATED"); }
const char* ZEMFrmWindow::WINDOW_ACTIVATED() { return EventName("WINDOW_ACTIVATED"); }
const char* ZEMFrmWindow::WINDOW_DEACTIVATED() { return EventName("WINDOW_DEACTIVATED"); }
const char* ZEMFrmWindow::WINDOW_DELETED() { return EventName("WINDOW_DELETED"); }
const char* ZEMFrmWindow::WINDOW_MAXIMIZED() { return EventName("WINDOW_MAXIMIZED"); }
const char* ZEMFrmWindow::WINDOW_MINIMIZED() { return EventName("WINDOW_MINIMIZED"); }
const char* ZEMFrmWindow::WINDOW_MOVED() { return EventName("WINDOW_MOVED"); }
const char* ZEMFrmWindow::WINDOW_RESIZED() { return EventName("WINDOW_RESIZED"); }
const char* ZEMFrmWindow::WINDOW_RESTORED() { return EventName("WINDOW_RESTORED"); }
const char* ZEMFrmWindow::VIEWER_ACTIVATED() { return EventName("VIEWER_ACTIVATED"); }
const char* ZEMFrmWindow::VIEWER_SELECTED() { return EventName("VIEWER_SELECTED"); }
const char* ZEMFrmWindow::VIEWPOINT_CHANGED() { return EventName("VIEWPOINT_CHANGED"); }
const char* ZEMFrmWindow::VIEWER_SHOW() { return EventName("VIEWER_SHOW"); }
const char* ZEMFrmWindow::VIEWER_NO_SHOW() { return EventName("VIEWER_NO_SHOW"); }

ZEMFrmWindow::ZEMFrmWindow(const ZEMString& name, ZEMFrmEditor* editor)
    : ZEMDlgMDIChild(ParentOf(editor), NewWindowName(), 0x24000) {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  _editor = editor;

  if (iconState == 0) {
    IconName() = ZEMFrmGetApplicationIcon();
    iconState = IconName().IsEmpty() ? 1 : 2;
  }
  if (iconState == 2) SetIconName(IconName(), ZEMString(""), ZEMString(""), ZEMString(""));

  // Commands started from the window go through the editor's selector.
  if (editor)
    if (ZEMCommandSelector* selector = editor->GetCommandSelector()) SetFather(selector);
  _baseName = BaseNameOf(name);
  if (editor) editor->AddWindow(this);

  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(WindowClose));
  AddAnalyseNotificationCB(this, GetMDIActivateNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(MDIActivate));
  AddAnalyseNotificationCB(this, GetMDIRestoreNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(MDIRestore));
  AddAnalyseNotificationCB(this, GetWindMoveNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(WindowMove));
  AddAnalyseNotificationCB(this, GetWindSizeNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(WindowSize));
  AddAnalyseNotificationCB(this, GetMDIMinimizeNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(MDIMinimize));
  AddAnalyseNotificationCB(this, GetMDIMaximizeNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(MDIMaximize));
  AddAnalyseNotificationCB(this, GetMDICloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(WindowClose));
  AddAnalyseNotificationCB(this, GetMDINextNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmWindow::MDICB),
                           Code(MDINext));

  Send(WINDOW_CREATED(), this);

  ZEMFrmLayout* layout = _layout.Get();
  if (!layout) return;
  if (ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameGeneral")) {
    ZEMFrmWindow* current = layout->GetCurrentWindow();
    if (current && current != this && current->GetWindowMDIState() != 0) {
      if (current->GetWindowMDIState() == 2) layout->FrmMDIMaximize(this);
      else layout->FrmMDIRestore(this);
    } else {
      int mode = 0;
      settings->ReadSetting("WindowMode", mode);
      if (mode == 1) layout->FrmMDIMaximize(this);
      else layout->FrmMDIRestore(this);
    }
  }
  if (UIClass() == 3 && layout->GetWindowCount(0) == 1) layout->FrmMDIMaximize(this);
}

namespace {
// The editor's interactive sets show in the window's viewer: a 2D viewer
// in its 2D form, any other in its 3D form.
void ShowSets(ZEMFrmEditor* editor, ZEMViewer* viewer, bool show) {
  if (!editor || !viewer) return;
  const int visuType = dynamic_cast<ZEM2DViewer*>(viewer) ? ZEMISO::Visu2D : ZEMISO::Visu3D;
  for (ZEMISO* set : {editor->GetISO(), editor->GetFurtiveISO(), editor->GetBackgrdISO()}) {
    if (!set) continue;
    if (show)
      set->AddViewer(viewer, visuType);
    else
      set->RemoveViewer(viewer, visuType);
  }
}
}  // namespace

ZEMFrmWindow::~ZEMFrmWindow() {
  // A window gone without being deleted lets its viewer go all the same.
  ShowSets(_editor.Get(), _viewer.Get(), false);
  if (ZEMFrmLayout* layout = _layout.Get()) layout->RemoveWindow(this);
  SetWindowMDIState(1);
}

namespace {
int maximizedWindows = 0;
}  // namespace

void ZEMFrmWindow::SetWindowMDIState(int state) {
  if (_mdiState == 2) --maximizedWindows;
  _mdiState = state;
  if (state == 2) ++maximizedWindows;
}

int ZEMFrmWindow::GetMaximizedCount() { return maximizedWindows; }

int ZEMFrmWindow::LogicalDeath() {
  ShowSets(_editor.Get(), _viewer.Get(), false);
  if (ZEMFrmLayout* layout = _layout.Get()) layout->RemoveWindow(this);
  return ZEMDlgMDIChild::LogicalDeath();
}

ZEMString ZEMFrmWindow::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMFrmLayout") : ZEMDlgMDIChild::GetResourceFilename(index - 1);
}

void ZEMFrmWindow::Send(const char* event, ZEMEventSubscriber* data) {
  ZEMFrmLayout* layout = _layout.Get();
  ZEMCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  if (manager) manager->DispatchCallbacks(event, nullptr, data);
}

namespace {
// A new viewer shows the render style last chosen for the document type.
void ApplyStoredRenderStyle(ZEMFrmEditor* editor, ZEMViewer* viewer) {
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameGeneral");
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  const std::string key = std::string("RenderingStyle.") + (document ? document->IsA() : "Default");
  int mode = 0;
  if (!settings || settings->ReadSetting(key.c_str(), mode) < 0 || (mode & 0xFFFFF) == 0) return;
  viewer->SetViewMode(0xFFFFF, 0);
  viewer->SetViewMode(mode & 0xFFFFF, 1);
}
}  // namespace

void ZEMFrmWindow::SetViewer(ZEMViewer* viewer) {
  ZEMViewer* old = _viewer.Get();
  if (old != viewer) {
    ShowSets(_editor.Get(), old, false);
    ShowSets(_editor.Get(), viewer, true);
    if (viewer) ApplyStoredRenderStyle(_editor.Get(), viewer);
  }
  _viewer = viewer;
  if (viewer && _active) Send(VIEWER_ACTIVATED(), viewer);
}

void ZEMFrmWindow::ExecuteCommand(const ZEMString& name) {
  // "Viewpoint" opens the layout's named views panel, and does nothing else.
  if (name == ZEMString("Viewpoint")) {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    if (ZEMFrmViewManager* views = layout ? layout->GetViewManager() : nullptr) {
      views->SetVisibility(ZEMDlgShow);
      return;
    }
  }
  ZEMFrmMenuManager::ExecuteCommand(GetViewer(), name);
}

void ZEMFrmWindow::SetBaseName(const ZEMUnicodeString& name) {
  ZEMFrmLayout* layout = _layout.Get();
  if (!layout) return;
  _baseName = name;
  layout->UpdateWindowList();
}

void ZEMFrmWindow::WriteSettings() {
  if (!_viewer.Get()) return;
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameGeneral");
  if (!settings) return;
  ZEMFrmEditor* editor = _editor.Get();
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  const std::string suffix = document ? document->IsA() : "Default";
  settings->WriteSetting("WindowMode", _mdiState == 2 ? 1 : 0);
  // The viewers have no main 3D viewpoint of their own: the projection is
  // the default one.
  settings->WriteSetting(("ProjectionType." + suffix).c_str(), 0);
  settings->SaveRepository();
}

// --- activation -----------------------------------------------------------------

void ZEMFrmWindow::Activate() {
  ZEMKeepAlive hold(this);
  ZEMFrmEditor* editor = _editor.Get();
  if (ZEMFrmLayout* layout = _layout.Get(); editor && layout) layout->ActivateEditor(editor);
  AddCommand();
  _windowOrder = ZEMFrmLayout::GetWindowIDCount();
  _active = 1;
  Send(WINDOW_ACTIVATED(), this);
  if (ZEMViewer* viewer = _viewer.Get()) {
    if (auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) {
      const int mode = navigation->GetNavigationMode();
      ExecuteCommand(ZEMString(mode == 0 ? "Examine" : mode == 1 ? "Walk" : "Fly"));
    }
    ZEMViewer::SetSelectedViewer(viewer);
    Send(VIEWER_ACTIVATED(), viewer);
  }
}

void ZEMFrmWindow::Deactivate() {
  RemoveCommand();
  _active = 0;
  Send(WINDOW_DEACTIVATED(), this);
}

void ZEMFrmWindow::MDICB(ZEMCommand*, ZEMNotification*, void* data) {
  const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  // Captured or replayed sessions replay the arrangement themselves.
  if ((IsCapture() || IsReplay()) && code != WindowClose) return;
  ZEMKeepAlive hold(this);
  ZEMFrmLayout* layout = _layout.Get();
  switch (code) {
    case MDIActivate:
      if (layout && layout->GetCurrentWindow() != this) layout->ActivateWindow(this);
      else Send(WINDOW_ACTIVATED(), this);
      break;
    case MDIRestore:
      if (layout) layout->FrmMDIRestore(this);
      Send(WINDOW_RESTORED(), this);
      break;
    case WindowMove: Send(WINDOW_MOVED(), this); break;
    case WindowSize: Send(WINDOW_RESIZED(), this); break;
    case MDIMinimize:
      if (layout) layout->FrmMDIMinimize(this);
      Send(WINDOW_MINIMIZED(), this);
      break;
    case MDIMaximize:
      if (layout) layout->FrmMDIMaximize(this);
      Send(WINDOW_MAXIMIZED(), this);
      break;
    case WindowClose: CloseWindow(); break;
    case MDINext:
      if (layout) layout->FrmMDINext(this);
      break;
    default: break;
  }
}

// --- closing --------------------------------------------------------------------

int ZEMFrmWindow::CloseWindow() {
  if (_closing) return -1;
  ZEMKeepAlive hold(this);
  _closing = 1;
  if (ZEMFrmEditor* editor = _editor.Get())
    if (const int keep = editor->RemoveWindow(this)) {
      _closing = 0;
      return keep;
    }
  DeleteWindow();
  _closing = 0;
  return 0;
}

void ZEMFrmWindow::DeleteWindow() {
  // A second deletion in the same turn (an editor closing while the user
  // closes the window) must not announce or release the window twice.
  if (_deleted) return;
  ZEMKeepAlive hold(this);
  ZEMFrmEditor* editor = _editor.Get();
  if (editor && !_closing) {
    _closing = 1;
    const int keep = editor->RemoveWindow(this);
    if (keep) {
      _closing = 0;
      return;
    }
  }
  _deleted = 1;
  // Its auxiliary windows go first.
  for (ZEMFrmAuxWindow* aux : GetAuxWindowList()) aux->DeleteWindow();
  if (_active) RemoveCommand();
  RemoveAnalyseNotificationCB(this);
  if (ZEMFrmLayout* layout = _layout.Get()) RemoveSubscriberCallbacks(layout->GetCallbackManager());
  if (ZEMViewer* viewer = _viewer.Get()) {
    // The sets' references may be the viewer's last ones.
    ZEMKeepAlive keepViewer(viewer);
    ShowSets(editor, viewer, false);
    UnsetViewerSelectable(viewer);
    if (auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) navigation->EndNavigation();
  }
  Send(WINDOW_DELETED(), this);
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
  _closing = 0;
}

// --- auxiliary windows ------------------------------------------------------------

std::vector<ZEMFrmAuxWindow*> ZEMFrmWindow::GetAuxWindowList() const {
  std::vector<ZEMFrmAuxWindow*> windows;
  for (const ZEMWeakRef<ZEMFrmAuxWindow>& held : _auxWindows)
    if (ZEMFrmAuxWindow* aux = held.Get(); aux && !aux->IsDestroyed()) windows.push_back(aux);
  return windows;
}

ZEMFrmAuxWindow* ZEMFrmWindow::GetActiveAuxWindow() const {
  ZEMFrmAuxWindow* aux = _activeAuxWindow.Get();
  return aux && !aux->IsDestroyed() ? aux : nullptr;
}

HRESULT ZEMFrmWindow::AddAuxWindow(ZEMFrmAuxWindow* window) {
  if (!window) return E_FAIL;
  window->SetVisibility(ZEMDlgShow);
  for (const ZEMWeakRef<ZEMFrmAuxWindow>& held : _auxWindows)
    if (held.Get() == window) return E_FAIL;
  std::erase_if(_auxWindows, [](const ZEMWeakRef<ZEMFrmAuxWindow>& held) { return !held.Get(); });
  _auxWindows.emplace_back(window);
  return S_OK;
}

HRESULT ZEMFrmWindow::RemoveAuxWindow(ZEMFrmAuxWindow* window) {
  if (!window) return E_FAIL;
  if (_activeAuxWindow.Get() == window) _activeAuxWindow.Reset();
  const std::size_t before = _auxWindows.size();
  std::erase_if(_auxWindows, [window](const ZEMWeakRef<ZEMFrmAuxWindow>& held) { return held.Get() == window; });
  if (_auxWindows.size() == before) return E_FAIL;
  std::erase_if(_auxWindows, [](const ZEMWeakRef<ZEMFrmAuxWindow>& held) { return !held.Get(); });
  return S_OK;
}

HRESULT ZEMFrmWindow::SetActiveAuxWindow(ZEMFrmAuxWindow* window) {
  if (GetAuxWindowList().empty()) return E_FAIL;
  ZEMFrmLayout* layout = _layout.Get();
  if (!window) {
    if (!_activeAuxWindow.Get()) return E_FAIL;
    _activeAuxWindow.Reset();
    if (layout) layout->UpdateWindowList();
    return S_OK;
  }
  bool listed = false;
  for (const ZEMWeakRef<ZEMFrmAuxWindow>& held : _auxWindows) listed = listed || held.Get() == window;
  if (!listed) return E_FAIL;
  _activeAuxWindow = window;
  if (layout) {
    if (layout->GetCurrentWindow() != this) layout->SetCurrentWindow(this);
    layout->UpdateWindowList();
  }
  return S_OK;
}

ZEMFrmWindow* ZEMFrmWindow::DuplicateWindow() {
  auto* window = new ZEMFrmWindow(ZEMString("ZEMFrmWindowTag"), _editor.Get());
  InitDuplicatedWindow(window);
  return window;
}

void ZEMFrmWindow::InitDuplicatedWindow(ZEMFrmWindow* target) {
  if (!target) return;
  target->SetBaseName(_baseName);
  target->SetImmersiveUIGranted(_immersiveUIGranted);
}
