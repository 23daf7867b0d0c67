/*
 * Converts text between UTF-8 and the UTF-16 held by the class, and compares texts without regard
 * to ASCII case. Both conversions go through single code points, with one helper to write each
 * target form. Malformed input does not stop a conversion in either direction: it turns into
 * U+FFFD and the rest is still converted.
 */
#include "ZEMUnicodeString.h"

#include <algorithm>

namespace {
void AppendUTF16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // Beyond 16 bits a code point becomes a surrogate pair: U+1F600 leaves 0xF600, whose upper ten
    // bits give 0xD83D and lower ten 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

void AppendUTF8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

ZEMUnicodeString ZEMUnicodeString::FromUTF8(std::string_view in) {
  std::u16string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    char32_t cp = 0xFFFD;
    // The result for a bad sequence: one U+FFFD with only the lead byte consumed, so decoding
    // resumes at the very next byte. A truncated E2 82 thus gives two U+FFFD.
    std::size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c <= 0xF4) {
      std::size_t need = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
      char32_t v = c & (need == 1 ? 0x1F : need == 2 ? 0x0F : 0x07);
      // The last continuation byte must lie inside the input; if not, the loop is skipped and
      // nothing past the end is read.
      bool ok = i + need < in.size();
      for (std::size_t k = 1; ok && k <= need; ++k) {
        unsigned char cc = static_cast<unsigned char>(in[i + k]);
        if ((cc & 0xC0) != 0x80) ok = false;
        else v = (v << 6) | (cc & 0x3F);
      }
      if (ok) {
        // Two-byte forms need no check here, because the lead bytes 0xC0 and 0xC1 were already
        // turned away.
        bool overlong = (need == 2 && v < 0x800) || (need == 3 && v < 0x10000);
        bool surrogate = v >= 0xD800 && v <= 0xDFFF;
        if (!overlong && !surrogate && v <= 0x10FFFF) {
          cp = v;
          len = need + 1;
        }
      }
    }
    AppendUTF16(out, cp);
    i += len;
  }
  return ZEMUnicodeString(std::move(out));
}

std::string ZEMUnicodeString::ToUTF8() const {
  // Titles and names are mostly ASCII: that first part is copied as it is.
  const auto ascii = std::find_if(_text.begin(), _text.end(), [](char16_t c) { return c >= 0x80; });
  std::string out(_text.begin(), ascii);
  if (ascii == _text.end()) return out;
  out.reserve(_text.size() + 8);
  for (std::size_t i = static_cast<std::size_t>(ascii - _text.begin()); i < _text.size(); ++i) {
    char32_t cp = _text[i];
    // A high surrogate counts only with a low one right after it, and the pair is consumed
    // together. A lone half has no valid UTF-8 form and becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < _text.size() && _text[i + 1] >= 0xDC00 && _text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (_text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUTF8(out, cp);
  }
  return out;
}

bool ZEMUnicodeString::EqualsNoCase(const ZEMUnicodeString& other) const {
  // Folding maps one unit to one unit, so texts of different lengths cannot match. Letters outside
  // A to Z must be identical.
  if (_text.size() != other._text.size()) return false;
  auto fold = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; };
  for (std::size_t i = 0; i < _text.size(); ++i)
    if (fold(_text[i]) != fold(other._text[i])) return false;
  return true;
}
