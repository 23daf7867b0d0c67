/*
 * Escapes text for the three places where it can be inserted: a URL, HTML and a quoted script
 * string. The functions work byte by byte and keep no state.
 */
#include "ZEMHelpPageText.h"

namespace {
constexpr const char* kHex = "0123456789ABCDEF";

// c is unsigned, so both indexes stay within 0 to 15. With the prefix % the byte 0x2F becomes %2F.
void AppendHex(std::string& out, const char* prefix, unsigned char c) {
  out += prefix;
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
}  // namespace

std::string ZEMHelpPercentEncode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (IsUnreserved(c)) out += static_cast<char>(c);
    else AppendHex(out, "%", c);
  }
  return out;
}

std::string ZEMHelpEscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ZEMHelpScriptString(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '"' || c == '\'') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f || c == '<' || c == '>' || c == '&') {
      // Writing < as \x3C keeps a closing script tag from appearing inside the string.
      AppendHex(out, "\\x", c);
    } else if (c == 0xe2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xa8 || static_cast<unsigned char>(text[i + 2]) == 0xa9)) {
      // U+2028 and U+2029 end a line inside a script.
      out += static_cast<unsigned char>(text[i + 2]) == 0xa8 ? "\\u2028" : "\\u2029";
      // With the step of the loop this passes all three UTF-8 bytes of the character; the length
      // test above keeps the look-ahead inside the text.
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
