#include "ZEMOleText.h"

#include "ZEMUnicodeString.h"
#include "ZEMWinCom.h"

// The platform's conversions replace what does not convert; a text that
// does not come back unchanged did not convert.

bool ZEMOleText::ToUTF8(const OLECHAR* text, std::size_t maxCharacters, std::string& out) {
  out.clear();
  if (!text) return false;
  const std::u16string wide(text);
  if (wide.size() > maxCharacters) return false;
  std::string utf8 = ZEMUnicodeString(wide).ToUTF8();
  if (ZEMUnicodeString::FromUTF8(utf8).u16() != wide) return false;
  out = std::move(utf8);
  return true;
}

bool ZEMOleText::ToUTF16(const char* text, std::size_t maxCharacters, std::u16string& out) {
  out.clear();
  if (!text) return false;
  const std::string utf8(text);
  std::u16string wide = ZEMUnicodeString::FromUTF8(utf8).u16();
  if (wide.size() > maxCharacters || ZEMUnicodeString(wide).ToUTF8() != utf8) return false;
  out = std::move(wide);
  return true;
}

OLECHAR* ZEMOleText::TaskCopy(const std::u16string& text) {
  auto* out = static_cast<OLECHAR*>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
  if (!out) return nullptr;
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = text[i];
  out[text.size()] = 0;
  return out;
}
