/*
 * Edits camera lists so that each camera appears once, without nulls, and each entry owns one
 * reference. Append and Remove finish with Purge; AppendAll does the same work for many cameras in
 * one pass. References are released only after the entries have left the list, so a camera
 * destroyed by the release is no longer listed.
 */
#include "ZEMFrmCameraListEntries.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
// The entries kept: the first of each camera, no null; the later duplicates
// go to dropped, in list order.
std::vector<ZEMICamera*> FirstOfEach(const ZEMListPtrZEMICamera& list, std::vector<ZEMICamera*>& dropped,
                                     const std::unordered_map<ZEMICamera*, std::size_t>* movedToEnd = nullptr) {
  std::vector<ZEMICamera*> kept;
  kept.reserve(static_cast<std::size_t>(list.Size()));
  std::unordered_set<ZEMICamera*> seen;
  seen.reserve(static_cast<std::size_t>(list.Size()));
  for (ZEMICamera* camera : list) {
    if (!camera) continue;
    if ((movedToEnd && movedToEnd->count(camera)) || !seen.insert(camera).second) dropped.push_back(camera);
    else kept.push_back(camera);
  }
  return kept;
}

// From the last, as the entries were dropped one by one before.
void ReleaseFromLast(const std::vector<ZEMICamera*>& dropped) {
  for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) (*it)->Release();
}
}  // namespace

// One pass: a list of thousands of cameras read from a body is purged after
// each one added.
void ZEMFrmCameraListEntries::Purge(ZEMListPtrZEMICamera& list) {
  std::vector<ZEMICamera*> dropped;
  std::vector<ZEMICamera*> kept = FirstOfEach(list, dropped);
  // Equal sizes mean neither a null nor a duplicate was found.
  if (kept.size() == static_cast<std::size_t>(list.Size())) return;
  list.vec() = std::move(kept);
  ReleaseFromLast(dropped);
}

// A camera already listed keeps its old place: the new entry is the duplicate, and Purge releases
// its reference.
void ZEMFrmCameraListEntries::Append(ZEMListPtrZEMICamera& list, ZEMICamera* camera) {
  if (!camera) return;
  camera->AddRef();
  list.Append(camera);
  Purge(list);
}

// Listed cameras move to the end, and the last mention decides their order: {A, B, C} with {B, D,
// B} becomes {A, C, D, B}.
void ZEMFrmCameraListEntries::AppendAll(ZEMListPtrZEMICamera& list, const ZEMListPtrZEMICamera& cameras) {
  std::unordered_map<ZEMICamera*, std::size_t> last;
  for (std::size_t i = 0; i < cameras.vec().size(); ++i)
    if (ZEMICamera* camera = cameras.vec()[i]) last[camera] = i;
  if (last.empty()) return;
  std::vector<ZEMICamera*> dropped;
  std::vector<ZEMICamera*> kept = FirstOfEach(list, dropped, &last);
  kept.reserve(kept.size() + last.size());
  for (std::size_t i = 0; i < cameras.vec().size(); ++i) {
    ZEMICamera* camera = cameras.vec()[i];
    if (!camera || last[camera] != i) continue;
    // Taken before the dropped entries are released, so a moved camera never falls to zero
    // references.
    camera->AddRef();
    kept.push_back(camera);
  }
  list.vec() = std::move(kept);
  ReleaseFromLast(dropped);
}

int ZEMFrmCameraListEntries::Remove(ZEMListPtrZEMICamera& list, ZEMICamera* camera) {
  // Positions count from 1, so 0 means not found.
  const int position = camera ? list.Locate(camera) : 0;
  if (!position) return 0;
  list.RemovePosition(position);
  camera->Release();
  Purge(list);
  return 1;
}

void ZEMFrmCameraListEntries::RemoveAll(ZEMListPtrZEMICamera& list, int fromLast) {
  while (list.Size() > 0) {
    const int position = fromLast ? list.Size() : 1;
    ZEMICamera* camera = list[position];
    list.RemovePosition(position);
    if (camera) camera->Release();
  }
}
