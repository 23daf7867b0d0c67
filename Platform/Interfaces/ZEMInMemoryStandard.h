#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ZEMIStandardManager.h"
#include "ZEMIStandardObject.h"
#include "ZEMIStandardUIObject.h"
#include "ZEMIStandardValue.h"
#include "ZEMInterfacesExport.h"

// A standard held in memory, which callers fill: each key holds integers,
// reals and a text. Objects are named and list a number of line-type
// objects. Reads, writes, the manager and the lookups can be made to fail.
class ExportedByZEMInterfaces ZEMInMemoryStandard : public ZEMIStandardValue,
                                                   public ZEMIStandardManager,
                                                   public ZEMIStandardUIObject {
  ZEMDeclareClass;

public:
  struct Key {
    std::vector<int> ints;
    std::vector<double> reals;
    std::optional<std::string> text;
    // The count a real-list read reports, when set (a standard may tell
    // more, or a negative count).
    std::optional<int> reportedCount;
  };

  ZEMInMemoryStandard() = default;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // --- filling and reading back -------------------------------------------
  Key& At(const std::string& key) { return _keys[key]; }
  const Key* Find(const std::string& key) const;
  bool Has(const std::string& key) const { return _keys.count(key) != 0; }
  // An object of that name listing count line types; a negative count makes
  // its listing fail.
  void AddObject(const std::string& name, int count) { _objects[name] = count; }
  // The read of key at position fails (position 0: at every position).
  void FailRead(const std::string& key, int position = 0) { _failedReads.insert({key, position}); }
  // The next times writes of key fail.
  void FailWrites(const std::string& key, int times) { _failedWrites[key] = times; }
  // The value interface refuses the manager, the manager the value
  // interface, the UI object its manager, or every lookup fails.
  bool refuseManager = false;
  bool refuseValue = false;
  bool refuseUIManager = false;
  bool failFind = false;
  int writeCount = 0;  // successful writes

  // --- ZEMIStandardValue ---------------------------------------------------
  HRESULT GetIntValue(const char* key, int& value, int position) override;
  HRESULT GetRealValue(const char* key, double& value, int position) override;
  HRESULT GetRealList(const char* key, double* values, int capacity, int& count) override;
  HRESULT GetText(const char* key, std::string& text) override;
  // Integers and texts create their key; a real list is only written to an
  // existing key.
  HRESULT SetIntValues(const char* key, const int* values, int count) override;
  HRESULT SetRealList(const char* key, const double* values, int count) override;
  HRESULT SetText(const char* key, const std::string& text) override;

  // --- ZEMIStandardManager -------------------------------------------------
  HRESULT FindObject(const char* name, ZEMIStandardObject*& object) override;
  HRESULT CopyKey(const char* from, const char* to) override;
  HRESULT RemoveKey(const char* key) override;

  // --- ZEMIStandardUIObject ------------------------------------------------
  HRESULT GetManager(ZEMIStandardManager*& manager) override;

private:
  const Key* Readable(const char* key, int position) const;
  bool WriteRefused(const char* key);

  std::map<std::string, Key> _keys;
  std::map<std::string, int> _objects;
  std::set<std::pair<std::string, int>> _failedReads;
  std::map<std::string, int> _failedWrites;
};

// One object of an in-memory standard: lists count objects of its own.
class ExportedByZEMInterfaces ZEMInMemoryStandardObject : public ZEMIStandardObject {
  ZEMDeclareClass;

public:
  explicit ZEMInMemoryStandardObject(int count) : _count(count) {}
  ~ZEMInMemoryStandardObject() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT ListObjects(ZEMListValZEMIStandardObject_var& objects) override;

private:
  int _count;
  std::vector<ZEMInMemoryStandardObject*> _children;
};
