#pragma once
#include <string>

#include "ZEMWinTypes.h"

// Strict conversions of the names that containers hand the server: a text
// that is not well-formed, or longer than the limit (in 16-bit units, as Windows counts), is
// refused instead of being changed.
class ZEMOleText {
public:
  static constexpr std::size_t MaxNameLength = 255;
  static bool ToUTF8(const OLECHAR* text, std::size_t maxCharacters, std::string& out);
  static bool ToUTF16(const char* text, std::size_t maxCharacters, std::u16string& out);
  // A NUL-terminated copy allocated with CoTaskMemAlloc; null when that fails.
  static OLECHAR* TaskCopy(const std::u16string& text);
};
