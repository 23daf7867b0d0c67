/*
 * Converts a document between its struct and one flat string of bytes. Writing appends the opening
 * text and then the fields with their counts; reading walks the same fields in the same order
 * through a cursor that checks bounds, so the two sides must change together. Each field is
 * validated before it is stored, and the path variant only loads the bytes and passes them on. A
 * failed read leaves the struct empty and gives a reason.
 */
#include "ZEMFmuDocumentFile.h"

#include "ZEMFile.h"

namespace {
constexpr std::string_view kMagic = "OrvixDocument 1\n";
constexpr std::size_t kLongestType = 200;
constexpr std::size_t kLongestName = 1024;
constexpr std::size_t kLargestCameraBody = 16u * 1024u * 1024u;

void PutU32(std::string& out, std::uint32_t value) {
  // Shifting rather than copying memory makes the bytes the same on every host: 0x0102 goes out as
  // 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutCounted(std::string& out, std::string_view bytes) {
  PutU32(out, static_cast<std::uint32_t>(bytes.size()));
  out.append(bytes);
}

class Reader {
public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}
  // Cannot wrap below zero, because each method checks the length before it moves the position.
  std::size_t Remaining() const { return _bytes.size() - _position; }
  bool U32(std::uint32_t& value) {
    if (Remaining() < 4) return false;
    value = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
    // bits.
    for (int i = 0; i < 4; ++i)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(_bytes[_position + i])) << (8 * i);
    _position += 4;
    return true;
  }
  // A count never trusted beyond what the bytes still hold.
  bool Counted(std::string_view& out) {
    std::uint32_t n = 0;
    if (!U32(n) || n > Remaining()) return false;
    // A view into the source bytes, not a copy, so it is valid only as long as they are.
    out = _bytes.substr(_position, n);
    _position += n;
    return true;
  }
  bool Skip(std::string_view prefix) {
    // substr stops at the end of the bytes, so input shorter than the prefix compares unequal.
    if (_bytes.substr(_position, prefix.size()) != prefix) return false;
    _position += prefix.size();
    return true;
  }

private:
  std::string_view _bytes;
  std::size_t _position = 0;
};

bool IsTypeName(std::string_view type) {
  if (type.empty() || type.size() > kLongestType) return false;
  for (char c : type)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Well-formed UTF-8 without control characters: names are shown as they are.
bool IsObjectName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  for (std::size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) return false;
      ++i;
      continue;
    }
    // C0 and C1 are left out because they could only begin overlong forms, so two-byte sequences
    // need no such check below.
    if (c >= 0xC2 && c <= 0xDF) extra = 1, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3, code = c & 0x07;
    else return false;
    // The lead byte is counted in what is left: a three-byte sequence with two bytes remaining
    // gives 2 <= 2 and is refused before the loop reads past the end.
    if (name.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(name[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are refused.
    if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x80 && code < 0xA0))
      return false;
    i += extra + 1;
  }
  return true;
}

bool Fail(ZEMFmuDocumentFile& file, std::string& why, const char* what) {
  // Fields read before the fault may already be stored, so the whole struct is reset.
  file = ZEMFmuDocumentFile();
  why = what;
  return false;
}
}  // namespace

std::string ZEMFmuWriteDocumentFile(const ZEMFmuDocumentFile& file) {
  std::string out(kMagic);
  PutCounted(out, file.type);
  PutU32(out, static_cast<std::uint32_t>(file.objects.size()));
  for (const std::string& name : file.objects) PutCounted(out, name);
  PutCounted(out, file.cameraBody);
  return out;
}

bool ZEMFmuReadDocumentFile(std::string_view bytes, ZEMFmuDocumentFile& file, std::string& why) {
  file = ZEMFmuDocumentFile();
  Reader in(bytes);
  if (!in.Skip(kMagic)) return Fail(file, why, "not an Orvix document");
  std::string_view type;
  if (!in.Counted(type)) return Fail(file, why, "cut short in its type");
  if (!IsTypeName(type)) return Fail(file, why, "its document type is no type name");
  file.type = type;
  std::uint32_t count = 0;
  if (!in.U32(count)) return Fail(file, why, "cut short before its objects");
  // Each name takes at least its count and a byte.
  if (count > in.Remaining() / 5) return Fail(file, why, "more objects than it holds");
  file.objects.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view name;
    if (!in.Counted(name)) return Fail(file, why, "cut short in its objects");
    if (!IsObjectName(name)) return Fail(file, why, "an object name is not a readable name");
    file.objects.emplace_back(name);
  }
  std::string_view body;
  if (!in.Counted(body)) return Fail(file, why, "cut short in its cameras");
  if (body.size() > kLargestCameraBody) return Fail(file, why, "its cameras are larger than cameras can be");
  file.cameraBody = body;
  if (in.Remaining() != 0) return Fail(file, why, "bytes follow its end");
  return true;
}

bool ZEMFmuReadDocumentPath(const std::string& path, ZEMFmuDocumentFile& file, std::string& why) {
  std::string bytes, reason;
  if (FAILED(ZEMReadFile(path, bytes, ZEMDefaultMaxFileSize, &reason))) {
    file = ZEMFmuDocumentFile();
    why = reason.empty() ? "cannot be read" : reason;
    return false;
  }
  return ZEMFmuReadDocumentFile(bytes, file, why);
}
