#pragma once
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

#include "ZEMSystemExport.h"

// 8-bit text (UTF-8 bytes). Unlike std::string it can be null (no text at
// all) as well as empty, because callers test the difference.
class ExportedByZEMSystem ZEMString {
public:
  ZEMString() = default;  // null
  ZEMString(const char* text);  // null pointer gives a null string
  ZEMString(const char* text, std::size_t length);
  ZEMString(std::string text) : _text(std::move(text)), _null(false) {}
  ZEMString(std::string_view text) : _text(text), _null(false) {}

  bool IsNull() const { return _null; }
  bool IsEmpty() const { return _text.empty(); }  // null strings are empty too
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  std::size_t size() const { return _text.size(); }

  // Never null: a null string answers "".
  const char* ConvertToChar() const { return _text.c_str(); }
  const char* CastToCharPtr() const { return _text.c_str(); }
  const std::string& str() const { return _text; }
  std::string_view view() const { return _text; }

  ZEMString& Append(std::string_view more);
  ZEMString& operator+=(std::string_view more) { return Append(more); }
  ZEMString& operator+=(const ZEMString& more) { return Append(more.view()); }
  ZEMString& operator+=(const char* more) { return Append(more ? std::string_view(more) : std::string_view()); }

  // Substring from 0-based start, length characters (clamped).
  ZEMString SubString(int start, int length) const;
  // 0-based position of the first occurrence at or after from, -1 when absent.
  int SearchSubString(std::string_view what, int from = 0) const;
  // Replaces the first occurrence; answers whether one was found.
  bool ReplaceSubString(std::string_view what, std::string_view by);
  bool StartsWith(std::string_view prefix) const { return view().starts_with(prefix); }

  static ZEMString BuildFromNum(long value);

  friend bool operator==(const ZEMString& a, const ZEMString& b) { return a._text == b._text; }
  friend bool operator==(const ZEMString& a, const char* b) { return a._text == (b ? b : ""); }
  friend std::strong_ordering operator<=>(const ZEMString& a, const ZEMString& b) {
    return a._text <=> b._text;
  }
  friend ZEMString operator+(const ZEMString& a, std::string_view b) {
    ZEMString r(a);
    r.Append(b);
    return r;
  }
  friend ZEMString operator+(const ZEMString& a, const ZEMString& b) { return a + b.view(); }
  friend ZEMString operator+(const ZEMString& a, const char* b) { return a + std::string_view(b ? b : ""); }
  friend ZEMString operator+(const char* a, const ZEMString& b) { return ZEMString(a ? a : "") + b.view(); }

private:
  std::string _text;
  bool _null = true;
};

template <>
struct std::hash<ZEMString> {
  std::size_t operator()(const ZEMString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
