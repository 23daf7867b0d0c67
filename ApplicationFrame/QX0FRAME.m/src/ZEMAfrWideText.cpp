/*
 * Converts texts between wchar_t and UTF-16 and makes heap copies that the caller must free with
 * delete[]. Conversion is strict both ways: one bad value fails the whole text.
 */
#include "ZEMAfrWideText.h"

#include <cstring>
#include <cwchar>
#include <new>
#include <string>

#include "ZEMAfrIsTraceWithoutPtr.h"

// The result is built aside and stored only at the end, so a failure leaves out unchanged.
bool ZEMAfrFromWide(const wchar_t* text, ZEMUnicodeString& out) {
  std::u16string utf16;
  for (const wchar_t* p = text; p && *p; ++p) {
    const long c = static_cast<long>(*p);
    if (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (c < 0x10000) {
      utf16.push_back(static_cast<char16_t>(c));
    } else {
      const long v = c - 0x10000;
      // For 0x1F600, v is 0xF600: its high part 0x3D gives 0xD83D and its low ten bits 0x200 give
      // 0xDE00.
      utf16.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      utf16.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
  }
  out = ZEMUnicodeString(std::move(utf16));
  return true;
}

wchar_t* ZEMAfrNewWide(const ZEMUnicodeString& text) {
  const std::u16string& s = text.u16();
  std::wstring wide;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return nullptr;
      wide.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00)));
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return nullptr;
    } else {
      wide.push_back(static_cast<wchar_t>(c));
    }
  }
  // Null also stands for a failed allocation below, so callers cannot tell the causes apart.
  if (wide.empty()) return nullptr;
  auto* copy = new (std::nothrow) wchar_t[wide.size() + 1];
  if (!copy) return nullptr;
  std::wmemcpy(copy, wide.c_str(), wide.size() + 1);
  return copy;
}

char* ZEMAfrNewText(std::string_view text) {
  if (text.empty()) return nullptr;
  auto* copy = new (std::nothrow) char[text.size() + 1];
  if (!copy) return nullptr;
  std::memcpy(copy, text.data(), text.size());
  // A string_view need not end with a null character, so the terminator is written by hand.
  copy[text.size()] = '\0';
  return copy;
}

// When traces are set to leave out pointers, null is printed in place of each address.
const void* ZEMAfrTracedAddress(const void* object) { return ZEMAfrIsTraceWithoutPtr() ? nullptr : object; }
