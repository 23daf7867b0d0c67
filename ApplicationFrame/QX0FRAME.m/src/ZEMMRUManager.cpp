/*
 * Keeps the list of recently used documents, newest first, with a title for each, in memory and in
 * the "MRU" setting repository. The single manager is made on first request and reads the stored
 * list, while SetMRU moves or inserts a path at the front, saves the whole list and notifies
 * subscribers. In this code Compare gives non-zero for texts that match.
 */
#include "ZEMMRUManager.h"

#include <string>

#include "ZEMAfrShortenDocumentName.h"
#include "ZEMFile.h"
#include "ZEMGroupPolicy.h"
#include "ZEMSettingRepository.h"

ZEMImplementClass(ZEMMRUManager, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
constexpr int kNoRecordingPolicy = 32;

ZEMMRUManager* theManager = nullptr;

// The repository is the platform's, kept for the process: it is asked for
// each time instead of being held.
ZEMSettingRepository* Repository() { return ZEMSettingRepository::GetRepository("MRU"); }

std::string PathKey(int index) { return std::to_string(index); }
std::string TitleKey(int index) { return std::to_string(index) + "Title"; }
}  // namespace

ZEMMRUManager* ZEMMRUManager::GetMRUManager() {
  // The constructor itself sets theManager, so the result of new is not needed here.
  if (!theManager) new ZEMMRUManager();
  return theManager;
}

void ZEMMRUManager::ResetForTests() {
  if (ZEMMRUManager* manager = theManager) manager->Release();
}

const char* ZEMMRUManager::MRUModified() { return "ZEMMRUManagerMRUModifiedEvt"; }

ZEMMRUManager::ZEMMRUManager() {
  theManager = this;
  ZEMSettingRepository* repository = Repository();
  if (!repository) return;
  int entry = 0;
  for (int index = 0; index < Size; ++index) {
    ZEMUnicodeString path;
    // The first missing or empty path ends the stored list.
    if (FAILED(repository->ReadSetting(PathKey(index).c_str(), path)) || path.IsEmpty()) break;
    // A document gone since leaves its place to the next one, and so does
    // one stored twice.
    if (ZEMFileAccess(path.ToUTF8(), 0) != 0) continue;
    bool listed = false;
    for (int kept = 0; kept < entry && !listed; ++kept) listed = path.Compare(_paths[kept]) != 0;
    if (listed) continue;
    ZEMUnicodeString title;
    if (FAILED(repository->ReadSetting(TitleKey(index).c_str(), title))) title = ZEMUnicodeString();
    // Entries close up: with A, a vanished file, A again and B stored, A lands at 0 and B at 1.
    // The repository keeps the old layout until SetMRU next saves.
    _paths[entry] = path;
    _titles[entry] = title;
    ++entry;
  }
}

ZEMMRUManager::~ZEMMRUManager() {
  if (theManager == this) theManager = nullptr;
}

ZEMUnicodeString ZEMMRUManager::GetMRU(int index) const {
  return index >= 0 && index < Size ? _paths[index] : ZEMUnicodeString();
}

ZEMUnicodeString ZEMMRUManager::GetMRUTitle(int index) const {
  return index >= 0 && index < Size ? _titles[index] : ZEMUnicodeString();
}

ZEMUnicodeString ZEMMRUManager::BuildTitle(const ZEMUnicodeString& path) {
  return ZEMAfrShortenDocumentName(ZEMUnicodeString::FromUTF8(ZEMPathFileName(path.ToUTF8())));
}

void ZEMMRUManager::SetMRU(const ZEMUnicodeString& path) {
  if (path.IsEmpty()) return;
  // A path already in front changes nothing, so there is no save and no event.
  if (path.Compare(_paths[0]) != 0) return;
  const std::u16string& text = path.u16();
  if (ZEMUnicodeString(text.substr(0, 5)).Compare(ZEMUnicodeString(u"ISTO:")) == 2) return;
  if (ZEMGroupPolicy::Get(kNoRecordingPolicy) == 1) return;

  int from = Size - 1;  // without a match the last entry is lost
  ZEMUnicodeString title;
  bool found = false;
  // Position 0 was ruled out above. The search yields the slot to close and the title to keep.
  for (int k = 1; k < Size && !found; ++k)
    if (path.Compare(_paths[k]) != 0) {
      from = k;
      title = _titles[k];
      found = true;
    }
  // Runs from the back so that no entry is overwritten before it is moved. For A, B, C, D and path
  // C, from is 2 and the result is C, A, B, D.
  for (int i = from; i > 0; --i) {
    _paths[i] = _paths[i - 1];
    _titles[i] = _titles[i - 1];
  }
  _paths[0] = path;
  _titles[0] = found ? title : BuildTitle(path);

  if (ZEMSettingRepository* repository = Repository()) {
    // All positions are written, since a move shifts several of them.
    for (int i = 0; i < Size; ++i) {
      repository->WriteSetting(PathKey(i).c_str(), _paths[i]);
      repository->WriteSetting(TitleKey(i).c_str(), _titles[i]);
    }
    repository->SaveRepository();
  }
  // Sent last, and even without a repository, so that subscribers read the finished list.
  DispatchCallbacks(MRUModified(), nullptr, this);
}
