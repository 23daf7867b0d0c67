/*
 * Keeps one list for the whole process that pairs boxes with viewers through weak references.
 * Setting a viewer first drops the box's old pair and the pairs of boxes that are gone.
 */
#include "ZEMDlgDialogProtected.h"

#include <algorithm>
#include <vector>

#include "ZEMDlgDialog.h"
#include "ZEMSysWeakRef.h"

namespace {
struct Pair {
  ZEMWeakRef<ZEMDlgDialog> dialog;
  ZEMWeakRef<ZEMDialog> viewer;
};

std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}
}  // namespace

void ZEMDlgDialogProtected::SetViewer(ZEMDlgDialog* dialog, ZEMDialog* viewer) {
  if (!dialog) return;
  std::vector<Pair>& pairs = Pairs();
  // Removing the old pair first keeps at most one entry per box; a null viewer then just leaves it
  // removed.
  std::erase_if(pairs, [dialog](const Pair& pair) { return !pair.dialog.Get() || pair.dialog.Get() == dialog; });
  if (viewer) pairs.push_back(Pair{ZEMWeakRef<ZEMDlgDialog>(dialog), ZEMWeakRef<ZEMDialog>(viewer)});
}

ZEMDialog* ZEMDlgDialogProtected::GetViewer(const ZEMDlgDialog* dialog) {
  for (const Pair& pair : Pairs())
    if (dialog && pair.dialog.Get() == dialog) return pair.viewer.Get();
  return nullptr;
}
