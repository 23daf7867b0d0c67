/*
 * Gives the catalogue loader one candidate path per search folder, in folder order, then searches
 * the loaded entries; callers cannot tell a failed load from an unknown or empty variable.
 */
#include "BWGetEnv.h"

#include <string>
#include <vector>

#include "ZEMCatalogFile.h"

ZEMString BWGetEnv(const char* name) {
  if (!name || !*name) return ZEMString("");
  std::vector<std::string> candidates;
  for (const std::string& folder : ZEMCatalogFile::SearchFolders())
    candidates.push_back(folder + "/resources/ZEMVariables.ZEMRsc");
  std::string path;
  ZEMCatalogFile::Result store;
  if (!ZEMCatalogFile::Load(candidates, "Variable store", path, store)) return ZEMString("");
  const auto it = store.entries.find(name);
  return ZEMString(it == store.entries.end() ? "" : it->second.c_str());
}
