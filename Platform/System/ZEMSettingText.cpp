/*
 * Writes and reads the quoted strings, numbers and base64 of the settings text. The Quote methods
 * append to a caller's string, and the cursor's quoted readers undo their escapes through one
 * shared routine, ReadQuoted. A Cursor keeps one position in its line and each reader starts where
 * the last one stopped, so pieces must be asked for in the order they stand. DecodeBase64 and the
 * quoted readers build their result in a local and hand it over only on success.
 */
#include "ZEMSettingText.h"

#include <charconv>

#include "ZEMUnicodeString.h"

namespace {
constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Length of the valid UTF-8 sequence starting at s[i], 0 when there is none.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  // Tests the bound before reading, so a sequence cut off by the end of the text counts as
  // invalid.
  auto cont = [&](std::size_t k) { return k < s.size() && (at(k) & 0xC0) == 0x80; };
  unsigned char c = at(i);
  // C0 and C1 could only begin overlong forms of ASCII, and 80 to BF only continue a sequence, so
  // these leads fall through to 0.
  if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(i + 1) || !cont(i + 2)) return 0;
    unsigned char d = at(i + 1);
    if (c == 0xE0 && d < 0xA0) return 0;  // overlong
    if (c == 0xED && d > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
    unsigned char d = at(i + 1);
    // F0 followed by less than 90 is overlong; F4 followed by more than 8F would pass U+10FFFF,
    // the last code point.
    if (c == 0xF0 && d < 0x90) return 0;
    if (c == 0xF4 && d > 0x8F) return 0;
    return 4;
  }
  return 0;
}

void AppendHexByte(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// Escapes for the ASCII range; false when c is not ASCII.
bool AppendAscii(std::string& out, unsigned char c) {
  switch (c) {
    case '"': out += "\\\""; return true;
    case '\\': out += "\\\\"; return true;
    case '\n': out += "\\n"; return true;
    case '\t': out += "\\t"; return true;
    case '\r': out += "\\r"; return true;
    default: break;
  }
  if (c < 0x20 || c == 0x7F) {
    AppendHexByte(out, c);
    return true;
  }
  if (c < 0x80) {
    out += static_cast<char>(c);
    return true;
  }
  return false;
}

// Takes both cases, though AppendHexByte writes capitals only; -1 marks a character that is no
// digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

void ZEMSettingText::QuoteBytes(std::string& out, std::string_view bytes) {
  out += '"';
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (AppendAscii(out, c)) continue;
    std::size_t n = Utf8Length(bytes, i);
    if (n == 0) {
      // Only this byte is escaped and the scan goes on with the next one, so the bytes C3 41
      // become \xC3A. The reader takes exactly two digits after \x, which keeps the A as text.
      AppendHexByte(out, c);
    } else {
      out.append(bytes.substr(i, n));
      i += n - 1;
    }
  }
  out += '"';
}

void ZEMSettingText::QuoteText(std::string& out, std::u16string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t u = text[i];
    if (u < 0x80) {
      AppendAscii(out, static_cast<unsigned char>(u));
      continue;
    }
    std::size_t n = 1;
    // A high surrogate directly followed by a low one is converted as a pair, because neither half
    // has a valid UTF-8 form of its own.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) n = 2;
    else if (u >= 0xD800 && u <= 0xDFFF) {
      out += "\\u";
      // Shifts 12, 8, 4 and 0 give exactly four digits, highest first, which is the count
      // ReadQuoted expects.
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
      continue;
    }
    out += ZEMUnicodeString(std::u16string(text.substr(i, n))).ToUTF8();
    i += n - 1;
  }
  out += '"';
}

std::string ZEMSettingText::EncodeBase64(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) out += kBase64[(v >> shift) & 0x3F];
  }
  std::size_t rest = bytes.size() - i;
  // One byte left over fills two characters and two bytes fill three; '=' completes the four. The
  // single byte 4D splits into the values 19 and 16 and gives TQ==.
  if (rest > 0) {
    std::uint32_t v = bytes[i] << 16;
    if (rest == 2) v |= bytes[i + 1] << 8;
    out += kBase64[(v >> 18) & 0x3F];
    out += kBase64[(v >> 12) & 0x3F];
    out += rest == 2 ? kBase64[(v >> 6) & 0x3F] : '=';
    out += '=';
  }
  return out;
}

bool ZEMSettingText::DecodeBase64(std::string_view text, std::vector<std::uint8_t>& bytes) {
  if (text.size() % 4 != 0) return false;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int pad = 0;
    // An '=' is padding only at the end of the last group; anywhere else Base64Value answers -1
    // for it and the text is refused.
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      int d = k >= 4 - pad ? 0 : Base64Value(text[i + static_cast<std::size_t>(k)]);
      if (d < 0) return false;
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    // With two pads only the top byte of v is data. TQ== gives v = 4D0000 and passes, while TR==
    // gives 4D1000 and is refused, so no two texts decode to the same bytes.
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    else if ((v & 0xFFFF) != 0) return false;  // bits beyond the data
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
    else if ((v & 0xFF) != 0) return false;
  }
  bytes = std::move(out);
  return true;
}

// An empty result means no letter stood here. The view points into s, so it is valid only as long
// as the line's own storage.
std::string_view ZEMSettingText::Cursor::Word() {
  std::size_t start = pos;
  while (pos < s.size() && s[pos] >= 'a' && s[pos] <= 'z') ++pos;
  return s.substr(start, pos - start);
}

// Trailing blanks give false too, although the position has already moved past them.
bool ZEMSettingText::Cursor::Space() {
  std::size_t start = pos;
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
  return pos > start && pos < s.size();
}

bool ZEMSettingText::Cursor::AtEnd() {
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
  return pos == s.size();
}

// The minus of "-5" is not taken, and the position stays put, so a number reader can still be
// tried there.
bool ZEMSettingText::Cursor::Dash() {
  if (pos < s.size() && s[pos] == '-' && (pos + 1 == s.size() || s[pos + 1] == ' ' || s[pos + 1] == '\t')) {
    ++pos;
    return true;
  }
  return false;
}

namespace {
// A number at the cursor, ending at a blank or the end.
template <class T>
bool Number(std::string_view s, std::size_t& pos, T& value) {
  const char* begin = s.data() + pos;
  const char* end = s.data() + s.size();
  // from_chars ignores the locale and skips no blanks, takes no leading '+', and reports a number
  // that does not fit T as an error. With "12x" it stores 12 and the check below still answers
  // false, so value counts only when the result is true.
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr == begin) return false;
  pos += static_cast<std::size_t>(ptr - begin);
  return pos == s.size() || s[pos] == ' ' || s[pos] == '\t';
}
}  // namespace

bool ZEMSettingText::Cursor::Int(int& value) { return Number(s, pos, value); }

bool ZEMSettingText::Cursor::Double(double& value) { return Number(s, pos, value); }

bool ZEMSettingText::Cursor::Count(std::uint64_t& value) { return Number(s, pos, value); }

namespace {
// Reads a quoted value at the cursor. With text, \uXXXX gives one UTF-16
// unit and the bytes between such escapes are UTF-8; without, it is refused.
bool ReadQuoted(std::string_view s, std::size_t& pos, std::string& bytes, std::u16string* text) {
  if (pos >= s.size() || s[pos] != '"') return false;
  std::u16string units;
  auto flush = [&] {
    if (!text) return;
    units += ZEMUnicodeString::FromUTF8(bytes).u16();
    bytes.clear();
  };
  bytes.clear();
  for (++pos; pos < s.size();) {
    char c = s[pos++];
    if (c == '"') {
      flush();
      if (text) *text = std::move(units);
      return true;
    }
    if (c != '\\') {
      bytes += c;
      continue;
    }
    if (pos >= s.size()) return false;
    char e = s[pos++];
    switch (e) {
      case 'n': bytes += '\n'; break;
      case 't': bytes += '\t'; break;
      case 'r': bytes += '\r'; break;
      case '"': bytes += '"'; break;
      case '\\': bytes += '\\'; break;
      case 'x': {
        if (pos + 2 > s.size()) return false;
        int hi = HexValue(s[pos]), lo = HexValue(s[pos + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>((hi << 4) | lo);
        pos += 2;
        break;
      }
      case 'u': {
        // Refused before any digit is read when the caller wants bytes, or when fewer than four
        // characters are left.
        if (!text || pos + 4 > s.size()) return false;
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
          int d = HexValue(s[pos + static_cast<std::size_t>(k)]);
          if (d < 0) return false;
          v = (v << 4) | static_cast<unsigned>(d);
        }
        pos += 4;
        // The run before the escape must be converted first, or the new unit would land ahead of
        // it.
        flush();
        units += static_cast<char16_t>(v);
        break;
      }
      default: return false;
    }
  }
  return false;  // no closing quote
}
}  // namespace

bool ZEMSettingText::Cursor::Quoted(std::string& bytes) {
  std::string out;
  std::size_t at = pos;
  // On failure the position still moves to where reading stopped, but bytes keeps its old value.
  if (!ReadQuoted(s, at, out, nullptr)) {
    pos = at;
    return false;
  }
  pos = at;
  bytes = std::move(out);
  return true;
}

bool ZEMSettingText::Cursor::QuotedText(std::u16string& text) {
  std::string scratch;
  std::u16string out;
  std::size_t at = pos;
  bool ok = ReadQuoted(s, at, scratch, &out);
  pos = at;
  if (ok) text = std::move(out);
  return ok;
}
