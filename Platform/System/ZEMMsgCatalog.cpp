/*
 * Loads message catalogues, keeps them by name for the process and turns their messages into
 * texts. The free functions go through Get, which answers from the cache or loads a candidate
 * file, then send the message, or the default text, through SubstituteParameters. A catalogue
 * constructed by its user is filled by LoadMsgCatalog instead and stays out of the cache.
 * ZEMCatalogFile does the reading; values become ZEMUnicodeString once, at load, so lookups
 * convert nothing.
 */
#include "ZEMMsgCatalog.h"

#include <map>
#include <memory>
#include <string_view>

#include "ZEMCatalogFile.h"
#include "ZEMFile.h"

namespace {
// Null entries remember catalogues that were looked for and not found.
// Never destroyed: callers may hold catalogue pointers in their statics.
std::map<std::string, std::unique_ptr<ZEMMsgCatalog>, std::less<>>& TheCache() {
  static auto* cache = new std::map<std::string, std::unique_ptr<ZEMMsgCatalog>, std::less<>>;
  return *cache;
}
}  // namespace

ZEMMsgCatalog* ZEMMsgCatalog::Get(const char* name) {
  if (!name) return nullptr;
  // Asked again and again for the same few names: only a name that was
  // usable enters the cache, so one found there is checked already.
  auto& cache = TheCache();
  auto it = cache.find(std::string_view(name));
  if (it != cache.end()) return it->second.get();
  // A refused name is not cached, so it is checked again at each call.
  if (!ZEMIsUsableFileName(name)) return nullptr;

  std::string file = std::string(name) + ".ZEMNls";
  std::string language = ZEMCatalogFile::Language();
  std::vector<std::string> candidates;
  // For folder F, name X and language L this lists F/msgcatalog/L/X.ZEMNls, then
  // F/msgcatalog/X.ZEMNls, before going on to the next folder.
  for (const auto& folder : ZEMCatalogFile::SearchFolders()) {
    ZEMString messages = ZEMPathJoin(folder, "msgcatalog");
    candidates.push_back(ZEMPathJoin(ZEMPathJoin(messages.view(), language).view(), file).str());
    candidates.push_back(ZEMPathJoin(messages.view(), file).str());
  }

  std::unique_ptr<ZEMMsgCatalog> catalog;
  std::string path;
  ZEMCatalogFile::Result result;
  if (ZEMCatalogFile::Load(candidates, "ZEMMsgCatalog", path, result)) {
    catalog.reset(new ZEMMsgCatalog);
    catalog->_name = ZEMString(name);
    catalog->_path = std::move(path);
    catalog->_malformed = result.malformedLines;
    catalog->_messages.reserve(result.entries.size());
    for (auto& [key, value] : result.entries) catalog->_messages.emplace(key, ZEMUnicodeString::FromUTF8(value));
  }
  // Runs after a failed load too: the null entry stays, so a file added later is not seen before
  // the cache is cleared.
  return cache.emplace(name, std::move(catalog)).first->second.get();
}

// Destroys the cached catalogues: pointers that Get answered before must not be used after this.
void ZEMMsgCatalog::ResetForTests() { TheCache().clear(); }

HRESULT ZEMMsgCatalog::LoadMsgCatalog(const char* name, const std::string& folder) {
  // Emptying first means that a failure below leaves no message of the former load behind.
  UnloadMsgCatalog(name);
  if (!ZEMIsUsableFileName(name)) return E_FAIL;
  std::string path;
  ZEMCatalogFile::Result result;
  if (!ZEMCatalogFile::Load({ZEMPathJoin(folder, std::string(name) + ".ZEMNls").str()}, "ZEMMsgCatalog", path, result))
    return E_FAIL;
  _name = ZEMString(name);
  _path = std::move(path);
  _malformed = result.malformedLines;
  for (auto& [key, value] : result.entries) _messages.emplace(key, ZEMUnicodeString::FromUTF8(value));
  return S_OK;
}

void ZEMMsgCatalog::UnloadMsgCatalog(const char*) {
  _messages.clear();
  _name = ZEMString();
  _path.clear();
  _malformed = 0;
}

int ZEMMsgCatalog::GetMessage(const char* key, ZEMUnicodeString& out) const {
  if (!key) return 1;
  auto it = _messages.find(key);
  if (it == _messages.end()) return 1;
  out = it->second;
  return 0;
}

ZEMUnicodeString ZEMMsgCatalog::BuildMessage(const char* key, const std::vector<ZEMUnicodeString>& params,
                                             const ZEMUnicodeString& defaultText) const {
  ZEMUnicodeString text = defaultText;
  // A missing key leaves text at the default; an empty message, unlike in ZEMBuildCatalogMessage,
  // replaces it.
  GetMessage(key, text);
  return SubstituteParameters(text, params);
}

ZEMUnicodeString ZEMMsgCatalog::SubstituteParameters(const ZEMUnicodeString& text,
                                                     const std::vector<ZEMUnicodeString>& params) {
  const std::u16string& in = text.u16();
  if (in.find(u"/p") == std::u16string::npos) return text;
  std::u16string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    // One digit only: with parameters {"3", "7"}, "/p2 of /p1" gives "7 of 3", "/p12" gives "32",
    // and "/p9" is copied as it stands.
    if (in[i] == u'/' && i + 2 < in.size() && in[i + 1] == u'p' && in[i + 2] >= u'1' && in[i + 2] <= u'8') {
      std::size_t n = static_cast<std::size_t>(in[i + 2] - u'1');
      if (n < params.size()) out += params[n].u16();
      // With the loop's own step this passes the three characters of the placeholder.
      i += 2;
    } else {
      out += in[i];
    }
  }
  return ZEMUnicodeString(std::move(out));
}

ZEMUnicodeString ZEMGetCatalogMessage(const char* catalog, const char* key, const ZEMUnicodeString& defaultText) {
  return ZEMBuildCatalogMessage(catalog, key, {}, defaultText);
}

ZEMUnicodeString ZEMBuildCatalogMessage(const char* catalog, const char* key,
                                        const std::vector<ZEMUnicodeString>& params,
                                        const ZEMUnicodeString& defaultText) {
  ZEMMsgCatalog* c = ZEMMsgCatalog::Get(catalog);
  ZEMUnicodeString text;
  if (!c || c->GetMessage(key, text) != 0 || text.IsEmpty()) return ZEMMsgCatalog::SubstituteParameters(defaultText, params);
  return ZEMMsgCatalog::SubstituteParameters(text, params);
}
