/*
 * Lets objects reached through an interface react to a command's notifications. Each subscription
 * becomes an ordinary callback on the command, whose closure queries the interface and calls the
 * given function with it. The cookies are kept in _reactions so that a later removal, described by
 * its arguments, can find them.
 */
#include "ZEMCommandReactive.h"

#include "ZEMCommand.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMCommandReactive, DataExtension, ZEMExtension, ZEMCommand, "Command");
ZEMImplementTIE(ZEMINotificationReactive, ZEMCommand, ZEMCommandReactive);

ZEMCommandReactive::ZEMCommandReactive(ZEMBaseUnknown* component) : ZEMExtension(component) {}

ZEMCommandReactive::~ZEMCommandReactive() = default;

HRESULT ZEMCommandReactive::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMINotificationReactive>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

int ZEMCommandReactive::AddAnalyseNotificationCB(ZEMCommand* sender, const char* className, const IID& iid,
                                                 Method method, void* data) {
  auto* command = dynamic_cast<ZEMCommand*>(GetComponent());
  if (!command || !className || !*className || !method) return 0;
  // The interface is asked for at each reaction: an extension made later,
  // or gone, is what the command answers then.
  const IID wanted = iid;
  // The closure can hold the bare pointer because it is stored in that same command's
  // subscriptions.
  const int cookie = command->AddAnalyseNotificationCB(
      sender, className,
      [command, wanted, method](ZEMCommand* from, ZEMNotification* notification, void* callbackData) {
        void* itf = nullptr;
        if (FAILED(command->QueryInterface(wanted, &itf)) || !itf) return;
        // The answer's reference is one on the command (extensions count on
        // their component): it keeps the command through the call.
        method(itf, from, notification, callbackData);
        command->Release();
      },
      data);
  // A zero cookie means the command refused, for instance because it is being destroyed, so
  // nothing is recorded.
  if (cookie) _reactions.push_back(Reaction{cookie, sender, className, iid, data});
  return cookie;
}

int ZEMCommandReactive::RemoveAnalyseNotificationCB(ZEMCommand* sender, const char* className, const IID& iid,
                                                    void* data) {
  auto* command = dynamic_cast<ZEMCommand*>(GetComponent());
  const bool anyData = reinterpret_cast<std::uintptr_t>(data) == AnyData;
  int removed = 0;
  for (auto it = _reactions.begin(); it != _reactions.end();) {
    // The sender must match exactly, null included, and a null className matches nothing, whereas
    // AnyData stands for every data value.
    if (it->sender == sender && className && it->className == className && it->iid == iid &&
        (anyData || it->data == data)) {
      if (command) command->RemoveAnalyseNotificationCB(it->cookie);
      it = _reactions.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}
