/*
 * Creates objects by class name out of shared libraries opened on demand. Resolve turns the two
 * names into a (module, factory) key and looks it up in the registry; on a miss it opens the
 * library, whose static initialisers register their factories during dlopen, and looks again.
 * Object creation and the argument-form query both go through it. The registry and the outcomes of
 * past loads share one process-wide state.
 */
#include "ZEMExternalObject.h"

#include "ZEMExternalArgument.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZEMEnvironment.h"
#include "ZEMInstallation.h"
#include "ZEMTrace.h"

namespace {
constexpr std::size_t MaxNameLength = 200;

struct Modules {
  std::map<std::pair<std::string, std::string>, ZEMExternalFactory> factories;  // (module, factory)
  std::map<std::pair<std::string, std::string>, ZEMArgumentForm> forms;  // (module, factory)
  std::set<std::string> loaded;
  std::set<std::string> failed;
  std::string loading;  // module whose file is being opened
  int attempts = 0;
};

Modules& TheModules() {
  // Built on first use because factories register from static initialisers, which may run before
  // those of this file. Never deleted, so it stays usable while other statics are destroyed at
  // exit.
  static Modules* modules = new Modules;
  return *modules;
}

ZEMTrace& ModuleTrace() {
  static ZEMTrace trace("ZEMModules", "Modules loaded by name", ZEMTrace::Stderr);
  return trace;
}

// With neither '/' nor '.' allowed, a name cannot lead the path built in LoadModule out of its
// folder.
bool IsBare(std::string_view text) {
  if (text.empty() || text.size() > MaxNameLength) return false;
  for (char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// "…/libFoo.so" -> "Foo"; "…/prog" -> "prog".
std::string ModuleNameOfPath(const char* path) {
  std::string name = path ? path : "";
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  // The cut is at the first ".so", so "libFoo.so.2" gives "Foo" too; without the "lib" prefix the
  // name is kept whole.
  if (const auto so = name.find(".so"); so != std::string::npos && name.compare(0, 3, "lib") == 0)
    name = name.substr(3, so - 3);
  return name;
}

std::string ModuleOf(ZEMExternalFactory create) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(create), &info) && info.dli_fname && *info.dli_fname)
    return ModuleNameOfPath(info.dli_fname);
  // Used only when dladdr cannot name the file that holds the factory's code.
  return TheModules().loading;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LoadModule(const std::string& library) {
  Modules& m = TheModules();
  ++m.attempts;
  for (const std::string& folder : ZEMInstallation::ModuleFolders()) {
    const std::string path = folder + "/lib" + library + ".so";
    if (!IsRegularFile(path)) continue;
    // An initialiser run by dlopen may itself load another module, so the outer name is saved and
    // put back afterwards.
    const std::string outer = std::exchange(m.loading, library);
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    m.loading = outer;
    if (handle) {
      // Never closed: its factories and metaobjects stay registered.
      m.loaded.insert(library);
      return true;
    }
    const char* error = dlerror();
    ModuleTrace().Trace("module %s not loaded from %s: %s\n", library.c_str(), path.c_str(), error ? error : "");
  }
  // A file that fails to open does not end the search; the name is marked failed only after the
  // last folder, and later requests then stop before searching again.
  m.failed.insert(library);
  return false;
}

ZEMExternalFactory FindFactory(const std::string& library, const std::string& factory) {
  Modules& m = TheModules();
  auto it = m.factories.find({library, factory});
  return it == m.factories.end() ? nullptr : it->second;
}
}  // namespace

int ZEMIsBareName(const char* text) { return text && IsBare(text) ? 1 : 0; }

int ZEMRegisterExternalFactory(const char* factoryName, ZEMExternalFactory create) {
  return ZEMRegisterTypedExternalFactory(factoryName, create, ZEMArgumentForm::Untyped);
}

int ZEMRegisterTypedExternalFactory(const char* factoryName, ZEMExternalFactory create, ZEMArgumentForm form) {
  if (!create || !factoryName || !IsBare(factoryName)) return -1;
  const auto key = std::make_pair(ModuleOf(create), std::string(factoryName));
  const bool inserted = TheModules().factories.emplace(key, create).second;
  // A duplicate keeps the first factory, so its form must be left alone as well.
  if (inserted) TheModules().forms[key] = form;
  return inserted ? 0 : -1;
}

namespace {
// The factory of className in library, the module loaded when needed; the
// names as ZEMCreateExternalObject takes them.
ZEMExternalFactory Resolve(const char* className, const char* library, std::pair<std::string, std::string>& key) {
  std::string cls = className && *className ? className : "";
  std::string lib = library && *library ? library : "";
  if (cls.empty()) cls = lib;
  if (lib.empty()) lib = cls;
  if (!IsBare(cls) || !IsBare(lib)) return nullptr;
  // For example, class "Foo" with an empty library gives ("Foo", "fctCreateFoo").
  key = {lib, "fctCreate" + cls};
  ZEMExternalFactory create = FindFactory(lib, key.second);
  if (!create) {
    Modules& m = TheModules();
    // A module already loaded has run its initialisers, so opening it again would not add the
    // factory.
    if (m.loaded.count(lib) || m.failed.count(lib)) return nullptr;
    if (!LoadModule(lib)) return nullptr;
    create = FindFactory(lib, key.second);
  }
  return create;
}
}  // namespace

ZEMBaseUnknown* ZEMCreateExternalObject(const char* className, void*, const char* library, void* argument) {
  std::pair<std::string, std::string> key;
  ZEMExternalFactory create = Resolve(className, library, key);
  return create ? create(argument) : nullptr;
}

ZEMArgumentForm ZEMExternalArgumentForm(const char* className, const char* library) {
  std::pair<std::string, std::string> key;
  if (!Resolve(className, library, key)) return ZEMArgumentForm::Untyped;
  const auto& forms = TheModules().forms;
  auto it = forms.find(key);
  return it == forms.end() ? ZEMArgumentForm::Untyped : it->second;
}

int ZEMIsModuleLoaded(const char* library) {
  if (!library || !IsBare(library)) return 0;
  Modules& m = TheModules();
  if (m.loaded.count(library)) return 1;
  // Counts modules that were not opened by LoadModule, such as the executable with its own
  // factories.
  for (const auto& [key, create] : m.factories)
    if (key.first == library) return 1;
  return 0;
}

int ZEMGetModuleLoadAttemptCount() { return TheModules().attempts; }

int ZEMLoadModule(const char* library) {
  if (!library || !IsBare(library)) return 0;
  Modules& m = TheModules();
  if (m.loaded.count(library)) return 1;
  if (m.failed.count(library)) return 0;
  return LoadModule(library) ? 1 : 0;
}
