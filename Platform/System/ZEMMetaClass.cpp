/*
 * Keeps one process-wide registry of class descriptions and answers kinship questions by walking
 * from a description up its bases. The declaring functions all look the name up first, so the
 * first declaration of a name wins and a repeated one gets the existing description with its new
 * arguments ignored. New descriptions are created in DeclareExtension, which the other declaring
 * functions reach; interfaces and ties then receive their identifier and are entered in the
 * interface dictionary. Nothing is removed from the registry, so pointers and positions handed out
 * stay valid.
 */
#include "ZEMMetaClass.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZEMInterfaceDictionary.h"
#include "ZEMNotification.h"

namespace {
struct Registry {
  // Owns the descriptions in order of declaration, which GetFromIndex relies on. Growth moves the
  // owning pointers, not the descriptions, so the raw pointers in byName and in derived classes
  // hold.
  std::vector<std::unique_ptr<ZEMMetaClass>> all;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
  };
  // Found by a C text without making a string of it.
  std::unordered_map<std::string, ZEMMetaClass*, NameHash, std::equal_to<>> byName;
};

// Never destroyed: objects destroyed at exit may still ask for their class.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

std::string Unquoted(const char* text) {
  std::string s = text ? text : "";
  // The size test keeps a lone quote from counting as both ends.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}
}  // namespace

// _extends is settled here once, from this class and its base, so the base must be complete before
// anything derives from it.
ZEMMetaClass::ZEMMetaClass(std::string name, Kind kind, ZEMMetaClass* base, std::string extended,
                           std::string framework, std::size_t size)
    : _name(std::move(name)),
      _kind(kind),
      _base(base),
      _extended(std::move(extended)),
      _framework(std::move(framework)),
      _size(size),
      _extends(!_extended.empty() || (base && base->_extends)) {}

const char* ZEMMetaClass::GetBaseName() const { return _base ? _base->GetName() : "ZEMNull"; }

const char* ZEMMetaClass::GetExtendedTypeName() const { return _extended.empty() ? "ZEMNull" : _extended.c_str(); }

int ZEMMetaClass::IsAKindOf(const char* name) const {
  if (!name) return 0;
  // Event and class names are mostly handed out by their metaobject: its own
  // text is found without comparing a character. Asked on every event a
  // representation hears, several times, mostly answered no.
  for (const ZEMMetaClass* m = this; m; m = m->_base)
    if (m->_name.c_str() == name) return 1;
  const std::string_view wanted(name);
  for (const ZEMMetaClass* m = this; m; m = m->_base) {
    if (m->_name.size() == wanted.size() && m->_name == wanted) return 1;
    // The test for an empty name matters: a class that extends nothing has an empty _extended,
    // which would otherwise match it.
    if (m->_extended.size() == wanted.size() && !wanted.empty() && m->_extended == wanted) return 1;
  }
  return 0;
}

int ZEMMetaClass::IsAKindOf(const ZEMMetaClass* kind) const {
  if (!kind) return 0;
  for (const ZEMMetaClass* m = this; m; m = m->_base)
    if (m == kind) return 1;
  // Without an extension anywhere up the chain no name can match, so the text comparisons are
  // skipped.
  if (!_extends) return 0;
  for (const ZEMMetaClass* m = this; m; m = m->_base)
    if (!m->_extended.empty() && m->_extended == kind->_name) return 1;
  return 0;
}

ZEMMetaClass* ZEMMetaClass::Find(const char* name) {
  if (!name) return nullptr;
  Registry& r = TheRegistry();
  auto it = r.byName.find(std::string_view(name));
  return it == r.byName.end() ? nullptr : it->second;
}

ZEMMetaClass* ZEMMetaClass::DeclareExtension(const char* name, Kind kind, ZEMMetaClass* baseMeta,
                                             const char* extendedType, const char* framework, std::size_t size) {
  if (!name || !*name) return nullptr;
  if (ZEMMetaClass* existing = Find(name)) return existing;
  Registry& r = TheRegistry();
  std::string extended = Unquoted(extendedType);
  // "ZEMNull" is stored as empty, so that it does not set _extends; GetExtendedTypeName turns it
  // back into "ZEMNull".
  if (extended == "ZEMNull") extended.clear();
  r.all.push_back(std::unique_ptr<ZEMMetaClass>(
      new ZEMMetaClass(name, kind, baseMeta, std::move(extended), Unquoted(framework), size)));
  ZEMMetaClass* meta = r.all.back().get();
  r.byName.emplace(meta->_name, meta);
  return meta;
}

ZEMMetaClass* ZEMMetaClass::Declare(const char* name, Kind kind, ZEMMetaClass* baseMeta, const char* framework,
                                    std::size_t size) {
  return DeclareExtension(name, kind, baseMeta, nullptr, framework, size);
}

ZEMMetaClass* ZEMMetaClass::DeclareInterface(const char* name, const IID& iid, ZEMMetaClass* baseMeta,
                                             const char* framework) {
  if (!name || !*name) return nullptr;
  // Checked here as well as in Declare, so that a repeated declaration neither replaces the
  // identifier nor registers it again.
  if (ZEMMetaClass* existing = Find(name)) return existing;
  ZEMMetaClass* meta = Declare(name, Interface, baseMeta, framework, sizeof(void*));
  meta->_id = iid;
  meta->_hasId = true;
  ZEMInterfaceDictionary::RegisterIdentifier(iid, name, meta, "MetaObject");
  return meta;
}

ZEMMetaClass* ZEMMetaClass::DeclareTie(const char* interfaceName, const IID& iid, ZEMMetaClass* implementation,
                                       Kind kind, const char* framework) {
  if (!interfaceName || !*interfaceName || !implementation) return nullptr;
  // Interface "IShape" on class "Part" gives "TIEIShapePart", one tie for each such pair.
  const std::string name = std::string("TIE") + interfaceName + implementation->GetName();
  if (ZEMMetaClass* existing = Find(name.c_str())) return existing;
  ZEMMetaClass* meta =
      DeclareExtension(name.c_str(), kind, implementation, implementation->GetName(), framework, sizeof(void*));
  meta->_id = iid;
  meta->_hasId = true;
  // Registered under the interface's name, not the tie's.
  ZEMInterfaceDictionary::RegisterIdentifier(iid, interfaceName, meta, "MetaObject");
  return meta;
}

ZEMMetaClass* ZEMMetaClass::DeclareEvent(const char* name, const char* baseName, const char* framework) {
  if (!name || !*name) return nullptr;
  if (ZEMMetaClass* existing = Find(name)) return existing;
  ZEMMetaClass* notification = ZEMNotification::MetaObject();
  ZEMMetaClass* base = notification;
  if (baseName && *baseName && std::string(baseName) != notification->GetName()) {
    base = Find(baseName);
    // An unknown base is declared directly under the notification class. The null base name stops
    // the recursion after one step, and a later declaration of that base cannot change its parent.
    if (!base) base = DeclareEvent(baseName, nullptr, framework);
  }
  return Declare(name, Component, base, framework, sizeof(ZEMNotification));
}

ZEMListValT<ZEMString> ZEMMetaClass::ListOfSupportedClass(const char* interfaceName) {
  return ZEMInterfaceDictionary::ListOfImplementations(interfaceName);
}

int ZEMMetaClass::GetCount() { return static_cast<int>(TheRegistry().all.size()); }

ZEMMetaClass* ZEMMetaClass::GetFromIndex(int position) {
  Registry& r = TheRegistry();
  // Positions run from 1 to GetCount(): 1 gives all[0], while 0 or a position past the end gives
  // null.
  if (position < 1 || position > static_cast<int>(r.all.size())) return nullptr;
  return r.all[static_cast<std::size_t>(position - 1)].get();
}
