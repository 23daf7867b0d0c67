#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"
#include "ZEMUnicodeString.h"

// A message catalogue <Name>.ZEMNls: user texts by key, in the user's language.
// Found in the folders of ZEM_RESOURCE_PATH (else the installation's resources
// folder), under msgcatalog/<language>/ first, then msgcatalog/; the first
// folder that has the file wins. Loaded once per name and kept for the process.
// Messages may hold parameters /p1 ... /p8.
class ExportedByZEMSystem ZEMMsgCatalog {
public:
  // Null when no folder holds the catalogue (remembered as well).
  static ZEMMsgCatalog* Get(const char* name);
  static void ResetForTests();

  // A catalogue of one's own, empty until loaded: LoadMsgCatalog reads
  // <folder>/<name>.ZEMNls (nothing cached), S_OK or E_FAIL (then empty);
  // UnloadMsgCatalog empties it.
  ZEMMsgCatalog() = default;
  HRESULT LoadMsgCatalog(const char* name, const std::string& folder);
  void UnloadMsgCatalog(const char* name);

  const ZEMString& GetName() const { return _name; }
  const std::string& GetFilePath() const { return _path; }
  int GetSize() const { return static_cast<int>(_messages.size()); }
  int GetMalformedLineCount() const { return _malformed; }

  // 0 when found (the raw message, parameters left in), 1 when not (out untouched).
  int GetMessage(const char* key, ZEMUnicodeString& out) const;
  // The message with /pN replaced by the N-th parameter (empty when there
  // are fewer); defaultText, with the same replacement, when the key is missing.
  ZEMUnicodeString BuildMessage(const char* key, const std::vector<ZEMUnicodeString>& params = {},
                                const ZEMUnicodeString& defaultText = ZEMUnicodeString()) const;

  // One left-to-right pass: a parameter's own text is never scanned again.
  static ZEMUnicodeString SubstituteParameters(const ZEMUnicodeString& text,
                                               const std::vector<ZEMUnicodeString>& params);

private:

  ZEMString _name;
  std::string _path;
  std::unordered_map<std::string, ZEMUnicodeString> _messages;
  int _malformed = 0;
};

// The message built without parameters; defaultText when the catalogue or the
// key is missing or the message is empty.
ExportedByZEMSystem ZEMUnicodeString ZEMGetCatalogMessage(const char* catalog, const char* key,
                                                          const ZEMUnicodeString& defaultText = ZEMUnicodeString());
// The same with parameters.
ExportedByZEMSystem ZEMUnicodeString ZEMBuildCatalogMessage(const char* catalog, const char* key,
                                                            const std::vector<ZEMUnicodeString>& params,
                                                            const ZEMUnicodeString& defaultText = ZEMUnicodeString());
