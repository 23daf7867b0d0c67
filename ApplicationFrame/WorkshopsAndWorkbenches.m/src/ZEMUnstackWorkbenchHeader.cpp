/*
 * Offers a toolbar button for leaving the current workbench or edit state, and shows it while
 * there is something to leave. Editor, layout and frame events move _exitState between 0 (nothing
 * to leave), 1 (an object was stacked on the editor) and 2 (the active object supplies a
 * ZEMIWorkbenchExit). Each change goes through BecomeAvailable or BecomeUnavailable, which create
 * or destroy the button of every handler. StartCommand then picks the command from the state.
 */
#include "ZEMUnstackWorkbenchHeader.h"

#include "ZEMActivationContext.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrToolbarStyleBit.h"
#include "ZEMCheck.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMDnDCustomize.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrmBalloons.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmToolBar.h"
#include "ZEMIDelegate.h"
#include "ZEMIUIActivate.h"
#include "ZEMIWorkbenchExit.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMPathElement.h"
#include "ZEMSetActiveObjectCmd.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMUnstackWorkbenchHeader, Component, ZEMCommandHeader, "ApplicationFrame");
// Gives null when memory runs out, because of std::nothrow. The copy subscribes to events itself
// through Init.
ZEMCommandHeader* ZEMUnstackWorkbenchHeader::Clone() { return new (std::nothrow) ZEMUnstackWorkbenchHeader(this); }
ZEMAfrImplementHeaderResourceFile(ZEMUnstackWorkbenchHeader, ZEMCommandHeader, "ZEMUnstackWorkbenchHeader")

namespace {

ZEMCallbackManager* LayoutManager() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCallbackManager() : nullptr;
}

ZEMCallbackManager* FrameDispatcher() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  return frame ? ZEMGetDefaultCallbackManager(frame) : nullptr;
}
}  // namespace

ZEMUnstackWorkbenchHeader::RepHandler::RepHandler(ZEMUnstackWorkbenchHeader* header, ZEMDialog* parent,
                                                  ZEMCmdRep* rep)
    : _header(header), _parent(parent), _rep(rep) {}

ZEMUnstackWorkbenchHeader::RepHandler::~RepHandler() = default;

ZEMUnstackWorkbenchHeader::ZEMUnstackWorkbenchHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Init(); }

// The library and class named here describe the command for state 1, where StartCommand falls back
// on the base header. State 2 makes its own command instead.
ZEMUnstackWorkbenchHeader::ZEMUnstackWorkbenchHeader(const ZEMString& identifier)
    : ZEMCommandHeader(identifier, ZEMString("ZEMDialogEngine"), ZEMString("ZEMLeaveEditStateCmd"), nullptr, 0) {
  Init();
}

// Shared by both constructors. A copy starts with no handlers and state 0, whatever its source
// had, and becomes available when an event says so.
void ZEMUnstackWorkbenchHeader::Init() {
  _handlers.clear();
  _exitState = 0;
  _exit = nullptr;
  // A header without an editor of its own still follows the layout and the frame, but gets no
  // stack events.
  if (ZEMFrmEditor* editor = GetEditor()) {
    _followed = editor;
    AddCallback(editor->GetCallbackManager(), ZEMCommand::Delete(),
                ZEMSubscriberMethodCast(&ZEMUnstackWorkbenchHeader::OnEditorDeleteCB));
    AddCallback(editor, ZEMActivationContext::ObjectStacked(),
                ZEMSubscriberMethodCast(&ZEMUnstackWorkbenchHeader::OnStackCB));
    AddCallback(editor, ZEMActivationContext::ObjectUnstacked(),
                ZEMSubscriberMethodCast(&ZEMUnstackWorkbenchHeader::OnUnstackCB));
  }
  if (ZEMCallbackManager* layout = LayoutManager())
    AddCallback(layout, ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(),
                ZEMSubscriberMethodCast(&ZEMUnstackWorkbenchHeader::OnObjectChangedCB));
  // A change of access rights is handled like a change of active object, since both may alter
  // whether an exit exists.
  if (ZEMCallbackManager* dispatcher = FrameDispatcher())
    AddCallback(dispatcher, ZEMAfrAccessChangedNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMUnstackWorkbenchHeader::OnObjectChangedCB));
}

// Every callback made in Init goes with the header: an editor's copy dies
// before the editor, the layout and the frame.
ZEMUnstackWorkbenchHeader::~ZEMUnstackWorkbenchHeader() {
  RemoveAllSubscriptions();
  ReleaseExit();
  _handlers.clear();
}

// The header's own editor comes first. A header without one works on whichever editor is current
// at the time of the call, so the answer can change between calls.
ZEMFrmEditor* ZEMUnstackWorkbenchHeader::ExitEditor() {
  ZEMFrmEditor* own = GetEditor();
  return own ? own : ZEMFrmEditor::GetCurrentEditor();
}

void ZEMUnstackWorkbenchHeader::ReleaseExit() { _exit = nullptr; }

// Finds the handler of a representation. The position counts from 1, with 0 for not found: a match
// at index 2 gives 3. A null rep matches nothing, even though handlers whose representation has
// gone also yield null.
ZEMUnstackWorkbenchHeader::RepHandler* ZEMUnstackWorkbenchHeader::LookupHandler(ZEMCmdRep* rep, int* position) {
  if (position) *position = 0;
  for (std::size_t k = 0; k < _handlers.size(); ++k)
    if (_handlers[k]->_rep.Get() == rep && rep) {
      if (position) *position = static_cast<int>(k) + 1;
      return _handlers[k].get();
    }
  return nullptr;
}

// Replaces the held exit with that of the editor's active object. It is left null when there is no
// editor, when the object cannot be UI active or when it has no exit.
void ZEMUnstackWorkbenchHeader::SetWorkbenchExit(ZEMFrmEditor* editor) {
  ReleaseExit();
  if (!editor) return;
  ZEMPathElement path(editor->GetUIActiveObject());
  path.InitToLeafElement();
  ZEMBaseUnknown* object = path.NextFatherElement();
  if (!ZEMHandle<ZEMIUIActivate>(object)) return;
  // An exit from the object's delegate wins over one the object implements itself, which is tried
  // afterwards.
  if (auto delegate = ZEMHandle<ZEMIDelegate>(object)) {
    ZEMBaseUnknown* delegated = nullptr;
    if (delegate->GetDelegatedObject(&delegated, IID_ZEMIWorkbenchExit) == 0 && delegated) {
      _exit = ZEMHandle<ZEMIWorkbenchExit>(delegated);
      // The handle is taken before this reference is given back, so the delegated object is not
      // lost in between.
      delegated->Release();
    }
  }
  if (!_exit) _exit = ZEMHandle<ZEMIWorkbenchExit>(object);
}

void ZEMUnstackWorkbenchHeader::OnEditorDeleteCB(const char*, void*, ZEMNotification*, void*, int) {
  _followed.Reset();
}

void ZEMUnstackWorkbenchHeader::OnStackCB(const char*, void* publisher, ZEMNotification*, void*, int) {
  ZEMFrmEditor* editor = GetEditor();
  // The publisher arrives as an untyped address. The editor is cast to ZEMEventSubscriber first
  // because the address of that base part may differ from the address of the whole editor.
  if (!editor || publisher != static_cast<void*>(static_cast<ZEMEventSubscriber*>(editor))) return;
  _exitState = 1;
  BecomeAvailable();
}

void ZEMUnstackWorkbenchHeader::OnUnstackCB(const char*, void* publisher, ZEMNotification*, void*, int) {
  ZEMFrmEditor* editor = GetEditor();
  if (!editor || publisher != static_cast<void*>(static_cast<ZEMEventSubscriber*>(editor))) return;
  // AfterExit and the change of availability run outside code, so the header is held alive until
  // the callback ends.
  ZEMKeepAlive hold(this);
  // The local handle keeps the exit usable after _exit is cleared. Clearing it before AfterExit
  // means that an event raised inside that call does not run AfterExit a second time.
  if (ZEMHandle<ZEMIWorkbenchExit> exit = _exit) {
    ReleaseExit();
    exit->AfterExit(editor);
  }
  // This also sets the state back to 0, and from then on OnObjectChangedCB reacts again.
  BecomeUnavailable();
}

void ZEMUnstackWorkbenchHeader::OnObjectChangedCB(const char*, void*, ZEMNotification*, void*, int) {
  // While an object is stacked the button belongs to it, so changes of the active object are
  // ignored until the unstack event.
  if (_exitState == 1) return;
  ZEMKeepAlive hold(this);
  ZEMFrmEditor* editor = ExitEditor();
  // The previous object's exit is finished before the new object's exit is looked up.
  if (ZEMHandle<ZEMIWorkbenchExit> exit = _exit) {
    ReleaseExit();
    exit->AfterExit(editor);
  }
  SetWorkbenchExit(editor);
  // The exit stays held while it may be used: its AfterExit, BeforeExit and
  // GetExitPath come later.
  if (editor && _exit) {
    // The state is set before availability is announced, so that StartCommand finds it if it is
    // called at once.
    _exitState = 2;
    BecomeAvailable();
  } else {
    BecomeUnavailable();
  }
}

ZEMCommand* ZEMUnstackWorkbenchHeader::StartCommand() {
  if (!IsAvailable() || _exitState == 0) return nullptr;
  ZEMFrmEditor* editor = ExitEditor();
  if (!editor) return nullptr;
  ZEMKeepAlive hold(this);
  // The exit is looked up afresh, as the active object may have changed since the last event.
  SetWorkbenchExit(editor);
  ZEMPathElement path(editor->GetUIActiveObject());
  if (_exitState == 2) {
    if (!_exit) return nullptr;
    // The path starts as that of the active object, and the exit turns it into the one to activate
    // next. It is read before BeforeExit is called.
    _exit->GetExitPath(editor, &path);
  }
  // In state 1 an exit is optional, but one that is found is still told beforehand.
  if (_exit) _exit->BeforeExit(editor);
  if (_exitState == 2) return new ZEMSetActiveObjectCmd(editor, path);
  return ZEMCommandHeader::StartCommand();
}

// Builds the button of one representation. It may be called repeatedly: a representation that
// already has a dialog is left as it is.
void ZEMUnstackWorkbenchHeader::CreateButton(RepHandler& handler) {
  ZEMCmdRep* rep = handler._rep.Get();
  if (!rep) {
    ZEMReportCheck("_rep", __FILE__, __LINE__);
    return;
  }
  auto* starter = dynamic_cast<ZEMCmdStarter*>(rep->GetAccess());
  ZEMDialog* parent = handler._parent.Get();
  // The parent is held weakly, so it may have gone or be in destruction by the time the header
  // becomes available.
  if (rep->GetDialog() || !starter || !parent || parent->IsDestroyed()) return;
  auto* button = new ZEMDragCheckButton(parent, starter->GetCustomerName(), ZEMAfrToolbarStyleBit());
  rep->SetEventType(button->GetChkBModifyNotification());
  if (!GetIconName(0).IsEmpty()) button->SetIconName(GetIconName(0), GetIconName(2), GetIconName(4), ZEMString(""));
  if (ZEMFrmBalloons && GetID() != "NoCmd") button->SetShortHelp(GetShortHelp());
  rep->SetDialog(button);
  if (!GetAccelerator().u16().empty()) button->SetAcceleratorString(GetAccelerator());
}

void ZEMUnstackWorkbenchHeader::DestroyButton(RepHandler& handler) {
  ZEMCmdRep* rep = handler._rep.Get();
  if (!rep) {
    ZEMReportCheck("_rep", __FILE__, __LINE__);
    return;
  }
  ZEMDialog* button = rep->GetDialog();
  if (!button) return;
  button->SetFather(nullptr);
  // The representation forgets the button before the button is destroyed, so it keeps no pointer
  // to a dead widget and CreateButton can later make a new one.
  rep->ForgetDialog();
  // A toolbar's button is destroyed with a delay in customize mode. In other cases it goes at
  // once, unless its destruction has already begun.
  if (ZEMCustomizeMode && dynamic_cast<ZEMFrmToolBar*>(handler._parent.Get())) button->RequestDelayedDestruction();
  else if (!button->IsDestroyed()) button->Deletion();
}

void ZEMUnstackWorkbenchHeader::BecomeAvailable() {
  for (const auto& handler : _handlers) CreateButton(*handler);
  ZEMCommandHeader::BecomeAvailable();
}

void ZEMUnstackWorkbenchHeader::BecomeUnavailable() {
  for (const auto& handler : _handlers) DestroyButton(*handler);
  ZEMCommandHeader::BecomeUnavailable();
  // Reset last, so the state still has its old value while buttons are removed and the base class
  // is told.
  _exitState = 0;
}

ZEMCmdRep* ZEMUnstackWorkbenchHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  auto* rep = new ZEMCmdStarterRep(starter, parent, this);
  // The handler is stored even if no button is made now, as BecomeAvailable goes through this list
  // later.
  _handlers.push_back(std::make_unique<RepHandler>(this, parent, rep));
  if (IsAvailable()) CreateButton(*_handlers.back());
  SetDragDropModeForCommand(parent, rep);
  return rep;
}

void ZEMUnstackWorkbenchHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  ZEMCmdRep* rep = starter->GetRep();
  if (rep) UnsetDragDropModeForCommand(rep);
  int position = 0;
  if (RepHandler* handler = LookupHandler(rep, &position)) {
    // The button must go while the representation is alive, because DestroyButton reaches it
    // through the handler's weak reference. After that come the handler, the representation and
    // the starter's pointer.
    DestroyButton(*handler);
    // The position counts from 1, so position 3 erases index 2.
    _handlers.erase(_handlers.begin() + (position - 1));
  }
  if (rep) ZEMCommandDeletion(rep);
  starter->SetRep(nullptr);
}

ZEMCmdRep* ZEMUnstackWorkbenchHeader::CreateMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMUnstackWorkbenchHeader::DestroyMenuRep(ZEMCmdStarter*) {}
ZEMCmdRep* ZEMUnstackWorkbenchHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMUnstackWorkbenchHeader::DestroyCtxMenuRep(ZEMCmdStarter*) {}
