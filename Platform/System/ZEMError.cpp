#include "ZEMError.h"

ZEMImplementClass(ZEMError, Component, ZEMBaseUnknown, System);

ZEMError::ZEMError(const ZEMString& name, int identifier, const ZEMUnicodeString& message)
    : _name(name), _identifier(identifier), _message(message) {}

ZEMError::~ZEMError() = default;
