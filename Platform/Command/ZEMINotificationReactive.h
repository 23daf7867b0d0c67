#pragma once
#include <cstdint>
#include <functional>

#include "ZEMBaseUnknown.h"
#include "ZEMCommandExport.h"
#include "ZEMHandle.h"
#include "ZEMIID.h"

class ZEMCommand;
class ZEMNotification;

ZEMDeclareIID(ExportedByZEMCommand, ZEMINotificationReactive);

// Reactions of a command to notifications, carried out by a method of one
// of the command's interfaces: every command answers it. A reaction runs
// when a notification of the class family is analysed at the command (sent
// to it, or passed up to it by a child) from the given sender (any sender
// for null); the command is asked for the interface at that moment and the
// method is called on it with the sender, the notification and the data.
class ExportedByZEMCommand ZEMINotificationReactive : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMINotificationReactive);

public:
  // The method, called with the interface pointer the command answered.
  using Method = std::function<void(void* itf, ZEMCommand* sender, ZEMNotification* notification, void* data)>;
  // Data that stands for any data in RemoveAnalyseNotificationCB.
  static constexpr std::uintptr_t AnyData = 0xdeadbeef;

  // Answers a non-zero cookie, 0 for a missing class name or method.
  virtual int AddAnalyseNotificationCB(ZEMCommand* sender, const char* className, const IID& iid, Method method,
                                       void* data) = 0;
  // Removes the reactions added for that sender, class name and interface
  // with that data (any data for AnyData); answers how many went.
  virtual int RemoveAnalyseNotificationCB(ZEMCommand* sender, const char* className, const IID& iid,
                                          void* data) = 0;
};

using ZEMINotificationReactive_var = ZEMHandle<ZEMINotificationReactive>;

// The Method calling method of interface I.
template <class I>
ZEMINotificationReactive::Method ZEMReactiveMethod(void (I::*method)(ZEMCommand*, ZEMNotification*, void*)) {
  return [method](void* itf, ZEMCommand* sender, ZEMNotification* notification, void* data) {
    (static_cast<I*>(itf)->*method)(sender, notification, data);
  };
}
