#include "ZEMSysWeakRef.h"

#include "ZEMObjectExtras.h"

ZEMSysWeakRef::ZEMSysWeakRef(ZEMBaseUnknown* object) { Set(object); }

void ZEMSysWeakRef::Set(ZEMBaseUnknown* object) {
  // A dying object already reads as gone.
  if (!object || object->IsBeingDestroyed()) {
    _control.reset();
    return;
  }
  ZEMObjectExtras* extras = object->GetExtras(true);
  if (!extras->weak) extras->weak = std::make_shared<ZEMBaseUnknown*>(object);
  _control = extras->weak;
}

ZEMBaseUnknown* ZEMSysWeakRef::Resolve() const {
  ZEMBaseUnknown* object = Get();
  if (object) object->AddRef();
  return object;
}
