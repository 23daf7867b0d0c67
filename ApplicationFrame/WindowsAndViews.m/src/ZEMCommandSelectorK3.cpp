/*
 * Relays notifications between a father command and the command that last reported to this
 * selector, and publishes events on the way. Mode requests and end messages set the remembered
 * command. Activation is then sent to it, while cancel and deactivation go up to the father as
 * standard messages. What is not handled here is passed to the remembered command, under a guard
 * against loops.
 */
#include "ZEMCommandSelectorK3.h"

#include "ZEMCallbackManager.h"
#include "ZEMCommandStandardMsg.h"
#include "ZEMKeepAlive.h"
#include "ZEMMetaClass.h"
#include "ZEMNotifyActivate.h"
#include "ZEMNotifyAnalyse.h"
#include "ZEMNotifyCancel.h"
#include "ZEMNotifyDesactivate.h"

ZEMImplementClass(ZEMCommandSelectorK3, Component, ZEMCommandSelector, "ApplicationFrame");

namespace {
constexpr int kUnhandledMode = 2;

// The string used is the one the metaclass returns, so Send and whoever calls the public event
// methods get it from the same source.
const char* Event(const char* name) { return ZEMMetaClass::DeclareEvent(name, nullptr, "ApplicationFrame")->GetName(); }
}  // namespace

const char* ZEMCommandSelectorK3::K3CommandActivated() {
  return Event("ZEMCommandSelectorK3K3CommandActivatedEvt");
}
const char* ZEMCommandSelectorK3::K3CommandCanceled() { return Event("ZEMCommandSelectorK3K3CommandCanceledEvt"); }
const char* ZEMCommandSelectorK3::K3CommandsDisabled() {
  return Event("ZEMCommandSelectorK3K3CommandsDisabledEvt");
}
const char* ZEMCommandSelectorK3::K3CommandsEnabled() { return Event("ZEMCommandSelectorK3K3CommandsEnabledEvt"); }

ZEMCommandSelectorK3::ZEMCommandSelectorK3(const ZEMString& name, ZEMCommand* father)
    : ZEMCommandSelector(name, father) {}

ZEMCommandSelectorK3::~ZEMCommandSelectorK3() = default;

// Does nothing when the selector has no callback manager.
void ZEMCommandSelectorK3::Send(const char* event) {
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(event, nullptr, nullptr);
}

void ZEMCommandSelectorK3::EndK3Level() {
  ZEMCommand* father = GetFather();
  // In mode 2, or without a father, ending the level is silent.
  if (GetSelectorMode() == kUnhandledMode || !father) return;
  SendNotification(father, new ZEMCommandStandardMsg(ZEMCommandMsgEnded));
}

// Returns 1 for what it handles itself, 0 for a null notification or a destroyed selector, and -1
// for everything that reaches the passing-on part, whether or not it was sent.
int ZEMCommandSelectorK3::SelectorReceiveNotification(ZEMCommand* sender, ZEMNotification* notification) {
  if (!notification || IsDestroyed()) return 0;
  // Subscribers and other commands run during the sends below, and _passing is written after them,
  // so the selector must outlive those calls.
  ZEMKeepAlive hold(this);
  if (auto* message = dynamic_cast<ZEMCommandStandardMsg*>(notification)) {
    switch (message->GetCommandMessage()) {
      case ZEMCommandMsgRequestSharedMode:
      case ZEMCommandMsgRequestExclusiveMode:
        RequestStatusChange(message->GetCommandMessage());
        // Stored before the event goes out, so a subscriber that reacts to it already finds the
        // new command remembered.
        _remembered = sender;
        Send(K3CommandActivated());
        return 1;
      case ZEMCommandMsgEnded:
        // A command that has ended is remembered too, so a later activation is sent to it.
        _remembered = sender;
        Send(K3CommandCanceled());
        return 1;
      case ZEMCommandMsgDesactivated: return 1;
      // Other standard messages leave the switch and go on to the remembered command.
      default: break;
    }
  } else if (dynamic_cast<ZEMNotifyCancel*>(notification)) {
    // Only the message to the father depends on the mode; the disabled event below is sent in any
    // case.
    if (GetSelectorMode() != kUnhandledMode && GetFather())
      SendNotification(GetFather(), new ZEMCommandStandardMsg(ZEMCommandMsgEnded));
    Send(K3CommandsDisabled());
    return 1;
  } else if (dynamic_cast<ZEMNotifyActivate*>(notification)) {
    // The enabled event is published only if there is a living command to activate.
    if (ZEMCommand* remembered = _remembered.Get(); remembered && !remembered->IsDestroyed()) {
      SendNotification(remembered, new ZEMNotifyActivate);
      Send(K3CommandsEnabled());
    }
    return 1;
  } else if (dynamic_cast<ZEMNotifyDesactivate*>(notification)) {
    if (GetFather()) SendNotification(GetFather(), new ZEMCommandStandardMsg(ZEMCommandMsgDesactivated));
    return 1;
  }
  // The rest goes to the remembered command; not back to the command it
  // came from, nor again while passing on, which would go round for ever.
  ZEMCommand* remembered = _remembered.Get();
  if (!remembered || remembered->IsDestroyed() || _passing || remembered == sender) return -1;
  _passing = true;
  if (sender) {
    if (GetSelectorMode() != kUnhandledMode) {
      // SendNotification may take over a reference that is not ours.
      if (notification->GetDestroyMode() == ZEMNotification::DeleteAfterDispatch) notification->AddRef();
      sender->SendNotification(remembered, notification);
    }
  } else {
    // Without a sender the remembered command gets a fresh analyse notification instead of the one
    // received, whatever the mode.
    SendNotification(remembered, new ZEMNotifyAnalyse);
  }
  _passing = false;
  return -1;
}
