#pragma once
#include <string>
#include <unordered_map>

#include "ZEMString.h"
#include "ZEMSystemExport.h"

// A resource catalogue <Name>.ZEMRsc: icon names, accelerators, help
// identifiers by key, language-independent. Found under resources/ in the
// folders of ZEM_RESOURCE_PATH (else the installation's resources folder);
// the first folder that has the file wins. Loaded once per name.
class ExportedByZEMSystem ZEMRscCatalog {
public:
  // Null when no folder holds the catalogue (remembered as well).
  static ZEMRscCatalog* Get(const char* name);
  static void ResetForTests();

  const ZEMString& GetName() const { return _name; }
  const std::string& GetFilePath() const { return _path; }
  int GetSize() const { return static_cast<int>(_resources.size()); }
  int GetMalformedLineCount() const { return _malformed; }

  // 0 when found, 1 when not (out untouched).
  int GetResource(const char* key, ZEMString& out) const;

private:
  ZEMRscCatalog() = default;

  ZEMString _name;
  std::string _path;
  std::unordered_map<std::string, std::string> _resources;
  int _malformed = 0;
};

// The resource, or defaultText when the catalogue or the key is missing.
ExportedByZEMSystem ZEMString ZEMGetCatalogResource(const char* catalog, const char* key,
                                                    const ZEMString& defaultText = ZEMString(""));
