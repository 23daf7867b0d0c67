/*
 * Holds two names and the hash of one of them, the first for mode 1, otherwise the second.
 */
#include "ZEMAliasName.h"

#include "ZEMHashFrmString.h"

ZEMImplementClass(ZEMAliasName, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMAliasName::ZEMAliasName(const ZEMString& first, const ZEMString& second, int mode)
    : _first(first), _second(second),
      _hash(ZEMHashFrmString(mode == 1 ? first.ConvertToChar() : second.ConvertToChar())) {}

ZEMAliasName::~ZEMAliasName() = default;
