/*
 * Makes all weak references to one object share a single control pointer, kept in the object's
 * extras.
 */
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
  if (!extras->weak) {
    extras->target = object;
    // Points at target but shares ownership with self, keeping target readable while a reference
    // remains.
    extras->weak = std::shared_ptr<ZEMBaseUnknown*>(extras->self, &extras->target);
  }
  _control = extras->weak;
}

ZEMBaseUnknown* ZEMSysWeakRef::Resolve() const {
  ZEMBaseUnknown* object = Get();
  if (object) object->AddRef();
  return object;
}
