#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

// A reference-counted notification. Its class is either its C++ class or a
// run-time event metaobject given at construction (event classes built on
// first use, e.g. ZEMMetaClass::DeclareEvent("ZEMCommandHeaderActivateEvt",
// "ZEMCommandHeaderGenericEvt")); IsA, IsAKindOf and GetMetaObject follow it.
// A C++ subclass with its own ZEMDeclareClass answers its own class.
class ExportedByZEMSystem ZEMNotification : public virtual ZEMBaseUnknown {
public:
  static const char* ClassName();
  static ZEMMetaClass* MetaObject();
  // The event class when one was given, else ZEMNotification.
  const char* IsA() const override;
  ZEMMetaClass* GetMetaObject() const override;

  // What the sender's machinery does with the notification once delivered.
  enum DestroyMode { KeepAfterDispatch = 0, DeleteAfterDispatch = -1 };

  ZEMNotification() = default;
  explicit ZEMNotification(ZEMMetaClass* eventClass) : _eventClass(eventClass) {}
  ZEMNotification(ZEMMetaClass* eventClass, int destroyMode) : _eventClass(eventClass), _destroyMode(destroyMode) {}
  ~ZEMNotification() override;

  int GetDestroyMode() const { return _destroyMode; }
  void SetDestroyMode(int mode) { _destroyMode = mode; }
  // The run-time class given at construction, or null.
  ZEMMetaClass* GetEventClass() const { return _eventClass; }

  int IsAKindOf(const char* name) const override;

private:
  ZEMMetaClass* _eventClass = nullptr;
  int _destroyMode = KeepAfterDispatch;
};
