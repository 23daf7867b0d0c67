#include "ZEMMentorixLauncher.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "BWGetEnv.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMContextualHelpCommand.h"
#include "ZEMEnvironment.h"
#include "ZEMFile.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMHelpPageText.h"
#include "ZEMPathServices.h"
#include "ZEMPrivateFolder.h"
#include "ZEMSettingRepository.h"
#include "ZEMUILanguage.h"

namespace {
ZEMMentorixLauncher*& Instance() {
  static ZEMMentorixLauncher* instance = nullptr;
  return instance;
}

// The launcher pages written by this process: a later page never replaces one.
std::set<std::string>& Written() {
  static std::set<std::string> written;
  return written;
}

std::string U8(const ZEMUnicodeString& text) { return text.ToUTF8(); }

std::string Variable(const char* name, const char* fallback = "") {
  const char* value = ZEMGetEnv(name);
  return value && *value ? value : fallback;
}

bool IsWebAddress(const std::string& location) {
  return ::strncasecmp(location.c_str(), "http://", 7) == 0 || ::strncasecmp(location.c_str(), "https://", 8) == 0;
}

void Slashes(std::string& text) {
  for (char& c : text)
    if (c == '\\') c = '/';
}

// The user's folder for the launcher page: below USERPROFILE when it is
// set (and absolute), else below the private per-user folder; never one
// relative to the working folder; empty when it is not safe.
std::string UserFolder() {
  std::string base = ZEMNativePath(Variable("USERPROFILE"));
  if (base.empty() || base[0] != '/') base = ZEMPrivateUserFolder();
  return base.empty() ? "" : ZEMPrivateSubFolder(base, "KTRMentorix");
}

// A new file of the folder, never a link followed nor a page of this
// process replaced: "indexKTR.html", then "indexKTR-2.html", ...
int CreatePage(const std::string& folder, std::string& path) {
  for (int n = 1; n < 10000; ++n) {
    path = folder + "/indexKTR" + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".html";
    if (Written().count(path)) continue;
    ::unlink(path.c_str());  // a page of an earlier run (a link goes, not what it names)
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) Written().insert(path);
    return fd;
  }
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The "KTRPath" setting; a missing repository is reported and counts as empty.
std::string SuiteSetting() {
  ZEMSettingRepository* docPathSettings = ZEMSettingRepository::FindRepository("DocView");
  if (ZEMCheckFailed(docPathSettings)) return "";
  ZEMUnicodeString value;
  return SUCCEEDED(docPathSettings->ReadSetting("KTRPath", value)) ? U8(value) : "";
}

bool OpenThroughContextualHelp(const std::string& url) {
  if (!ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMContextualHelpCommand"), 1)) return false;
  ZEMContextualHelpCommand::OpenPage(ZEMString(url.c_str()));
  return true;
}
}  // namespace

const char* ZEMMentorixLauncher::PlatformFolder() { return "linux64"; }

ZEMMentorixLauncher* ZEMMentorixLauncher::getMentorixLauncher() {
  if (!Instance()) Instance() = new ZEMMentorixLauncher();
  return Instance();
}

void ZEMMentorixLauncher::ResetForTests() {
  delete Instance();
  Instance() = nullptr;
  Written().clear();
}

ZEMMentorixLauncher::ZEMMentorixLauncher() {
  _documentationFirst = !Variable("KTR_DocFirst").empty();
  std::string location = SuiteSetting();
  if (!location.empty()) ZEMExpandString(location);
  if (location.empty()) location = Variable("KTR_Location");
  if (location.empty()) {
    const std::string name = "Software\\BORANEL WORKS\\ZEMVariables\\User.Mentorix\\CBT." +
                             Variable("KTR_Product", "QM4") + "\\" + Variable("KTR_Version", "5.9") + "\\_" +
                             Variable("KTR_Lang", "en") + "\\location";
    location = BWGetEnv(name.c_str()).str();
  }
  const std::string folder = UserFolder();
  _userFolder = ZEMUnicodeString::FromUTF8(folder);
  if (folder.empty() || location.empty()) return;
  _web = IsWebAddress(location);
  if (_web) Slashes(location);
  _location = ZEMUnicodeString::FromUTF8(location);
  if (!CheckKTRLocation(_location)) return;
  std::string address = location + "/" + PlatformFolder() + "/docs";
  if (!_web) {
    address = "file://" + address;
    Slashes(address);
  }
  _documentationAddress = ZEMUnicodeString::FromUTF8(address);
  _valid = true;
  const std::string catalogFolder = _web ? location + "/cbt" : location + "\\cbt";
  _catalogFolder = ZEMUnicodeString::FromUTF8(catalogFolder);
  _catalogLoaded = ZEMHelpIdToURL::GetCatalog(catalogFolder.c_str(), _catalog, "MentorixMap.Name") == 0;
}

unsigned char ZEMMentorixLauncher::CheckKTRLocation(const ZEMUnicodeString& location) {
  const std::string text = U8(location);
  if (text.empty()) return 0;
  if (IsWebAddress(text)) return 1;
  std::FILE* file = std::fopen(ZEMNativePath(text + "\\default.htm").c_str(), "r");
  if (!file) return 0;
  std::fclose(file);
  return 1;
}

unsigned char ZEMMentorixLauncher::Launch(const ZEMUnicodeString& helpId, unsigned char) {
  if (_documentationFirst || !_catalogLoaded) return 0;
  // Only that the suite has a page for it counts; the page names helpId.
  if (ZEMHelpIdToURL::GetRelativeURL(&_catalog, U8(helpId).c_str()).IsEmpty()) return 0;
  std::string path;
  const int fd = CreatePage(U8(_userFolder), path);
  if (fd < 0) {
    std::fprintf(stderr, "\n =====> ERROR: Can't open autorun file : \n        \"%s\"\n\n", path.c_str());
    return 0;
  }
  // The identifier and the address stay inside the script's string.
  const std::string page = std::string("<HTML>\n") + "<HEAD>\n" + "\t<TITLE>KTR Mentorix Desktop</TITLE>\n" +
                           "</HEAD>\n" + "<BODY>\n" + "<SCRIPT LANGUAGE=\"JavaScript\">\n" +
                           "    location.replace( \"" + ZEMHelpScriptString(U8(_documentationAddress)) +
                           "/ZEMQsdMentorixLauncher.html?ID_Name=" +
                           ZEMHelpScriptString(ZEMHelpPercentEncode(U8(helpId))) + "\" );\n" + "</SCRIPT>\n" +
                           "</BODY>\n" + "</HTML>\n";
  const bool written = WriteAll(fd, page);
  if (::close(fd) != 0 || !written) {
    std::fprintf(stderr, "\n =====> ERROR: Can't open autorun file : \n        \"%s\"\n\n", path.c_str());
    return 0;
  }
  std::string url = "file://" + path;
  Slashes(url);
  return OpenThroughContextualHelp(url) ? 1 : 0;
}

void ZEMMentorixLauncher::Launch() {
  std::string url;
  if (_valid) {
    url = U8(_documentationAddress) + "/indexQSD.html";
  } else if (const char* folders = ZEMGetEnv("ZEMNebulonPath")) {
    const std::string language = ComputeLang();
    if (!language.empty()) url = ZEMFindPath(std::string_view(folders), language + "\\default.htm");
    if (url.empty()) url = ZEMFindPath(std::string_view(folders), "default.htm");
  }
  // An empty address makes the contextual help ask for a control.
  OpenThroughContextualHelp(url);
}
