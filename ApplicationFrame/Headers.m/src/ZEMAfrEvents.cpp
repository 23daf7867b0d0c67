#include "ZEMAfrEvents.h"

#include <string>
#include <unordered_map>

#include "ZEMMetaClass.h"
#include "ZEMNotification.h"

ZEMMetaClass* ZEMAfrDeclareEvent(const char* name, const char* baseName) {
  return ZEMMetaClass::DeclareEvent(name, baseName, "ApplicationFrame");
}

ZEMNotification* ZEMAfrEventNotification(ZEMMetaClass* eventClass) {
  // Never released: the notifications outlive every sender, up to the end of
  // the process, and a release at exit could outlive the metaobject registry.
  static auto* const notifications = new std::unordered_map<ZEMMetaClass*, ZEMNotification*>;
  ZEMNotification*& notification = (*notifications)[eventClass];
  if (!notification) notification = new ZEMNotification(eventClass);
  return notification;
}
