#pragma once
#include <compare>
#include <string>
#include <string_view>

#include "ZEMString.h"
#include "ZEMSystemExport.h"

// User-visible text, held as UTF-16 and converted to UTF-8 at every boundary.
class ExportedByZEMSystem ZEMUnicodeString {
public:
  ZEMUnicodeString() = default;
  ZEMUnicodeString(std::u16string text) : _text(std::move(text)) {}
  ZEMUnicodeString(const char16_t* text) : _text(text ? text : u"") {}

  // From UTF-8; invalid sequences become U+FFFD.
  static ZEMUnicodeString FromUTF8(std::string_view utf8);
  ZEMUnicodeString& BuildFromChar(const char* utf8) {
    *this = FromUTF8(utf8 ? std::string_view(utf8) : std::string_view());
    return *this;
  }
  std::string ToUTF8() const;
  ZEMString ConvertToChar() const { return ZEMString(ToUTF8()); }

  bool IsEmpty() const { return _text.empty(); }
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  const std::u16string& u16() const { return _text; }

  ZEMUnicodeString& Append(const ZEMUnicodeString& more) {
    _text += more._text;
    return *this;
  }
  ZEMUnicodeString& operator+=(const ZEMUnicodeString& more) { return Append(more); }
  friend ZEMUnicodeString operator+(ZEMUnicodeString a, const ZEMUnicodeString& b) { return a.Append(b); }

  // Comparison ignoring ASCII case.
  bool EqualsNoCase(const ZEMUnicodeString& other) const;
  // 2 for the same text, 1 for texts that differ only in ASCII case, 0
  // for different texts.
  int Compare(const ZEMUnicodeString& other) const {
    if (_text == other._text) return 2;
    return EqualsNoCase(other) ? 1 : 0;
  }

  friend bool operator==(const ZEMUnicodeString&, const ZEMUnicodeString&) = default;
  friend std::strong_ordering operator<=>(const ZEMUnicodeString& a, const ZEMUnicodeString& b) {
    return a._text <=> b._text;
  }

private:
  std::u16string _text;
};

// Convenience for code and tests: ZEMUnicodeString from UTF-8 literal text.
inline ZEMUnicodeString ZEMUStr(std::string_view utf8) { return ZEMUnicodeString::FromUTF8(utf8); }
