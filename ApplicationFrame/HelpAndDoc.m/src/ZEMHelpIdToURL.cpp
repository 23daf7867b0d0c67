#include "ZEMHelpIdToURL.h"

namespace {
ZEMListValZEMUnicodeString& Registered() {
  static ZEMListValZEMUnicodeString registered;
  return registered;
}
}  // namespace

int ZEMHelpIdToURL::GetURL(ZEMUnicodeString*&, const ZEMUnicodeString&, const char*) { return -1; }

void ZEMHelpIdToURL::RegisterHelpId(const ZEMUnicodeString& helpId) { Registered().Append(helpId); }

void ZEMHelpIdToURL::UnregisterHelpId(const ZEMUnicodeString& helpId) { Registered().RemoveValue(helpId); }

ZEMUnicodeString ZEMHelpIdToURL::GetRegisteredHelpId() {
  const ZEMListValZEMUnicodeString& registered = Registered();
  return registered.IsEmpty() ? ZEMUnicodeString() : registered[registered.Size()];
}

const ZEMListValZEMUnicodeString& ZEMHelpIdToURL::GetRegisteredHelpIds() { return Registered(); }

void ZEMHelpIdToURL::EmptyRegisteredHelpId() { Registered().RemoveAll(); }
