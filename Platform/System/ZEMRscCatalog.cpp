#include "ZEMRscCatalog.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "ZEMCatalogFile.h"
#include "ZEMFile.h"

namespace {
// Null entries remember catalogues that were looked for and not found.
std::map<std::string, std::unique_ptr<ZEMRscCatalog>, std::less<>>& TheCache() {
  static auto* cache = new std::map<std::string, std::unique_ptr<ZEMRscCatalog>, std::less<>>;
  return *cache;
}
}  // namespace

ZEMRscCatalog* ZEMRscCatalog::Get(const char* name) {
  if (!name) return nullptr;
  // Asked again and again for the same few names: only a name that was
  // usable enters the cache, so one found there is checked already.
  auto& cache = TheCache();
  auto it = cache.find(std::string_view(name));
  if (it != cache.end()) return it->second.get();
  if (!ZEMIsUsableFileName(name)) return nullptr;

  std::string file = std::string(name) + ".ZEMRsc";
  std::vector<std::string> candidates;
  for (const auto& folder : ZEMCatalogFile::SearchFolders())
    candidates.push_back(ZEMPathJoin(ZEMPathJoin(folder, "resources").view(), file).str());

  std::unique_ptr<ZEMRscCatalog> catalog;
  std::string path;
  ZEMCatalogFile::Result result;
  if (ZEMCatalogFile::Load(candidates, "ZEMRscCatalog", path, result)) {
    catalog.reset(new ZEMRscCatalog);
    catalog->_name = ZEMString(name);
    catalog->_path = std::move(path);
    catalog->_malformed = result.malformedLines;
    catalog->_resources = std::move(result.entries);
  }
  return cache.emplace(name, std::move(catalog)).first->second.get();
}

void ZEMRscCatalog::ResetForTests() { TheCache().clear(); }

int ZEMRscCatalog::GetResource(const char* key, ZEMString& out) const {
  if (!key) return 1;
  auto it = _resources.find(key);
  if (it == _resources.end()) return 1;
  out = ZEMString(it->second);
  return 0;
}

ZEMString ZEMGetCatalogResource(const char* catalog, const char* key, const ZEMString& defaultText) {
  ZEMRscCatalog* c = ZEMRscCatalog::Get(catalog);
  ZEMString value;
  if (!c || c->GetResource(key, value) != 0) return defaultText;
  return value;
}
