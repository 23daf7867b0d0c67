/*
 * Builds error objects and keeps one shared slot with a counted reference to the last error.
 */
#include "ZEMError.h"

ZEMImplementClass(ZEMError, Component, ZEMBaseUnknown, System);

ZEMError::ZEMError(const ZEMString& name, int identifier, const ZEMUnicodeString& message)
    : _name(name), _identifier(identifier), _message(message) {}

ZEMError::ZEMError(int type, const ZEMString& messageKey, const ZEMUnicodeString& message)
    : _name(messageKey), _identifier(0), _type(type), _message(message) {}

ZEMError::~ZEMError() = default;

namespace {
ZEMError*& LastError() {
  static ZEMError* last = nullptr;
  return last;
}
}  // namespace

ZEMError* ZEMError::GetLastError() { return LastError(); }

void ZEMError::SetLastError(ZEMError* error) {
  // Referencing the new error before releasing the old one keeps the object alive when the same
  // error is set twice.
  if (error) error->AddRef();
  ZEMError* previous = LastError();
  LastError() = error;
  if (previous) previous->Release();
}
