/*
 * Serves script objects step by step: services, library set, container, program, reference. Each
 * getter makes a new object with one reference and first clears the caller's pointer, so a failure
 * leaves null there. The library set by hand and the set of failing steps are shared by the whole
 * process. A container copies its library when it is made, so later library changes do not reach
 * it, whereas a failing step also affects containers already handed out.
 */
#include "ZEMIScriptServices.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

namespace {
std::set<ZEMScriptStep> failing;
struct Library {
  ZEMUnicodeString name;
  std::vector<ZEMScriptProgramEntry> programs;
};
// Empty means that the folder is used; a given library without programs still takes the folder's
// place.
std::optional<Library> given;

bool Fails(ZEMScriptStep step) { return failing.count(step) != 0; }

std::optional<Library> FolderLibrary() {
  const char* folder = std::getenv("ZEM_MACRO_LIBRARY");
  if (!folder || !*folder) return std::nullopt;
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path path(folder);
  if (!fs::is_directory(path, error)) return std::nullopt;
  Library library;
  // A path ending in a separator has an empty last element: "/data/macros/" takes its name from
  // the parent path "/data/macros", which gives "macros".
  fs::path named = path.filename().empty() ? path.parent_path().filename() : path.filename();
  library.name = ZEMUnicodeString::FromUTF8(named.string());
  std::vector<fs::path> files;
  // Errors come back through the error code instead of being thrown; when the folder cannot be
  // opened or advanced, the loop ends and the files found so far are kept.
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error)) files.push_back(it->path());
  // Directory order is unspecified, so sorting gives each program a predictable index.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files)
    library.programs.push_back({ZEMUnicodeString::FromUTF8(file.stem().string()),
                                ZEMUnicodeString::FromUTF8(file.string()), true});
  return library;
}
}  // namespace

void ZEMIScriptObject::Release() {
  if (--_references == 0) delete this;
}

HRESULT ZEMIScriptProgram::GetReference(ZEMIScriptReference** reference) {
  if (!reference) return E_POINTER;
  *reference = nullptr;
  if (!_hasReference) return E_FAIL;
  *reference = new ZEMIScriptReference(_reference);
  return S_OK;
}

HRESULT ZEMIScriptContainer::GetName(ZEMUnicodeString& name) {
  name = _name;
  return S_OK;
}

HRESULT ZEMIScriptContainer::GetProgramCount(int& count) {
  // Set to zero before the failure test, so a caller that loops up to the count does nothing after
  // a failure.
  count = 0;
  if (Fails(ZEMScriptStep::Count)) return E_FAIL;
  count = static_cast<int>(_programs.size());
  return S_OK;
}

HRESULT ZEMIScriptContainer::GetProgramName(int index, ZEMUnicodeString& name) {
  if (Fails(ZEMScriptStep::Name) || index < 0 || index >= static_cast<int>(_programs.size())) return E_FAIL;
  name = _programs[static_cast<std::size_t>(index)].name;
  return S_OK;
}

HRESULT ZEMIScriptContainer::GetProgram(int index, ZEMIScriptProgram** program) {
  if (!program) return E_POINTER;
  *program = nullptr;
  if (Fails(ZEMScriptStep::Program) || index < 0 || index >= static_cast<int>(_programs.size())) return E_FAIL;
  const ZEMScriptProgramEntry& entry = _programs[static_cast<std::size_t>(index)];
  *program = new ZEMIScriptProgram(entry.reference, entry.hasReference);
  return S_OK;
}

HRESULT ZEMIScriptLibrarySet::GetCurrentContainer(ZEMIScriptContainer** container) {
  if (!container) return E_POINTER;
  *container = nullptr;
  if (Fails(ZEMScriptStep::Container)) return E_FAIL;
  std::optional<Library> library = given ? given : FolderLibrary();
  if (!library) return E_FAIL;
  *container = new ZEMIScriptContainer(library->name, library->programs);
  return S_OK;
}

HRESULT ZEMIScriptServices::GetMacroLibrarySet(ZEMIScriptLibrarySet** set) {
  if (!set) return E_POINTER;
  *set = nullptr;
  if (Fails(ZEMScriptStep::LibrarySet)) return E_FAIL;
  *set = new ZEMIScriptLibrarySet();
  return S_OK;
}

HRESULT ZEMIScriptServices::GetReferenceText(ZEMIScriptReference* reference, ZEMUnicodeString& text) {
  // A null reference answers E_FAIL here, like a failing step, and text keeps its old value.
  if (!reference || Fails(ZEMScriptStep::ReferenceText)) return E_FAIL;
  text = reference->Text();
  return S_OK;
}

HRESULT GetScriptServices(ZEMIScriptServices** services) {
  if (!services) return E_POINTER;
  *services = nullptr;
  if (Fails(ZEMScriptStep::Services)) return E_FAIL;
  *services = new ZEMIScriptServices();
  return S_OK;
}

void ZEMSetScriptStepFails(ZEMScriptStep step, bool fails) {
  if (fails) failing.insert(step);
  else failing.erase(step);
}

void ZEMSetScriptLibrary(const ZEMUnicodeString& name, std::vector<ZEMScriptProgramEntry> programs) {
  given = Library{name, std::move(programs)};
}

void ZEMResetScriptLibrary() {
  // Both are cleared, since setting a library leaves the failing steps in place.
  given.reset();
  failing.clear();
}
