/*
 * Runs the life of one editor on a document or container, with its command selector, selection
 * sets, undo engine, drag and drop, and windows. InitEditor builds these parts and Close takes
 * them down; FinishClose ends the selector and the editor, at once or when the last outside holder
 * of the OLE document lets go. One editor is current in the process, and
 * SetCurrentEditorFromContext settles the running command before it switches. When a selector runs
 * out of commands, NoMoreCommandsCB restarts the repeated or default one, using the start results
 * DefaultCommandStarted records.
 */
#include "ZEMFrmEditor.h"
#include "ZEMIHelpAbout.h"
#include "ZEMK3Editor.h"

#include "ZEMFrmDropSource.h"
#include "ZEMFrmDropTarget.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ZEMActiveObject.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandSelector.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDlgDecorator.h"
#include "ZEMDocument.h"
#include "ZEMDocumentServices.h"
#include "ZEMEditingContext.h"
#include "ZEMFrmCompassCommand.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmDefaultCommandInitializer.h"
#include "ZEMFrmFrameTexts.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmRollAvailabilityTracker.h"
#include "ZEMFrmWindow.h"
#include "ZEMHSO.h"
#include "ZEMIInteractiveCommand.h"
#include "ZEMJournalUndo.h"
#include "ZEMISO.h"
#include "ZEMIUIActivate.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMMsgCatalog.h"
#include "ZEMOleDocument.h"
#include "ZEMPSO.h"
#include "ZEMPathElement.h"
#include "ZEMRadioHeader.h"
#include "ZEMRecord.h"
#include "ZEMRedoOrRepeatHeader.h"
#include "ZEMSDO.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmEditor, Component, ZEMCommand, "ApplicationFrame");

namespace {
// A plain pointer that keeps nothing alive, so LogicalDeath and the destructor must clear it when
// the current editor ends.
ZEMFrmEditor* currentEditor = nullptr;
// This counter and the next number the names of editors and selectors. Closing an editor does not
// lower them, so a name is not used again unless ResetForTests sets them back.
int creationCounter = 0;
int selectorCounter = 0;
// Works for one editor: when it is nonzero, the next InitEditor makes no OLE document and sets it
// back to 0.
int initByOleDocument = 0;
// 1 while an editor shows its own prompt or preselection text.
int promptGuard = 0;
// The beginning of the About entry's title and the product's release name.
ZEMUnicodeString helpAboutTitle;
ZEMUnicodeString helpAboutDefaultProduct;

// The About entry names the product again once no editor names its own.
void ResetHelpAboutTitle() {
  ZEMUnicodeString title = helpAboutTitle;
  if (title.IsEmpty())
    if (ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("Orvix")) title = catalog->BuildMessage("HelpAboutMenu");
  // The release name is asked for once a frame exists, then kept. While it is empty, each call
  // tries again.
  if (helpAboutDefaultProduct.IsEmpty() && ZEMApplicationFrame::GetFrame())
    helpAboutDefaultProduct = ZEMFrmGetReleaseName();
  if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMHelpAboutCommand"), 0))
    header->SetTitle(title + helpAboutDefaultProduct);
}

const ZEMTrace& FrameTrace() {
  static const ZEMTrace trace("FRAME");
  return trace;
}

ZEMCallbackManager* LayoutManager() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCallbackManager() : nullptr;
}

void ShowFrameMessage(int type, const ZEMUnicodeString& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) {
    // The guard makes SetPrompt refuse a text that comes back while the frame takes the message.
    // Otherwise a selection message could replace the editor's own prompt.
    promptGuard = 1;
    frame->SetMessage(type, text);
    promptGuard = 0;
  }
}

// A command without the ZEMIInteractiveCommand interface counts as having no mode.
bool HasInteractiveMode(ZEMCommand* command, int mode) {
  ZEMHandle<ZEMIInteractiveCommand> modes(command);
  return modes && modes->HasMode(mode) == 1;
}

// Every command under root, depth first.
template <class F>
void ForEachDescendant(ZEMCommand* root, const F& f) {
  // Children are numbered from 1. The child is visited before its own children, so f must not
  // delete it.
  for (int i = 1; i <= root->GetChildCount(); ++i) {
    ZEMCommand* child = root->GetChild(i);
    f(child);
    ForEachDescendant(child, f);
  }
}

}  // namespace

// Kills the command running in the selector it is sent to: the exclusive
// request cancels it, then the killer ends itself.
class ZEMFrmCmdKiller : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMFrmCmdKiller(ZEMCommand* selector) : ZEMCommand(ZEMString("CmdKiller")) {
    RequestStatusChange(ZEMCommandMsgRequestExclusiveMode, selector);
  }
  int Activate(ZEMCommand*, ZEMNotification*) override {
    RequestDelayedDestruction();
    return 0;
  }
};
ZEMImplementClass(ZEMFrmCmdKiller, Component, ZEMCommand, "ApplicationFrame");

// ---------------------------------------------------------------- life

void ZEMFrmEditor::ResetForTests() {
  creationCounter = 0;
  selectorCounter = 0;
}

// Does without InitEditor, so this editor has no selector, sets, undo engine or drag and drop, and
// no document counts it.
ZEMFrmEditor::ZEMFrmEditor() : ZEMCommand(ZEMString("ZEMFrmEditor")) { _layout = ZEMFrmLayout::GetCurrentLayout(); }

// The name takes the counter before InitEditor raises it, while the selector's counter is raised
// first. The first editor is therefore "ZEMFrmEditor0" and its selector "CommandSelector1".
ZEMFrmEditor::ZEMFrmEditor(ZEMDocument* document, ZEMFrmEditor* parent)
    : ZEMCommand(ZEMString(("ZEMFrmEditor" + std::to_string(creationCounter)).c_str()), ZEMCommandModeBackground),
      _document(document) {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  InitEditor(parent);
  // Each count must be given back once: by Close, by OleDocumentReleased when the close had to
  // wait, or by the destructor when Close never ran.
  if (document) document->ChangeEditorCount(+1);
}

// With a container there is no document, so no editor count changes and InitEditor makes no OLE
// document.
ZEMFrmEditor::ZEMFrmEditor(ZEMBaseUnknown* container, ZEMFrmEditor* parent)
    : ZEMCommand(ZEMString(("ZEMFrmEditor" + std::to_string(creationCounter)).c_str()), ZEMCommandModeBackground),
      _container(container) {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  InitEditor(parent);
}

// The order of the steps matters. The selector must exist before the decorator is put under it,
// and the sets before OpenCBPSO subscribes to one of them. The undo engine comes before the
// journal participant, which is added to its list.
void ZEMFrmEditor::InitEditor(ZEMFrmEditor* parent) {
  // The editing context, registered with the frame context.
  _editingContext = ZEMHandle<ZEMEditingContext>::Take(new ZEMEditingContext(this));
  if (FrameTrace().IsActive()) FrameTrace().Trace("ZEMFrmEditor::ZEMFrmEditor %d %p\n", creationCounter, (void*)this);
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->AddEditor(this);
  // Blocks the roll until its default command runs.
  if (ZEMFrmRollAvailabilityTracker* tracker = ZEMFrmRollAvailabilityTracker::Find()) tracker->AddEditor(this, 0);
  // Counted, under its parent.
  ++creationCounter;
  _parent = parent;
  ++selectorCounter;
  // Contextual menu, drag source and drop target.
  BuildContextualMenu();
  _dropSource = ZEMHandle<ZEMFrmDropSource>::Take(new ZEMFrmDropSource(this));
  _dropTarget = ZEMHandle<ZEMFrmDropTarget>::Take(new ZEMFrmDropTarget(this));
  // Its command selector, under the parent's (else the process's).
  ZEMCommandSelector* father = parent ? parent->GetCommandSelector() : nullptr;
  // A parent's selector puts this editor's commands below the parent's. An editor without a
  // parent, or whose parent has no selector, goes directly under the process's selector.
  if (!father) father = ZEMCommandSelector::GetCommandSelectorInstance();
  auto* selector =
      new ZEMCommandSelector(ZEMString(("CommandSelector" + std::to_string(selectorCounter)).c_str()), father);
  (new ZEMCommand(selector, ZEMString(), ZEMCommandModeExclusive))->RequestDelayedDestruction();
  SetCommandSelector(selector);
  SetFather(selector);
  // 12. A child editor works on its parent's sets.
  if (parent) {
    _cso = parent->GetCSO();
    _hso = parent->GetHSO();
    _pso = parent->GetPSO();
    _iso = parent->GetISO();
    _furtiveIso = parent->GetFurtiveISO();
    _backgroundIso = parent->GetBackgrdISO();
    _sdo = parent->GetSDO();
  } else {
    // _hso is made before _cso, whose constructor takes it. The numbers 0, 1 and 2 tell the three
    // ZEMISO sets apart.
    _hso = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
    _pso = ZEMHandle<ZEMPSO>::Take(new ZEMPSO());
    _cso = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(_hso.get()));
    _iso = ZEMHandle<ZEMISO>::Take(new ZEMISO(this, 0));
    _furtiveIso = ZEMHandle<ZEMISO>::Take(new ZEMISO(this, 1));
    _backgroundIso = ZEMHandle<ZEMISO>::Take(new ZEMISO(this, 2));
    _sdo = ZEMHandle<ZEMSDO>::Take(new ZEMSDO());
  }
  // The selection callbacks and the undo engine.
  OpenCBPSO();
  _undoEngine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(this));
  if (_cso) _cso->SetNoEngine(_undoEngine.get());
  // 15. The journal participant lives in the engine's list only.
  _undoEngine->AddIUndoTransaction(ZEMHandle<ZEMJournalUndo>::Take(new ZEMJournalUndo(this)).get(), 0, 0);
  // The active object.
  _activeObject = ZEMHandle<ZEMActiveObject>::Take(new ZEMActiveObject(this));
  // 17. The decorator goes with the selector at the latest.
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMDialog* main = frame ? frame->GetApplicationDocument() : nullptr;
  auto* decorator = new ZEMDlgDecorator(main, ZEMString((GetName().str() + "Decorator").c_str()), 0);
  decorator->SetFather(selector);
  _decorator = decorator;
  // The OLE document of its document.
  if (ZEMDocument* document = _document.Get(); document && !initByOleDocument) {
    _oleDocument = new ZEMOleDocument(document->IsA(), this);
    _oleDocument->AddRef();  // the editor's, for its whole life
  }
  initByOleDocument = 0;
}

// Builds a chain in which each node is linked from the one before, and only the first is added to
// the container. Entries marked replayOnly are left out unless a record is being replayed at level
// 0. Of the 15 entries, OpenProperty, SwapHideShow and Separator3 are so marked, which leaves 12
// otherwise.
void ZEMFrmEditor::BuildContextualMenu() {
  const ZEMCmdAccess::Persistence dynamic = ZEMCmdAccess::Dynamic;
  int level = 0;
  ZEMRecord* record = ZEMRecord::GetMain();
  if (record) level = record->GetSoftwareRecordLevel("IADRecordLevel");
  const bool replay = record && record->IsReplay() && level == 0;
  struct Entry {
    const char* name;
    bool separator;
    bool replayOnly;
  };
  static const Entry entries[] = {
      {"Cut", false, false},           {"Copy", false, false},          {"Paste", false, false},
      {"PasteSpecial", false, false},  {"Separator1", true, false},     {"Delete", false, false},
      {"EditTranslation", false, false}, {"OpenProperty", false, true}, {"Separator2", true, false},
      {"SelectionLoad", false, false}, {"SelectionSave", false, false}, {"Separator4", true, false},
      {"SwapHideShow", false, true},   {"Separator3", true, true},      {"FrmActivate", false, false},
  };
  _contextualMenu = ZEMHandle<ZEMCmdContainer>::Take(new ZEMCmdContainer(ZEMString("EditorMenu"), dynamic));
  ZEMCmdAccess* first = nullptr;
  ZEMCmdAccess* last = nullptr;
  for (const Entry& e : entries) {
    if (e.replayOnly && !replay) continue;
    ZEMCmdAccess* node = e.separator ? static_cast<ZEMCmdAccess*>(new ZEMCmdSeparator(ZEMString(e.name), dynamic))
                                     : static_cast<ZEMCmdAccess*>(new ZEMCmdStarter(ZEMString(e.name), dynamic));
    if (last) last->SetNext(node);
    else first = node;
    last = node;
  }
  if (first) _contextualMenu->AddChild(first);
}

// Takes the editor down in a fixed order and answers 0 in every case. The UI-active object and the
// compass let go first, then the OLE document, whose count decides whether the end must wait. The
// windows follow, then the current editor changes, and last the layout is told. An editor kept
// alive returns there and ends later through OleDocumentReleased.
int ZEMFrmEditor::Close() {
  // Once: a kept-alive editor may be asked again.
  if (_closed || IsDestroyed()) return 0;
  _closed = 1;
  // The calls below run other objects' code, which may release this editor, so a reference is held
  // until the method returns.
  ZEMHandle<ZEMFrmEditor> hold(this);
  // Out of the frame context.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->RemoveEditor(this);
  // 3. The UI-active object lets go of this editor's drag and drop, and
  // no record says it is UI-active here any more.
  if (ZEMActiveObject* active = _activeObject.get()) {
    void* found = nullptr;
    if (SUCCEEDED(active->GetUIActiveObject().Search(IID_ZEMIUIActivate, &found)) && found) {
      // Take adopts the reference that a successful Search hands over, so it is released once at
      // the end of the block.
      auto activable = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(found));
      activable->SetDropSource(nullptr);
      activable->SetDropTarget(nullptr);
    }
    if (active->IsObjectStacked()) active->CancelStackedObject();
  }
  unregisterEditorUI(this);
  // Closing: the compass goes.
  _closing = 1;
  // _closing is already 1 here and must stay so until the windows are gone, since RemoveWindow
  // reads it.
  if (ZEMFrmCompassCommand* compass = _compass.Get()) {
    compass->DestroyCompass();
    compass->SetFather(nullptr);
    compass->RequestDelayedDestruction();
    _compass.Reset();
  }
  if (ZEMK3Editor* k3 = _k3Editor) {
    // Keeps the K3 editor alive while its own Close runs.
    ZEMHandle<ZEMK3Editor> holdK3(k3);
    k3->Close();
  }
  // 8-10. Another holder of the OLE document keeps the editor open; its
  // last release finishes the close (OleDocumentReleased).
  bool keptAlive = false;
  if (ZEMOleDocument* ole = _oleDocument) {
    // A temporary reference that keeps the OLE document alive through the calls to its site and
    // advise holder. It enters the count tested below.
    ole->AddRef();
    if (IOleClientSite* site = ole->GetOleClientSite()) site->OnShowWindow(FALSE);
    // (The headless display has nothing to refresh.)
    if (IOleAdviseHolder* holder = ole->GetOleAdviseHolder()) holder->SendOnClose();
    ole->LockByWindow(0);
    // Ours, the one just taken, and at least one more.
    keptAlive = ole->GetCount() >= 3;
    // With no other holder the count is 2, and the OLE document forgets this editor. One outside
    // holder makes it 3: the document keeps the editor and is told to close on its last release.
    if (keptAlive) ole->SetCloseOnLastRelease(1);
    else ole->SetEditor(nullptr);
    // The member is cleared before the two releases, one for the temporary reference and one for
    // the editor's own. Should the last release report back here, OleDocumentReleased ignores it,
    // as _closeKeptAlive is not set yet.
    _oleDocument = nullptr;
    ole->Release();
    ole->Release();
  }
  if (!keptAlive)
    if (ZEMDocument* document = _document.Get()) document->ChangeEditorCount(-1);
  // Off the command selector.
  ZEMCommandSelector* selector = GetCommandSelector();
  // Unsubscribed before the windows go, so a selector that runs empty during the close no longer
  // makes NoMoreCommandsCB start a command.
  if (selector && _selectorCallback) RemoveCallback(selector, _selectorCallback);
  _selectorCallback = 0;
  // 12. While closing, RemoveWindow lets every window go.
  if (_windowCount > 0)
    if (ZEMFrmLayout* layout = _layout.Get()) {
      // The windows are collected first because deleting one may change the layout's list. Weak
      // references show which are gone by their turn, and the test is repeated after
      // WriteSettings.
      std::vector<ZEMWeakRef<ZEMFrmWindow>> windows;
      for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
        if (window && window->GetEditor() == this) windows.emplace_back(window);
      for (const ZEMWeakRef<ZEMFrmWindow>& window : windows) {
        if (!window.Get()) continue;
        if (window.Get() == layout->GetCurrentWindow()) window->WriteSettings();
        if (window.Get()) window->DeleteWindow();
      }
    }
  _windowCount = 0;
  // No longer the current editor.
  if (currentEditor == this) {
    // The context is told when there is one; without it the switch is made directly. The parent,
    // if it still exists, is activated afterwards.
    if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
    else SetCurrentEditorFromContext(nullptr);
    if (ZEMFrmEditor* parent = _parent.Get()) parent->EditorActivate();
  }
  // Closed: the layout hears of it.
  _closing = 0;
  // Sent while the editor is still whole. Its drop source and drop target listen for this event
  // and compare the sender as a ZEMEventSubscriber*, hence the cast.
  if (ZEMCallbackManager* manager = LayoutManager())
    manager->DispatchCallbacks(EDITOR_CLOSE_ENDED(), nullptr, static_cast<ZEMEventSubscriber*>(this));
  // The end waits while someone keeps the editor alive.
  if (keptAlive) {
    _closeKeptAlive = 1;
    return 0;
  }
  FinishClose();
  return 0;
}

// The second half of a close that had to wait: it gives the document its editor count back, which
// Close held over, and ends the editor. Clearing the flag first makes a second call do nothing.
void ZEMFrmEditor::OleDocumentReleased(ZEMOleDocument*) {
  if (!_closeKeptAlive || IsDestroyed()) return;
  _closeKeptAlive = 0;
  if (ZEMDocument* document = _document.Get()) document->ChangeEditorCount(-1);
  FinishClose();
}

// The process's selector takes over before this one is destroyed, both as the default selector and
// as the editor's father. Otherwise the default would name a dying selector and the editor would
// still hang under it.
void ZEMFrmEditor::FinishClose() {
  ZEMCommandSelector* selector = GetCommandSelector();
  if (!selector) {
    RequestDelayedDestruction();
    return;
  }
  ZEMCommandSelector* global = ZEMCommandSelector::GetCommandSelectorInstance();
  if (ZEMCommandSelector::GetDefaultCommandSelectorInstance() == selector)
    ZEMCommandSelector::SetDefaultCommandSelectorInstance(global);
  SetFather(global);
  selector->RequestDelayedDestruction();
  RequestDelayedDestruction();
}

// Made on first request and refused once the editor is destroyed. The editor keeps the reference
// from its creation and releases it in LogicalDeath or the destructor.
ZEMK3Editor* ZEMFrmEditor::GetK3Editor() {
  if (!_k3Editor && !IsDestroyed()) _k3Editor = new ZEMK3Editor(this);
  return _k3Editor;
}

// Made on first use and owned by the editor, which deletes it in LogicalDeath or the destructor.
ZEMCommandHeaderList* ZEMFrmEditor::GetUnsubscribedHeaderList() {
  if (!_unsubscribedHeaders) _unsubscribedHeaders = new ZEMCommandHeaderList(1);
  return _unsubscribedHeaders;
}

// Each member is emptied before its object is released or deleted, so code reached from there
// finds null, and the destructor, which repeats these steps, finds nothing left to free.
int ZEMFrmEditor::LogicalDeath() {
  if (ZEMK3Editor* k3 = std::exchange(_k3Editor, nullptr)) k3->Release();
  delete std::exchange(_unsubscribedHeaders, nullptr);
  // Last registered first; each position is left empty.
  for (int position = _headerLists.Size(); position >= 1; --position) {
    ZEMCommandHeaderList* list = _headerLists[position];
    // The position is emptied and not removed, so _headerLists keeps its numbering in step with
    // _workshopNames.
    _headerLists[position] = nullptr;
    delete list;
  }
  _sdo.Reset();
  if (currentEditor == this) currentEditor = nullptr;
  return ZEMCommand::LogicalDeath();
}

void ZEMFrmEditor::SetDropSource(ZEMFrmDropSource* source) { _dropSource = source; }

void ZEMFrmEditor::SetDropTarget(ZEMFrmDropTarget* target) { _dropTarget = target; }

ZEMFrmEditor::~ZEMFrmEditor() {
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->RemoveEditor(this);
  // An editor let go without closing (its last reference released) still
  // gives its document back the editor it counted.
  if (!_closed)
    if (ZEMDocument* document = _document.Get()) document->ChangeEditorCount(-1);
  if (ZEMFrmRollAvailabilityTracker* tracker = ZEMFrmRollAvailabilityTracker::Find()) tracker->RemoveEditor(this);
  if (FrameTrace().IsActive()) FrameTrace().Trace("ZEMFrmEditor::~ZEMFrmEditor %p\n", (void*)this);
  // Reached without LogicalDeath when the last reference goes.
  if (ZEMK3Editor* k3 = std::exchange(_k3Editor, nullptr)) k3->Release();
  delete std::exchange(_unsubscribedHeaders, nullptr);
  // After LogicalDeath the positions hold null, which delete accepts.
  for (ZEMCommandHeaderList* list : _headerLists) delete list;
  _headerLists.RemoveAll();
  if (_undoEngine) _undoEngine->End();
  if (_cso) _cso->SetNoEngine(nullptr);
  _undoEngine.Reset();
  _contextualMenu.Reset();
  _container.Reset();
  if (_cso) _cso->Empty(1);
  _cso.Reset();
  _hso.Reset();
  // Must come before _pso is reset, because the callback is removed from that very set.
  CloseCBPSO();
  _pso.Reset();
  for (ZEMHandle<ZEMISO>* set : {&_iso, &_furtiveIso, &_backgroundIso}) {
    if (*set) (*set)->Clean();
    set->Reset();
  }
  _activeObject.Reset();
  if (ZEMDlgDecorator* decorator = _decorator.Get()) decorator->RequestDelayedDestruction();
  // Never makes a header list: the frame's may be gone already.
  if (ZEMFrmHeaderList)
    if (auto* redo = dynamic_cast<ZEMRedoOrRepeatHeader*>(
            ZEMCommandHeader::GetHeaderFromList(ZEMString("RedoOrRepeat"), 0)))
      redo->UpdateTitleAndHelps();
  _sdo.Reset();
  // An editor never closed still holds its OLE document, and the lock its
  // windows took (none is shown any more).
  if (ZEMOleDocument* ole = std::exchange(_oleDocument, nullptr)) {
    ole->SetEditor(nullptr);
    ole->LockByWindow(0);
    ole->Release();
  }
  _editingContext.Reset();
  if (currentEditor == this) currentEditor = nullptr;
}

// ---------------------------------------------------------------- current editor

ZEMFrmEditor* ZEMFrmEditor::GetCurrentEditor() { return currentEditor; }

// Passes the request to the frame context and does nothing without one. The switch itself is the
// work of SetCurrentEditorFromContext.
void ZEMFrmEditor::SetCurrentEditor(ZEMFrmEditor* editor) {
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(editor);
}

void ZEMFrmEditor::SetInitByOleDocument(int on) { initByOleDocument = on; }

// Decides whether the command running in a selector being left is killed or kept, and which mode
// the selector gets. A command is killed unless it, or a state command below a shared one, has
// interactive mode 1. An idle selector, or one whose active command is itself a selector, is left
// alone.
void ZEMFrmEditor::SettleRunningCommand(ZEMFrmEditor* old, ZEMCommandSelector* selector) {
  if (!selector) return;
  ZEMCommand* running = selector->GetActivatedCommand();
  if (!running || running->IsAKindOf("ZEMCommandSelector")) return;
  bool kill = true;
  bool share = true;
  if (running->GetStartMode() == ZEMCommandModeShared) {
    // The state commands of the selector decide, but for the default command.
    ZEMString defaultClass("");
    if (const ZEMString* identifier = old ? old->GetDefaultCommand() : nullptr) {
      // "SelectHeader" is looked up under "Select". The class found is that of the default
      // command, whose modes are not counted in the walk below.
      const ZEMString id = *identifier == "SelectHeader" ? ZEMString("Select") : *identifier;
      if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(id, 1)) defaultClass = header->GetClass();
    }
    ForEachDescendant(selector, [&](ZEMCommand* child) {
      if (!child->IsAKindOf("ZEMStateCommand") || defaultClass == child->IsA()) return;
      ZEMHandle<ZEMIInteractiveCommand> modes(child);
      if (!modes) return;
      // One state command with mode 1 is enough to prevent the kill, and one with mode 2 is enough
      // to prevent sharing.
      if (modes->HasMode(1)) kill = false;
      if (modes->HasMode(2)) share = false;
    });
  } else {
    if (HasInteractiveMode(running, 1)) kill = false;
    if (HasInteractiveMode(running, 2)) share = false;
  }
  // A command with mode 1 alone is kept and gives 2. With modes 1 and 2 it is kept and gives 1. A
  // command about to be killed gives 1 whatever its mode 2 says.
  const int mode = kill || !share ? 1 : 2;
  if (selector->GetSelectorMode() != mode) selector->SetSelectorMode(mode);
  if (!kill) return;
  // Without an old editor nobody can listen for the killer's activation, so a killer that ends
  // itself is used. Otherwise the old editor listens and KillKillerCB ends it.
  if (!old) {
    new ZEMFrmCmdKiller(selector);
    return;
  }
  // Followed before it asks: outside an analysis it is active at once.
  auto* killer = new ZEMCommand(selector, ZEMString("Killer"));
  old->AddCallback(killer, ZEMCommand::Activate(), ZEMSubscriberMethodCast(&ZEMFrmEditor::KillKillerCB));
  killer->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
}

namespace {
// In place inside a container, the main window's menus are merged with the
// container's for the current editor only.
void SwitchOleSharedMenu(ZEMFrmEditor* editor, bool build) {
  if (!ZEMDlgDocument::IsOleInPlaceMode() || !editor) return;
  ZEMOleDocument* ole = editor->GetOleDocument();
  if (!ole) return;
  if (build) ole->BuildOleSharedMenuBar();
  else ole->DestroyOleSharedMenuBar();
}
}  // namespace

// Hands the frame over from one editor to the next. The merged menus, the About title, the running
// command and the decorator of the old editor are settled first, then the new editor gets its
// prompt, selector and decorator. A null editor stops after the old one's part, and the same
// editor again changes nothing.
void ZEMFrmEditor::SetCurrentEditorFromContext(ZEMFrmEditor* editor) {
  ZEMFrmEditor* old = currentEditor;
  if (editor == old) return;
  SwitchOleSharedMenu(old, false);
  SwitchOleSharedMenu(editor, true);
  ZEMCommandSelector* global = ZEMCommandSelector::GetCommandSelectorInstance();
  if (old) ResetHelpAboutTitle();
  // Done while currentEditor is still the old one, so callbacks set off by the killer see that
  // editor as current.
  SettleRunningCommand(old, old ? old->GetCommandSelector() : global);
  if (old)
    if (ZEMDlgDecorator* decorator = old->GetDecorator()) decorator->SetVisibility(ZEMDlgHide);
  currentEditor = editor;
  if (!editor) {
    // Without an editor, the document name kept for an abend is emptied.
    ZEMFrmAbendInfo::SetDocument(ZEMUnicodeString());
    return;
  }
  ZEMDocument* document = editor->GetDocument();
  ZEMFrmAbendInfo::SetDocument(document ? document->StorageName() : ZEMUnicodeString());
  // An editor that names its product gives the About entry that name.
  if (ZEMHandle<ZEMIHelpAbout> about(static_cast<ZEMBaseUnknown*>(editor)); about)
    if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMHelpAboutCommand"), 0))
      header->SetTitle(ZEMUnicodeString::FromUTF8("About " + about->GetProductName().ToUTF8()));
  ShowFrameMessage(1, editor->_prompt);
  // A selector in mode 0 is not touched. Mode 2, which SettleRunningCommand sets when it keeps a
  // command, goes back to 1, the mode NoMoreCommandsCB requires before it restarts a command.
  if (ZEMCommandSelector* selector = editor->GetCommandSelector(); selector && selector->GetSelectorMode() != 0) {
    if (selector->GetSelectorMode() == 2) selector->SetSelectorMode(1);
    // Asks the editor's selector and each one above it for shared mode, stopping before the
    // process's own selector.
    for (ZEMCommand* c = selector; c && c != global; c = c->GetFather()) c->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    ZEMCommandSelector::SetDefaultCommandSelectorInstance(selector);
    // NoMoreCommandsCB sets this flag when the editor ran out of commands while another was
    // current. The start it put off is made here, once.
    if (editor->_startDefaultCommand && !editor->_defaultCommand.IsNull()) {
      new ZEMFrmDefaultCommandInitializer(selector, editor->_defaultCommand, 1, nullptr, editor);
      editor->_startDefaultCommand = 0;
    }
  }
  if (ZEMDlgDecorator* decorator = editor->GetDecorator()) decorator->SetVisibility(ZEMDlgShow);
}

// A switch from one editor to another sends only the activation. The deactivation is sent when no
// editor follows.
void ZEMFrmEditor::SendEditorChangeEvents(ZEMFrmEditor* previous, ZEMFrmEditor* current) {
  ZEMCallbackManager* manager = LayoutManager();
  if (!manager) return;
  if (current) manager->DispatchCallbacks(EDITOR_ACTIVATED(), nullptr, static_cast<ZEMEventSubscriber*>(current));
  else if (previous)
    manager->DispatchCallbacks(EDITOR_DEACTIVATED(), nullptr, static_cast<ZEMEventSubscriber*>(previous));
}

// The sender is the "Killer" command from SettleRunningCommand. Once active in exclusive mode it
// has displaced the running command and can end.
void ZEMFrmEditor::KillKillerCB(const char*, void* sender, ZEMNotification*, void*, int) {
  if (sender) static_cast<ZEMCommand*>(sender)->RequestDelayedDestruction();
}

// ---------------------------------------------------------------- event names

const char* ZEMFrmEditor::EDITOR_ACTIVATED() { return "ZEMFrmEditorEDITOR_ACTIVATEDEvt"; }
const char* ZEMFrmEditor::EDITOR_DEACTIVATED() { return "ZEMFrmEditorEDITOR_DEACTIVATEDEvt"; }
const char* ZEMFrmEditor::EDITOR_CLOSE_ENDED() { return "ZEMFrmEditorEDITOR_CLOSE_ENDEDEvt"; }
const char* ZEMFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED() { return "ZEMFrmEditorCURRENTLOCALAXISSYSTEM_CHANGEDEvt"; }
const char* ZEMFrmEditor::CURRENTLOCALAXISSYSTEM2D_CHANGED() {
  return "ZEMFrmEditorCURRENTLOCALAXISSYSTEM2D_CHANGEDEvt";
}
const char* ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED() { return "ZEMFrmEditorUIACTIVEOBJECT_TOBECHANGEDEvt"; }
const char* ZEMFrmEditor::UIACTIVEOBJECT_CHANGED() { return "ZEMFrmEditorUIACTIVEOBJECT_CHANGEDEvt"; }
const char* ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED() { return "ZEMFrmEditorUIACTIVEOBJECT_CHANGECOMPLETEDEvt"; }
const char* ZEMFrmEditor::ZEMFRM_CURRENT_COMMAND_END() { return "ZEMFrmEditorZEMFRM_CURRENT_COMMAND_ENDEvt"; }
const char* ZEMFrmEditor::SELECTIONSET_ACTIVATED() { return "ZEMFrmEditorSELECTIONSET_ACTIVATEDEvt"; }

// ---------------------------------------------------------------- sets

void ZEMFrmEditor::SetCSO(ZEMCSO* set) {
  if (set != _cso.get()) _cso = set;
}
void ZEMFrmEditor::SetHSO(ZEMHSO* set) {
  if (set != _hso.get()) _hso = set;
}
void ZEMFrmEditor::SetSDO(ZEMSDO* set) {
  if (set != _sdo.get()) _sdo = set;
}

// The subscription belongs to the set, so it is closed on the old one and opened on the new one.
// Setting the same set again keeps the subscription as it is.
void ZEMFrmEditor::SetPSO(ZEMPSO* set) {
  if (set == _pso.get()) return;
  CloseCBPSO();
  _pso = set;
  OpenCBPSO();
}

namespace {
// The set replaced is cleaned before it is let go. The test for the same set comes first, or the
// set to be kept would be cleaned.
void ReplaceISO(ZEMHandle<ZEMISO>& stored, ZEMISO* set) {
  if (set == stored.get()) return;
  if (stored) stored->Clean();
  stored = set;
}
}  // namespace

void ZEMFrmEditor::SetISO(ZEMISO* set) { ReplaceISO(_iso, set); }
void ZEMFrmEditor::SetFurtiveISO(ZEMISO* set) { ReplaceISO(_furtiveIso, set); }
void ZEMFrmEditor::SetBackgrdISO(ZEMISO* set) { ReplaceISO(_backgroundIso, set); }

void ZEMFrmEditor::OpenCBPSO() {
  if (_pso) _psoCallback = AddCallback(_pso.get(), ZEMXSO::SO_NOTIFICATION(), ZEMSubscriberMethodCast(&ZEMFrmEditor::PSOChanged));
}

void ZEMFrmEditor::CloseCBPSO() {
  if (_pso && _psoCallback) RemoveCallback(_pso.get(), _psoCallback);
  // Zeroed so that a second call removes nothing.
  _psoCallback = 0;
}

void ZEMFrmEditor::PSOChanged(const char*, void*, ZEMNotification*, void*, int) {
  ZEMPSO* set = _pso.get();
  if (!set || !ZEMApplicationFrame::GetFrame()) return;
  const int size = set->GetSize();
  if (size == 0) {
    // The current editor's prompt is shown, which need not be this editor's: a child works on its
    // parent's set, so both hear of the same change.
    if (currentEditor) currentEditor->DisplayPrompt();
    return;
  }
  ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMSelect");
  auto message = [catalog](const char* key) { return catalog ? catalog->BuildMessage(key) : ZEMUnicodeString(); };
  ZEMUnicodeString text;
  if (size == 1) {
    if (!set->GetElement(1)) return;
    // Objects answer no alias yet: the text without names.
    text = message("ZEMSelect.SelElem.MessageH2");
  } else {
    // The count stands in front of the catalog's text, so three elements give "3" followed by that
    // text. Without a catalog only the number is shown.
    text = ZEMUnicodeString().BuildFromChar(std::to_string(size).c_str()) + message("ZEMSelect.SelElem.MessageH3");
  }
  ShowFrameMessage(1, text);
}

// ---------------------------------------------------------------- selector

void ZEMFrmEditor::SetCommandSelector(ZEMCommandSelector* selector) {
  // The old callback is removed while the old selector can still be reached through _selector. A
  // null selector leaves the editor without a subscription.
  if (ZEMCommandSelector* previous = GetCommandSelector(); previous && _selectorCallback)
    RemoveCallback(previous, _selectorCallback);
  _selectorCallback = 0;
  _selector = selector;
  if (selector)
    _selectorCallback = AddCallback(selector, ZEMCommandSelector::NoMoreActivatedZEMCommand(),
                                    ZEMSubscriberMethodCast(&ZEMFrmEditor::NoMoreCommandsCB));
}

// Chooses what runs once the selector has nothing active. It returns early while the last started
// command still lives or an initializer is pending, which prevents two starts at once. The current
// editor tries its repeated command, then its default one. Another editor mostly just notes that a
// start is due.
void ZEMFrmEditor::NoMoreCommandsCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMHandle<ZEMFrmEditor> hold(this);
  // A change of the UI-active object made during the command is announced now that the command has
  // ended.
  if (_activeObject && _activeObject->HasUIActiveObjectChanged()) _activeObject->NotifyNewUIActiveObject();
  ZEMCommandSelector* selector = GetCommandSelector();
  // The command last started is still on its way (its request for the
  // focus comes one turn later) or running: nothing to restart.
  if (ZEMCommand* started = _lastStarted.Get(); started && !started->IsDestroyed()) return;
  // One that ended without ever being active would only end again at
  // once: a restart without end. It counts as a start that failed.
  if (const ZEMString ended = std::exchange(_lastStartedId, ZEMString()); !ended.IsNull() && !_lastStartedActive)
    DefaultCommandStarted(ended, nullptr);
  // One initializer at a time: a new one cancels the one before, which
  // empties the selector once more.
  if (selector)
    for (int i = 1; i <= selector->GetChildCount(); ++i)
      if (auto* pending = dynamic_cast<ZEMFrmDefaultCommandInitializer*>(selector->GetChild(i));
          pending && pending->IsPending())
        return;
  // A command whose last start made nothing is not tried again.
  auto failed = [this](const ZEMString& identifier) { return _failedStarts > 0 && _failedCommand == identifier; };
  // An editor that is not current owes a start, which SetCurrentEditorFromContext makes later.
  // Only a selection command may start at once: "Select" or "SelectHeader", with one of the three
  // header classes below and no repeated command set.
  if (currentEditor != this) {
    _startDefaultCommand = 1;
    if (!selector || selector->GetSelectorMode() == 0 || !_repeatedCommand.IsNull() || _defaultCommand.IsNull())
      return;
    const bool isSelectHeader = _defaultCommand == "SelectHeader";
    if (!isSelectHeader && _defaultCommand != "Select") return;
    if (failed(_defaultCommand)) return;
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(_defaultCommand, 1);
    if (!header) return;
    const std::string kind = header->IsA();
    if (kind != "ZEMSelectBoxHeader" && kind != "ZEMSelectArrowHeader" && kind != "ZEMSelectBoxHeader2") return;
    // A "SelectHeader" that is a radio header counts only while it is the selected one.
    if (isSelectHeader)
      if (auto* radio = dynamic_cast<ZEMRadioHeader*>(header); radio && radio->GetSelected() != 1) return;
    // The start is made now, so none is owed when the editor becomes current.
    _startDefaultCommand = 0;
    new ZEMFrmDefaultCommandInitializer(selector, _defaultCommand, 0, header, this);
    return;
  }
  if (!selector || selector->GetSelectorMode() != 1) return;
  if (!_repeatedCommand.IsNull()) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(_repeatedCommand, 0);
    // A repeated command that is unavailable or failed last time gives way to the default command
    // below.
    if (header && header->IsAvailable() && !failed(_repeatedCommand)) {
      // The repeated command starts with an empty selection, without the objects of the run
      // before.
      if (_cso) _cso->Empty(1);
      new ZEMFrmDefaultCommandInitializer(selector, _repeatedCommand, 0, nullptr, this);
      return;
    }
  }
  if (!_defaultCommand.IsNull() && !failed(_defaultCommand))
    new ZEMFrmDefaultCommandInitializer(selector, _defaultCommand, 0, nullptr, this);
}

// Records the outcome of a start; a null command means it failed. NoMoreCommandsCB also calls it
// with null for a command that ended without becoming active. If "Select" fails, _failedStarts is
// 1 and NoMoreCommandsCB stops trying it until another start succeeds, another command fails, or a
// default or repeated command is set.
void ZEMFrmEditor::DefaultCommandStarted(const ZEMString& identifier, ZEMCommand* command) {
  _lastStarted = command;
  _lastStartedId = command ? identifier : ZEMString();
  _lastStartedActive = 0;
  // The flag turns 1 when the command becomes active. NoMoreCommandsCB reads it to tell a command
  // that ran from one that ended before it began.
  if (command && !command->IsDestroyed())
    AddCallback(command, ZEMCommand::Activate(), [this](const char*, void*, ZEMNotification*, void*, int) {
      _lastStartedActive = 1;
    });
  if (command) {
    _failedStarts = 0;
    _failedCommand = ZEMString();
    return;
  }
  // Only the command that failed last is remembered, so a failure of another one starts the count
  // again at 0.
  if (_failedStarts == 0 || _failedCommand != identifier) {
    _failedStarts = 0;
    _failedCommand = identifier;
    // Said once per command that fails.
    if (FrameTrace().IsActive())
      FrameTrace().Trace("ZEMFrmEditor: default command %s could not be started\n", identifier.ConvertToChar());
  }
  ++_failedStarts;
}

// ---------------------------------------------------------------- commands

void ZEMFrmEditor::SetDefaultCommand(const ZEMString& identifier) {
  _defaultCommand = identifier.IsNull() ? ZEMString("") : identifier;
  // Setting a command clears the failures, so one that had failed is tried again.
  _failedStarts = 0;
}

void ZEMFrmEditor::UnsetDefaultCommand() { _defaultCommand = ZEMString(); }

void ZEMFrmEditor::SetRepeatedCommand(const ZEMString& identifier) {
  _repeatedCommand = identifier.IsNull() ? ZEMString("") : identifier;
  // As for the default command, an earlier failure no longer holds the start back.
  _failedStarts = 0;
}

void ZEMFrmEditor::UnsetRepeatedCommand() { _repeatedCommand = ZEMString(); }

ZEMBaseUnknown* ZEMFrmEditor::GetCompass(int index) {
  ZEMFrmCompassCommand* compass = _compass.Get();
  return compass ? compass->GetCompass(index) : nullptr;
}

// The compass command is made on the first set. GetCompass does not make one and answers null
// until then.
void ZEMFrmEditor::SetCompass(ZEMBaseUnknown* compass, int index) {
  if (!_compass.Get()) _compass = new ZEMFrmCompassCommand(this);
  _compass->SetCompass(compass, index);
}

void ZEMFrmEditor::SetModelMatrix(ZEMInPlace3DSite* site) {
  if (site) site->GetModelMatrix(&_modelMatrix);
}

// A null name keeps the former name, while the axis and the attribute are replaced. The event goes
// out after all are stored, so subscribers read the new values.
void ZEMFrmEditor::SetCurrentLocalAxisSystem(const ZEMMathAxis& axis, const ZEMUnicodeString* name, int attribute) {
  _localAxis = axis;
  _localAxisAttribute = attribute;
  if (name) _localAxisName = *name;
  if (ZEMFrmLayout* layout = _layout.Get())
    if (ZEMCallbackManager* manager = layout->GetCallbackManager())
      manager->DispatchCallbacks(CURRENTLOCALAXISSYSTEM_CHANGED(), nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMFrmEditor::GetCurrentLocalAxisSystemInfo(ZEMUnicodeString& name, int& attribute) const {
  name = _localAxisName;
  attribute = _localAxisAttribute;
}

void ZEMFrmEditor::SetCurrentLocalAxisSystem2D(const ZEMMathAxis2D& axis) {
  _localAxis2D = axis;
  if (ZEMFrmLayout* layout = _layout.Get())
    if (ZEMCallbackManager* manager = layout->GetCallbackManager())
      manager->DispatchCallbacks(CURRENTLOCALAXISSYSTEM2D_CHANGED(), nullptr, static_cast<ZEMEventSubscriber*>(this));
}

// ---------------------------------------------------------------- paths

namespace {
// One shared path for editors without an active object. It is cleared at each call, so anything
// written to it is lost at the next one and no reference to it should be kept.
ZEMPathElement& EmptyPath() {
  static ZEMPathElement* path = new ZEMPathElement();
  path->Clear();
  return *path;
}
}  // namespace

ZEMPathElement& ZEMFrmEditor::GetUIActiveObject() {
  return _activeObject ? _activeObject->GetUIActiveObject() : EmptyPath();
}

ZEMPathElement& ZEMFrmEditor::GetActivePath() { return _activeObject ? _activeObject->GetActivePath() : EmptyPath(); }

// The change goes through the frame context, with this editor named as the one concerned. Without
// a context it is dropped.
void ZEMFrmEditor::SetUIActiveObject(const ZEMPathElement& path) {
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetUIActivePath(path, this);
}

void ZEMFrmEditor::SetActivePath(const ZEMPathElement& path) {
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetActivePath(path, this, 1);
}

ZEMInPlaceSite_var ZEMFrmEditor::GetActivationSite() {
  return _activeObject ? _activeObject->GetActivationSite() : ZEMInPlaceSite_var();
}

ZEMInPlaceSite_var ZEMFrmEditor::GetDeactivationSite() {
  return _activeObject ? _activeObject->GetDeactivationSite() : ZEMInPlaceSite_var();
}

// Unlike the overload that answers nothing, this one reports a missing context as E_FAIL.
HRESULT ZEMFrmEditor::SetActivePath(ZEMPathElement* path, unsigned char flag) {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  return context ? context->SetActivePath(path, this, flag) : E_FAIL;
}

// ---------------------------------------------------------------- header lists

ZEMCommandHeaderList* ZEMFrmEditor::GetHeaderList(const ZEMString& workshopName) const {
  // Locate answers a position counted from 1, or 0 when the name is unknown. The same position
  // serves both lists, so they must grow and shrink together.
  const int position = _workshopNames.Locate(workshopName);
  return position ? _headerLists[position] : nullptr;
}

// The editor takes ownership of the list. For a known name the former list is deleted, unless it
// is the same one, and a null list removes the name and its position in both lists.
void ZEMFrmEditor::SetHeaderList(const ZEMString& workshopName, ZEMCommandHeaderList* list) {
  if (const int position = _workshopNames.Locate(workshopName)) {
    ZEMCommandHeaderList* old = _headerLists[position];
    if (list) {
      _headerLists[position] = list;
      if (old != list) delete old;
    } else {
      _workshopNames.RemovePosition(position);
      _headerLists.RemovePosition(position);
      delete old;
    }
    return;
  }
  _workshopNames.Append(workshopName);
  _headerLists.Append(list);
}

ZEMCommandHeader* ZEMFrmEditor::GetHeaderFromList(const ZEMString& identifier, unsigned char load) {
  return _editingContext ? _editingContext->GetHeaderFromList(identifier, load) : nullptr;
}

// ---------------------------------------------------------------- windows

void ZEMFrmEditor::AddWindow(ZEMFrmWindow*) {
  ++_windowCount;
  // The lock is not undone when a window goes; Close or the destructor releases it.
  if (_oleDocument) _oleDocument->LockByWindow(1);
}

// Answers 0 when the caller may let the window go and 1 when its removal is left to the document's
// close. With two windows the count falls to 1 and the answer is 0. For the last one, FileClose is
// started unless the editor is already closing or the layout is gone.
int ZEMFrmEditor::RemoveWindow(ZEMFrmWindow* window) {
  if (_windowCount >= 2) {
    --_windowCount;
    return 0;
  }
  if (_windowCount != 1) return 0;
  ZEMFrmLayout* layout = _layout.Get();
  if (_closing || !layout) {
    _windowCount = 0;
    return 0;
  }
  ZEMHandle<ZEMFrmEditor> hold(this);
  // FileClose is started without naming a window, so the one concerned is made current first.
  if (layout->GetCurrentWindow() != window) layout->SetCurrentWindow(window);
  // Closing the last window closes the document; the close deletes the
  // window, now or later. The window stays counted meanwhile: a close done
  // at once must still find it (and leaves the count at 0).
  if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("FileClose"), 0))
    header->StartCommand();
  return 1;
}

void ZEMFrmEditor::SetWindowName(const ZEMUnicodeString& name) {
  if (ZEMDocument* document = _document.Get(); document && currentEditor == this)
    ZEMFrmAbendInfo::SetDocument(document->StorageName());
  ZEMFrmLayout* layout = _layout.Get();
  if (_windowCount <= 0 || !layout) return;
  // Collected before any renaming, and weakly, so a window that goes meanwhile is passed over.
  std::vector<ZEMWeakRef<ZEMFrmWindow>> windows;
  for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
    if (window && window->GetEditor() == this) windows.emplace_back(window);
  for (const ZEMWeakRef<ZEMFrmWindow>& window : windows)
    if (window.Get()) window->SetBaseName(name);
}

void ZEMFrmEditor::ActivateByWindow() {
  ZEMFrmLayout* layout = _layout.Get();
  if (_windowCount <= 0 || !layout) return;
  ZEMFrmWindow* mine = nullptr;
  // Takes the first window in the layout's order that belongs to this editor, and changes nothing
  // when there is none.
  for (ZEMFrmWindow* window : layout->GetWindowList(1, 2))
    if (window && window->GetEditor() == this) {
      mine = window;
      break;
    }
  if (mine) layout->SetCurrentWindow(mine);
}

// An editor that already has a window is left as it is, so a repeated call makes no second one.
void ZEMFrmEditor::Show() {
  if (_windowCount > 0) return;
  CreateDefaultWindow();
  (new ZEMCommand(ZEMString("EditorInitializer"), ZEMCommandModeExclusive))->RequestDelayedDestruction();
}

int ZEMFrmEditor::IsOleEmbedded() const {
  return _oleDocument && _oleDocument->GetInsertionType() == ZEMOleDocument::InStorage ? 1 : 0;
}

void ZEMFrmEditor::SetOleDocument(ZEMOleDocument* document) {
  if (document == _oleDocument) return;
  // The new document is referenced and stored before the old one is released, so the member never
  // points to a released object.
  if (document) document->AddRef();
  if (ZEMOleDocument* old = std::exchange(_oleDocument, document)) old->Release();
}

void ZEMFrmEditor::ROTRegister(const char* name) {
  if (_oleDocument) _oleDocument->ROTRegister(name);
}

void ZEMFrmEditor::NotifyDataChange() {
  if (_oleDocument) _oleDocument->NotifyDataChange();
}

void ZEMFrmEditor::NotifySave() {
  if (_oleDocument) _oleDocument->NotifySave();
}

void* ZEMFrmEditor::MemoryDraw(unsigned short, int, int) { return nullptr; }

// ---------------------------------------------------------------- prompt

void ZEMFrmEditor::SetPrompt(const ZEMUnicodeString& prompt) {
  // Only stores the text, which DisplayPrompt or a change of current editor shows. It is refused
  // while ShowFrameMessage is passing a text to the frame.
  if (promptGuard || prompt == _prompt) return;
  _prompt = prompt;
}

void ZEMFrmEditor::DisplayPrompt() { ShowFrameMessage(1, _prompt); }

// ---------------------------------------------------------------- storage

ZEMString ZEMFrmEditor::GetStoragePseudoName(IStorage* storage) {
  ZEMDocument* document = _document.Get();
  return ZEMOleDocument::StoragePseudoName(storage, document ? document->IsA() : "").ConvertToChar();
}

// Saves the document through the ordinary save-as service, under the pseudo name that stands for
// the storage and the document's type.
HRESULT ZEMFrmEditor::SaveToStorage(IStorage* storage, int) {
  const ZEMString name = GetStoragePseudoName(storage);
  return ZEMDocumentServices::SaveAs(_document.Get(), ZEMUnicodeString().BuildFromChar(name.ConvertToChar()),
                                     ZEMUnicodeString(u""), 1);
}
