/*
 * Runs a tab page where the user picks favourite workbenches, locks or unlocks workbenches and
 * gives a favourite an accelerator. CurrentLists computes both columns from the workbench
 * registry, and the constructor and UpdateLists feed them to the two-list widget. Changes to the
 * favourites and to an accelerator are written through at once by the callbacks, while lock marks
 * stay in the widget until UpdateForbiddenWorkbenches commits them. Titles unlocked by a commit
 * are noted in a list shared by the whole process, so that a later refill still offers them.
 */
#include "ZEMFavWorkPage.h"

#include <algorithm>
#include <memory>
#include <set>

#include "AccelModifNotification.h"
#include "RightListModifyNotification.h"
#include "RightListSelectNotification.h"
#include "ZEMAcceleratorFrame.h"
#include "ZEMCatalogTitles.h"
#include "ZEMCheck.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMMsgCatalog.h"
#include "ZEMTwoListFrame.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMFavWorkPage, Component, ZEMDlgTabPage, "ApplicationFrame");

namespace {
template <class Widget>
Widget* Titled(Widget* widget) {
  return ZEMTitledFrom("ZEMFavWorkPage", widget);
}

std::set<ZEMUnicodeString> Set(const ZEMListValZEMUnicodeString& list) {
  std::set<ZEMUnicodeString> set;
  // These lists count from 1 to Size() inclusive. Duplicates collapse in the set, which serves
  // only for membership tests.
  for (int i = 1; i <= list.Size(); ++i) set.insert(list[i]);
  return set;
}

// The one selected favourite's title, else empty (none or several).
bool SingleSelection(ZEMTwoListFrame* frame, ZEMUnicodeString& title) {
  int count = 0;
  // The selection comes back as an array that the caller owns, so the unique_ptr frees it on both
  // returns.
  std::unique_ptr<ZEMUnicodeString[]> selected(frame->GetRightListSelection(&count));
  // The title is left untouched here, so callers must go by the return value.
  if (count != 1) return false;
  title = selected[0];
  return true;
}
}  // namespace

ZEMListValZEMUnicodeString& ZEMFavWorkPage::GetUnlockedThisRun() {
  // Created at the first call and kept until the process ends. It is handed out by reference
  // because UpdateForbiddenWorkbenches appends to it in place.
  static ZEMListValZEMUnicodeString titles;
  return titles;
}

// Appends without clearing, so both lists must come in empty. The left column is built from the
// registered workbenches, then the forbidden titles, then those unlocked in this run; entries that
// are null or have no title are skipped.
void ZEMFavWorkPage::CurrentLists(ZEMListValZEMUnicodeString& left, ZEMListValZEMUnicodeString& right) {
  const ZEMListPtrZEMWorkbench& favourites = ZEMWorkbench::GetFavWorkbenches(1);
  for (int i = 1; i <= favourites.Size(); ++i)
    if (ZEMWorkbench* workbench = favourites[i]; workbench && !workbench->GetTitle().IsEmpty())
      right.Append(workbench->GetTitle());
  const ZEMListPtrZEMWorkbench& all = ZEMWorkbench::GetWorkbenches();
  for (int i = 1; i <= all.Size(); ++i)
    if (ZEMWorkbench* workbench = all[i]; workbench && !workbench->GetTitle().IsEmpty()) left.Append(workbench->GetTitle());
  left.Append(ZEMWorkbench::GetCurrentListOfForbiddenWkbs());
  left.Append(GetUnlockedThisRun());
}

ZEMFavWorkPage::ZEMFavWorkPage(ZEMDialog* father, ZEMDlgStyle style)
    : ZEMDlgTabPage(father, ZEMString("ConfigPage"), style) {
  _frame = l_ZEMApplicationFrame::GetFrame();
  if (l_ZEMApplicationFrame* frame = _frame.Get()) _workshop = frame->GetCurrentWorkshop();
  ZEMListValZEMUnicodeString left, right;
  CurrentLists(left, right);
  _twoList = new ZEMTwoListFrame(this, ZEMString("TwoList"), left, right, 0, 2, 1, 0);
  _twoList->SetGridConstraints(0, 0);
  (new ZEMDlgSeparator(this, ZEMString("favSep")))->SetGridConstraints(1, 0);
  _accelFrame = new ZEMAcceleratorFrame(this, nullptr);
  _accelFrame->SetGridConstraints(2, 0);
  // Stays disabled until FavoriteSelectedCB finds exactly one favourite selected, since an
  // accelerator needs one workbench to go to.
  _accelFrame->SetSensitivity(ZEMDlgDisable);
  (new ZEMDlgSeparator(this, ZEMString("sepHelp")))->SetGridConstraints(3, 0);
  auto* help = new ZEMDlgFrame(this, ZEMString("frameHelp"));
  help->SetGridConstraints(4, 0);
  auto* icon = new ZEMDlgLabel(help, ZEMString("icoHelp"));
  icon->SetIconName(ZEMString("I_HelpOnPanel"));
  icon->SetGridConstraints(0, 0);
  Titled(new ZEMDlgLabel(help, ZEMString("LabelHelp1")))->SetGridConstraints(0, 1);
  Titled(new ZEMDlgLabel(help, ZEMString("LabelHelp2")))->SetGridConstraints(1, 1);

  AddAnalyseNotificationCB(_twoList, _twoList->GetRightListModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFavWorkPage::FavoritesModifiedCB));
  AddAnalyseNotificationCB(_twoList, _twoList->GetRightListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFavWorkPage::FavoriteSelectedCB));
  AddAnalyseNotificationCB(_accelFrame, _accelFrame->GetAccelModifNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFavWorkPage::AcceleratorModifiedCB));
}

ZEMFavWorkPage::~ZEMFavWorkPage() = default;

int ZEMFavWorkPage::LogicalDeath() {
  // UpdateLists and the callbacks test these pointers, so clearing them before the base class goes
  // on turns any late call into a no-op.
  _twoList = nullptr;
  _accelFrame = nullptr;
  return ZEMDlgTabPage::LogicalDeath();
}

void ZEMFavWorkPage::UpdateLists() {
  if (!_twoList) return;
  // Marks the user set or took off since the last commit survive the refill.
  ZEMListValZEMUnicodeString marked;
  // Marks are carried over only if the widget already holds lines and can report them. Without
  // this test an empty result would read as "everything unlocked", and the second loop below would
  // take the mark off every forbidden title.
  const bool carry = _twoList->GetLeftListWidget() && _twoList->GetLeftListWidget()->GetLineCount() > 0 &&
                     SUCCEEDED(_twoList->GetListOfForbiddenWorkbenches(marked));
  const ZEMListValZEMUnicodeString forbidden = ZEMWorkbench::GetCurrentListOfForbiddenWkbs();
  ZEMListValZEMUnicodeString left, right;
  CurrentLists(left, right);
  _twoList->SetLeftList(left);
  _twoList->SetRightList(right);
  if (!carry) return;
  // Only the differences from the stored state are applied again. With A and B stored and B and C
  // marked, C gets its mark back, A loses its own, and B stays as the refill left it.
  const std::set<ZEMUnicodeString> marks = Set(marked), stored = Set(forbidden);
  for (int i = 1; i <= marked.Size(); ++i)
    if (!stored.count(marked[i])) _twoList->SetLockMark(marked[i], 1);
  for (int i = 1; i <= forbidden.Size(); ++i)
    if (!marks.count(forbidden[i])) _twoList->SetLockMark(forbidden[i], 0);
}

void ZEMFavWorkPage::UpdateForbiddenWorkbenches() {
  if (ZEMCheckFailed(_twoList)) return;
  // Read before the new list is stored, as the comparison below needs the old state.
  ZEMListValZEMUnicodeString before = ZEMWorkbench::GetCurrentListOfForbiddenWkbs();
  ZEMListValZEMUnicodeString locked;
  if (SUCCEEDED(_twoList->GetListOfForbiddenWorkbenches(locked))) ZEMWorkbench::SetCurrentListOfForbiddenWkbs(locked);
  // Every title unlocked in this run stays offered until the restart, not
  // only those of the last commit.
  ZEMListValZEMUnicodeString& unlocked = GetUnlockedThisRun();
  // With A and B forbidden before and only B locked now, A is noted as unlocked. The second Locate
  // keeps a title from being noted twice over several commits.
  for (int i = 1; i <= before.Size(); ++i)
    if (!locked.Locate(before[i]) && !unlocked.Locate(before[i])) unlocked.Append(before[i]);
}

// Rebuilds the whole favourites list from the right column, in its order, instead of working out
// what changed. A title that matches no workbench is dropped.
void ZEMFavWorkPage::FavoritesModifiedCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_twoList) return;
  const ZEMListValZEMUnicodeString& titles = _twoList->GetRightList();
  ZEMListPtrZEMWorkbench favourites;
  for (int i = 1; i <= titles.Size(); ++i)
    if (ZEMWorkbench* workbench = ZEMWorkbench::GetWorkbenchFromTitle(titles[i])) favourites.Append(workbench);
  ZEMWorkbench::SetFavWorkbenches(favourites);
}

void ZEMFavWorkPage::FavoriteSelectedCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_twoList || !_accelFrame) return;
  ZEMUnicodeString title;
  if (!SingleSelection(_twoList, title)) {
    _accelFrame->SetSensitivity(ZEMDlgDisable);
    return;
  }
  _accelFrame->SetSensitivity(ZEMDlgEnable);
  if (ZEMWorkbench* workbench = ZEMWorkbench::GetWorkbenchFromTitle(title))
    _accelFrame->SetAccelerator(ZEMUnicodeString::FromUTF8(workbench->GetAccelerator().str()));
}

void ZEMFavWorkPage::AcceleratorModifiedCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_accelFrame || !_twoList) return;
  ZEMUnicodeString title;
  // The accelerator belongs to whatever favourite is selected now, so the selection is read again;
  // with none or several selected the edit goes nowhere.
  if (!SingleSelection(_twoList, title)) return;
  ZEMWorkbench* workbench = ZEMWorkbench::GetWorkbenchFromTitle(title);
  if (!workbench) return;
  ZEMUnicodeString text;
  _accelFrame->GetAccelerator(text);
  workbench->SetAccelerator(ZEMString(text.ToUTF8()), 1);
}

ZEMString ZEMFavWorkPage::GetResourceFilename(int level) const {
  // Level 0 names this class's own resources. Higher levels go to the base class one lower, so
  // level 1 here is level 0 there, and a negative level passes unchanged.
  if (level == 0) return ZEMString("ZEMFavWorkPage");
  return ZEMDlgTabPage::GetResourceFilename(level > 0 ? level - 1 : level);
}
