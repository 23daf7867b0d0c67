/*
 * Holds the parts of the string class that must keep null and empty apart: construction from
 * pointers, appending, searching and cutting.
 */
#include "ZEMString.h"

#include <algorithm>

ZEMString::ZEMString(const char* text) {
  if (text) {
    _text = text;
    _null = false;
  }
}

ZEMString::ZEMString(const char* text, std::size_t length) {
  if (text) {
    _text.assign(text, length);
    _null = false;
  }
}

ZEMString& ZEMString::Append(std::string_view more) {
  _text.append(more);
  // Appending even an empty text turns a null string into an empty one.
  _null = false;
  return *this;
}

ZEMString ZEMString::SubString(int start, int length) const {
  // Checked first because substr throws for a start past the end; a length that runs over is cut,
  // so "hello" from 3 for 10 gives "lo".
  if (start < 0 || length <= 0 || static_cast<std::size_t>(start) >= _text.size()) return ZEMString("");
  return ZEMString(_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

int ZEMString::SearchSubString(std::string_view what, int from) const {
  if (from < 0) from = 0;
  auto pos = _text.find(what, static_cast<std::size_t>(from));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

bool ZEMString::ReplaceSubString(std::string_view what, std::string_view by) {
  if (what.empty()) return false;
  auto pos = _text.find(what);
  if (pos == std::string::npos) return false;
  _text.replace(pos, what.size(), by);
  return true;
}

ZEMString ZEMString::BuildFromNum(long value) { return ZEMString(std::to_string(value)); }
