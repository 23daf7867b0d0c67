/*
 * Answers the command model from global state: the frame context, the current editor and layout,
 * the current customise dialog and the static members of the frame classes. One instance is
 * created and registered by a static initialiser. Calls that take a workshop or workbench receive
 * a general container, cast it to the real class and fall back to null, 0, false or an empty
 * string when the cast fails. Current objects are looked up again on each call, and their absence
 * is a normal case. The crash notes go the other way: they push command details into
 * ZEMFrmAbendInfo.
 */
#include "ZEMAfrModuleServices.h"

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgWindow.h"
#include "ZEMDnDCustomize.h"
#include "ZEMDocument.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMHandle.h"
#include "ZEMIUIActivate.h"
#include "ZEMPathElement.h"
#include "ZEMRedoOrRepeatHeader.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// These two casts give null both for a null container and for one of another kind, so the methods
// below need a single test to cover both cases.
ZEMCmdWorkshop* WorkshopOf(ZEMCmdContainer* container) { return dynamic_cast<ZEMCmdWorkshop*>(container); }
ZEMCmdWorkbench* WorkbenchOf(ZEMCmdContainer* container) { return dynamic_cast<ZEMCmdWorkbench*>(container); }

// Registered before main; never destroyed, as headers released at exit
// still ask.
const bool registered = [] {
  // This runs during static initialisation, when statics of other source files may not be set up
  // yet. A constructor added to the class must not depend on them.
  ZEMAfrFrameServices::RegisterModules(new ZEMAfrModuleServices());
  return true;
}();
}  // namespace

bool ZEMAfrModuleServices::IsMainWindowClosing() { return ZEMAfrMainWindowClosing != 0; }

// Without an envelope the message is dropped, and the caller is not told.
void ZEMAfrModuleServices::SetMessage(int type, const ZEMUnicodeString& text) {
  if (ZEMApplicationFrame* envelope = ZEMApplicationFrame::GetFrame()) envelope->SetMessage(type, text);
}

void ZEMAfrModuleServices::SetBusyCursor() { ZEMApplicationFrame::SetBusyCursor(); }

int ZEMAfrModuleServices::GetCurrentVersion() { return l_ZEMApplicationFrame::GetCurrentVersion(); }

// The flag is only raised here; calling this several times has the same effect as calling it once.
void ZEMAfrModuleServices::NoteToolbarVisibilityChanged() { l_ZEMApplicationFrame::TlbVisHasChanged = 1; }

// ---------------------------------------------------------------- workshops

ZEMCmdContainer* ZEMAfrModuleServices::GetGlobalWorkshop() { return ZEMCmdWorkshop::GetGlobal(); }

ZEMCmdContainer* ZEMAfrModuleServices::GetGlobalMenu() { return ZEMCmdWorkshop::GetGlobalMenu(); }

// The context's own workshop comes first and the global one stands in when it has none. Without a
// context the answer is 0 at once, and the global workshop is not asked.
unsigned int ZEMAfrModuleServices::GetAvailabilityStatus() {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  if (!context) return 0;
  ZEMCmdWorkshop* workshop = context->GetWorkshop();
  if (!workshop) workshop = ZEMCmdWorkshop::GetGlobal();
  return workshop ? workshop->GetAvailabilitiesStatus() : 0;
}

int ZEMAfrModuleServices::GetContextTransaction() {
  const ZEMFrmContext* context = ZEMFrmContext::GetContext();
  return context ? context->GetTransaction() : 0;
}

unsigned char ZEMAfrModuleServices::GetLoadAllWorkbenches() { return l_ZEMApplicationFrame::GetLoadAllWorkbenches(); }

void ZEMAfrModuleServices::SetLoadAllWorkbenches(unsigned char value) {
  l_ZEMApplicationFrame::SetLoadAllWorkbenches(value);
}

// Only these two exact class names are known; another name gives null, which callers must handle.
// The new access starts with the name "Unknown" and the kind User.
ZEMCmdAccess* ZEMAfrModuleServices::MakeAccess(const ZEMString& className) {
  if (className == "ZEMCmdWorkbench") return new ZEMCmdWorkbench(ZEMString("Unknown"), ZEMCmdAccess::User);
  if (className == "ZEMCmdWorkshop") return new ZEMCmdWorkshop(ZEMString("Unknown"), ZEMCmdAccess::User);
  return nullptr;
}

// The cast also accepts classes derived from ZEMCmdWorkshop, and a null node gives false.
bool ZEMAfrModuleServices::IsWorkshop(const ZEMCmdAccess* node) {
  return dynamic_cast<const ZEMCmdWorkshop*>(node) != nullptr;
}

ZEMCmdContainer* ZEMAfrModuleServices::GetCurrentWorkbench(ZEMCmdContainer* workshop) {
  ZEMCmdWorkshop* shop = WorkshopOf(workshop);
  return shop ? shop->GetCurrentWorkbench() : nullptr;
}

ZEMCmdContainer* ZEMAfrModuleServices::GetFirstWorkbench(ZEMCmdContainer* workshop) {
  ZEMCmdWorkshop* shop = WorkshopOf(workshop);
  return shop ? shop->GetWorkbench() : nullptr;
}

// The result tells only whether the first argument is a workshop. The second is cast without a
// check, so the caller must pass a ZEMCmdWorkbench or null; another kind of access would be used
// as the wrong type.
bool ZEMAfrModuleServices::SetFirstWorkbench(ZEMCmdContainer* workshop, ZEMCmdAccess* workbench) {
  ZEMCmdWorkshop* shop = WorkshopOf(workshop);
  if (!shop) return false;
  shop->SetWorkbench(static_cast<ZEMCmdWorkbench*>(workbench));
  return true;
}

ZEMCmdContainer* ZEMAfrModuleServices::GetContainer(ZEMCmdContainer* workbench, const ZEMString& name) {
  ZEMCmdWorkbench* bench = WorkbenchOf(workbench);
  return bench ? bench->GetContainer(name) : nullptr;
}

int ZEMAfrModuleServices::GetToolbarsExclusivity(ZEMCmdContainer* workbench) {
  ZEMCmdWorkbench* bench = WorkbenchOf(workbench);
  return bench ? bench->GetToolbarsExclusivity() : 0;
}

// An empty string comes back when the container is not a workbench.
ZEMString ZEMAfrModuleServices::GetRemovedToolbar(ZEMCmdContainer* workbench) {
  ZEMCmdWorkbench* bench = WorkbenchOf(workbench);
  return bench ? bench->GetRemovedToolbar() : ZEMString();
}

// True in two cases: the workbenches were not loaded yet, or they were loaded but some headers are
// waiting to be reloaded. A container that is not a workshop has nothing to load and gives false.
bool ZEMAfrModuleServices::WorkbenchesToLoad(ZEMCmdContainer* workshop) {
  ZEMCmdWorkshop* shop = WorkshopOf(workshop);
  return shop && !(shop->WorkbenchesLoaded() && !shop->GetWorkbenchesHeadersToReload());
}

// WorkbenchesToLoad is not consulted here: each call on a workshop asks it to load, so a caller
// that wants to skip needless work must ask first.
void ZEMAfrModuleServices::LoadWorkbenches(ZEMCmdContainer* workshop) {
  if (ZEMCmdWorkshop* shop = WorkshopOf(workshop)) {
    // Held while its workbenches declare headers.
    ZEMHandle<ZEMCmdWorkshop> hold(shop);
    shop->LoadWorkbenches();
  }
}

// Finds the real workbench behind a node that has a loader. With load false it only reports what
// is already there; with load true it makes the loader do its work first. A null node, a node that
// is no workbench and a workbench without a loader all give null.
ZEMCmdContainer* ZEMAfrModuleServices::GetLoadedWorkbench(const ZEMCmdAccess* node, bool load) {
  const ZEMCmdWorkbench* workbench = node ? node->AsWorkbench() : nullptr;
  ZEMCmdWorkbenchLoader* loader = workbench ? workbench->GetLoader() : nullptr;
  if (!loader) return nullptr;
  if (load) {
    // The handle keeps the node's workbench alive while loading runs, since the loader was
    // obtained from it. The const_cast is there because the handle takes a non-const pointer.
    ZEMHandle<ZEMCmdWorkbench> hold(const_cast<ZEMCmdWorkbench*>(workbench));
    loader->EnsureLoaded();
  }
  // The lookup starts again from the node after loading, so a delegate set by EnsureLoaded is
  // seen.
  return GetLoadedWorkbenchOf(node);
}

ZEMCmdWorkbench* ZEMAfrModuleServices::GetLoadedWorkbenchOf(const ZEMCmdAccess* node) {
  const ZEMCmdWorkbench* workbench = node ? node->AsWorkbench() : nullptr;
  ZEMCmdWorkbenchLoader* loader = workbench ? workbench->GetLoader() : nullptr;
  ZEMCmdWorkbench* loaded = loader ? loader->GetDelegate() : nullptr;
  // A loader whose delegate is the node itself gives null, so a result that is not null is always
  // a different object from the node passed in.
  return loaded == node ? nullptr : loaded;
}

// ---------------------------------------------------------------- editors

ZEMFrmEditor* ZEMAfrModuleServices::GetCurrentEditor() { return ZEMFrmEditor::GetCurrentEditor(); }

// The caller's weak reference is overwritten even when there is no current editor; what it held
// before is lost.
void ZEMAfrModuleServices::TakeCurrentEditor(ZEMWeakRef<ZEMFrmEditor>& ref) { ref = ZEMFrmEditor::GetCurrentEditor(); }

ZEMDocument* ZEMAfrModuleServices::GetCurrentDocument() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  return editor ? editor->GetDocument() : nullptr;
}

void ZEMAfrModuleServices::TakeCurrentLayout(ZEMWeakRef<ZEMFrmLayout>& ref) { ref = ZEMFrmLayout::GetCurrentLayout(); }

// Both a layout and a current window in it are needed; a layout with no current window gives
// false.
bool ZEMAfrModuleServices::HasCurrentWindow() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout && layout->GetCurrentWindow();
}

ZEMViewer* ZEMAfrModuleServices::GetCurrentWindowViewer() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

// Viewers are appended and the vector is not cleared, so entries the caller already had stay in
// front. True means that there is a current layout, even if no viewer was added; false leaves the
// vector as it was.
bool ZEMAfrModuleServices::GetLayoutViewers(std::vector<ZEMViewer*>& viewers) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (!layout) return false;
  // Null entries and windows without a viewer are skipped, so the vector can end up shorter than
  // the window list.
  for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
    if (ZEMViewer* viewer = window ? window->GetViewer() : nullptr) viewers.push_back(viewer);
  return true;
}

// The event is named by ZEMFrmEditor but goes out through the current layout's callback manager,
// so a listener must subscribe on the layout's manager to get it. Without a layout or a manager
// nothing is sent.
void ZEMAfrModuleServices::DispatchCurrentCommandEnd() {
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
    if (ZEMCallbackManager* manager = layout->GetCallbackManager())
      manager->DispatchCallbacks(ZEMFrmEditor::ZEMFRM_CURRENT_COMMAND_END(), nullptr);
}

// The three repeated command methods accept a null editor: reading gives null, setting and
// unsetting do nothing.
const ZEMString* ZEMAfrModuleServices::GetRepeatedCommand(ZEMFrmEditor* editor) {
  return editor ? editor->GetRepeatedCommand() : nullptr;
}

void ZEMAfrModuleServices::SetRepeatedCommand(ZEMFrmEditor* editor, const ZEMString& identifier) {
  if (editor) editor->SetRepeatedCommand(identifier);
}

void ZEMAfrModuleServices::UnsetRepeatedCommand(ZEMFrmEditor* editor) {
  if (editor) editor->UnsetRepeatedCommand();
}

// Goes from the editor's UI active object to that object's workshop, then asks the editor for the
// header list of this workshop.
ZEMCommandHeaderList* ZEMAfrModuleServices::GetUIActiveHeaderList(ZEMFrmEditor* editor) {
  if (!editor) return nullptr;
  void* found = nullptr;
  // The status and the pointer are both tested, so a search that succeeds but leaves a null
  // pointer also ends here.
  if (FAILED(editor->GetUIActiveObject().Search(IID_ZEMIUIActivate, &found)) || !found) return nullptr;
  auto activable = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(found));
  return editor->GetHeaderList(activable->GetWorkshop());
}

// Headers of other classes, and null, are ignored, so callers can pass whatever header they have.
// The callback is called directly, with null for its pointers because no event is behind it.
void ZEMAfrModuleServices::UpdateRedoOrRepeat(ZEMCommandHeader* header) {
  if (auto* redo = dynamic_cast<ZEMRedoOrRepeatHeader*>(header)) {
    redo->ChangeAvailabilityCB(nullptr, nullptr, nullptr, nullptr, 0);
    redo->UpdateTitleAndHelps();
  }
}

// Climbs from the widget's parent to the nearest ZEMDlgWindow, then checks that this window is an
// application document. The widget itself is not tested. If the nearest window is of another kind
// the answer is false, even when a document lies further up.
bool ZEMAfrModuleServices::ExternalTextDrag(ZEMDialog* widget, bool drop) {
  ZEMDialog* window = widget ? widget->GetParent() : nullptr;
  while (window && !dynamic_cast<ZEMDlgWindow*>(window)) window = window->GetParent();
  auto* document = dynamic_cast<ZEMApplicationDocument*>(window);
  if (!document) return false;
  if (drop) document->ExternalTextDrop();
  else document->ExternalTextDragOver();
  return true;
}

// ---------------------------------------------------------------- the customise dialog

ZEMCommand* ZEMAfrModuleServices::GetCustomizeDialog() { return ZEMCurrentCustomizeDialog; }

ZEMCallbackManager* ZEMAfrModuleServices::GetLayoutCallbackManager() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCallbackManager() : nullptr;
}

// Any lock value other than 0 selects the lock event.
const char* ZEMAfrModuleServices::CustomizeToolbarLockEvent(int lock) {
  return lock ? ZEMDnDCustomize::LockTlbEvent() : ZEMDnDCustomize::UnlockTlbEvent();
}

// The dialog's commands list is compared directly, then the widget and its fathers are followed up
// to the dialog. The first test counts the list as part of the dialog without relying on its chain
// of fathers.
bool ZEMAfrModuleServices::IsCustomizeWidget(ZEMDialog* widget) {
  ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog;
  if (dialog && widget == static_cast<ZEMDialog*>(dialog->GetCommandsList())) return true;
  for (ZEMCommand* up = widget; dialog && up; up = up->GetFather())
    if (up == dialog) return true;
  return false;
}

// As in the two accelerator methods below, the call does nothing when there is no current
// customise dialog.
void ZEMAfrModuleServices::CustomizeButtonSelected(ZEMCommandHeader* header, ZEMCmdContainer* toolbar) {
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog) dialog->ButtonSelected(header, toolbar);
}

void ZEMAfrModuleServices::CustomizeUpdateAccelerator(ZEMCommandHeader* header, unsigned int state) {
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog) dialog->UpdateAcceleratorEditor(header, state);
}

void ZEMAfrModuleServices::CustomizeEnableAccelerator() {
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog) dialog->EnableAcceleratorEditor();
}

// ---------------------------------------------------------------- crash notes

void ZEMAfrModuleServices::NoteCommand(const ZEMUnicodeString& title, const ZEMString& identifier,
                                       const ZEMString& className, const ZEMString& name) {
  ZEMFrmAbendInfo::SetCommand(title, identifier, className, name);
}

void ZEMAfrModuleServices::NoteCurrentCommand(ZEMCommand* command) { ZEMFrmAbendInfo::UpdateCurrentCommand(command); }

// On and Deactivated have their own texts; every other state is noted as Off, so a new value in
// CommandState would also read as Off until it gets a branch here.
void ZEMAfrModuleServices::NoteCommandState(ZEMCommand* command, CommandState state) {
  const char* text = state == CommandOn            ? ZEMFrmAbendInfo::On
                     : state == CommandDeactivated ? ZEMFrmAbendInfo::Deactivated
                                                   : ZEMFrmAbendInfo::Off;
  ZEMFrmAbendInfo::UpdateCommandState(command, text);
}
