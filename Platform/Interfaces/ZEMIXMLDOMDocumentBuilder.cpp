/*
 * Builds empty documents and turns their element trees into XML text. WriteToFile calls Serialize,
 * which works out the indentation and has Write walk the tree recursively, escaping each attribute
 * value on the way; the finished text then goes to the file in one call. The failure bits are
 * shared by all builders and stay set until SetFailures changes them.
 */
#include "ZEMIXMLDOMDocumentBuilder.h"

#include <cstdlib>

#include "ZEMFile.h"

ZEMImplementClass(ZEMIXMLDOMDocumentBuilder, Component, ZEMBaseUnknown, Interfaces);

const IID CLSID_ZEMDOMTreeBuilder = {0x7d3c1b52, 0x41a0, 0x4f6e, {0x8c, 0x2b, 0x5e, 0x90, 0x13, 0xa4, 0x6d, 0x21}};

namespace {
int failures = 0;
constexpr int kFailBuilder = 1, kFailDocument = 2, kFailWrite = 4;
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the UTF-8 sequence at text[i] when it is a well-formed one
// that XML allows, else 0.
std::size_t AllowedSequence(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' ? 1 : 0;
  std::size_t need = 0;
  char32_t v = 0;
  // The lead byte gives the number of following bytes and the top bits of the value. C0 and C1
  // could only begin overlong forms, and bytes above F4 would pass U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) need = 1, v = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) need = 2, v = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) need = 3, v = c & 0x07;
  else return 0;
  if (i + need >= text.size()) return 0;
  for (std::size_t k = 1; k <= need; ++k) {
    const auto cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    v = (v << 6) | (cc & 0x3F);
  }
  // Refuses values written in more bytes than they need, such as E0 80 80 for zero. Two-byte forms
  // need no such test because a lead of C2 or more already gives at least 0x80.
  if ((need == 2 && v < 0x800) || (need == 3 && (v < 0x10000 || v > 0x10FFFF))) return 0;
  if ((v >= 0xD800 && v <= 0xDFFF) || v == 0xFFFE || v == 0xFFFF) return 0;
  return need + 1;
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = AllowedSequence(text, i);
    if (!length) {
      out += kReplacement;
      // Only one byte is skipped, so the next one is judged afresh: E2 82 41 becomes two
      // replacement characters and then "A".
      ++i;
      continue;
    }
    switch (text[i]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      // A parser turns a literal tab or line break in an attribute value into a space; character
      // references keep them as they were.
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out.append(text.data() + i, length);
    }
    i += length;
  }
}

// Appends to out and calls itself for each child with depth one greater, so the nesting of the
// calls follows that of the tree.
void Write(const ZEMIDOMElement* element, const std::string& indent, int depth, std::string& out) {
  for (int i = 0; i < depth; ++i) out += indent;
  out += '<';
  out += element->GetTagNameUTF8();
  for (const auto& [name, value] : element->GetAttributesUTF8()) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
  }
  const int count = element->GetChildCount();
  if (count == 0) {
    out += "/>\n";
    return;
  }
  out += ">\n";
  for (int i = 0; i < count; ++i) Write(element->GetChild(i), indent, depth + 1, out);
  for (int i = 0; i < depth; ++i) out += indent;
  out += "</";
  out += element->GetTagNameUTF8();
  out += ">\n";
}

std::string Option(const ZEMIXMLDOMDocumentBuilder::Options& options, const char* key, const char* fallback) {
  auto it = options.find(key);
  return it == options.end() ? fallback : it->second;
}
}  // namespace

ZEMIXMLDOMDocumentBuilder::ZEMIXMLDOMDocumentBuilder() = default;

ZEMIXMLDOMDocumentBuilder::~ZEMIXMLDOMDocumentBuilder() = default;

HRESULT ZEMIXMLDOMDocumentBuilder::CreateDocument(ZEMIDOMDocument_var& document) {
  // A refused call leaves the caller's document handle as it was, unlike the creation of a
  // builder, which clears its handle first.
  if (failures & kFailDocument) return E_FAIL;
  document = ZEMIDOMDocument_var::Take(new ZEMIDOMDocument());
  return S_OK;
}

HRESULT ZEMIXMLDOMDocumentBuilder::Serialize(const ZEMIDOMDocument* document, const Options& options,
                                             std::string& text) const {
  const ZEMIDOMElement* top = document ? document->GetDocumentElement() : nullptr;
  if (!top) return E_FAIL;
  const std::string count = Option(options, "ZEMIndentation", "0");
  char* end = nullptr;
  // The whole option has to be a number: "2" repeats the indentation text twice a level, while
  // "2x" stops at the x and gives none, as does a negative count.
  const long levels = std::strtol(count.c_str(), &end, 10);
  std::string indent;
  const std::string character = Option(options, "ZEMIndentationCharacter", " ");
  // A few characters a level at most: an option is no way to blow up a file.
  for (long i = 0; end && *end == '\0' && i < levels && i < 16; ++i) indent += character;
  // Text is first replaced here, after the check for a top element, so a failed call leaves it
  // unchanged.
  text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  Write(top, indent, 0, text);
  return S_OK;
}

HRESULT ZEMIXMLDOMDocumentBuilder::WriteToFile(const ZEMIDOMDocument* document, std::string_view path,
                                               const Options& options) const {
  if (failures & kFailWrite) return E_FAIL;
  std::string text;
  // The whole text is made in memory before the file is touched, so a document that cannot be
  // serialized leaves an existing file alone.
  if (path.empty() || FAILED(Serialize(document, options, text))) return E_FAIL;
  return ZEMAtomicWriteFile(path, text);
}

void ZEMIXMLDOMDocumentBuilder::SetFailures(int bits) { failures = bits; }

int ZEMIXMLDOMDocumentBuilder::GetFailures() { return failures; }

HRESULT CreateZEMIXMLDOMDocumentBuilder(const IID& builderClass, ZEMIXMLDOMDocumentBuilder_var& builder) {
  builder = nullptr;
  if (builderClass != CLSID_ZEMDOMTreeBuilder || (failures & kFailBuilder)) return E_FAIL;
  builder = ZEMIXMLDOMDocumentBuilder_var::Take(new ZEMIXMLDOMDocumentBuilder());
  return S_OK;
}
