#include "ZEMInterfaceDictionary.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMCheck.h"
#include "ZEMExtension.h"
#include "ZEMObjectExtras.h"

namespace {
struct Entry {
  std::string type;
  IID iid;
  std::string interfaceName;
  ZEMInterfaceDictionary::CreateFunction create;
};

struct Dictionary {
  std::vector<std::unique_ptr<Entry>> all;  // registration order
  std::unordered_map<std::string, std::vector<Entry*>> byType;
  std::vector<std::pair<IID, std::string>> names;
};

Dictionary& TheDictionary() {
  static Dictionary* dictionary = new Dictionary;
  return *dictionary;
}

const Entry* FindEntry(const char* type, const IID& iid) {
  if (!type) return nullptr;
  Dictionary& d = TheDictionary();
  auto it = d.byType.find(type);
  if (it == d.byType.end()) return nullptr;
  for (const Entry* e : it->second)
    if (e->iid == iid) return e;
  return nullptr;
}

void RecordName(const char* interfaceName, const IID& iid) {
  if (!interfaceName || !*interfaceName) return;
  Dictionary& d = TheDictionary();
  for (const auto& [known, name] : d.names)
    if (known == iid) return;
  d.names.emplace_back(iid, interfaceName);
}

HRESULT Resolve(ZEMBaseUnknown* component, const Entry& entry, const IID& iid, void** out) {
  ZEMObjectExtras* extras = component->GetExtras(true);
  ZEMExtension* ext = nullptr;
  for (const auto& [create, made] : extras->extensions)
    if (create == entry.create) ext = made;
  if (!ext) {
    ZEMBaseUnknown* made = entry.create(component);
    if (!made) return E_NOINTERFACE;
    ext = dynamic_cast<ZEMExtension*>(made);
    if (!ext) {
      ZEMReportCheck("extension created for the interface dictionary is not a ZEMExtension", __FILE__, __LINE__);
      made->Release();
      return E_NOINTERFACE;
    }
    // The creator's reference is the component's from now on.
    extras->extensions.emplace_back(entry.create, ext);
  }
  ext->SetResolving(true);
  const HRESULT hr = ext->QueryInterface(iid, out);
  ext->SetResolving(false);
  if (FAILED(hr)) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  return hr;
}

// Entry on meta or one of its bases.
const Entry* FindOnChain(ZEMMetaClass* meta, const IID& iid) {
  for (ZEMMetaClass* m = meta; m; m = m->GetBaseMeta()) {
    const Entry* e = FindEntry(m->GetName(), iid);
    if (e && e->create) return e;
  }
  return nullptr;
}

const Entry* FindForType(const char* typeName, const IID& iid) {
  const Entry* e = FindEntry(typeName, iid);
  if (e && e->create) return e;
  ZEMMetaClass* meta = ZEMMetaClass::Find(typeName);
  return meta ? FindOnChain(meta->GetBaseMeta(), iid) : nullptr;
}
}  // namespace

int ZEMRegisterInterfaceName(const char* interfaceName, const IID& iid) {
  RecordName(interfaceName, iid);
  return 0;
}

int ZEMInterfaceDictionary::Register(const char* typeName, const IID& iid, const char* interfaceName,
                                     CreateFunction create) {
  if (!typeName || !*typeName) return -1;
  if (FindEntry(typeName, iid)) return -1;
  Dictionary& d = TheDictionary();
  d.all.push_back(std::make_unique<Entry>(Entry{typeName, iid, interfaceName ? interfaceName : "", create}));
  d.byType[typeName].push_back(d.all.back().get());
  RecordName(interfaceName, iid);
  return 0;
}

HRESULT ZEMInterfaceDictionary::QueryExtension(ZEMBaseUnknown* component, const char* typeName, const IID& iid,
                                               void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!component || !typeName) return E_NOINTERFACE;
  const Entry* e = FindForType(typeName, iid);
  return e ? Resolve(component, *e, iid, out) : E_NOINTERFACE;
}

HRESULT ZEMInterfaceDictionary::QueryExtension(ZEMBaseUnknown* component, ZEMMetaClass* meta, const IID& iid,
                                               void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!component || !meta) return E_NOINTERFACE;
  const Entry* e = FindOnChain(meta, iid);
  return e ? Resolve(component, *e, iid, out) : E_NOINTERFACE;
}

int ZEMInterfaceDictionary::IsImplemented(const char* typeName, const IID& iid) {
  if (!typeName) return 0;
  if (FindEntry(typeName, iid)) return 1;
  ZEMMetaClass* meta = ZEMMetaClass::Find(typeName);
  for (ZEMMetaClass* m = meta ? meta->GetBaseMeta() : nullptr; m; m = m->GetBaseMeta())
    if (FindEntry(m->GetName(), iid)) return 1;
  return 0;
}

const char* ZEMInterfaceDictionary::GetInterfaceName(const IID& iid) {
  for (const auto& [known, name] : TheDictionary().names)
    if (known == iid) return name.c_str();
  return nullptr;
}

const IID* ZEMInterfaceDictionary::GetInterfaceId(const char* interfaceName) {
  if (!interfaceName) return nullptr;
  for (const auto& [known, name] : TheDictionary().names)
    if (name == interfaceName) return &known;
  return nullptr;
}

ZEMListValT<ZEMString> ZEMInterfaceDictionary::ListOfImplementations(const char* interfaceName) {
  ZEMListValT<ZEMString> result;
  if (!interfaceName) return result;
  for (const auto& e : TheDictionary().all) {
    if (e->interfaceName != interfaceName) continue;
    ZEMString type(e->type);
    if (!result.Locate(type)) result.Append(type);
  }
  return result;
}
