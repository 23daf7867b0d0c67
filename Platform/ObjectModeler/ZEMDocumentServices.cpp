/*
 * Creates documents through a table of creators keyed by type name, and saves them once the target
 * name passes its checks. DeclareType must have run for a type before New can find it. Names
 * starting with "ISTO:" go through ResolveStorageName, which yields a pointer only for an address
 * declared at that moment.
 */
#include "ZEMDocumentServices.h"

#include <cstdint>
#include <map>
#include <string>

#include "ZEMDocument.h"
#include "ZEMSession.h"
#include "ZEMSysOLEAddrValidate.h"

namespace {
std::map<std::string, ZEMDocumentServices::Creator>& Types() {
  // Built at first use, so a module can declare types during static initialisation.
  static std::map<std::string, ZEMDocumentServices::Creator> types;
  return types;
}
}  // namespace

HRESULT ZEMDocumentServices::SaveAs(ZEMDocument* document, const ZEMUnicodeString& name,
                                    const ZEMUnicodeString& format, int mode) {
  if (!document) return E_POINTER;
  if (name.IsEmpty()) return E_INVALIDARG;
  if (IsStorageName(name) && !ResolveStorageName(name)) return E_FAIL;
  // Refused names never reach the session, but it is notified even when the document's own SaveAs
  // then fails.
  ZEMSession::GetPtrSession()->NotifyStartSave(document);
  return document->SaveAs(name, format, mode);
}

HRESULT ZEMDocumentServices::New(const char* type, ZEMDocument** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!type) return E_FAIL;
  auto it = Types().find(type);
  if (it == Types().end()) return E_FAIL;
  *out = it->second(type);
  return *out ? S_OK : E_FAIL;
}

int ZEMDocumentServices::DeclareType(const char* type, Creator create) {
  if (!type || !*type || !create) return -1;
  Types()[type] = create;
  return 0;
}

int ZEMDocumentServices::IsStorageName(const ZEMUnicodeString& name) {
  return name.ToUTF8().rfind("ISTO:", 0) == 0 ? 1 : 0;
}

void* ZEMDocumentServices::ResolveStorageName(const ZEMUnicodeString& name) {
  const std::string text = name.ToUTF8();
  if (text.rfind("ISTO:", 0) != 0) return nullptr;
  // The digits up to the dot before the type, exactly the pointer's width.
  const std::size_t dot = text.find('.', 5);
  const std::string digits = text.substr(5, dot == std::string::npos ? std::string::npos : dot - 5);
  // Leading zeros count: 8-byte pointers need sixteen digits. The fixed length also keeps the
  // shifts below from overflowing.
  if (digits.size() != sizeof(void*) * 2) return nullptr;
  std::uintptr_t value = 0;
  for (char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return nullptr;
    // Each digit adds four low bits: "1F" gives 1, then 1 * 16 + 15 = 31.
    value = value << 4 | static_cast<std::uintptr_t>(digit);
  }
  void* address = reinterpret_cast<void*>(value);
  return ZEMSysOLEAddrIsDeclared(address) ? address : nullptr;
}
