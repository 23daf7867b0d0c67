/*
 * Records which type implements which interface through an extension object, and makes or reuses
 * that object when a component is queried. Registration fills one shared dictionary; a query looks
 * for an entry with a creator on the type and then on its bases, and Resolve obtains the extension
 * and asks it for the interface. Interface names and metaobjects sit in separate tables keyed by
 * identifier, which registrations of either kind can fill in part.
 */
#include "ZEMInterfaceDictionary.h"

#include <memory>
#include <string>
#include <string_view>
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

// Hashes all sixteen bytes of an identifier as two halves. Data1, Data2 and Data3 are packed
// without overlap, so 1, 2, 3 give 0x0000000100020003, and Data4 is copied with memcpy to avoid an
// unaligned or aliased read.
struct IIDHash {
  std::size_t operator()(const IID& iid) const noexcept {
    std::uint64_t tail;
    static_assert(sizeof tail == sizeof iid.Data4);
    std::memcpy(&tail, iid.Data4, sizeof tail);
    const std::uint64_t head = (std::uint64_t(iid.Data1) << 32) | (std::uint64_t(iid.Data2) << 16) | iid.Data3;
    return std::hash<std::uint64_t>()(head * 0x9E3779B97F4A7C15ull ^ tail);
  }
};

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
};

// May hold a name alone: meta stays null until RegisterIdentifier supplies it.
struct Identifier {
  std::string name;
  ZEMMetaClass* meta = nullptr;
  std::string factory;
};

// Lookups by type and by identifier are hashed, so a query costs the same
// however many entries other types and interfaces have.
struct Dictionary {
  // Entries are allocated singly so that the raw pointers in byType stay valid when this vector
  // grows.
  std::vector<std::unique_ptr<Entry>> all;  // registration order
  std::unordered_map<std::string, std::unordered_map<IID, Entry*, IIDHash>, NameHash, std::equal_to<>> byType;
  std::unordered_map<IID, Identifier, IIDHash> identifiers;
  std::unordered_map<std::string, IID, NameHash, std::equal_to<>> idsByName;
};

Dictionary& TheDictionary() {
  // Allocated and not deleted, so queries made while static objects are being destroyed still find
  // a live dictionary.
  static Dictionary* dictionary = new Dictionary;
  return *dictionary;
}

const Entry* FindEntry(const char* type, const IID& iid) {
  if (!type) return nullptr;
  Dictionary& d = TheDictionary();
  auto it = d.byType.find(std::string_view(type));
  if (it == d.byType.end()) return nullptr;
  auto found = it->second.find(iid);
  return found == it->second.end() ? nullptr : found->second;
}

// Finds or makes the record of iid. The first non-empty name stays, both here and in the reverse
// table, where a name already bound to another identifier keeps that one.
Identifier& RecordName(const char* interfaceName, const IID& iid) {
  Dictionary& d = TheDictionary();
  auto [it, added] = d.identifiers.try_emplace(iid);
  if (it->second.name.empty() && interfaceName && *interfaceName) {
    it->second.name = interfaceName;
    d.idsByName.try_emplace(it->second.name, iid);
  }
  (void)added;
  return it->second;
}

HRESULT Resolve(ZEMBaseUnknown* component, const Entry& entry, const IID& iid, void** out) {
  // The extras belong to the component and list its extensions by creation function. Matching on
  // the function, not on the interface, lets several interfaces share one extension.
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
  // The flag is up for this one query and is lowered before the result is examined, so a failure
  // clears it too. The extension stays attached after a failure and serves later queries.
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
    // An entry without a creator does not end the climb, so an extension registered on a base can
    // still answer.
    if (e && e->create) return e;
  }
  return nullptr;
}

const Entry* FindForType(const char* typeName, const IID& iid) {
  // Looks up the name itself first because a type can be registered without having a metaobject.
  // When it has one, the climb starts at its base, since its own name has been tried.
  const Entry* e = FindEntry(typeName, iid);
  if (e && e->create) return e;
  ZEMMetaClass* meta = ZEMMetaClass::Find(typeName);
  return meta ? FindOnChain(meta->GetBaseMeta(), iid) : nullptr;
}
}  // namespace

int ZEMRegisterInterfaceName(const char* interfaceName, const IID& iid) {
  if (interfaceName && *interfaceName) RecordName(interfaceName, iid);
  return 0;
}

int ZEMInterfaceDictionary::Register(const char* typeName, const IID& iid, const char* interfaceName,
                                     CreateFunction create) {
  if (!typeName || !*typeName) return -1;
  if (FindEntry(typeName, iid)) return -1;
  Dictionary& d = TheDictionary();
  d.all.push_back(std::make_unique<Entry>(Entry{typeName, iid, interfaceName ? interfaceName : "", create}));
  d.byType[typeName].emplace(iid, d.all.back().get());
  if (interfaceName && *interfaceName) RecordName(interfaceName, iid);
  return 0;
}

int ZEMInterfaceDictionary::RegisterIdentifier(const IID& iid, const char* interfaceName, ZEMMetaClass* meta,
                                               const char* factoryName) {
  if (!interfaceName || !*interfaceName || !meta) return -1;
  Identifier& id = RecordName(interfaceName, iid);
  // The metaobject marks the identifier as taken. A name recorded earlier by Register does not
  // block this call.
  if (id.meta) return -1;
  id.meta = meta;
  id.factory = factoryName ? factoryName : "";
  return 0;
}

ZEMMetaClass* ZEMInterfaceDictionary::GetInterfaceMeta(const IID& iid) {
  Dictionary& d = TheDictionary();
  auto it = d.identifiers.find(iid);
  return it == d.identifiers.end() ? nullptr : it->second.meta;
}

const char* ZEMInterfaceDictionary::GetIdentifierFactory(const IID& iid) {
  Dictionary& d = TheDictionary();
  auto it = d.identifiers.find(iid);
  // The text lives in a map node, which rehashing does not move, so the pointer survives later
  // registrations.
  return it == d.identifiers.end() || !it->second.meta ? nullptr : it->second.factory.c_str();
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
  // Entries with a null creator count here, unlike in QueryExtension: a type may be listed as
  // implementing an interface for which no extension can be made.
  if (FindEntry(typeName, iid)) return 1;
  ZEMMetaClass* meta = ZEMMetaClass::Find(typeName);
  for (ZEMMetaClass* m = meta ? meta->GetBaseMeta() : nullptr; m; m = m->GetBaseMeta())
    if (FindEntry(m->GetName(), iid)) return 1;
  return 0;
}

const char* ZEMInterfaceDictionary::GetInterfaceName(const IID& iid) {
  Dictionary& d = TheDictionary();
  auto it = d.identifiers.find(iid);
  return it == d.identifiers.end() || it->second.name.empty() ? nullptr : it->second.name.c_str();
}

const IID* ZEMInterfaceDictionary::GetInterfaceId(const char* interfaceName) {
  if (!interfaceName) return nullptr;
  Dictionary& d = TheDictionary();
  auto it = d.idsByName.find(std::string_view(interfaceName));
  return it == d.idsByName.end() ? nullptr : &it->second;
}

ZEMListValT<ZEMString> ZEMInterfaceDictionary::ListOfImplementations(const char* interfaceName) {
  ZEMListValT<ZEMString> result;
  if (!interfaceName) return result;
  for (const auto& e : TheDictionary().all) {
    if (e->interfaceName != interfaceName) continue;
    // Several types may share an interface name, and one type may use it with different
    // identifiers; Locate answers 0 for a type not yet listed, which keeps the first occurrence.
    ZEMString type(e->type);
    if (!result.Locate(type)) result.Append(type);
  }
  return result;
}
