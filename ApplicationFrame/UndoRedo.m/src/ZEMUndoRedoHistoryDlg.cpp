/*
 * Shows undo and redo steps as numbered lists in a dialog and runs as many of them as the user
 * selects. Opening constructs, builds, fills and shows the dialog, with one registered dialog per
 * mode at a time. The dialog listens to an engine for stack changes and to the layout for editor
 * changes, and answers by rebuilding its lists. A button press or list activation becomes that
 * many undo or redo calls, sent to the global engine if the dialog took one, otherwise to the
 * followed engine.
 */
#include "ZEMUndoRedoHistoryDlg.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ZEMAfrUndoErrorText.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"

ZEMImplementClass(ZEMUndoRedoHistoryDlg, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr ZEMDlgStyle kDialogStyle = 0x10200001;
constexpr ZEMDlgStyle kDocumentStyle = 0x4000000;
constexpr ZEMDlgStyle kListStyle = 0x40000;
constexpr ZEMDlgStyle kFrameStyle = 0x80000;
constexpr int kListWidth = 15;
constexpr int kListHeight = 6;

// The open dialog of each variant, by mode.
ZEMUndoRedoHistoryDlg* openDialogs[3] = {nullptr, nullptr, nullptr};

struct Variant {
  const char* name;
  const char* titleKey;
  const char* title;
};
// The rows stand in the order of Mode, because Open uses the mode as index here, in openDialogs
// and in Text.
constexpr Variant kVariants[3] = {
    {"DlgUndoRedo", "UndoRedo.DlgUndoRedo.Title", "Undo/Redo"},
    {"DlgUndo", "UndoRedo.DlgUndo.Title", "Undo"},
    {"DlgRedo", "UndoRedo.DlgRedo.Title", "Redo"},
};

// Each message once per process.
const ZEMUnicodeString& Text(int which) {
  // The strings are made on the first call and never deleted, so the returned references stay
  // valid until the process ends. Indexes 0 to 2 are the titles by mode, 3 and 4 the flush
  // buttons, so a further text belongs at the end.
  static const ZEMUnicodeString* const texts[] = {
      new ZEMUnicodeString(ZEMAfrUndoMessage("UndoRedo", kVariants[0].titleKey, kVariants[0].title)),
      new ZEMUnicodeString(ZEMAfrUndoMessage("UndoRedo", kVariants[1].titleKey, kVariants[1].title)),
      new ZEMUnicodeString(ZEMAfrUndoMessage("UndoRedo", kVariants[2].titleKey, kVariants[2].title)),
      new ZEMUnicodeString(ZEMAfrUndoMessage("UndoRedo", "UndoRedo.DlgUndo.flushBtn.Title", "Flush")),
      new ZEMUnicodeString(ZEMAfrUndoMessage("UndoRedo", "UndoRedo.DlgUndo.flushAllBtn.Title", "Flush All")),
  };
  return *texts[which];
}

// The first six are the stack changes, and the constructor subscribes to the global engine by
// counting to six. They must stay in front when the list changes.
const char* const kEngineEvents[] = {"ZEMStackUndoNotif",     "ZEMUnstackUndoNotif",   "ZEMDeleteAllUndoNotif",
                                     "ZEMStackRedoNotif",     "ZEMUnstackRedoNotif",   "ZEMDeleteAllRedoNotif",
                                     "ZEMChangeDoTitleNotif", "ZEMChangeDoAvailabilityNotif"};

// The side travels in the callback's user data pointer itself, 1 for undo, 2 for redo and 0 for
// the flush buttons. The pointer is not an address and must only be read back through SideOf.
void* Side(int side) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(side)); }
int SideOf(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

ZEMCallbackManager* LayoutManager() {
  // Without a current layout there is no manager, so callers test the result before they subscribe
  // or unsubscribe.
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCallbackManager() : nullptr;
}

// The display name without its folders.
ZEMUnicodeString BareName(const ZEMUnicodeString& name) {
  const std::u16string& text = name.u16();
  // Both separators count and the last one decides: a/b\c gives c. A name that ends in a separator
  // gives an empty text.
  const std::size_t slash = text.find_last_of(u"/\\");
  return slash == std::u16string::npos ? name : ZEMUnicodeString(text.substr(slash + 1));
}

// The flush of one engine: the redo stack and every purgeable step go.
void Flush(ZEMDiaNoEngine* engine) {
  ZEMHandle<ZEMDiaNoEngine> hold(engine);
  engine->DeleteAllRedo();
  engine->FlushPurgeableUndoRequests();
}

// Returns 1 and leaves the existing dialog untouched when the mode already has one, and 0 after
// opening a new one. The engine passed in is then ignored in the first case.
int Open(ZEMUndoRedoHistoryDlg::Mode mode, ZEMDiaNoEngine* engine) {
  if (openDialogs[mode]) return 1;
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMDialog* parent = frame ? frame->GetApplicationDocument() : nullptr;
  auto* dialog = new ZEMUndoRedoHistoryDlg(parent, ZEMString(kVariants[mode].name), engine, mode);
  dialog->SetTitle(Text(mode));
  // Build must come before Refresh, which gives up while the document field does not exist.
  // Showing comes last, when the lists are already filled.
  dialog->Build();
  dialog->Refresh();
  dialog->SetVisibility(ZEMDlgShow);
  return 0;
}
}  // namespace

int ZEMUndoRedoHistoryDlg::OpenUndoRedoHistory() { return Open(UndoAndRedo, nullptr); }
int ZEMUndoRedoHistoryDlg::OpenUndoHistory(ZEMDiaNoEngine* engine) { return Open(UndoOnly, engine); }
int ZEMUndoRedoHistoryDlg::OpenRedoHistory(ZEMDiaNoEngine* engine) { return Open(RedoOnly, engine); }

ZEMUndoRedoHistoryDlg* ZEMUndoRedoHistoryDlg::GetOpenDialog(Mode mode) {
  // The range test keeps a value cast from elsewhere from indexing outside the three slots.
  return mode >= UndoAndRedo && mode <= RedoOnly ? openDialogs[mode] : nullptr;
}

// Registers the dialog under its mode and subscribes it, but creates no widgets; that is left to
// Build. An engine passed in is followed directly, and only the combined mode without one turns to
// the global engine. An undo-only or redo-only dialog opened with null follows nothing until an
// editor is activated, though Refresh still shows the current engine.
ZEMUndoRedoHistoryDlg::ZEMUndoRedoHistoryDlg(ZEMDialog* parent, const ZEMString& name, ZEMDiaNoEngine* engine,
                                             Mode mode)
    : ZEMDlgDialog(parent, name, kDialogStyle), _mode(mode), _showUndo(mode != RedoOnly), _showRedo(mode != UndoOnly) {
  openDialogs[mode] = this;
  if (engine) {
    Follow(engine);
  } else if (ZEMUndoRedoEngine* global = mode == UndoAndRedo ? ZEMUndoRedoEngine::GetUndoRedoEngine() : nullptr) {
    _globalEngine = global;
    for (int i = 0; i < 6; ++i) AddCallback(global, kEngineEvents[i], ZEMSubscriberMethodCast(&ZEMUndoRedoHistoryDlg::RefreshCB));
  }
  // These subscriptions are made in every mode, so a dialog opened for one engine moves on to
  // another when the user activates a different editor.
  if (ZEMCallbackManager* manager = LayoutManager())
    for (const char* event : {ZEMFrmEditor::EDITOR_ACTIVATED(), ZEMFrmEditor::EDITOR_DEACTIVATED()})
      AddCallback(manager, event, ZEMSubscriberMethodCast(&ZEMUndoRedoHistoryDlg::EditorCB));
}

// Removes the subscriptions to the followed engine, the global engine and the layout, so that no
// notification reaches a dialog that is gone. The widget pointers are only cleared here, not
// deleted.
ZEMUndoRedoHistoryDlg::~ZEMUndoRedoHistoryDlg() {
  Forget();
  if (ZEMUndoRedoEngine* global = _globalEngine.Get()) RemoveSubscriberCallbacks(global);
  if (ZEMCallbackManager* manager = LayoutManager()) RemoveSubscriberCallbacks(manager);
  _docEdt = nullptr;
  _undoBtn = _redoBtn = _flushBtn = _flushAllBtn = nullptr;
  _undoList = _redoList = nullptr;
  _flushFrm = nullptr;
  // Close may have freed the slot already and a newer dialog of the same mode may sit in it, so it
  // is cleared only while it still names this one.
  if (openDialogs[_mode] == this) openDialogs[_mode] = nullptr;
}

// Leaves the old engine first, so at most one engine is followed and following the same one again
// does not subscribe twice. A null engine just ends the following.
void ZEMUndoRedoHistoryDlg::Follow(ZEMDiaNoEngine* engine) {
  Forget();
  if (!engine) return;
  _engine = engine;
  for (const char* event : kEngineEvents)
    AddCallback(engine, event, ZEMSubscriberMethodCast(&ZEMUndoRedoHistoryDlg::RefreshCB));
}

void ZEMUndoRedoHistoryDlg::Forget() {
  if (ZEMDiaNoEngine* engine = _engine.Get()) RemoveSubscriberCallbacks(engine);
  _engine.Reset();
}

void ZEMUndoRedoHistoryDlg::Build() {
  // The document field doubles as the mark that the widgets exist, so a second call adds nothing.
  if (_docEdt) return;
  _docEdt = new ZEMDlgEditor(this, ZEMString("docEdt"), kDocumentStyle);
  const auto command = [this](ZEMDialog* widget, ZEMNotification* notification, ZEMCommandMethod method, int side) {
    AddAnalyseNotificationCB(widget, notification->IsA(), method, Side(side));
  };
  // Makes the button and list of one side. Pressing the button and activating a list line both
  // lead to StepCB, while selecting a line leads to SelectCB; the side number passed along tells
  // these shared methods which list is meant.
  const auto side = [&](int which, const char* button, const char* icon, const char* list) {
    auto* pushButton = new ZEMDlgPushButton(this, ZEMString(button));
    pushButton->SetIconName(ZEMString(icon));
    auto* selector = new ZEMDlgSelectorList(this, ZEMString(list), kListStyle);
    selector->SetVisibleTextWidth(kListWidth);
    selector->SetVisibleLineCount(kListHeight);
    command(pushButton, pushButton->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMUndoRedoHistoryDlg::StepCB),
            which);
    command(selector, selector->GetListActivateNotification(), ZEMCommandMethodCast(&ZEMUndoRedoHistoryDlg::StepCB),
            which);
    command(selector, selector->GetListSelectNotification(), ZEMCommandMethodCast(&ZEMUndoRedoHistoryDlg::SelectCB),
            which);
    return std::pair{pushButton, selector};
  };
  if (_showUndo) std::tie(_undoBtn, _undoList) = side(1, "undoBtn", "I_Undo", "undoList");
  if (_showRedo) std::tie(_redoBtn, _redoList) = side(2, "redoBtn", "I_Redo", "redoList");
  // The flush buttons come only with an undo list, so the redo-only dialog has neither.
  if (_showUndo) {
    _flushFrm = new ZEMDlgFrame(this, ZEMString("flushFrm"), kFrameStyle);
    _flushBtn = new ZEMDlgPushButton(_flushFrm, ZEMString("flushBtn"));
    _flushBtn->SetTitle(Text(3));
    _flushAllBtn = new ZEMDlgPushButton(_flushFrm, ZEMString("flushAllBtn"));
    _flushAllBtn->SetTitle(Text(4));
    command(_flushBtn, _flushBtn->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMUndoRedoHistoryDlg::FlushCB),
            0);
    command(_flushAllBtn, _flushAllBtn->GetPushBActivateNotification(),
            ZEMCommandMethodCast(&ZEMUndoRedoHistoryDlg::FlushAllCB), 0);
  }
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMUndoRedoHistoryDlg::CloseCB));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMUndoRedoHistoryDlg::CloseCB));
}

// Rebuilds one list from the top of the stack downwards, so the first line is the next step to
// run. With an undo stack of size 4 and a lowest slot of 1, slots 3, 2 and 1 become the lines
// numbered -1., -2. and -3. Line index plus one is thus the number of steps needed to reach a
// line, which SelectCB and StepCB rely on.
void ZEMUndoRedoHistoryDlg::FillList(ZEMDlgSelectorList* list, ZEMDiaNoEngine* engine, bool redo) {
  list->ClearLine();
  list->SetSelect(-1, 0);
  if (!engine) return;
  // The per-editor engine's empty bottom is not walked.
  const int low = ZEMUndoRedoEngine::IsActive() || redo ? 0 : engine->GetLowestUndoSlot();
  ZEMUndoRequest* hidden = redo ? nullptr : engine->GetFirstHiddenUndo();
  int number = 0;
  for (int slot = (redo ? engine->GetRedoStackSize() : engine->GetUndoStackSize()) - 1; slot >= low; --slot) {
    ZEMUndoRequest* request = redo ? engine->GetRedoByNum(slot) : engine->GetUndoByNum(slot);
    // Empty slots are skipped before the comparison with the hidden marker. With no marker both
    // pointers would be null, and the first empty slot would end the walk. The number grows only
    // for listed steps, so skipped slots leave no gap.
    if (!request) continue;
    if (request == hidden) break;
    std::string line = (redo ? "+" : "-") + std::to_string(++number) + ".";
    ZEMUnicodeString text = ZEMUnicodeString::FromUTF8(line) + (redo ? request->GetRedoTitle() : request->GetUndoTitle());
    if (request->IsAKindOf("ZEMStateUndoRequest")) text += ZEMUStr("...");
    list->SetLine(text);
  }
  // The first line starts selected, so pressing the button without further choice runs one step.
  if (list->GetLineCount() > 0) list->SetSelect(0, 0);
}

void ZEMUndoRedoHistoryDlg::Refresh() {
  if (ZEMCheckFailed(_docEdt)) return;
  ZEMDiaNoEngine* engine = _engine.Get();
  // With no followed engine the current one is shown, for instance when the dialog works on the
  // global engine or after an editor was deactivated.
  if (!engine) engine = ZEMDiaNoEngine::GetNoEngine();
  ZEMFrmEditor* editor = engine ? engine->GetEditor() : nullptr;
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  // A document never named shows where it is stored.
  const ZEMUnicodeString name =
      !document ? ZEMUnicodeString() : document->displayName().IsEmpty() ? document->StorageName() : document->displayName();
  _docEdt->SetText(BareName(name));
  if (_undoList) FillList(_undoList, engine, false);
  if (_redoList) FillList(_redoList, engine, true);
  // The dialog is disabled only by an engine that reports itself unavailable; having no engine
  // leaves it enabled.
  SetSensitivity(!engine || engine->GetAvailability() ? ZEMDlgEnable : ZEMDlgDisable);
}

// Serves both the followed engine and the global one. Stack changes count only for a side this
// dialog shows, while a change of availability refreshes in every mode. The test on closing
// matters because the global subscription lasts until the destructor.
void ZEMUndoRedoHistoryDlg::RefreshCB(const char*, void*, ZEMNotification* notification, void*, int) {
  if (!notification || _closing) return;
  const auto is = [notification](const char* name) { return notification->IsAKindOf(name) != 0; };
  const bool undo = is("ZEMStackUndoNotif") || is("ZEMUnstackUndoNotif") || is("ZEMDeleteAllUndoNotif");
  const bool redo = is("ZEMStackRedoNotif") || is("ZEMUnstackRedoNotif") || is("ZEMDeleteAllRedoNotif");
  if ((undo && _showUndo) || (redo && _showRedo) || is("ZEMChangeDoAvailabilityNotif")) Refresh();
}

// Activation follows the engine that is current at that moment, deactivation follows none. Both
// then refresh, since the document name and the lists may belong to another editor; other events
// change nothing.
void ZEMUndoRedoHistoryDlg::EditorCB(const char* event, void*, ZEMNotification*, void*, int) {
  if (!event || _closing) return;
  const std::string name = event;
  if (name == ZEMFrmEditor::EDITOR_ACTIVATED()) {
    Follow(ZEMDiaNoEngine::GetNoEngine());
  } else if (name == ZEMFrmEditor::EDITOR_DEACTIVATED()) {
    Forget();
  } else {
    return;
  }
  Refresh();
}

// Widens the selection up to the first line, because a step can be undone or redone only after
// those above it. Picking row 2 alone selects rows 0, 1 and 2, which StepCB counts as three steps.
// The last row reported sets the extent, and the early return on an empty selection keeps that
// access valid.
void ZEMUndoRedoHistoryDlg::SelectCB(ZEMCommand*, ZEMNotification*, void* side) {
  ZEMDlgSelectorList* list = SideOf(side) == 1 ? _undoList : _redoList;
  if (!list || list->GetSelectCount() == 0) return;
  std::vector<int> rows(static_cast<std::size_t>(list->GetSelectCount()));
  list->GetSelect(rows.data(), static_cast<int>(rows.size()));
  // A selection stands for the topmost steps: from the first line down.
  std::vector<int> top(static_cast<std::size_t>(rows.back() + 1));
  for (std::size_t i = 0; i < top.size(); ++i) top[i] = static_cast<int>(i);
  list->SetSelect(top.data(), static_cast<int>(top.size()), 0);
}

void ZEMUndoRedoHistoryDlg::StepCB(ZEMCommand*, ZEMNotification* notification, void* side) {
  // Holds the dialog to the end of the method, since a step may lead to its closing while the loop
  // still reads its members.
  ZEMHandle<ZEMUndoRedoHistoryDlg> hold(this);
  if (_engine.Get() || _globalEngine.Get()) {
    ZEMApplicationFrame::SetBusyCursor();
    const bool redo = SideOf(side) == 2;
    ZEMDlgSelectorList* list = redo ? _redoList : _undoList;
    // The count is read once, before the loop: the steps send notifications that refill the list
    // and put the selection back to one line.
    const int steps = list ? list->GetSelectCount() : 0;
    const bool global = _globalEngine.Get() != nullptr;
    // Closing is tested before each step, and below the followed engine is fetched anew each time,
    // because a step may change either.
    for (int i = 0; i < steps && !_closing; ++i) {
      if (global) {
        if (redo) ZEMUndoRedoEngine::ExecuteRedo();
        else ZEMUndoRedoEngine::ExecuteUndo(1, 1);
      } else if (ZEMDiaNoEngine* engine = _engine.Get()) {
        if (redo) engine->HandleRedo();
        else engine->HandleNo(1, 1);
      }
    }
  }
  // Only a step asked for without a widget closes the box.
  if (!notification || notification == GetDiaOKNotification() || notification == GetWindCloseNotification()) Close();
}

// Flushes the current engine, not necessarily the followed one, and then starts a new transaction
// so that later work is separate from what was flushed.
void ZEMUndoRedoHistoryDlg::FlushCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine();
  if (!engine) return;
  ZEMHandle<ZEMUndoRedoHistoryDlg> hold(this);
  Flush(engine);
  int number = 0;
  ZEMAfrNewTransaction(ZEMUStr("After Flush"), 0, number);
}

void ZEMUndoRedoHistoryDlg::FlushAllCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (!layout) return;
  ZEMHandle<ZEMUndoRedoHistoryDlg> hold(this);
  // The editors are gathered before the first flush and kept as weak references. A flush or new
  // transaction may change the windows, so the window list is not walked meanwhile and an editor
  // that has gone is skipped.
  std::vector<ZEMWeakRef<ZEMFrmEditor>> editors;
  for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
    if (ZEMFrmEditor* editor = window ? window->GetEditor() : nullptr) editors.emplace_back(editor);
  for (const ZEMWeakRef<ZEMFrmEditor>& held : editors) {
    ZEMFrmEditor* editor = held.Get();
    ZEMDiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
    if (!engine) continue;
    Flush(engine);
    int number = 0;
    ZEMAfrNewTransaction(editor, ZEMUStr("After Flush"), 0, number);
  }
}

void ZEMUndoRedoHistoryDlg::CloseCB(ZEMCommand*, ZEMNotification*, void*) { Close(); }

// Ends the dialog once; further calls return at the first test. The flag is set before anything
// else so that callbacks raised while hiding do no more work. Destruction is delayed because the
// caller is often one of the dialog's own callbacks, such as StepCB, which still has to return.
void ZEMUndoRedoHistoryDlg::Close() {
  if (_closing) return;
  _closing = true;
  // The variant may open again at once, while this one waits for its end.
  if (openDialogs[_mode] == this) openDialogs[_mode] = nullptr;
  Forget();
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}
