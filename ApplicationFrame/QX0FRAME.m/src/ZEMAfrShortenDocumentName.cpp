/*
 * Shortens a document name by dropping its folders first and, if the file name is still too long,
 * by replacing part of its middle with "...". Text is turned into code points before lengths are
 * measured, so a cut never splits a surrogate pair, and back to UTF-16 at the end.
 */
#include "ZEMAfrShortenDocumentName.h"

#include <string>

#include "ZEMFile.h"

namespace {
constexpr std::size_t kLongest = 32;
constexpr std::size_t kLongestExtension = 13;
constexpr std::size_t kCutAt = 16;

std::u32string CodePoints(const std::u16string& text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // For 0xD83D 0xDE00 this gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An unpaired surrogate
      // takes the other branch and is kept as it is.
      out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::u16string Units(const std::u32string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}
}  // namespace

ZEMUnicodeString ZEMAfrShortenDocumentName(const ZEMUnicodeString& name) {
  if (CodePoints(name.u16()).size() <= kLongest) return name;
  std::u32string file = CodePoints(ZEMUnicodeString::FromUTF8(ZEMPathFileName(name.ToUTF8())).u16());
  if (file.size() <= kLongest) return ZEMUnicodeString(Units(file));
  const std::size_t dot = file.rfind(U'.');
  const std::size_t stem = dot == std::u32string::npos ? file.size() : dot;
  const std::size_t extension = dot == std::u32string::npos ? 0 : file.size() - dot - 1;
  // A name over 32 is still kept whole when both parts are within their own limits: 30 + dot + 3
  // is 34 long and stays.
  if (stem <= kLongest && extension <= kLongestExtension) return ZEMUnicodeString(Units(file));
  // stem + extension is the file's length less its dot: at least 32 here.
  const std::size_t cut = stem + extension - kLongest;
  // A stem of 40 with a 3 letter extension loses 11 characters from position 16 on, and ends up 44
  // - 11 + 3 = 36 long.
  file.replace(kCutAt, cut, U"...");
  return ZEMUnicodeString(Units(file));
}
