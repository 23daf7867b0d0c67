/*
 * Checks tag names before making elements, and holds the one top element of each document; the
 * creation limit is shared by the whole process.
 */
#include "ZEMIDOMDocument.h"

#include <string_view>

ZEMImplementClass(ZEMIDOMDocument, Component, ZEMBaseUnknown, Interfaces);

namespace {
int creationsLeft = -1;

bool IsName(std::string_view name) {
  if (name.empty()) return false;
  // The bytes are read as unsigned, so those of a multi-byte UTF-8 character (0x80 and up) pass;
  // as negative signed values they would fall under the 0x20 test.
  for (unsigned char c : name)
    if (c <= 0x20 || c == 0x7f || std::string_view("<>&\"'=/").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}
}  // namespace

ZEMIDOMDocument::ZEMIDOMDocument() = default;

ZEMIDOMDocument::~ZEMIDOMDocument() = default;

HRESULT ZEMIDOMDocument::CreateElement(const ZEMUnicodeString& name, ZEMIDOMElement_var& element) {
  std::string tag = name.ToUTF8();
  if (!IsName(tag)) return E_INVALIDARG;
  if (creationsLeft == 0) return E_FAIL;
  if (creationsLeft > 0) --creationsLeft;
  element = ZEMIDOMElement_var::Take(new ZEMIDOMElement(std::move(tag)));
  return S_OK;
}

HRESULT ZEMIDOMDocument::AppendChild(ZEMIDOMElement* top) {
  if (!top) return E_INVALIDARG;
  if (_top) return E_FAIL;
  _top = top;
  return S_OK;
}

void ZEMIDOMDocument::FailElementCreationAfter(int count) { creationsLeft = count < 0 ? -1 : count; }
