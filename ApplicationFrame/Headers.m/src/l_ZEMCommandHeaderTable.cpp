/*
 * Keeps one shared table object that finds command headers by identifier and maps alias names back
 * to identifiers. ReadAlias fetches an alias from a resource catalogue and enters it, and
 * FindAliasTarget later resolves it. Both hash tables store untyped pointers and are probed the
 * same way: KeyLocatePosition gives the first entry of a bucket, NextInBucket the following ones.
 * The object counts references and deletes itself when the count reaches zero, which also releases
 * the entries.
 */
#include "l_ZEMCommandHeaderTable.h"

#include <string>
#include <string_view>
#include <vector>

#include "ZEMAliasName.h"
#include "ZEMHashFrmString.h"
#include "ZEMHashTabZEMCommandHeader.h"
#include "ZEMRscCatalog.h"
#include "l_ZEMCommandHeader.h"

namespace {
l_ZEMCommandHeaderTable* theTable = nullptr;

// The tables hand entries over as void*, so each table may hold just the type its hash function
// casts to.
unsigned DataHash(const void* entry) { return ZEMHashHeaderData(static_cast<const l_ZEMCommandHeader*>(entry)); }
unsigned AliasHash(const void* entry) { return static_cast<const ZEMAliasName*>(entry)->GetHash(); }
}  // namespace

l_ZEMCommandHeaderTable* l_ZEMCommandHeaderTable::GetTable() { return theTable; }

l_ZEMCommandHeaderTable* l_ZEMCommandHeaderTable::CreateTable() {
  // Takes no reference here; the caller pairs AddReference with RemoveReference. After the table
  // is destroyed, the next call builds a new one.
  if (!theTable) theTable = new l_ZEMCommandHeaderTable();
  return theTable;
}

l_ZEMCommandHeaderTable::l_ZEMCommandHeaderTable()
    : _dataTable(new ZEMHashTabZEMCommandHeader(&DataHash, &ZEMCompareCommandHeader, 400)),
      _aliasTable(new ZEMHashTabZEMCommandHeader(&AliasHash, &ZEMCompareCommandHeader, 400)) {}

l_ZEMCommandHeaderTable::~l_ZEMCommandHeaderTable() {
  // Cleared first, so GetTable gives null while the entries below are being released.
  if (theTable == this) theTable = nullptr;
  std::vector<void*> entries;
  // Releasing needs the pointers after the hash table is gone, so they are copied out first. Each
  // entry gives up one reference here.
  for (void* entry : *_dataTable) entries.push_back(entry);
  delete _dataTable;
  _dataTable = nullptr;
  for (void* entry : entries) static_cast<l_ZEMCommandHeader*>(entry)->Release();
  entries.clear();
  for (void* entry : *_aliasTable) entries.push_back(entry);
  delete _aliasTable;
  _aliasTable = nullptr;
  for (void* entry : entries) static_cast<ZEMAliasName*>(entry)->Release();
  // The next table reads the user's settings again.
  l_ZEMCommandHeader::ForgetSettings();
}

void l_ZEMCommandHeaderTable::Grow(ZEMHashTabZEMCommandHeader*& table, unsigned int& size) {
  // Grow runs after each insert, so testing for equality is enough. With size at 400, the insert
  // that brings Size() to 400 moves the entries to a table of 500. Deleting the old table leaves
  // the entries alive, as the new one holds the same pointers.
  if (static_cast<unsigned int>(table->Size()) != size) return;
  size += 100;
  auto* bigger = new ZEMHashTabZEMCommandHeader(*table, static_cast<int>(size));
  delete table;
  table = bigger;
}

l_ZEMCommandHeader* l_ZEMCommandHeaderTable::FindData(const ZEMString& identifier, unsigned int hash) const {
  int position = -1;
  for (void* entry = _dataTable->KeyLocatePosition(hash, position); entry;
       entry = _dataTable->NextInBucket(position)) {
    auto* data = static_cast<l_ZEMCommandHeader*>(entry);
    // A bucket can hold entries with other hashes. The cheap hash test comes first, and the
    // identifier then settles collisions.
    if (data->GetHash() == hash && data->GetID() == identifier) return data;
  }
  return nullptr;
}

void l_ZEMCommandHeaderTable::InsertData(l_ZEMCommandHeader* data) {
  if (!data) return;
  // No search for a duplicate is made here; callers that want one entry per identifier call
  // FindData first.
  _dataTable->Insert(data);
  Grow(_dataTable, _dataTableSize);
}

HRESULT l_ZEMCommandHeaderTable::FindAliasTarget(const ZEMString& name, ZEMString& result) const {
  if (!_aliasTable) return E_FAIL;
  const unsigned int hash = ZEMHashFrmString(name.ConvertToChar());
  int position = -1;
  for (void* entry = _aliasTable->KeyLocatePosition(hash, position); entry;
       entry = _aliasTable->NextInBucket(position)) {
    auto* alias = static_cast<ZEMAliasName*>(entry);
    // The first name is the alias, the second the identifier it stands for. The first match in the
    // bucket wins, and result stays untouched when none is found.
    if (alias->GetHash() == hash && alias->GetFirstName() == name) {
      result = alias->GetSecondName();
      return S_OK;
    }
  }
  return E_FAIL;
}

namespace {
// name followed by suffix, NUL-terminated; on the stack when it fits.
class JoinedName {
public:
  JoinedName(std::string_view name, std::string_view suffix) {
    // The strict comparison leaves room for the NUL: 127 characters fit in _small, 128 go to
    // _large.
    if (name.size() + suffix.size() < sizeof(_small)) {
      name.copy(_small, name.size());
      suffix.copy(_small + name.size(), suffix.size());
      _small[name.size() + suffix.size()] = '\0';
      _text = _small;
    } else {
      _large.assign(name).append(suffix);
      _text = _large.c_str();
    }
  }
  // _text may point into the object's own _small, so a copied pointer would refer to the wrong
  // object.
  JoinedName(const JoinedName&) = delete;
  JoinedName& operator=(const JoinedName&) = delete;
  const char* c_str() const { return _text; }

private:
  char _small[128];
  std::string _large;
  const char* _text;
};
}  // namespace

HRESULT l_ZEMCommandHeaderTable::ReadAlias(const ZEMString& origin, const ZEMString& identifier, ZEMString& result) {
  // Asked by every clone of every editor: the names are built on the stack.
  const JoinedName catalogName(origin.view(), "Alias");
  const ZEMRscCatalog* catalog = ZEMRscCatalog::Get(catalogName.c_str());
  if (!catalog) return E_FAIL;
  const JoinedName key(identifier.view(), ".Header");
  ZEMString alias;
  if (catalog->GetResource(key.c_str(), alias) != 0) return E_FAIL;
  // Set before the duplicate search, so the caller gets the alias whether or not the pair is
  // already known.
  result = alias;

  // Every clone reads its alias again: enter each (alias, identifier) pair
  // once, or the table would grow with every editor opened.
  const unsigned int hash = ZEMHashFrmString(alias.ConvertToChar());
  int position = -1;
  for (void* entry = _aliasTable->KeyLocatePosition(hash, position); entry;
       entry = _aliasTable->NextInBucket(position)) {
    auto* known = static_cast<ZEMAliasName*>(entry);
    if (known->GetFirstName() == alias && known->GetSecondName() == identifier) return S_OK;
  }
  _aliasTable->Insert(new ZEMAliasName(alias, identifier, 1));
  Grow(_aliasTable, _aliasTableSize);
  return S_OK;
}

void l_ZEMCommandHeaderTable::AddReference() { ++_referenceCount; }

void l_ZEMCommandHeaderTable::RemoveReference() {
  if (_referenceCount > 0) --_referenceCount;
  // A call with the count already at zero deletes the table too. Nothing may touch the object
  // afterwards.
  if (_referenceCount == 0) delete this;
}

int l_ZEMCommandHeaderTable::GetDataCount() const { return _dataTable ? _dataTable->Size() : 0; }

int l_ZEMCommandHeaderTable::GetAliasCount() const { return _aliasTable ? _aliasTable->Size() : 0; }
