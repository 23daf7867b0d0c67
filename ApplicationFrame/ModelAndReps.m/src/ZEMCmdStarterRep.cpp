/*
 * Keeps the widget of a starter in step with its command header, in both directions. SetHeader
 * subscribes to the header, whose events arrive in GenericCB and the title, alias and accelerator
 * callbacks and are carried over to the widget. SetDialog takes the widget, and FollowHeader gives
 * it the header's current state and subscribes to its activation, which ActivateCommandCB turns
 * into starting or stopping the command. In customize mode the same clicks start nothing and serve
 * the customize dialog instead. The header should be set before the widget, since SetDialog does
 * nothing without one.
 */
#include "ZEMCmdStarterRep.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMCleaner.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCurrentCommandHelpNotification.h"
#include "ZEMDialog.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgEndDropNotification.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrameDnDNotification.h"
#include "ZEMFrameMessageNotification.h"
#include "ZEMFrmBalloons.h"
#include "ZEMHandle.h"
#include "ZEMFrmIBox.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMFrmToolBar.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMAfrTraces.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMCmdStarterRep, Component, ZEMCmdRep, "ApplicationFrame");

namespace {
const char* Id(ZEMCommandHeader* header) { return header ? header->GetID().ConvertToChar() : ""; }
}  // namespace

ZEMCmdStarterRep::ZEMCmdStarterRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdRep(starter, parent) {
  if (header) SetHeader(header);
}

ZEMCmdStarterRep::~ZEMCmdStarterRep() { DropHeader(); }

ZEMCommandHeader* ZEMCmdStarterRep::GetHeader() { return _header.Get(); }

void ZEMCmdStarterRep::DropHeader() {
  if (ZEMCommandHeader* old = _header.Get()) RemoveSubscriberCallbacks(old);
  // A plain pointer, only compared and never followed, so it can be left over from a header
  // already gone.
  _subscribed = nullptr;
  _header.Reset();
}

void ZEMCmdStarterRep::SetHeader(ZEMCommandHeader* header) {
  // Both must match. If the old header died and a new one lies at the same address, the weak
  // reference is null and the subscription is made afresh.
  if (header && header == _header.Get() && _subscribed == header) return;
  DropHeader();
  if (!header) return;
  _header = header;
  AddCBs(header);
}

void ZEMCmdStarterRep::AddCBs(ZEMCommandHeader* header) {
  if (!header) return;
  _subscribed = header;
  // The header-deleted event is of the generic family: one subscription
  // serves both.
  AddCallback(header, ZEMCommandHeader::Generic(), ZEMSubscriberMethodCast(&ZEMCmdStarterRep::GenericCB));
  AddCallback(header, ZEMCommandHeader::SetTitleEvent(), ZEMSubscriberMethodCast(&ZEMCmdStarterRep::SetTitleCB));
  AddCallback(header, ZEMCommandHeader::SetAcceleratorEvent(),
              ZEMSubscriberMethodCast(&ZEMCmdStarterRep::SetAcceleratorCB));
  AddCallback(header, ZEMCommandHeader::SetUserAliasEvent(),
              ZEMSubscriberMethodCast(&ZEMCmdStarterRep::SetUserAliasCB));
}

// Sends the unset event from the entry after this one and returns 1, or returns 0 when there is
// none. The handle keeps that entry alive while its subscribers run.
int ZEMCmdStarterRep::UnsetFollowingEntries() {
  ZEMCmdAccess* access = GetAccess();
  ZEMHandle<ZEMCmdAccess> next(access ? access->GetNext() : nullptr);
  if (!next) return 0;
  next->DispatchCallbacks(ZEMCmdAccess::UnsetNextEvent(), nullptr, static_cast<void*>(next.get()));
  return 1;
}

// Unlike the unset event, this one is sent from this entry itself, and only if another follows it.
void ZEMCmdStarterRep::SetFollowingEntries() {
  ZEMHandle<ZEMCmdAccess> access(GetAccess());
  if (access && access->GetNext())
    access->DispatchCallbacks(ZEMCmdAccess::SetNextEvent(), nullptr, static_cast<void*>(access.get()));
}

// Deletes from the last made to the first. Each entry leaves the list before its widget is
// touched, so code reached from the deletion does not meet it there.
void ZEMCmdStarterRep::DeleteMadeWidgets(std::vector<ZEMWeakRef<ZEMDialog>>& widgets) {
  while (!widgets.empty()) {
    ZEMDialog* widget = widgets.back().Get();
    widgets.pop_back();
    if (!widget) continue;
    // Unsubscribed before the deletion, so that the widget's delete event does not come back to
    // this representation.
    RemoveSubscriberCallbacks(widget);
    RemoveAnalyseNotificationCB(widget);
    if (!widget->IsDestroyed()) widget->Deletion();
  }
}

// For a widget that is being deleted elsewhere: its callbacks are removed and its entry dropped,
// but Deletion is not called on it again. Entries whose widget is already gone are cleared too.
void ZEMCmdStarterRep::ForgetMadeWidget(std::vector<ZEMWeakRef<ZEMDialog>>& widgets, void* deleted) {
  std::erase_if(widgets, [&](const ZEMWeakRef<ZEMDialog>& held) {
    ZEMDialog* widget = held.Get();
    if (!widget) return true;
    // The event gives the address of the ZEMCommand part, which can differ from that of the
    // ZEMDialog, hence the conversion before comparing.
    if (static_cast<void*>(static_cast<ZEMCommand*>(widget)) != deleted) return false;
    RemoveSubscriberCallbacks(widget);
    RemoveAnalyseNotificationCB(widget);
    return true;
  });
}

bool ZEMCmdStarterRep::ParentIsFrameToolBar() { return dynamic_cast<ZEMFrmToolBar*>(GetParent()) != nullptr; }
bool ZEMCmdStarterRep::ParentIsFrameIconBox() { return dynamic_cast<ZEMFrmIBox*>(GetParent()) != nullptr; }
bool ZEMCmdStarterRep::ParentIsFrameSubMenu() { return dynamic_cast<ZEMFrmSubMenu*>(GetParent()) != nullptr; }

void ZEMCmdStarterRep::SetMnemonic(char mnemonic) {
  if (ZEMDialog* widget = GetDialog()) widget->SetMnemonic(mnemonic);
}

// Builds the catalog text, a colon, then the alias or title. With useAlias set and an empty alias
// the title is taken. A title "Save As..." has 10 characters and loses the last 3, giving "Save
// As" after the colon. A null header gives an empty body, which the radio toolbar uses to get the
// prefix alone.
ZEMUnicodeString ZEMCmdStarterRep::PowerInputHelp(ZEMCommandHeader* header, int useAlias) {
  static const ZEMUnicodeString prefix = ZEMGetCatalogMessage("KeyboardInput", "CommandShortcut", ZEMUStr("c"));
  // Made for every representation: one text, no copies on the way.
  std::u16string_view body;
  // The views point into the header's own strings, which must stay unchanged until the text is put
  // together below.
  if (header) {
    if (useAlias) body = header->GetUserAlias().u16();
    if (body.empty()) body = header->GetTitle().u16();
  }
  if (body.size() >= 3 && body.substr(body.size() - 3) == u"...") body.remove_suffix(3);
  std::u16string text;
  text.reserve(prefix.u16().size() + 1 + body.size());
  text.append(prefix.u16()).append(1, u':').append(body);
  return ZEMUnicodeString(std::move(text));
}

void ZEMCmdStarterRep::FollowHeader(ZEMDialog* widget, int withAccelerator, int withTexts) {
  ZEMCommandHeader* header = GetHeader();
  if (!widget || !header) return;
  // In state 1 the command is running and can be stopped, so the widget is pressed and enabled. In
  // state 2 it is pressed but frozen.
  if (header->GetCmdState() == 1) {
    Press();
    Free();
  } else if (header->GetCmdState() == 2) {
    Press();
    Freeze();
  }
  // The accelerator counts as one of the texts: withAccelerator has no effect when withTexts is 0.
  if (withTexts) {
    if (withAccelerator && !header->GetAccelerator().u16().empty())
      widget->SetAcceleratorString(header->GetAccelerator());
    widget->SetTitle(header->GetTitle());
    widget->SetHelp(header->GetHelp());
    // Called directly, with null arguments, to set the power input help; the callback must
    // therefore never rely on its arguments.
    SetUserAliasCB(nullptr, nullptr, nullptr, nullptr, 0);
    if (!header->GetDialogLongHelp().u16().empty()) widget->SetLongHelp(header->GetDialogLongHelp());
  }
  // Comes after the state above, so an unavailable command ends up frozen whatever its state.
  // Customize mode skips this, since DoStartDrag lets unavailable commands be dragged there.
  if (!header->IsAvailable() && !ZEMCustomizeMode) Freeze();
  if (ZEMCmdAccess* access = GetAccess(); access && access->GetMnemonic() != 0)
    SetMnemonic(static_cast<char>(access->GetMnemonic()));
  widget->SetFather(this);
  if (!GetEventType().empty())
    AddAnalyseNotificationCB(widget, GetEventType().c_str(),
                             ZEMCommandMethodCast(&ZEMCmdStarterRep::ActivateCommandCB));
}

void ZEMCmdStarterRep::SetDialog(ZEMDialog* widget) {
  ZEMCommandHeader* header = GetHeader();
  if (!header || (widget && widget == GetDialog())) return;
  // The header with the identifier NoCmd gets its widget without the drag callbacks.
  if (header->GetID() == "NoCmd") SetDialogMember(widget);
  else ZEMCmdRep::SetDialog(widget);
  if (!widget) return;
  // Double clicks, which repeat a command, are listened to only on check buttons placed directly
  // in a frame toolbar or icon box.
  if ((ParentIsFrameToolBar() || ParentIsFrameIconBox()) && dynamic_cast<ZEMDlgCheckButton*>(widget))
    AddAnalyseNotificationCB(widget, static_cast<ZEMDlgCheckButton*>(widget)->GetChkBDoubleClickNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdStarterRep::RepeatCommandCB));
  FollowHeader(widget, 1, 1);
}

void ZEMCmdStarterRep::ActivateCommandCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive holdThis(this);
  // The header was dropped, for instance after its deleted event. The starter is asked for the
  // current one, so a click works again once the command has a header.
  if (!GetHeader())
    if (auto* starter = dynamic_cast<ZEMCmdStarter*>(GetAccess())) SetHeader(starter->GetHeader(1));
  ZEMCommandHeader* header = GetHeader();
  if (ZEMCustomizeMode) {
    if (ZEMDialog* widget = GetDialog(); ZEMDragCheckButton::IsDragButton(widget)) {
      widget->SetSensitivity(ZEMDlgEnable);
      // The click has checked the button though no command starts, so it is unchecked again
      // without notification.
      if (auto* button = dynamic_cast<ZEMDlgCheckButton*>(widget)) button->SetState(ZEMDlgUnchecked, 0);
    }
    ZEMCommand* dialog = ZEMAfrFrameServices::Get().GetCustomizeDialog();
    if (header && header->GetID() == "ZEMHelpOnCurrentCommand" && dialog) {
      auto* help = new ZEMCurrentCommandHelpNotification();
      help->SetDestroyMode(ZEMNotification::DeleteAfterDispatch);
      SendNotification(dialog, help);
    }
    return;
  }
  if (!header) return;
  // The header is read again after the command has started or stopped, to fill the icon box, and
  // must live until then.
  ZEMKeepAlive holdHeader(header);
  // The widget has already changed when this runs: pressed means the user wants the command on,
  // released means off.
  if (Pressed()) {
    ZEMAfrMoreFrameTrace().Trace("ZEMCmdRep starts command %s\n", Id(header));
    header->StartCommand();
  } else {
    ZEMAfrMoreFrameTrace().Trace("ZEMCmdRep stops command %s\n", Id(header));
    header->StopCommand();
  }
  // An icon box shows the command last used.
  if (ParentIsFrameIconBox()) {
    ZEMDialog* box = GetParent();
    box->SetHelp(header->GetHelp());
    if (ZEMFrmBalloons) box->SetShortHelp(header->GetShortHelp());
    box->SetLongHelp(header->GetDialogLongHelp());
  }
}

// In customize mode a double click does not repeat the command; the father is told with a
// notification of kind 4. Otherwise the button is put back to checked, whatever the two clicks
// left, and the header repeats.
void ZEMCmdStarterRep::RepeatCommandCB(ZEMCommand* sender, ZEMNotification*, void*) {
  ZEMKeepAlive holdThis(this);
  if (ZEMCustomizeMode) {
    if (ZEMDialog* widget = GetDialog(); ZEMDragCheckButton::IsDragButton(widget))
      widget->SetSensitivity(ZEMDlgEnable);
    auto* chosen = new ZEMFrameDnDNotification(4);
    chosen->SetDestroyMode(ZEMNotification::DeleteAfterDispatch);
    if (ZEMCommand* father = GetFather()) SendNotification(father, chosen);
    else chosen->Release();
    return;
  }
  if (auto* button = dynamic_cast<ZEMDlgCheckButton*>(sender)) button->SetState(ZEMDlgChecked, 0);
  if (ZEMCommandHeader* header = GetHeader()) {
    ZEMKeepAlive holdHeader(header);
    header->Repeat();
  }
}

namespace {
// What a header event asks of a starter's representation.
enum class StarterEvent { Other, HeaderDeleted, Activate, Deactivate, Ended, Available, Unavailable, Icon };

StarterEvent Classify(const ZEMMetaClass* kind) {
  static ZEMMetaClass* const headerDeleted = ZEMMetaClass::Find(ZEMCommandHeader::HeaderDeleted());
  static ZEMMetaClass* const activate = ZEMMetaClass::Find(ZEMCommandHeader::Activate());
  static ZEMMetaClass* const deactivate = ZEMMetaClass::Find(ZEMCommandHeader::Deactivate());
  static ZEMMetaClass* const cancel = ZEMMetaClass::Find(ZEMCommandHeader::Cancel());
  static ZEMMetaClass* const deleted = ZEMMetaClass::Find(ZEMCommandHeader::Delete());
  static ZEMMetaClass* const failed = ZEMMetaClass::Find(ZEMCommandHeader::CommandFailed());
  static ZEMMetaClass* const available = ZEMMetaClass::Find(ZEMCommandHeader::BecomeAvailableEvent());
  static ZEMMetaClass* const unavailable = ZEMMetaClass::Find(ZEMCommandHeader::BecomeUnavailableEvent());
  static ZEMMetaClass* const icon = ZEMMetaClass::Find(ZEMCommandHeader::SetIconEvent());
  // Tested with IsAKindOf, so a derived event is treated like its base. The first match wins,
  // which makes the order of these tests part of the rule.
  if (kind->IsAKindOf(headerDeleted)) return StarterEvent::HeaderDeleted;
  if (kind->IsAKindOf(activate)) return StarterEvent::Activate;
  if (kind->IsAKindOf(deactivate)) return StarterEvent::Deactivate;
  if (kind->IsAKindOf(cancel) || kind->IsAKindOf(deleted) || kind->IsAKindOf(failed)) return StarterEvent::Ended;
  if (kind->IsAKindOf(available)) return StarterEvent::Available;
  if (kind->IsAKindOf(unavailable)) return StarterEvent::Unavailable;
  if (kind->IsAKindOf(icon)) return StarterEvent::Icon;
  return StarterEvent::Other;
}

// Each event class is told apart once (a class and its bases never change):
// a representation hears every availability its header announces.
StarterEvent ClassifyOnce(const ZEMMetaClass* kind) {
  // Never destroyed: representations may hear their header's last events at exit.
  static auto* const known = new std::unordered_map<const ZEMMetaClass*, StarterEvent>;
  auto [it, fresh] = known->try_emplace(kind, StarterEvent::Other);
  if (fresh) it->second = Classify(kind);
  return it->second;
}
}  // namespace

void ZEMCmdStarterRep::GenericCB(const char*, void*, ZEMNotification* notification, void*, int) {
  if (!notification) return;
  const ZEMMetaClass* const kind = notification->GetMetaObject();
  if (!kind) return;
  const StarterEvent event = ClassifyOnce(kind);
  ZEMKeepAlive holdThis(this);
  // Handled before the header is read, since from here on this object must no longer use it.
  if (event == StarterEvent::HeaderDeleted) {
    DropHeader();
    return;
  }
  ZEMCommandHeader* header = GetHeader();
  switch (event) {
    case StarterEvent::Activate:
      ZEMAfrMoreFrameTrace().Trace("ZEMCmdStarterRep::ActivateCB %s\n", Id(header));
      // A command that starts is shown enabled and pressed, as in state 1 of FollowHeader.
      Free();
      Press();
      break;
    case StarterEvent::Deactivate:
    case StarterEvent::Unavailable:
      Freeze();
      break;
    case StarterEvent::Ended:
      // The end of a command does not tell whether it can start again, so the header is asked. The
      // button is released in either case.
      if (header && header->IsAvailable()) Free();
      else Freeze();
      ReleaseButton();
      break;
    case StarterEvent::Available:
      Free();
      break;
    case StarterEvent::Icon:
      SetIconCB();
      break;
    case StarterEvent::HeaderDeleted:
    case StarterEvent::Other:
      break;
  }
}

void ZEMCmdStarterRep::SetTitleCB(const char*, void*, ZEMNotification* notification, void*, int) {
  ZEMDialog* widget = GetDialog();
  ZEMCommandHeader* header = GetHeader();
  if (!widget || !header) return;
  // A header may send the text to show in place of its title.
  auto* shown = dynamic_cast<ZEMFrameMessageNotification*>(notification);
  // The replacement text affects the title alone; the helps and the power input help still come
  // from the header.
  widget->SetTitle(shown ? shown->GetMessage() : header->GetTitle());
  widget->SetHelp(header->GetHelp());
  if ((ParentIsFrameToolBar() || ParentIsFrameIconBox()) && ZEMFrmBalloons) widget->SetShortHelp(header->GetShortHelp());
  widget->SetPowerInputHelp(PowerInputHelp(header, 1));
}

void ZEMCmdStarterRep::SetUserAliasCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMDialog* widget = GetDialog();
  ZEMCommandHeader* header = GetHeader();
  if (!widget || !header) return;
  ZEMAfrMoreFrameTrace().Trace("%s: Set User Alias %s\n", GetName().ConvertToChar(), header->GetUserAlias().ToUTF8().c_str());
  widget->SetPowerInputHelp(PowerInputHelp(header, 1));
}

void ZEMCmdStarterRep::SetIconCB() {
  ZEMDialog* widget = GetDialog();
  ZEMCommandHeader* header = GetHeader();
  if (!widget || !header) return;
  // A submenu entry takes one icon, while other parents get the icons at 0, 2 and 4 as well.
  if (ParentIsFrameSubMenu()) widget->SetIconName(header->GetIconName(0));
  else widget->SetIconName(header->GetIconName(0), header->GetIconName(2), header->GetIconName(4));
}

void ZEMCmdStarterRep::SetAcceleratorCB(const char*, void*, ZEMNotification* notification, void*, int) {
  ZEMCommandHeader* header = GetHeader();
  if (!header) return;
  const bool frameParent = ParentIsFrameSubMenu() || ParentIsFrameToolBar() || ParentIsFrameIconBox();
  // A drag notification on this event carries no new accelerator. It asks the frame services to
  // enable accelerators, provided the header counts at least one representation and the parent is
  // a frame one.
  if (dynamic_cast<ZEMFrameDnDNotification*>(notification)) {
    if (frameParent && header->NbRep() >= 1) ZEMAfrFrameServices::Get().CustomizeEnableAccelerator();
    return;
  }
  ZEMDialog* widget = GetDialog();
  if (!widget) return;
  // The header answers a removed accelerator as empty; the settings marker
  // never reaches a widget.
  std::u16string accelerator = header->GetAccelerator().u16();
  if (accelerator == u"ZEMAfrNull") accelerator.clear();
  // Text made up of spaces counts as empty, and removal applies under any parent, while setting
  // needs a frame submenu, toolbar or icon box.
  if (accelerator.find_first_not_of(u' ') == std::u16string::npos) {
    widget->RemoveAccelerator();
  } else if (frameParent) {
    widget->SetAcceleratorString(ZEMUnicodeString(accelerator));
  }
  ZEMAfrMoreFrameTrace().Trace("%s: Set Accelerator %s\n", GetAccess() ? GetAccess()->GetName().ConvertToChar() : "",
                    ZEMUnicodeString(accelerator).ToUTF8().c_str());
}

// An unavailable command can be dragged only in customize mode. The command text is placed first,
// because the base method starts the drag itself.
void ZEMCmdStarterRep::DoStartDrag(ZEMCommand* sender, ZEMNotification* notification) {
  ZEMCommandHeader* header = GetHeader();
  if (!header || (!header->IsAvailable() && !ZEMCustomizeMode)) return;
  ZEMAfrCustoFrameTrace().Trace("ZEMCmdStarterRep::DoStartDrag %s\n", Id(header));
  ZEMInteractiveApplication::OpenDrag();
  // The text is the prefix and the header's identifier, the form that
  // ZEMCmdStarter::GetHeaderIdentifier takes apart: for a header "Open" it gives "Open" back.
  ZEMInteractiveApplication::SetDragText(CommandBindNativeFormat(),
                                         ZEMUStr(ZEMCmdStarter::HeaderPrefix) + ZEMUStr(header->GetID().str()));
  ZEMInteractiveApplication::CloseDrag();
  ZEMCmdRep::DoStartDrag(sender, notification);
}

void ZEMCmdStarterRep::DoEndDrop(ZEMCommand* sender, ZEMNotification* notification) {
  if (GetAccess() && notification) {
    // A cancelled drag dropped nothing: effect 0, never a move.
    auto* end = dynamic_cast<ZEMDlgEndDropNotification*>(notification);
    // Kind 2 tells the father that the drag is over, where the base class sends kind 1 at its
    // start.
    auto* ended = new ZEMFrameDnDNotification(2, end ? end->GetDropEffect() : ZEMDlgDropNone);
    ZEMCleaner::DeleteOnTransactionEnd(ended);
    if (ZEMCommand* father = GetFather()) SendNotification(father, ended);
  }
  // Runs even when there was no access or notification to report with, so the base class finishes
  // each drag.
  ZEMCmdRep::DoEndDrop(sender, notification);
}
