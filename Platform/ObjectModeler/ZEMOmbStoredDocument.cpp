#include "ZEMOmbStoredDocument.h"

#include <cstdint>
#include <string_view>

#include "ZEMFile.h"
#include "ZEMIStream2.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMOmbContainer.h"

ZEMImplementClass(ZEMOmbStoredDocument, Component, ZEMDocument, ObjectModeler);

namespace {

constexpr std::string_view kMagic = "ZEMOmbStoredDocument 1\n";

void PutCounted(std::string& out, std::string_view bytes) {
  const auto n = static_cast<std::uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  out.append(bytes);
}

// Reads a u32 at position; false when the bytes end first.
bool GetU32(std::string_view in, std::size_t& position, std::uint32_t& value) {
  if (in.size() - position < 4) return false;
  value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[position + static_cast<std::size_t>(i)])) << (8 * i);
  position += 4;
  return true;
}

bool GetCounted(std::string_view in, std::size_t& position, std::string_view& bytes) {
  std::uint32_t n = 0;
  if (!GetU32(in, position, n) || n > in.size() - position) return false;
  bytes = in.substr(position, n);
  position += n;
  return true;
}

}  // namespace

ZEMOmbStoredDocument::ZEMOmbStoredDocument(const char* lateType, const ZEMUnicodeString& storageName)
    : ZEMDocument(storageName), _lateType(lateType ? lateType : "") {}

ZEMOmbStoredDocument::~ZEMOmbStoredDocument() = default;

HRESULT ZEMOmbStoredDocument::QueryInterface(const IID& iid, void** out) {
  const HRESULT hr = ZEMDocument::QueryInterface(iid, out);
  if (SUCCEEDED(hr) || _lateType.empty() || !out) return hr;
  return ZEMInterfaceDictionary::QueryExtension(this, _lateType.c_str(), iid, out);
}

int ZEMOmbStoredDocument::IsAKindOf(const char* name) const {
  if (name && _lateType == name) return 1;
  return ZEMDocument::IsAKindOf(name);
}

ZEMOmbContainer* ZEMOmbStoredDocument::GetContainer(const char* lateType, int create) {
  if (!lateType || !*lateType) return nullptr;
  for (const auto& container : _containers)
    if (std::string_view(container->GetType()) == lateType) return container.get();
  if (!create) return nullptr;
  _containers.push_back(ZEMHandle<ZEMOmbContainer>::Take(new ZEMOmbContainer(lateType, this)));
  return _containers.back().get();
}

HRESULT ZEMOmbStoredDocument::SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString& format, int mode) {
  if (name.IsEmpty()) return E_INVALIDARG;
  std::string file(kMagic);
  PutCounted(file, _lateType);
  std::string bodies;
  std::uint32_t count = 0;
  for (const auto& container : _containers) {
    ZEMHandle<ZEMIStream2> stream(container.get());
    if (!stream) continue;
    ZEMOmbOutputChannel out;
    stream->Save(out, 0);
    PutCounted(bodies, container->GetType());
    PutCounted(bodies, out.GetBytes());
    ++count;
  }
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
  file += bodies;
  if (FAILED(ZEMAtomicWriteFile(name.ToUTF8(), file))) return E_FAIL;
  ZEMDocument::SaveAs(name, format, mode);
  ClearModified();
  return S_OK;
}

ZEMOmbStoredDocument* ZEMOmbStoredDocument::Open(const ZEMUnicodeString& path, HRESULT* result) {
  if (result) *result = E_FAIL;
  std::string file;
  if (FAILED(ZEMReadFile(path.ToUTF8(), file))) return nullptr;
  const std::string_view in(file);
  if (in.substr(0, kMagic.size()) != kMagic) return nullptr;
  std::size_t position = kMagic.size();
  std::string_view lateType;
  std::uint32_t count = 0;
  if (!GetCounted(in, position, lateType) || !GetU32(in, position, count)) return nullptr;
  const std::string type(lateType);
  auto* document = new ZEMOmbStoredDocument(type.c_str(), path);
  // Each container takes at least its two counts: a count the file cannot
  // hold ends the loop at the end of the file.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view containerType, body;
    if (!GetCounted(in, position, containerType) || !GetCounted(in, position, body)) {
      document->Release();
      return nullptr;
    }
    const std::string name(containerType);
    ZEMHandle<ZEMIStream2> stream(document->GetContainer(name.c_str()));
    if (!stream) continue;
    ZEMOmbInputChannel channel(body);
    stream->Load(channel, static_cast<unsigned int>(body.size()));
  }
  document->ClearModified();
  if (result) *result = S_OK;
  return document;
}
