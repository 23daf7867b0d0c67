/*
 * Turns a help identifier into a page to open. GetURL reads the list of documentation folders,
 * finds a mapping catalogue for the documentation language or else the English one, takes the page
 * address stored under the identifier and, for a relative address, normally writes a temporary
 * frameset file around the page. One process-wide State carries the path, the loaded catalogue,
 * the file names and the English fallback flag between calls. The flag must be right before a
 * catalogue is loaded, because it decides how the documentation root is cut from the catalogue's
 * path.
 */
#include "ZEMHelpIdToURL.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplicationFrame.h"
#include "ZEMEnvironment.h"
#include "ZEMFile.h"
#include "ZEMHelpNotify.h"
#include "ZEMHelpPageText.h"
#include "ZEMMsgCatalog.h"
#include "ZEMPathServices.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMStartProcess.h"
#include "ZEMSysEnvManager.h"
#include "ZEMUILanguage.h"

namespace {

// englishFallBack is 1 while the mapping in use came from an English search. The two file names
// stay empty until InitializeFramesetFiles has found a temporary folder.
struct State {
  std::string currentPath;
  std::unique_ptr<ZEMMsgCatalog> catalog;
  std::string catalogName;
  int englishFallBack = 0;
  std::string framesetFile;
  std::string bodyFile;
  int counter = 0;
  ZEMHelpIdToURL::FileAccess access = nullptr;
};

State& S() {
  static State state;
  return state;
}

ZEMListValZEMUnicodeString& Registered() {
  static ZEMListValZEMUnicodeString registered;
  return registered;
}

// Callers take 0 as found. Mapping files on web folders and the final check of a page pass through
// here; local mapping files are found by ZEMFindPath, so a hook doesn't see those.
int Access(const std::string& path, int mode) {
  return S().access ? S().access(path, mode) : ZEMFileAccess(path, mode);
}

std::string U8(const ZEMUnicodeString& text) { return text.ToUTF8(); }

void ReplaceAll(std::string& text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool IsAbsoluteAddress(const std::string& page) {
  return StartsWith(page, "http://") || StartsWith(page, "https://") || StartsWith(page, "ftp://");
}

ZEMSettingRepository* DocView() { return ZEMSettingRepository::GetRepository("DocView"); }

std::string ReadString(const char* key) {
  ZEMUnicodeString value;
  if (ZEMSettingRepository* repository = DocView(); repository && SUCCEEDED(repository->ReadSetting(key, value)))
    return U8(value);
  return "";
}

// "" stands for English.
std::string ComputeDocumentationLang() {
  // Without a repository the answer is English at once; ComputeLang is asked only when the
  // repository exists but gives no language from the list.
  ZEMSettingRepository* repository = DocView();
  if (!repository) return "";
  int number = 0;
  if (FAILED(repository->ReadSetting("DocumentationLanguage", number))) number = 0;
  std::string name;
  if (number > 0)
    for (const auto& language : GetUILanguageList())
      if (language.number == number) {
        name = language.name;
        break;
      }
  if (name.empty()) name = ComputeLang();
  return name == "English" ? "" : name;
}

// Looks in the folder's language subfolder, then in the folder itself, and returns an empty string
// if neither holds the catalogue. For D:\doc and French the first candidate is
// D:\doc\French\resources\msgcatalog\French\CommonId2url.ZEMNls; for English, passed as an empty
// language, it is D:\doc\English\resources\msgcatalog\CommonId2url.ZEMNls, one level shorter.
std::string GetMappingFile(const std::string& language, std::string folder) {
  if (folder.empty()) return "";
  std::erase(folder, '"');
  std::string relative = "resources\\msgcatalog";
  if (!language.empty()) relative += "\\" + language;
  relative += "\\CommonId2url.ZEMNls";
  const std::string base = folder + "\\" + (language.empty() ? std::string("English") : language);
  if (StartsWith(folder, "http:") || StartsWith(folder, "https:")) {
    std::string candidate = base + "\\" + relative;
    ReplaceAll(candidate, '\\', '/');
    if (Access(candidate, 0) == 0) return candidate;
    std::string web = relative;
    ReplaceAll(web, '\\', '/');
    candidate = folder + "/" + web;
    ReplaceAll(candidate, '\\', '/');
    return Access(candidate, 0) == 0 ? candidate : "";
  }
  std::string found = ZEMFindPath(std::vector<std::string>{base}, relative);
  return found.empty() ? ZEMFindPath(std::vector<std::string>{folder}, relative) : found;
}

// Returns 0 if the folder holds a catalogue in the language or in English, else -1, and records in
// englishFallBack which it was. With an empty language a hit also leaves the flag at 1, so code
// that reads it must test the language too, as LoadCatalogAndSearchKey does.
int CheckFolder(const std::string& folder, const std::string& language) {
  if (folder.empty()) return -1;
  std::string found;
  if (!language.empty()) found = GetMappingFile(language, folder);
  if (found.empty()) {
    S().englishFallBack = 1;
    found = GetMappingFile("", folder);
  } else {
    S().englishFallBack = 0;
  }
  if (found.empty()) {
    S().englishFallBack = 0;
    return -1;
  }
  return 0;
}

// Keeps the order of the folders. The fallback flag is left as the last folder checked set it, so
// GetURL has to set it again before each load.
std::vector<std::string> ValidFolders(const std::string& list) {
  std::vector<std::string> folders;
  if (!ZEMSysDecomposeConcatenatedPath(list, folders)) return {};
  const std::string language = ComputeDocumentationLang();
  std::erase_if(folders, [&](const std::string& folder) { return CheckFolder(folder, language) != 0; });
  return folders;
}

void DeleteCatalog() {
  S().catalog.reset();
  S().catalogName.clear();
}

// The message of key built as a page address: parameters as "/p", the
// first backslash as "/".
std::string RelativeAddress(const ZEMMsgCatalog& catalog, const char* key) {
  ZEMUnicodeString raw;
  if (catalog.GetMessage(key, raw) != 0 || raw.IsEmpty()) return "";
  std::string page =
      U8(ZEMMsgCatalog::SubstituteParameters(raw, std::vector<ZEMUnicodeString>(8, ZEMUStr("/p"))));
  if (const std::size_t at = page.find('\\'); at != std::string::npos) page[at] = '/';
  return page;
}

// path: a mapping catalogue file, left as the language root of its
// documentation.
HRESULT LoadCatalogAndSearchKey(std::string& path, const std::string& helpId, std::string& page) {
  std::string file;
  // ZEMSplitPath writes a result into path, so it is given a copy to read from.
  ZEMSplitPath(std::string(path), path, file);
  if (!S().catalog) S().catalog = std::make_unique<ZEMMsgCatalog>();
  std::string name = file;
  if (const std::size_t at = name.rfind(".ZEMNls"); at != std::string::npos && at + 7 == name.size())
    name.erase(at);
  if (!S().catalogName.empty()) S().catalog->UnloadMsgCatalog(S().catalogName.c_str());
  const HRESULT loaded = S().catalog->LoadMsgCatalog(name.c_str(), ZEMNativePath(path));
  S().catalogName = name;
  if (FAILED(loaded)) return E_FAIL;
  // Climbs from the catalogue's folder to the documentation root, one level a split.
  // D:\doc\French\resources\msgcatalog\French takes three steps to D:\doc\French, while
  // D:\doc\English\resources\msgcatalog takes two to D:\doc\English. A wrong englishFallBack would
  // therefore give a wrong root.
  if (!path.empty()) {
    std::string ignored;
    ZEMSplitPath(std::string(path), path, ignored);
    ZEMSplitPath(std::string(path), path, ignored);
    if (!ComputeDocumentationLang().empty() && S().englishFallBack == 0) ZEMSplitPath(std::string(path), path, ignored);
  }
  ReplaceAll(path, '\\', '/');
  // The names are set on each successful load, so GenerateHelpFramesetFiles finds them filled if
  // there is a temporary folder.
  ZEMHelpIdToURL::InitializeFramesetFiles();
  page = RelativeAddress(*S().catalog, helpId.c_str());
  if (page.empty()) {
    DeleteCatalog();
    return E_FAIL;
  }
  return S_OK;
}

std::string ProductLine() {
  std::string line = ZEMSysEnvManager::GetEnvFileProductLine();
  if (line.empty())
    if (const char* value = ZEMGetEnv("ZEMDocProductLine")) line = value;
  return line;
}

// The common catalogue, then the product line's beside it.
bool TryMapping(const std::string& mapping, const std::string& helpId, std::string& root, std::string& page) {
  // LoadCatalogAndSearchKey overwrites root even when it fails, so root is filled from mapping
  // again before the second attempt.
  root = mapping;
  if (SUCCEEDED(LoadCatalogAndSearchKey(root, helpId, page))) return true;
  const std::string doc = ZEMSysEnvManager::GetDocForProductLine(ProductLine());
  if (doc.empty()) return false;
  root = mapping;
  // The 12 characters of CommonId2url are replaced inside the path: a doc of VPM gives
  // VPMId2url.ZEMNls in the same folder.
  const std::size_t at = root.find("CommonId2url");
  if (at == std::string::npos) return false;
  root.replace(at, 12, doc + "Id2url");
  return SUCCEEDED(LoadCatalogAndSearchKey(root, helpId, page));
}

// --- frameset page ------------------------------------------------------------------

std::string EscapeHtml(const std::string& text) { return ZEMHelpEscapeHtml(text); }

std::string PercentEncode(const std::string& text) { return ZEMHelpPercentEncode(text); }

std::string Resource(const std::string& key) { return ZEMGetCatalogResource("ZEMHelpIdToURL", key.c_str()).str(); }

// Codes of the maker's other product lines, with their documentation.
struct OtherLine {
  const char* code;
  const char* doc;
};
constexpr OtherLine kOtherLines[] = {{"VP", "VPM"}, {"DM", "DMU"}, {"SW", "SWK"}};

std::string AppName(ZEMApplicationFrame* frame) {
  ZEMUnicodeString name;
  if (frame) frame->GetApplicationName(name);
  return U8(name);
}

// Builds three banner frames on top, with the table of contents and the page below. The frame
// addresses are relative and rely on the base element that GenerateHelpFramesetFiles writes before
// them.
std::string FramesetText(const std::string& page, const std::string& helpId) {
  std::string book;
  // The book is the last folder of the address: docs/abcug_VP/p1.htm gives abcug_VP, the suffix VP
  // and the bookName abcug, since the underscore and two characters are erased. If the only slash
  // is the first character, the search from last - 1 is skipped, as that would start at -1.
  if (const std::size_t last = page.rfind('/'); last != std::string::npos) {
    const std::size_t before = last == 0 ? std::string::npos : page.rfind('/', last - 1);
    book = before == std::string::npos ? page.substr(0, last) : page.substr(before + 1, last - before - 1);
  }
  const std::string bookSuffix = book.size() >= 2 ? book.substr(book.size() - 2) : book;
  std::string bookName = book;
  if (const std::size_t at = bookName.find('_'); at != std::string::npos) bookName.erase(at, 3);

  std::string doc = ZEMSysEnvManager::GetDocForProductLine(ProductLine());
  std::string suffix = Resource(doc + ".Suffix");
  if (bookSuffix != suffix)
    for (const auto& line : kOtherLines)
      if (bookSuffix == line.code) {
        suffix = bookSuffix;
        doc = ZEMSysEnvManager::GetDocForProductLine(line.doc);
        break;
      }
  std::string common, specific, contents, navigation;
  if (!doc.empty()) {
    const std::string dir1 = Resource(doc + ".Dir1"), dir2 = Resource(doc + ".Dir2");
    common = dir1 + "/" + dir2 + "bnr";
    specific = dir1 + "/" + bookName + dir2 + "bnr";
    contents = bookName + "_" + suffix + "/" + bookName + dir2 + "toc";
    navigation = Resource(doc + ".Icon");
  } else {
    // Without a documentation name the paths are made from the application name a and the brand b.
    // With Foo, Bar and the book ug_Bar they are Foo_Bar/Foobnr, Foo_Bar/ugFoobnr and
    // ug_Bar/ugFootoc, with icons_Bar for navigation; without a brand the prefix is just Foo.
    const std::string a = AppName(ZEMApplicationFrame::GetFrame());
    const std::string b = a.empty() ? "" : U8(ZEMAfrGetCatalogMsg(a.c_str(), "DocumentBrand.Name"));
    std::string bookPrime = book;
    if (!b.empty())
      if (const std::size_t at = bookPrime.find("_" + b); at != std::string::npos) bookPrime.erase(at, b.size() + 1);
    const std::string prefix = b.empty() ? a : a + "_" + b;
    common = prefix + "/" + a + "bnr";
    specific = prefix + "/" + bookPrime + a + "bnr";
    contents = book + "/" + bookPrime + a + "toc";
    navigation = "icons_" + (b.empty() ? a : b);
  }
  // The inserted values are escaped for HTML, and the identifier is percent-encoded first because
  // it becomes the fragment of a URL.
  return std::string("<frameset framespacing=\"0\"") + " border=\"false\" frameborder=\"0\" rows=\"38,*\">\n" +
         "<frameset name=\"banner\" scrolling=\"no\"" + " noresize cols=\"430,50,*\">\n" +
         "<frame name=\"common_banner\" target=\"main\" src=\"" + EscapeHtml(common) +
         ".htm\"  scrolling=\"no\" noresize>\n" + "<frame name=\"nav_banner\" target=\"main\" src=\"" +
         EscapeHtml(navigation) + "/no_navigation.htm\"  scrolling=\"no\" noresize>\n" +
         "<frame name=\"specific_banner\" src=\"" + EscapeHtml(specific) + ".htm\"  scrolling=\"no\" noresize>\n" +
         "</frameset>\n" + "<frameset name=\"tocbody\" cols=\"38,*\">\n" +
         "<frame name=\"contents\" target=\"main\" src=\"" + EscapeHtml(contents) +
         ".htm\" scrolling=\"no\" noresize>\n" + "<frame name=\"main\" src=\"" + EscapeHtml(page) + "#" +
         EscapeHtml(PercentEncode(helpId)) + "\">\n" + "</frameset>\n" + "<noframes>\n" + "<body>\n" +
         "<p>This page uses frames, but your browser doesn't support them. \n" +
         "</p> </body> </noframes> </frameset> </html>\n";
}

// A new file beside name, created exclusively, renamed over name: a link
// planted at name is replaced, never followed.
bool WritePrivately(const std::string& name, const std::string& bytes) {
  std::string folder, file;
  ZEMSplitPath(name, folder, file);
  // The temporary file lies in the target's own folder because rename can't move a file to another
  // file system.
  std::string pattern = folder + "/." + file + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd < 0) return false;
  const std::string temporary(buffer.data());
  std::size_t written = 0;
  // write may take fewer bytes than asked, so the loop goes on from where it stopped; an error
  // leaves written short and fails the check below.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // close comes first so that it runs in any case and an error it reports counts. Only a complete
  // file is renamed.
  const bool ok = ::close(fd) == 0 && written == bytes.size() && ::rename(temporary.c_str(), name.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace

// --- documentation path ------------------------------------------------------------

int ZEMHelpIdToURL::CheckZEMDocViewPath(const ZEMUnicodeString& folder) {
  return CheckFolder(U8(folder), ComputeDocumentationLang());
}

// The setting comes first, then the ZEMDocView variable, then the path already held. Folders
// without a catalogue are dropped and the filtered list becomes the new currentPath, so an empty
// result means that no folder is usable.
ZEMUnicodeString ZEMHelpIdToURL::GetZEMDocViewPath() {
  std::string value = ReadString("DocPath");
  if (value.empty())
    if (const char* env = ZEMGetEnv("ZEMDocView")) value = env;
  if (!value.empty()) S().currentPath = value;
  std::string expanded = S().currentPath;
  ZEMExpandString(expanded);
  const std::vector<std::string> folders = ValidFolders(expanded);
  S().currentPath.clear();
  if (!folders.empty()) ZEMSysCreateConcatenatedPath(folders, S().currentPath);
  return ZEMUStr(S().currentPath);
}

// path is rewritten with its resolved form even when the call then returns -1. currentPath and the
// catalogue change only after the setting has been saved.
int ZEMHelpIdToURL::SetZEMDocViewPath(ZEMUnicodeString& path) {
  const std::string real = ZEMGetRealPath(U8(path));
  path = ZEMUStr(real);
  const std::vector<std::string> folders = ValidFolders(real);
  std::string joined;
  if (folders.empty() || !ZEMSysCreateConcatenatedPath(folders, joined) || joined.empty()) return -1;
  ZEMSettingRepository* repository = DocView();
  if (!repository) return -1;
  ZEMUnicodeString previous;
  const bool hadPrevious = SUCCEEDED(repository->ReadSetting("DocPath", previous));
  repository->WriteSetting("DocPath", ZEMUStr(joined));
  if (FAILED(repository->SaveRepository())) {
    // Nothing changes when the path cannot be kept.
    if (hadPrevious) repository->WriteSetting("DocPath", previous);
    else repository->RemoveSetting("DocPath");
    return -1;
  }
  S().currentPath = joined;
  if (S().currentPath.back() == '\\') S().currentPath.pop_back();
  DeleteCatalog();
  return 0;
}

// --- lookup --------------------------------------------------------------------------

int ZEMHelpIdToURL::GetURL(ZEMUnicodeString*& page, const ZEMUnicodeString& helpId, const char*) {
  // The caller must delete page, which is set only if there is something to open. A return of -1
  // doesn't rule out a page: if the frameset can't be written, page holds the plain address, so
  // callers test the pointer. The notify dialogs request their own destruction.
  const std::string language = ComputeDocumentationLang();
  const std::string docPath = U8(GetZEMDocViewPath());
  std::vector<std::string> folders;
  if (docPath.empty() || !ZEMSysDecomposeConcatenatedPath(docPath, folders)) {
    new ZEMHelpNotify(0);
    return -1;
  }
  const std::string id = U8(helpId);
  std::string root, relative, englishRoot, englishPage;
  bool found = false, english = false;
  // A hit in the documentation language in a later folder beats an English hit from an earlier
  // one. The English search runs over all folders, keeps its first hit aside and isn't repeated
  // after that, while the outer loop goes on looking for the language.
  for (const auto& folder : folders) {
    const std::string mapping = GetMappingFile(language, folder);
    if (!mapping.empty()) {
      S().englishFallBack = 0;
      if (TryMapping(mapping, id, root, relative)) {
        found = true;
        break;
      }
    }
    if (english || language.empty()) continue;
    for (const auto& other : folders) {
      const std::string englishMapping = GetMappingFile("", other);
      if (englishMapping.empty()) continue;
      S().englishFallBack = 1;
      if (TryMapping(englishMapping, id, englishRoot, englishPage)) {
        english = true;
        break;
      }
    }
  }
  bool fromEnglish = false;
  if (!found) {
    if (!english) {
      S().englishFallBack = 0;
      new ZEMHelpNotify(2);
      return -1;
    }
    root = englishRoot;
    relative = englishPage;
    fromEnglish = true;
  }
  if (IsAbsoluteAddress(relative)) {
    page = new ZEMUnicodeString(ZEMUStr(relative));
    return 0;
  }
  // For French, the root D:/doc/French gives D:/doc/French/online/French/, while an English hit
  // gives D:/doc/English/online/. The closing slash is needed because a browser resolves relative
  // addresses against the base up to its last slash.
  std::string base = root + "/online";
  if (!language.empty() && !fromEnglish) base += "/" + language;
  base += "/";
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  // home stays empty without an access folder and then matches nothing, since relative isn't empty
  // here.
  std::string home;
  if (frame) {
    ZEMString access;
    frame->GetDocAccessDir(access);
    if (!access.IsEmpty()) home = access.str() + "/default.htm";
  }
  const std::string full = base + relative;
  if (Access(full, 0) != 0) {
    new ZEMHelpNotify(4);
    return -1;
  }
  if (AppName(frame) == "ZEMUTIL" || relative == home) {
    page = new ZEMUnicodeString(ZEMUStr(full));
    return 0;
  }
  const int written = GenerateHelpFramesetFiles(ZEMUStr(base), ZEMUStr(relative), helpId);
  // A page that could not be written is never handed on: the page itself is.
  page = new ZEMUnicodeString(ZEMUStr(written == 0 ? S().framesetFile : full));
  return written;
}

HRESULT ZEMHelpIdToURL::GetCatalog(const char* docPath, ZEMMsgCatalog& catalog, const char*) {
  // Fills the caller's catalogue and leaves the shared one alone. docPath is taken as one folder,
  // not a list; null ends in E_FAIL, because GetMappingFile returns nothing for an empty folder.
  const std::string language = ComputeDocumentationLang();
  const std::string path = docPath ? docPath : "";
  std::string mapping = GetMappingFile(language, path);
  if (mapping.empty() && !language.empty()) {
    S().englishFallBack = 1;
    mapping = GetMappingFile("", path);
  }
  if (mapping.empty()) return E_FAIL;
  std::string folder, file;
  ZEMSplitPath(mapping, folder, file);
  if (file.size() > 7) file.erase(file.size() - 7);
  return catalog.LoadMsgCatalog(file.c_str(), ZEMNativePath(folder));
}

ZEMUnicodeString ZEMHelpIdToURL::GetRelativeURL(const ZEMMsgCatalog* catalog, const char* key) {
  return catalog && key ? ZEMUStr(RelativeAddress(*catalog, key)) : ZEMUnicodeString();
}

// --- registered identifiers ----------------------------------------------------------

void ZEMHelpIdToURL::RegisterHelpId(const ZEMUnicodeString& helpId) { Registered().Append(helpId); }

void ZEMHelpIdToURL::UnregisterHelpId(const ZEMUnicodeString& helpId) { Registered().RemoveValue(helpId); }

ZEMUnicodeString ZEMHelpIdToURL::GetRegisteredHelpId() {
  // The list counts from 1, so the entry at Size() is the last one registered.
  const ZEMListValZEMUnicodeString& registered = Registered();
  return registered.IsEmpty() ? ZEMUnicodeString() : registered[registered.Size()];
}

const ZEMListValZEMUnicodeString& ZEMHelpIdToURL::GetRegisteredHelpIds() { return Registered(); }

void ZEMHelpIdToURL::EmptyRegisteredHelpId() { Registered().RemoveAll(); }

// --- frameset files --------------------------------------------------------------------

int ZEMHelpIdToURL::InitializeFramesetFiles() {
  std::string folder = ZEMGetTempDirectory();
  S().framesetFile.clear();
  S().bodyFile.clear();
  if (folder.empty()) return 0;
  const std::string separator = folder.back() == '\\' ? "" : "/";
  ReplaceAll(folder, '\\', '/');
  const std::string pid = std::to_string(::getpid());
  S().framesetFile = folder + separator + "zemhlp" + pid + ".htm";
  S().bodyFile = folder + separator + "zembdy" + pid + ".htm";
  return 0;
}

int ZEMHelpIdToURL::GenerateHelpFramesetFiles(const ZEMUnicodeString& base, const ZEMUnicodeString& page,
                                              const ZEMUnicodeString& helpId) {
  if (S().framesetFile.empty() || S().bodyFile.empty()) return -1;
  std::string title = U8(ZEMAfrGetCatalogMsg("Orvix", "HtmlBrowser.title"));
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) {
    ZEMUnicodeString release;
    frame->GetReleaseName(release);
    title += U8(release);
  } else {
    title += "ZEMIA G7";
  }
  const std::string b = U8(base);
  // A web address is kept as it is; //server/doc/ gets three slashes in front, five in all, and
  // /doc/online/ gets two, three in all.
  const char* opening = b.compare(0, 4, "http") == 0 ? "<base href=\""
                        : b.compare(0, 2, "//") == 0 ? "<base href=\"file:///"
                                                     : "<base href=\"file://";
  const std::string baseElement = opening + EscapeHtml(b) + "\">\n";
  const std::string bytes = "<html><head><title>" + EscapeHtml(title) + "</title>\n" + "</head>\n" + baseElement +
                            "<html><head></head>\n" + baseElement + FramesetText(U8(page), U8(helpId));
  return WritePrivately(S().framesetFile, bytes) ? 0 : -1;
}

void ZEMHelpIdToURL::RemoveHelpFramesetFiles() {
  if (!S().framesetFile.empty()) ZEMRemoveFile(S().framesetFile);
  if (!S().bodyFile.empty()) ZEMRemoveFile(S().bodyFile);
}

const std::string& ZEMHelpIdToURL::GetFramesetFileName() { return S().framesetFile; }
const std::string& ZEMHelpIdToURL::GetBodyFileName() { return S().bodyFile; }

// --- end of the process ---------------------------------------------------------------

void ZEMHelpIdToURL::FreeMapper() {
  DeleteCatalog();
  EmptyRegisteredHelpId();
  RemoveHelpFramesetFiles();
  // The script is started only if it is found on ZEMCommandPath, is a regular file and may be
  // executed; otherwise the method ends quietly.
  const char* commandPath = ZEMGetEnv("ZEMCommandPath");
  if (!commandPath) return;
  const std::string script = ZEMFindPath(std::string_view(commandPath), "VerityStop.bat");
  struct stat info {};
  if (script.empty() || ::stat(ZEMNativePath(script).c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      ::access(ZEMNativePath(script).c_str(), X_OK) != 0)
    return;
  ZEMStartProcess({ZEMNativePath(script), S().currentPath});
}

// Returns the previous hook so that a caller can put it back; null brings back ZEMFileAccess.
ZEMHelpIdToURL::FileAccess ZEMHelpIdToURL::SetFileAccess(FileAccess access) {
  FileAccess previous = S().access;
  S().access = access;
  return previous;
}

void ZEMHelpIdToURL::ResetForTests() {
  RemoveHelpFramesetFiles();
  DeleteCatalog();
  S().currentPath.clear();
  S().englishFallBack = 0;
  S().framesetFile.clear();
  S().bodyFile.clear();
  S().counter = 0;
}

// Returns the new total: 1 and then -1 give 1 and 0, and 0 just reads it.
int HelpRgIncr(int n) { return S().counter += n; }
