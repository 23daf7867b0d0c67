/*
 * Implements an MDI child window that hosts one viewer and connects it to an editor, a layout and
 * the VIEW menu. MDI notifications enter through MDICB, viewer events through SetCurWindowCB, and
 * both are passed on as window events by the layout's callback manager. A viewer has to be set
 * before InitViewCommand can build the menu entries, which Activate then adds and Deactivate
 * removes. Closing asks the editor first, then DeleteWindow undoes the registrations and requests
 * a delayed destruction. Layout, editor, viewer and panels can disappear independently, so each
 * use fetches and tests them again.
 */
#include "ZEMFrmWindow.h"

#include "ZEMFrmMenuManager.h"
#include "ZEM2DViewer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMCameraTools.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgDialogProtected.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgFrame.h"
#include "ZEMFrmViewManager.h"
#include "ZEMFrmWindowCommand.h"
#include "ZEMGraphicWindow.h"
#include "ZEMHandle.h"
#include "ZEMI3DCamera.h"
#include "ZEMICamera.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMMagnifierPanel.h"
#include "ZEMMsgCatalog.h"
#include "ZEMTrace.h"
#include "ZEMVisibilityPanel.h"
#include "ZEMVisuDefaults.h"
#include "ZEMVisuSwitches.h"
#include "ZEMVizViewer.h"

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

// Wraps the short name, so "WINDOW_MOVED" becomes "ZEMFrmWindowWINDOW_MOVEDEvt". The pointer
// returned comes from the declared event, not from the temporary string, which is gone when the
// statement ends.
const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent((std::string("ZEMFrmWindow") + name + "Evt").c_str(), nullptr, "ApplicationFrame")
      ->GetName();
}

// The application icon, asked once: 0 not asked, 1 none, 2 present.
int iconState = 0;
// A function-local static is built on first use, so it does not depend on the order in which other
// files initialise their globals.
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

// The suffix comes from the same layout counter that names viewer frames and stamps _windowOrder
// on activation.
ZEMString NewWindowName() { return ZEMString("ZEMFrmWindow" + std::to_string(ZEMFrmLayout::GetWindowIDCount())); }

// The file-name part of a path, "\" and "/" alike.
ZEMUnicodeString BaseNameOf(const ZEMString& name) {
  const std::string& path = name.str();
  // "C:\parts\wheel.x" gives "wheel.x", and a name without a separator is kept whole. A path that
  // ends in a separator leaves an empty part, which becomes "Untitled Window".
  const std::size_t slash = path.find_last_of("/\\");
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  return ZEMUnicodeString::FromUTF8(file.empty() ? "Untitled Window" : file);
}

ZEMDlgDocument* MainDocumentWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

// Gives 0 when the main application is not an interactive one, so the constructor's test for class
// 3 fails there.
int UIClass() {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  return application ? application->GetUIClass() : 0;
}

// Codes of the MDI notifications (MDICB).
enum { MDIActivate = 0, MDIRestore, WindowMove, WindowSize, MDIMinimize, MDIMaximize, WindowClose, MDINext };

// Carries a small number in the callback's pointer argument. MDICB converts it back through the
// same integer type, and the pointer is never dereferenced.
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

// The layout is the one current at construction and is kept from then on. The window is added to
// its editor and its callbacks are registered before WINDOW_CREATED goes out. Without a layout the
// event reaches nobody and the arrangement at the end is skipped.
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
  // Only the file part of the name is kept; SetBaseName can replace it later, as
  // InitDuplicatedWindow does.
  _baseName = BaseNameOf(name);
  if (editor) editor->AddWindow(this);
  _fullScreenItem = std::make_unique<ZEMFrmWindowCommand>(ZEMString("FScreen"), ZEMUnicodeString::FromUTF8("Full Screen"),
                                                          ZEMString("VIEW"), ZEMString(""), 0);

  // The window-close and MDI-close notifications are both registered with WindowClose, so either
  // one ends in CloseWindow. The _closing flag turns away a second one that arrives while the
  // first is still being handled.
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
    // State 2 means maximized. A new window follows the current one: maximized if that is in state
    // 2, restored if it is in another non-zero state. With no current window, with this one
    // already current, or with state 0, the saved WindowMode decides, and there only 1 maximizes.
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
  // Comes last so that it overrides the choice above: with UI class 3, a layout that counts
  // exactly one window has that window maximized.
  if (UIClass() == 3 && layout->GetWindowCount(0) == 1) layout->FrmMDIMaximize(this);
}

namespace {
// The editor's interactive sets show in the window's viewer: a 2D viewer
// in its 2D form, any other in its 3D form.
void ShowSets(ZEMFrmEditor* editor, ZEMViewer* viewer, bool show) {
  if (!editor || !viewer) return;
  // The form is worked out from the viewer's class on each call, so a removal names the same form
  // as the earlier addition. Adding in one form and removing in another would leave the viewer in
  // the set.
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
  // Goes through the setter so that a window destroyed while maximized leaves the shared count:
  // moving from state 2 to 1 lowers it by one.
  SetWindowMDIState(1);
}

namespace {
// One count for all windows. It stays right only if each state change goes through
// SetWindowMDIState; a direct write to _mdiState would put it out of step.
int maximizedWindows = 0;
}  // namespace

void ZEMFrmWindow::SetWindowMDIState(int state) {
  // The old state is taken out before the new one is counted, so repeating a state changes
  // nothing. With three maximized windows, setting 2 on one of them goes from 3 to 2 and back to
  // 3.
  if (_mdiState == 2) --maximizedWindows;
  _mdiState = state;
  if (state == 2) ++maximizedWindows;
}

int ZEMFrmWindow::GetMaximizedCount() { return maximizedWindows; }

// Does the destructor's release early, while the editor and viewer can still be reached, and
// before the base class takes its turn. The destructor repeats both steps, so RemoveWindow has to
// accept a window it no longer lists.
int ZEMFrmWindow::LogicalDeath() {
  ShowSets(_editor.Get(), _viewer.Get(), false);
  if (ZEMFrmLayout* layout = _layout.Get()) layout->RemoveWindow(this);
  return ZEMDlgMDIChild::LogicalDeath();
}

// Index 0 is this class's own resource file. Higher indexes are shifted down by one so that the
// base class counts from its own 0: index 1 here is index 0 there.
ZEMString ZEMFrmWindow::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMFrmLayout") : ZEMDlgMDIChild::GetResourceFilename(index - 1);
}

// Subscribers listen on the layout's callback manager, not on the window, and get the window or
// viewer concerned in data. Without a layout or a manager the event is dropped silently.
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
  // The key depends on the document's class; without a document it is "RenderingStyle.Default".
  // ReadSettings and WriteSettings build the same key, so a change of form has to be made in all
  // three places.
  const std::string key = std::string("RenderingStyle.") + (document ? document->IsA() : "Default");
  int mode = 0;
  // A failed read, or a stored value whose low 20 bits are all 0, leaves the viewer as it is.
  // Going on with 0 would clear its modes and set none in their place.
  if (!settings || settings->ReadSetting(key.c_str(), mode) < 0 || (mode & 0xFFFFF) == 0) return;
  // The old mode bits are cleared first, otherwise they would mix with the stored ones.
  viewer->SetViewMode(0xFFFFF, 0);
  viewer->SetViewMode(mode & 0xFFFFF, 1);
}
}  // namespace

// Mirrors Track and removes its registrations one event at a time. The selection and main
// viewpoint callbacks made by SetViewerSelectable therefore stay in place; UnsetViewerSelectable
// takes those out.
void ZEMFrmWindow::Untrack(ZEMViewer* viewer) {
  if (!viewer) return;
  RemoveSubscriberCallbacks(viewer, ZEMViewer::VIEWER_DESTROYED());
  RemoveSubscriberCallbacks(viewer, ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION());
  if (ZEMVizViewer* core = viewer->GetVizViewer())
    RemoveSubscriberCallbacks(core, ZEMVizViewer::VIEWER_TRANSFO_MODE_CHANGED());
}

void ZEMFrmWindow::Track(ZEMViewer* viewer) {
  if (!viewer) return;
  // All three events arrive in SetCurWindowCB with the viewer as data, including the one raised by
  // the inner core viewer. That lets the callback compare data with the window's viewer whatever
  // the source.
  const ZEMSubscriberMethod cb = ZEMSubscriberMethodCast(&ZEMFrmWindow::SetCurWindowCB);
  AddCallback(viewer, ZEMViewer::VIEWER_DESTROYED(), cb, viewer);
  AddCallback(viewer, ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION(), cb, viewer);
  if (ZEMVizViewer* core = viewer->GetVizViewer()) AddCallback(core, ZEMVizViewer::VIEWER_TRANSFO_MODE_CHANGED(), cb, viewer);
}

void ZEMFrmWindow::SetViewer(ZEMViewer* viewer) {
  ZEMViewer* old = _viewer.Get();
  // Runs even when the viewer is unchanged, because Track at the end registers again and would
  // otherwise double the callbacks.
  Untrack(old);
  // The sets and the stored render style are touched only on a real change, so setting the same
  // viewer again keeps the modes the user has chosen since.
  if (old != viewer) {
    ShowSets(_editor.Get(), old, false);
    ShowSets(_editor.Get(), viewer, true);
    if (viewer) ApplyStoredRenderStyle(_editor.Get(), viewer);
  }
  _viewer = viewer;
  ZEMDlgDialogProtected::SetViewer(this, viewer);
  ZEMFrmLayout* layout = _layout.Get();
  // Only the current window announces its viewer here; for another window, Activate does so later.
  // _viewer is already updated, so a subscriber that asks the window gets the new one.
  if (layout && layout->GetCurrentWindow() == this) Send(VIEWER_ACTIVATED(), viewer);
  Track(viewer);
}

// Besides listening for selection, this makes the viewer the window's own. Unlike SetViewer it
// applies no stored render style, does not inform the dialog base and sends no VIEWER_ACTIVATED.
void ZEMFrmWindow::SetViewerSelectable(ZEMViewer* viewer) {
  if (!viewer) return;
  AddCallback(viewer, ZEMViewer::VIEWER_SELECTED(), ZEMSubscriberMethodCast(&ZEMFrmWindow::SetCurWindowCB), viewer);
  if (ZEMVizViewer* core = viewer->GetVizViewer())
    AddCallback(core, ZEMVizViewer::VIEWER_MAINVIEWPOINT_CHANGED(),
                ZEMSubscriberMethodCast(&ZEMFrmWindow::ChangeMainViewpointCB), core);
  ZEMViewer* old = _viewer.Get();
  Untrack(old);
  // The interactive sets follow the window's viewer.
  if (old != viewer) {
    ShowSets(_editor.Get(), old, false);
    ShowSets(_editor.Get(), viewer, true);
  }
  _viewer = viewer;
  Track(viewer);
}

// Takes back only the two selection callbacks. The window keeps the viewer, and Track's
// registrations stay until Untrack.
void ZEMFrmWindow::UnsetViewerSelectable(ZEMViewer* viewer) {
  if (!viewer) return;
  RemoveSubscriberCallbacks(viewer, ZEMViewer::VIEWER_SELECTED());
  if (ZEMVizViewer* core = viewer->GetVizViewer())
    RemoveSubscriberCallbacks(core, ZEMVizViewer::VIEWER_MAINVIEWPOINT_CHANGED());
}

void ZEMFrmWindow::SetCurWindowCB(const char* event, void*, ZEMNotification*, void* data, int) {
  // Layout calls and subscribers reached from here may close the window, so it is held until the
  // callback returns.
  ZEMKeepAlive hold(this);
  auto* from = static_cast<ZEMViewer*>(data);
  ZEMViewer* viewer = _viewer.Get();
  if (!event) return;
  if (!std::strcmp(event, ZEMVizViewer::VIEWER_TRANSFO_MODE_CHANGED()) ||
      !std::strcmp(event, ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION())) {
    // An event from a viewer the window no longer shows is ignored.
    if (viewer && from == viewer) ZEMFrmMenuManager::UpdateCommand(viewer);
    return;
  }
  if (!std::strcmp(event, ZEMViewer::VIEWER_DESTROYED())) {
    // Only the window's current viewer clears the reference; the end of an earlier one must not
    // wipe out its replacement.
    if (viewer && from == viewer) _viewer.Reset();
    return;
  }
  // A viewer of the window was selected.
  ZEMFrmLayout* layout = _layout.Get();
  // If the window is already current, picking its main viewer means leaving the auxiliary window,
  // so the active one is cleared. Otherwise the window is made current first, and VIEWER_SELECTED
  // follows once the layout has switched.
  if (layout && layout->GetCurrentWindow() != this) layout->SetCurrentWindow(this);
  else SetActiveAuxWindow(nullptr);
  Send(VIEWER_SELECTED(), from);
}

void ZEMFrmWindow::ChangeMainViewpointCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMKeepAlive hold(this);
  if (ZEMViewer* viewer = _viewer.Get()) ZEMFrmMenuManager::UpdateCommand(viewer);
  // The event carries the window, not the viewer, and goes out even when no viewer is left.
  Send(VIEWPOINT_CHANGED(), this);
}

ZEMDlgFrame* ZEMFrmWindow::GetViewerFrame() {
  // The frame is made on first request and reused afterwards. One that is still referenced but
  // already marked as destroyed counts as missing and is replaced.
  if (ZEMDlgFrame* frame = _viewerFrame.Get(); frame && !frame->IsDestroyed()) return frame;
  auto* frame = new ZEMDlgFrame(
      this, ZEMString("ZEMFrmWindowViewerFrame" + std::to_string(ZEMFrmLayout::GetWindowIDCount())), 0xc0000);
  SetViewerFrame(frame);
  return frame;
}

void ZEMFrmWindow::SetViewerFrame(ZEMDlgFrame* frame) {
  if (!frame) return;
  _viewerFrame = frame;
  // It fills the window, on every side.
  SetAttachment(frame, ZEMDlgAttachAllSides);
}

// --- cameras and settings --------------------------------------------------------------

ZEMICamera* ZEMFrmWindow::GetCurrentCamera() {
  ZEMViewer* viewer = _viewer.Get();
  return viewer ? CreateCameraFromViewer(viewer) : nullptr;
}

void ZEMFrmWindow::SetCurrentCamera(ZEMICamera* camera) {
  ZEMViewer* viewer = _viewer.Get();
  if (camera && viewer) ApplyCameraToViewer(viewer, camera);
}

namespace {
constexpr const char* kDefaultCameraName = "* Document Default Camera";

// A focus the viewpoint can be worked with: between 1 and 1e6 (a NaN is
// none of these).
bool SaneFocus(float focus) { return focus >= 1.0f && focus <= 1e6f; }
}  // namespace

void ZEMFrmWindow::InitViewer() {
  ZEMFrmEditor* editor = _editor.Get();
  // Only the editor's first window takes the document's default camera; with two or more windows
  // the viewpoint is left alone.
  if (!editor || editor->GetWindowCount() != 1) return;
  ZEMDocument* document = editor->GetDocument();
  if (!document) return;
  ZEMHandle<ZEMIPersistentCamera> cameras(static_cast<ZEMBaseUnknown*>(document));
  if (!cameras) return;
  ZEMICamera* camera = cameras->GetDefaultCamera();
  // A default camera under any other name is given the 3D camera type, and this happens before it
  // is applied to the viewpoint below.
  if (camera && camera->GetName().ToUTF8() != kDefaultCameraName)
    if (ZEMHandle<ZEMI3DCamera> camera3D(static_cast<ZEMBaseUnknown*>(camera)); camera3D)
      camera3D->SetType(ZEM3DCameraType);
  ZEMViewer* viewer = _viewer.Get();
  ZEMTrace::DeclareChannel("WindowEvent", "Error in default viewpoint", ZEMTrace::Stderr, 300);
  if (!viewer) return;
  if (camera) ApplyCameraToViewpoint(*viewer->GetMainViewpoint(), camera, 1);
  auto* viewpoint = dynamic_cast<ZEM3DViewpoint*>(viewer->GetMainViewpoint());
  if (!viewpoint) return;
  const float focus = viewpoint->GetFocusDistance();
  // A focus of 250 passes and ends here, while 0.5, 2e6 or a NaN go on to the trace and the two
  // repair commands.
  if (SaneFocus(focus)) return;
  ZEMTrace("WindowEvent").Trace("\n*** Error in viewpoint parameters. focus = %f \n", static_cast<double>(focus));
  // Both commands run outside this class and the second still needs the viewer, so it is held
  // across them.
  ZEMKeepAlive hold(viewer);
  ZEMFrmMenuManager::ExecuteCommand(viewer, ZEMString("ResetViewpoint"));
  ZEMFrmMenuManager::ExecuteCommand(viewer, ZEMString("Reframe"));
}

namespace {
// One handle on the window settings, opened again while it cannot be.
ZEMSettingRepository* FrameGeneral() { return ZEMSettingRepository::GetRepository("FrameGeneral"); }

// Makes settings specific to a document class, with "Default" shared by windows that have no
// document. Reading and writing must use the same suffix to find each other's values.
std::string SuffixOf(ZEMFrmEditor* editor) {
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  return document ? document->IsA() : "Default";
}

int JitteringSamples(int mode) {
  static constexpr int kSamples[] = {0, 1, 2, 4, 8, 16};
  // The mode is an index into the table: mode 3 gives 4 samples and mode 5 gives 16. Anything
  // outside 0 to 5, such as -1 or 6, gives 0.
  return mode >= 0 && mode <= 5 ? kSamples[mode] : 0;
}

// NaN is tested first because std::clamp would hand it back unchanged. Otherwise 1.7 becomes 1 and
// -0.2 becomes 0.
float Clamped(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void ZEMFrmWindow::SetBackgroundColor(float red, float green, float blue) {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer) return;
  viewer->SetBackgroundMode(ZEMGetColorBackgroundMode());
  viewer->SetBackgroundColor(Clamped(red), Clamped(green), Clamped(blue), 1);
  viewer->Redraw();
}

void ZEMFrmWindow::ReadSettings() {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer || !_layout.Get()) return;
  ZEMSettingRepository* settings = FrameGeneral();
  if (!settings) return;
  ZEMKeepAlive hold(viewer);
  const std::string suffix = SuffixOf(_editor.Get());
  int rgb[3] = {0, 0, 0};
  ZEMGetBackgroundRGB(rgb[0], rgb[1], rgb[2]);
  // The components come as 0 to 255 and are scaled to 0 to 1, so 51 becomes 0.2.
  SetBackgroundColor(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f);
  // Setting the background redraws the viewer, which can run other code, so the window's viewer is
  // fetched again before the rest is applied.
  if ((viewer = _viewer.Get()) == nullptr) return;
  int projection = 0;
  settings->ReadSetting(("ProjectionType." + suffix).c_str(), projection);
  // Any non-zero stored value counts as projection type 1. The value starts at 0, so that is used
  // when the read supplies nothing.
  if (ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint()) viewpoint->SetProjectionType(projection ? 1 : 0);
  if (dynamic_cast<ZEM3DViewer*>(viewer)) {
    // The viewer's own low two mode bits serve as the default when nothing is read into style.
    int style = viewer->ViewMode(3);
    settings->ReadSetting(("RenderingStyle." + suffix).c_str(), style);
    // Only the low 16 bits are cleared here; higher ones keep what the viewer has unless the style
    // sets them.
    viewer->SetViewMode(0xFFFF, 0);
    viewer->SetViewMode(style, 1);
  }
  if (ZEMGraphicWindow* support = viewer->GetSupport())
    support->SetNbJitteringSamples(JitteringSamples(ZEMGetFullSceneAntiAliasingMode()));
  if (ZEMVizViewer* core = viewer->GetVizViewer()) {
    core->SetAmbientActivation(ZEMGetAmbientActivation());
    core->SetDefaultMaterialProperties(ZEMGetDiffuseAmbientCoefficient(), ZEMGetSpecularCoefficient(),
                                       ZEMGetShininess());
  }
}

void ZEMFrmWindow::SetBaseName(const ZEMUnicodeString& name) {
  ZEMFrmLayout* layout = _layout.Get();
  if (!layout) return;
  // Stored before the layout refreshes its window list, so the refresh can pick up the new name.
  // Without a layout the call is ignored and the old name stays.
  _baseName = name;
  layout->UpdateWindowList();
}

void ZEMFrmWindow::WriteSettings() {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer) return;
  ZEMSettingRepository* settings = FrameGeneral();
  if (!settings) return;
  const std::string suffix = SuffixOf(_editor.Get());
  // WindowMode has no suffix and so is shared by all document classes. Maximized, state 2, is
  // saved as 1 and everything else as 0, which is how the constructor reads it for a new window.
  settings->WriteSetting("WindowMode", _mdiState == 2 ? 1 : 0);
  ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
  // A viewer without a 3D viewpoint saves 0, the same as projection type 0.
  settings->WriteSetting(("ProjectionType." + suffix).c_str(), viewpoint && viewpoint->GetProjectionType() == 1 ? 1 : 0);
  // A mask of -1 has every bit set, so nothing is masked out on writing. ApplyStoredRenderStyle
  // keeps just the low 20 bits when it reads the value back.
  if (dynamic_cast<ZEM3DViewer*>(viewer)) settings->WriteSetting(("RenderingStyle." + suffix).c_str(), viewer->ViewMode(-1));
  // A failed save is told by the repository, once, and keeps the old file.
  settings->SaveRepository();
}

// --- activation -----------------------------------------------------------------

void ZEMFrmWindow::PrepareNavigSwitch() {
  // Makes sure the VIEW container has a NavigSwitch starter, creating it only when it is missing,
  // and points it at Fly. Activate calls this for any viewer and then takes the starter out again
  // if the viewer cannot navigate.
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ZEMCmdContainer* view = global ? global->GetContainer(ZEMString("VIEW")) : nullptr;
  if (!view) return;
  const ZEMString name("NavigSwitch");
  auto* starter = dynamic_cast<ZEMCmdStarter*>(view->GetChild(name));
  if (!starter) {
    starter = new ZEMCmdStarter(name, ZEMCmdAccess::Dynamic);
    starter->SetCommand(ZEMString("Fly"), 0);
    // The new starter goes in front of the first child. An empty container has no such neighbour,
    // so a null is passed instead of a name.
    ZEMCmdAccess* first = view->GetChild();
    const ZEMString before = first ? first->GetName() : ZEMString("");
    view->AddChild(starter, first ? &before : nullptr);
  }
  // A locked parallel view may have left this header unavailable in an earlier Activate, so it is
  // enabled again before the current viewer is examined.
  if (ZEMCommandHeader* header = starter->GetHeader(1)) header->BecomeAvailable();
  starter->RepointCommand(ZEMString("Fly"));
}

void ZEMFrmWindow::Activate() {
  ZEMKeepAlive hold(this);
  ZEMFrmEditor* editor = _editor.Get();
  // The editor is activated before the global workshop is looked up, so the entries go into the
  // VIEW container in force after any switch. Without that container the menu work is skipped, but
  // the window still becomes active.
  if (ZEMFrmLayout* layout = _layout.Get(); editor && layout) layout->ActivateEditor(editor);
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ZEMCmdContainer* view = global ? global->GetContainer(ZEMString("VIEW")) : nullptr;
  if (view) {
    ZEMViewer* viewer = _viewer.Get();
    if (viewer) PrepareNavigSwitch();
    AddCommand();
    if (_fullScreenItem) _fullScreenItem->AddToMenu();
    // PrepareNavigSwitch has just ensured the starter exists, and a viewer of another kind has no
    // use for it. A window without a viewer leaves the starter untouched.
    if (viewer && !dynamic_cast<ZEMNavigation3DViewer*>(viewer)) {
      view->RemoveChild(ZEMString("NavigSwitch"));
    } else if (viewer) {
      // A locked parallel view cannot fly.
      ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
      if (viewpoint && viewpoint->GetProjectionLock() && viewpoint->GetProjectionType() == 0)
        if (auto* starter = dynamic_cast<ZEMCmdStarter*>(view->GetChild(ZEMString("NavigSwitch"))))
          if (ZEMCommandHeader* header = starter->GetHeader(1)) header->BecomeUnavailable();
    }
  }
  _windowOrder = ZEMFrmLayout::GetWindowIDCount();
  // Set before the event so that subscribers find the window active. DeleteWindow also relies on
  // it to know whether the entries are in the menus.
  _active = 1;
  Send(WINDOW_ACTIVATED(), this);
  // The viewer is fetched again because subscribers to WINDOW_ACTIVATED may have changed it.
  if (ZEMViewer* viewer = _viewer.Get()) {
    if (auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) {
      // Runs the viewer's present mode as a command: 0 gives Examine, 1 gives Walk and any other
      // value gives Fly.
      const int mode = navigation->GetNavigationMode();
      ExecuteCommand(ZEMString(mode == 0 ? "Examine" : mode == 1 ? "Walk" : "Fly"));
    }
    ZEMViewer::SetSelectedViewer(viewer);
    Send(VIEWER_ACTIVATED(), viewer);
  }
}

void ZEMFrmWindow::Deactivate() {
  ZEMKeepAlive hold(this);
  // Undoes Activate's menu work and closes the magnifier; a depth effect panel stays open. The
  // event goes out last, when _active is already 0 and no auxiliary window is active.
  RemoveCommand();
  MagnifierPanelDestroyed();
  if (_fullScreenItem) _fullScreenItem->RemoveFromMenu();
  _active = 0;
  SetActiveAuxWindow(nullptr);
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
      // When another window is current the layout is asked to switch, and no event is sent from
      // here because Activate sends WINDOW_ACTIVATED itself. If this window is already current,
      // only the announcement is left to do.
      if (layout && layout->GetCurrentWindow() != this) layout->ActivateWindow(this);
      else Send(WINDOW_ACTIVATED(), this);
      break;
    case MDIRestore:
      // The layout acts before the event goes out, here and for minimize and maximize, so
      // subscribers see the new arrangement.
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
  // Returns -1 while a close is already running, the editor's non-zero answer when it keeps the
  // window, and 0 once deletion has been carried out.
  if (_closing) return -1;
  ZEMKeepAlive hold(this);
  _closing = 1;
  if (ZEMFrmEditor* editor = _editor.Get())
    if (const int keep = editor->RemoveWindow(this)) {
      // A refusal has to lower the flag again, otherwise each later attempt would end at the first
      // test.
      _closing = 0;
      return keep;
    }
  DeleteWindow();
  _closing = 0;
  return 0;
}

// Can be called directly or through CloseWindow. In the second case _closing is already set and
// the editor is not asked again. The window object survives this call, since its destruction is
// only requested at the end.
void ZEMFrmWindow::DeleteWindow() {
  // A second deletion in the same turn (an editor closing while the user
  // closes the window) must not announce or release the window twice.
  if (_deleted) return;
  ZEMKeepAlive hold(this);
  MagnifierPanelDestroyed();
  ZEMFrmEditor* editor = _editor.Get();
  if (editor && !_closing) {
    _closing = 1;
    const int keep = editor->RemoveWindow(this);
    if (keep) {
      // The editor keeps the window. _deleted is still 0 here, so a later deletion starts from the
      // beginning.
      _closing = 0;
      return;
    }
  }
  // Raised only after the editor has let go; from here on the deletion cannot be called off and
  // repeated calls return at once.
  _deleted = 1;
  // The last window's entries leave the menus just before the switch out
  // of its workshop remakes them all.
  ZEMCmdContainerRep::Hold holdMenus;
  // Its auxiliary windows go first.
  for (ZEMFrmAuxWindow* aux : GetAuxWindowList()) aux->DeleteWindow();
  // Only an active window has its entries in the menus; Deactivate has already taken them out of
  // any other.
  if (_active) {
    RemoveCommand();
    if (_fullScreenItem) _fullScreenItem->RemoveFromMenu();
  }
  // From here on the window stops listening to its own notifications, the layout and the viewer.
  // It has to do so before it is destroyed, or a late event would be delivered to an object that
  // is gone.
  RemoveAnalyseNotificationCB(this);
  if (ZEMFrmLayout* layout = _layout.Get()) RemoveSubscriberCallbacks(layout->GetCallbackManager());
  if (ZEMViewer* viewer = _viewer.Get()) {
    // The sets' references may be the viewer's last ones.
    ZEMKeepAlive keepViewer(viewer);
    ShowSets(editor, viewer, false);
    UnsetViewerSelectable(viewer);
    Untrack(viewer);
    viewer->RemoveUpdateCB();
    if (auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) navigation->EndNavigation();
  }
  // The window is already detached but still a valid object, so subscribers can read it from the
  // event's data.
  Send(WINDOW_DELETED(), this);
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
  _closing = 0;
}

// --- auxiliary windows ------------------------------------------------------------

std::vector<ZEMFrmAuxWindow*> ZEMFrmWindow::GetAuxWindowList() const {
  // Returns a new vector, so DeleteWindow can walk it while the windows it deletes drop out of
  // _auxWindows. References that are empty or marked as destroyed are left out.
  std::vector<ZEMFrmAuxWindow*> windows;
  for (const ZEMWeakRef<ZEMFrmAuxWindow>& held : _auxWindows)
    if (ZEMFrmAuxWindow* aux = held.Get(); aux && !aux->IsDestroyed()) windows.push_back(aux);
  return windows;
}

ZEMFrmAuxWindow* ZEMFrmWindow::GetActiveAuxWindow() const {
  // A destroyed window counts as none, which sends ExecuteCommand back to the main viewer.
  ZEMFrmAuxWindow* aux = _activeAuxWindow.Get();
  return aux && !aux->IsDestroyed() ? aux : nullptr;
}

HRESULT ZEMFrmWindow::AddAuxWindow(ZEMFrmAuxWindow* window) {
  if (!window) return E_FAIL;
  // Comes before the duplicate test, so adding a listed window again still shows it, although the
  // call then returns E_FAIL.
  window->SetVisibility(ZEMDlgShow);
  for (const ZEMWeakRef<ZEMFrmAuxWindow>& held : _auxWindows)
    if (held.Get() == window) return E_FAIL;
  // Empty references are dropped on each addition, which keeps the list from growing as auxiliary
  // windows come and go.
  std::erase_if(_auxWindows, [](const ZEMWeakRef<ZEMFrmAuxWindow>& held) { return !held.Get(); });
  _auxWindows.emplace_back(window);
  return S_OK;
}

HRESULT ZEMFrmWindow::RemoveAuxWindow(ZEMFrmAuxWindow* window) {
  if (!window) return E_FAIL;
  // The active reference is cleared even if the window turns out not to be listed and the call
  // returns E_FAIL.
  if (_activeAuxWindow.Get() == window) _activeAuxWindow.Reset();
  // The size is compared before the empty references are purged. Purging first would shrink the
  // list too and make an unknown window look removed.
  const std::size_t before = _auxWindows.size();
  std::erase_if(_auxWindows, [window](const ZEMWeakRef<ZEMFrmAuxWindow>& held) { return held.Get() == window; });
  if (_auxWindows.size() == before) return E_FAIL;
  std::erase_if(_auxWindows, [](const ZEMWeakRef<ZEMFrmAuxWindow>& held) { return !held.Get(); });
  return S_OK;
}

HRESULT ZEMFrmWindow::SetActiveAuxWindow(ZEMFrmAuxWindow* window) {
  // With no live auxiliary window even a null request fails, so the null calls from Deactivate and
  // SetCurWindowCB then change nothing and skip the list refresh.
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
  // Recorded before the window is made current, so code run by that switch and asking for the
  // active auxiliary window gets the new one.
  _activeAuxWindow = window;
  if (layout) {
    if (layout->GetCurrentWindow() != this) layout->SetCurrentWindow(this);
    layout->UpdateWindowList();
  }
  if (ZEMDlgDocument* main = MainDocumentWindow()) main->MDIActivate(window);
  return S_OK;
}

ZEMFrmWindow* ZEMFrmWindow::DuplicateWindow() {
  // The name passed here is only temporary: InitDuplicatedWindow replaces the base name with that
  // of the source. The duplicate shares the source's editor.
  auto* window = new ZEMFrmWindow(ZEMString("ZEMFrmWindowTag"), _editor.Get());
  InitDuplicatedWindow(window);
  return window;
}

void ZEMFrmWindow::InitDuplicatedWindow(ZEMFrmWindow* target) {
  if (!target) return;
  target->SetBaseName(_baseName);
  target->SetImmersiveUIGranted(_immersiveUIGranted);
  // The shadows of the source's view go to the duplicate's.
  ZEMViewer* viewer = _viewer.Get();
  ZEMViewer* duplicate = target->GetViewer();
  ZEMGraphicWindow* from = viewer ? viewer->GetSupport() : nullptr;
  ZEMGraphicWindow* to = duplicate ? duplicate->GetSupport() : nullptr;
  // The shadow copy needs a support on both sides and a source with shadows in use. Otherwise the
  // target receives just the name and the immersive flag.
  if (!from || !to || from->GetShadowMode() == 0) return;
  to->SetShadowVersion(from->GetShadowVersion());
  to->SetShadowOn(from->GetShadowOn());
  to->SetShadowMapSize(from->GetShadowMapSize());
  to->SetShadowLightViewFitting(from->GetShadowLightViewFitting());
  int factor = 0;
  int units = 0;
  from->GetShadowPolygonOffset(factor, units);
  to->SetShadowPolygonOffset(factor, units);
  // Lights are read by index from 0 until a null comes back, so their number is not needed
  // beforehand.
  for (int i = 0; ZEMBaseUnknown* light = from->GetShadowingLight(i); ++i) to->AddShadowingLight(light);
}

// --- view entries and view commands ------------------------------------------------------

namespace {
// NoToolbar leaves an entry out of the toolbar. The other two differ in the flag InitViewCommand
// passes on: true for ToolbarAndMenu, false for ToolbarOnly.
enum Toolbar { NoToolbar, ToolbarAndMenu, ToolbarOnly };

// One row of the tables below. menu holds the name of the parent, and AddCommand works in table
// order, so a row with the parent "Modify" has to come after the "Modify" row itself.
struct Entry {
  const char* name;
  const char* title;
  const char* menu;
  ZEMFrmItemType type;
  int separator;
  Toolbar toolbar;
};

constexpr ZEMFrmItemType C = ZEMFrmCommandItem;
constexpr ZEMFrmItemType S = ZEMFrmSubMenuItem;
constexpr ZEMFrmItemType N = ZEMFrmNamedStarterItem;

// Used for navigation 3D viewers. Navigation_Mode is the sub-menu and NavigationMode the starter
// inside it, so the two names must stay distinct.
constexpr Entry kNavigationEntries[] = {
    {"Reframe", "Reframe", "VIEW", C, 1, NoToolbar},
    {"ZoomArea", "Zoom Area", "VIEW", C, 0, NoToolbar},
    {"Zoom", "Zoom In Out", "VIEW", C, 0, NoToolbar},
    {"Translate", "Pan", "VIEW", C, 0, ToolbarAndMenu},
    {"Rotate", "Rotate", "VIEW", C, 0, ToolbarAndMenu},
    {"Modify", "Modify", "VIEW", S, 0, NoToolbar},
    {"DirectFly", "Direct Fly", "Modify", C, 0, NoToolbar},
    {"DirectWalk", "Direct Walk", "Modify", C, 0, NoToolbar},
    {"MoreSpeed", "More Speed", "Modify", C, 0, NoToolbar},
    {"LessSpeed", "Less Speed", "Modify", C, 0, NoToolbar},
    {"PreviousView", "Previous", "Modify", C, 0, NoToolbar},
    {"NextView", "Next", "Modify", C, 0, NoToolbar},
    {"LookAt", "Look At", "Modify", C, 0, NoToolbar},
    {"TurnHead", "Turn Head", "Modify", C, 0, NoToolbar},
    {"ZoomIn", "Zoom In", "Modify", C, 0, ToolbarAndMenu},
    {"ZoomOut", "Zoom Out", "Modify", C, 0, ToolbarAndMenu},
    {"NormalViewHeader", "Normal To", "Modify", C, 0, ToolbarAndMenu},
    {"Viewpoint", "Defined Views...", "VIEW", C, 1, NoToolbar},
    {"QuickView", "Quick View", "QuickViewAccess", N, 0, ToolbarOnly},
    {"Render_Style", "Render Style", "VIEW", S, 1, NoToolbar},
    {"ViewModeOption", "View Mode Option", "Render_Style", N, 0, ToolbarAndMenu},
    {"CustomizeViewMode", "Customize View Mode", "Render_Style", C, 1, NoToolbar},
    {"ProjectionType", "Projection Type", "Render_Style", N, 1, NoToolbar},
    {"Navigation_Mode", "Navigation Mode", "VIEW", S, 0, NoToolbar},
    {"NavigationMode", "Navigation Mode", "Navigation_Mode", N, 0, NoToolbar},
    {"Lighting", "Lighting...", "VIEW", C, 0, NoToolbar},
    {"DepthEffect", "Depth Effect...", "VIEW", C, 0, NoToolbar},
    {"Ground", "Ground", "VIEW", C, 0, NoToolbar},
    {"Magnifier", "Magnifier...", "VIEW", C, 0, NoToolbar},
    {"Hide_Show", "Hide Show", "VIEW", S, 0, NoToolbar},
    {"SwapHideShow", "Swap Hide Show", "Hide_Show", C, 0, ToolbarAndMenu},
    {"SeeShown", "Swap Space", "Hide_Show", C, 0, ToolbarAndMenu},
};

// Used for every other viewer, without the rotate, fly, walk and rendering entries. Viewpoint
// keeps its command name and only its title differs, so ExecuteCommand treats it alike in both
// tables.
constexpr Entry kOtherEntries[] = {
    {"Reframe", "Reframe", "VIEW", C, 1, NoToolbar},
    {"ZoomArea", "Zoom Area", "VIEW", C, 0, NoToolbar},
    {"Zoom", "Zoom In Out", "VIEW", C, 0, NoToolbar},
    {"Translate", "Pan", "VIEW", C, 0, ToolbarAndMenu},
    {"Modify", "Modify", "VIEW", S, 0, NoToolbar},
    {"ZoomIn", "Zoom In", "Modify", C, 0, ToolbarAndMenu},
    {"ZoomOut", "Zoom Out", "Modify", C, 0, ToolbarAndMenu},
    {"Viewpoint", "Named Views...", "VIEW", C, 1, NoToolbar},
    {"Magnifier", "Magnifier...", "VIEW", C, 0, NoToolbar},
    {"Hide_Show", "Hide Show", "VIEW", S, 0, NoToolbar},
    {"SwapHideShow", "Swap Hide Show", "Hide_Show", C, 0, ToolbarAndMenu},
    {"SeeShown", "Swap Space", "Hide_Show", C, 0, ToolbarAndMenu},
};

// The longer table has 32 rows, so both fit. Rows beyond the 49th would be left out without
// notice.
constexpr std::size_t kMaxViewItems = 49;
}  // namespace

ZEMFrmWindowCommand* ZEMFrmWindow::GetViewCommand(int index) const {
  // The item still belongs to the window, and the pointer stops being valid when InitViewCommand
  // next rebuilds the list. An index out of range gives null.
  return index >= 0 && index < GetViewCommandCount() ? _viewItems[index].get() : nullptr;
}

ZEMVisibilityPanel* ZEMFrmWindow::GetDepthEffectPanel() const {
  ZEMVisibilityPanel* panel = _depthEffectPanel.Get();
  return panel && !panel->IsDestroyed() ? panel : nullptr;
}

ZEMMagnifierPanel* ZEMFrmWindow::GetMagnifierPanel() const {
  ZEMMagnifierPanel* panel = _magnifierPanel.Get();
  return panel && !panel->IsDestroyed() ? panel : nullptr;
}

// Rebuilds the entries from the table that suits the viewer's class, so the viewer has to be set
// first and this called again when its kind changes. The entries appear in the menus only when
// AddCommand runs.
void ZEMFrmWindow::InitViewCommand() {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer) return;
  _viewItems.clear();
  const bool navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer) != nullptr;
  const Entry* entries = navigation ? kNavigationEntries : kOtherEntries;
  const std::size_t count = navigation ? std::size(kNavigationEntries) : std::size(kOtherEntries);
  for (std::size_t i = 0; i < count && _viewItems.size() < kMaxViewItems; ++i) {
    const Entry& entry = entries[i];
    auto item = std::make_unique<ZEMFrmWindowCommand>(ZEMString(entry.name), ZEMUnicodeString::FromUTF8(entry.title),
                                                      ZEMString(entry.menu), entry.type, entry.separator);
    if (entry.toolbar != NoToolbar) item->SetAsToolsBarItem(ZEMString("VIEW"), entry.toolbar == ToolbarAndMenu);
    _viewItems.push_back(std::move(item));
  }
  // Any fly speed mode other than 0 turns off the two manual speed commands. The items exist
  // already, so they are found by name.
  if (navigation && ZEMGetFlySpeedMode() != 0)
    for (const auto& item : _viewItems)
      if (item->GetName() == "MoreSpeed" || item->GetName() == "LessSpeed") item->SetStatus(0);
  InitViewer();
}

void ZEMFrmWindow::AddCommand() {
  // Table order puts each sub-menu in place before the entries that belong to it.
  for (const auto& item : _viewItems) item->AddToMenu();
}

void ZEMFrmWindow::RemoveCommand() {
  // From the last: the entries of a sub-menu go while their sub-menu is
  // still there to be found.
  for (auto item = _viewItems.rbegin(); item != _viewItems.rend(); ++item) (*item)->RemoveFromMenu();
}

namespace {
// The first navigation 3D viewer among widget's children, each child before
// its own children.
ZEMNavigation3DViewer* NavigationViewerIn(ZEMDialog* widget) {
  if (!widget) return nullptr;
  // Child numbers start at 1. The search goes two levels down and no further: child 1, then the
  // children of child 1, then child 2. A null child is passed over.
  for (int i = 1; i <= widget->GetChildCount(); ++i) {
    ZEMDialog* child = widget->GetChildFromChildNumber(i);
    if (auto* viewer = dynamic_cast<ZEMNavigation3DViewer*>(child)) return viewer;
    for (int j = 1; child && j <= child->GetChildCount(); ++j)
      if (auto* viewer = dynamic_cast<ZEMNavigation3DViewer*>(child->GetChildFromChildNumber(j))) return viewer;
  }
  return nullptr;
}

}  // namespace

// Picks the viewer a command is meant for, deals with Viewpoint, DepthEffect and Magnifier itself,
// and passes other names on. Without a viewer in the window nothing happens, even if an auxiliary
// window is active.
void ZEMFrmWindow::ExecuteCommand(const ZEMString& name) {
  ZEMViewer* viewer = _viewer.Get();
  if (!viewer) return;
  ZEMKeepAlive hold(this);
  // Later choices override earlier ones: the window's viewer, then that of the active auxiliary
  // window, then a navigation viewer found in the active MDI child when that is a ZEMXMKWindow.
  ZEMViewer* target = viewer;
  ZEMFrmAuxWindow* aux = GetActiveAuxWindow();
  if (aux) target = aux->GetViewer();
  if (ZEMDlgDocument* main = MainDocumentWindow())
    if (ZEMDialog* active = main->MDIGetActive(); active && active->IsAKindOf("ZEMXMKWindow"))
      if (ZEMNavigation3DViewer* found = NavigationViewerIn(active)) target = found;
  // If there is no view manager to show, the name falls through and is run like any other command.
  if (name == "Viewpoint") {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    if (ZEMFrmViewManager* views = layout ? layout->GetViewManager() : nullptr) {
      views->SetVisibility(ZEMDlgShow);
      return;
    }
  }
  // At most one panel is open at a time. The branch does not return, so after showing the panel
  // the command still goes on to the dispatch below.
  if (name == "DepthEffect" && dynamic_cast<ZEMNavigation3DViewer*>(target) && !GetDepthEffectPanel()) {
    auto* panel = new ZEMVisibilityPanel(viewer->GetMotif(), ZEMString("VisibilitySettings"), target, 0x40000);
    _depthEffectPanel = panel;
    const ZEMCommandMethod closed = ZEMCommandMethodCast(&ZEMFrmWindow::DepthEffectPanelDestroyed);
    AddAnalyseNotificationCB(panel, panel->GetWindCloseNotification()->IsA(), closed, nullptr);
    AddAnalyseNotificationCB(panel, panel->GetDiaOKNotification()->IsA(), closed, nullptr);
    // The non-null data marks Cancel; close and OK pass null. DepthEffectPanelDestroyed tells them
    // apart by this alone.
    AddAnalyseNotificationCB(panel, panel->GetDiaCANCELNotification()->IsA(), closed, reinterpret_cast<void*>(1));
    panel->SetVisibility(ZEMDlgShow);
  }
  if (name != "Magnifier") {
    // An active auxiliary window runs the command itself, even if the search above found another
    // target; that target is used only without one.
    if (aux) aux->ExecuteCommand(name);
    else if (target) ZEMFrmMenuManager::ExecuteCommand(target, name);
    return;
  }
  // The command works as a toggle: a second Magnifier closes the open panel instead of opening
  // another.
  if (GetMagnifierPanel()) {
    MagnifierPanelDestroyed();
    return;
  }
  auto* panel = new ZEMMagnifierPanel(viewer->GetMotif(), ZEMString("Magnifier"), target, 0x40000);
  _magnifierPanel = panel;
  if (ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMFrmCmdHeader")) {
    ZEMUnicodeString title;
    // The panel keeps its own title unless the catalog finds the message, reported as 0, and the
    // text is not empty.
    if (catalog->GetMessage("ZEMFrmCmdHeader.Magnifier.ShortHelp", title) == 0 && !title.IsEmpty()) panel->SetTitle(title);
  }
  ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor();
  if (ZEMISO* set = current ? current->GetISO() : nullptr) {
    set->AddViewer(panel->GetViewer(), ZEMISO::Visu3D);
    // The set comes from the current editor, which need not be this window's, so it is remembered
    // for the removal on closing.
    _magnifierSet = set;
  }
  AddAnalyseNotificationCB(panel, panel->GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmWindow::MagnifierPanelDestroyed), nullptr);
  panel->SetVisibility(ZEMDlgShow);
}

// Serves as the panel's close callback and is also called directly by Deactivate, DeleteWindow and
// the toggle in ExecuteCommand. With no panel open it only clears the reference.
void ZEMFrmWindow::MagnifierPanelDestroyed(ZEMCommand*, ZEMNotification*, void*) {
  ZEMMagnifierPanel* panel = GetMagnifierPanel();
  // Cleared before the teardown starts, so a call that comes back here meanwhile finds no panel
  // and returns.
  _magnifierPanel.Reset();
  if (!panel) return;
  ZEMKeepAlive hold(panel);
  // Out of the set it went into, even when another editor is current by now.
  ZEMISO* set = _magnifierSet.Get();
  _magnifierSet.Reset();
  if (set) set->RemoveViewer(panel->GetViewer(), ZEMISO::Visu3D);
  panel->CleanPanel();
  // The callback goes before the panel is hidden, so nothing that hiding sets off can come back
  // here.
  RemoveAnalyseNotificationCB(panel);
  panel->SetVisibility(ZEMDlgHide);
  // The call may come from the panel's own close notification, so destruction is put off until
  // that has finished.
  panel->RequestDelayedDestruction();
}

void ZEMFrmWindow::DepthEffectPanelDestroyed(ZEMCommand*, ZEMNotification*, void* data) {
  ZEMVisibilityPanel* panel = GetDepthEffectPanel();
  if (!panel) return;
  ZEMKeepAlive hold(panel);
  // Cancel runs while the panel is still whole and registered; the reference and the callbacks are
  // released only afterwards.
  if (data) panel->CANCEL();
  _depthEffectPanel.Reset();
  RemoveAnalyseNotificationCB(panel);
  panel->SetVisibility(ZEMDlgHide);
  panel->RequestDelayedDestruction();
}
