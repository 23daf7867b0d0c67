#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMResult.h"
#include "ZEMString.h"

class ZEMHashTabZEMCommandHeader;
class l_ZEMCommandHeader;

// The process table of per-identifier header data, and of the aliases by
// which one identifier stands for another. Made by the first header, it is
// released whole (every data object and alias entry) when no data object
// has a header left. Both tables start with 400 buckets and grow by 100
// whenever they are full.
class ExportedByZEMApplicationFrame l_ZEMCommandHeaderTable {
public:
  // The table, or null when there is none.
  static l_ZEMCommandHeaderTable* GetTable();
  // The table, made when there is none.
  static l_ZEMCommandHeaderTable* CreateTable();

  // The data of identifier (hash is its ZEMHashFrmString), or null.
  l_ZEMCommandHeader* FindData(const ZEMString& identifier, unsigned int hash) const;
  void InsertData(l_ZEMCommandHeader* data);

  // When name is an alias, its identifier in result and 0; else E_FAIL.
  HRESULT FindAliasTarget(const ZEMString& name, ZEMString& result) const;
  // Reads the alias of identifier from the resource catalogue origin+"Alias"
  // (key identifier+".Header"): 0 with the alias in result, and the alias
  // entered in the alias table once per (alias, identifier) pair; E_FAIL
  // when the catalogue or the key is missing.
  HRESULT ReadAlias(const ZEMString& origin, const ZEMString& identifier, ZEMString& result);

  // Counting of the data objects that have headers; the last removal
  // releases the table.
  void AddReference();
  void RemoveReference();
  unsigned int GetReferenceCount() const { return _referenceCount; }

  unsigned int GetDataTableSize() const { return _dataTableSize; }
  unsigned int GetAliasTableSize() const { return _aliasTableSize; }
  int GetDataCount() const;
  int GetAliasCount() const;

  l_ZEMCommandHeaderTable(const l_ZEMCommandHeaderTable&) = delete;
  l_ZEMCommandHeaderTable& operator=(const l_ZEMCommandHeaderTable&) = delete;

private:
  l_ZEMCommandHeaderTable();
  ~l_ZEMCommandHeaderTable();
  static void Grow(ZEMHashTabZEMCommandHeader*& table, unsigned int& size);

  unsigned int _referenceCount = 0;
  ZEMHashTabZEMCommandHeader* _dataTable;
  unsigned int _dataTableSize = 400;
  unsigned int _aliasTableSize = 400;
  ZEMHashTabZEMCommandHeader* _aliasTable;
};
