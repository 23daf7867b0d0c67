#pragma once
// Event classes of the headers and of their per-identifier data: pure
// metaobjects made on first use, and the one notification object of each,
// made at its first sending and kept for the whole process.
class ZEMMetaClass;
class ZEMNotification;

// The event class name, its metaobject made on first use under base (null:
// ZEMNotification).
ZEMMetaClass* ZEMAfrDeclareEvent(const char* name, const char* baseName);

// The process-wide notification of that event class.
ZEMNotification* ZEMAfrEventNotification(ZEMMetaClass* eventClass);

// Static name method of an event class: Class::Method() answers the name
// Prefix + Method + "Evt", whose class derives from Base (a name, or null).
#define ZEMAfrImplementEvent(Class, Prefix, Method, BaseName)                          \
  const char* Class::Method() {                                                        \
    static ZEMMetaClass* const meta = ZEMAfrDeclareEvent(Prefix #Method "Evt", BaseName); \
    return meta->GetName();                                                            \
  }
