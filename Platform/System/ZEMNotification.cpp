/*
 * Gives a notification its class identity: the event metaobject passed at construction comes
 * first, and ZEMNotification's own, declared once on first use, stands in when there is none.
 */
#include "ZEMNotification.h"

ZEMMetaClass* ZEMNotification::MetaObject() {
  static ZEMMetaClass* const meta = ZEMMetaClass::Declare("ZEMNotification", ZEMMetaClass::Component,
                                                          ZEMBaseUnknown::MetaObject(), "System",
                                                          sizeof(ZEMNotification));
  return meta;
}

// Declares the metaobject at library load, so that it can be found by name before any notification
// exists.
[[maybe_unused]] static ZEMMetaClass* const zemMetaAtLoad_ZEMNotification = ZEMNotification::MetaObject();

const char* ZEMNotification::ClassName() { return "ZEMNotification"; }

const char* ZEMNotification::IsA() const { return _eventClass ? _eventClass->GetName() : "ZEMNotification"; }

ZEMMetaClass* ZEMNotification::GetMetaObject() const { return _eventClass ? _eventClass : MetaObject(); }

ZEMNotification::~ZEMNotification() = default;

int ZEMNotification::IsAKindOf(const char* name) const {
  ZEMMetaClass* meta = GetMetaObject();
  return meta ? meta->IsAKindOf(name) : 0;
}
