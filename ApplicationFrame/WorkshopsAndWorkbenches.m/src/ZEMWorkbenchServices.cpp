/*
 * Carries out workbench transitions and answers queries about the known workbenches. A transition
 * first completes its source and target names, records the target as the next workbench, then
 * offers the move to extensions; if none takes it, a change command is created when the current
 * workshop holds the target. The queries mostly forward to ZEMWorkbench or copy its data into
 * lists whose entries match by position.
 */
#include "ZEMWorkbenchServices.h"

#include "ZEMApplicationFrame.h"
#include "ZEMChangeWorkbenchCommand.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMIWorkbenchTransition.h"
#include "ZEMObject.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

// One value shared by all users of the class; it starts at 0 and the setter stores any mode
// unchecked.
int ZEMWorkbenchServices::_SelectionModeForFilter = 0;

namespace {
// 1 when the extension on "<name>_trans" took the transition over.
int Offer(const ZEMString& name, const ZEMString& sourceWorkshop, const ZEMString& sourceWorkbench,
          const ZEMString& targetWorkshop, const ZEMString& targetWorkbench) {
  // An empty name has no extension to ask, so it counts as not taken.
  if (name.IsEmpty()) return 0;
  auto* object = new ZEMObject((name + "_trans").ConvertToChar());
  ZEMIWorkbenchTransition* transition = nullptr;
  int taken = 0;
  if (SUCCEEDED(object->QueryInterface(IID_ZEMIWorkbenchTransition, reinterpret_cast<void**>(&transition))) &&
      transition) {
    taken = transition->DoTransition(sourceWorkshop, sourceWorkbench, targetWorkshop, targetWorkbench);
    transition->Release();
  }
  // The interface and the object are released separately; the answer is already copied into taken
  // by then.
  object->Release();
  return taken;
}
}  // namespace

void ZEMWorkbenchServices::OfferThenSwitch(const ZEMString& sourceWorkshop, const ZEMString& sourceWorkbench,
                                           const ZEMString& targetWorkshop, const ZEMString& targetWorkbench) {
  // The source is asked before the target, and the workbench before its workshop; the first
  // nonzero answer ends everything. With both source names set to "General" and a target B in
  // workshop W, the order is General_trans twice, B_trans, then W_trans.
  for (const ZEMString* name : {&sourceWorkbench, &sourceWorkshop, &targetWorkbench, &targetWorkshop})
    if (Offer(*name, sourceWorkshop, sourceWorkbench, targetWorkshop, targetWorkbench)) return;
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdWorkshop* workshop = letter ? letter->GetCurrentWorkshop() : nullptr;
  if (!workshop) return;
  // Only the current workshop's chain is searched, and entries that are not workbenches are passed
  // over.
  for (ZEMCmdAccess* access = workshop->GetWorkbench(); access; access = access->GetNext()) {
    auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access);
    if (!workbench || !(workbench->GetName() == targetWorkbench)) continue;
    // It switches when its own notification comes back.
    new ZEMChangeWorkbenchCommand(workshop, workbench);
    return;
  }
  // Otherwise the recorded request serves when the target workshop comes.
}

void ZEMWorkbenchServices::DoTransition(const ZEMString& sourceWorkshop, const ZEMString& sourceWorkbench,
                                        const ZEMString& targetWorkshop, const ZEMString& targetWorkbench) {
  ZEMApplicationFrame::SetBusyCursor();
  // Null names become empty ones, so that the tests and comparisons below have a single case for a
  // missing name.
  ZEMString fromWorkshop = sourceWorkshop.IsNull() ? ZEMString("") : sourceWorkshop;
  ZEMString fromWorkbench = sourceWorkbench.IsNull() ? ZEMString("") : sourceWorkbench;
  ZEMString toWorkshop = targetWorkshop.IsNull() ? ZEMString("") : targetWorkshop;
  const ZEMString toWorkbench = targetWorkbench.IsNull() ? ZEMString("") : targetWorkbench;
  // A missing workshop is derived from the workbench: its father's name, or its own name if it has
  // no father. An unknown workbench ends the call before any request is recorded.
  if (toWorkshop.IsEmpty()) {
    ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(toWorkbench);
    if (!entry) return;
    toWorkshop = entry->GetFather() ? entry->GetFather()->GetName() : entry->GetName();
  }
  if (fromWorkshop.IsEmpty() && fromWorkbench.IsEmpty()) fromWorkshop = fromWorkbench = ZEMString("General");
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  // "General" stands for no workshop: there is none of that name to make.
  if (letter && !(fromWorkshop == "General")) letter->SetCurrentWorkshop(fromWorkshop);
  SetCommandEnvironment(toWorkbench);
  // The request must be recorded before the offer, because OfferThenSwitch relies on it when the
  // target is not in the current workshop.
  ZEMWorkbench::SetNextWorkbench(toWorkshop, toWorkbench);
  OfferThenSwitch(fromWorkshop, fromWorkbench, toWorkshop, toWorkbench);
}

int ZEMWorkbenchServices::GetWorkbenchTitleAndIconName(const ZEMString& workbench, ZEMUnicodeString& title,
                                                       ZEMString& icon) {
  ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(workbench);
  // On 0 the title and icon keep the caller's values.
  if (!entry) return 0;
  title = entry->GetTitle();
  icon = entry->GetIconName(ZEMWorkbench::NormalRep);
  return 1;
}

void ZEMWorkbenchServices::GetWorkbenches(ZEMListValZEMUnicodeString& titles, ZEMListValZEMUnicodeString& names) {
  // Old contents are dropped first, so that title and name at the same position belong to the same
  // workbench.
  titles.RemoveAll();
  names.RemoveAll();
  for (ZEMWorkbench* entry : ZEMWorkbench::GetWorkbenches()) {
    titles.Append(entry->GetTitle());
    names.Append(ZEMUnicodeString::FromUTF8(entry->GetName().view()));
  }
}

void ZEMWorkbenchServices::GetWorkbenchesForSubmarket(const ZEMString& subcategory, ZEMListValZEMString*& names,
                                                      ZEMListValZEMUnicodeString*& titles,
                                                      ZEMListValZEMString*& icons) {
  ZEMListValZEMString* sorted = nullptr;
  ZEMWorkbench::GetWorkbenchesForSubmarket(subcategory, sorted);
  // Without a list the three output pointers are left untouched, so callers should set them to
  // null beforehand to notice this.
  if (!sorted) return;
  // These lists are handed over through the parameters and not kept here, so the caller has to
  // delete them. Lists the pointers held before are not freed.
  names = new ZEMListValZEMString;
  titles = new ZEMListValZEMUnicodeString;
  icons = new ZEMListValZEMString;
  for (const ZEMString& name : *sorted) {
    ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(name);
    // An unknown name is left out of all three lists, which keeps their positions matched: if the
    // second of three names is unknown, each list gets two entries.
    if (!entry) continue;
    names->Append(name);
    titles->Append(entry->GetTitle());
    icons->Append(entry->GetIconName(ZEMWorkbench::NormalRep));
  }
  // The list of names filled by ZEMWorkbench is this function's to delete, once its names have
  // been copied.
  delete sorted;
}

ZEMListValZEMString* ZEMWorkbenchServices::GetMarketList() { return ZEMWorkbench::GetMarketList(); }
ZEMListValZEMString* ZEMWorkbenchServices::GetMarketIconList() { return ZEMWorkbench::GetMarketIconList(); }
ZEMListValZEMUnicodeString* ZEMWorkbenchServices::GetMarketTitleList() { return ZEMWorkbench::GetMarketTitleList(); }
ZEMListValZEMString** ZEMWorkbenchServices::GetMarketAndWorkbenches() {
  return ZEMWorkbench::GetMarketAndWorkbenches();
}

int ZEMWorkbenchServices::ZEMAfrGetSelectionModeForFilter() { return _SelectionModeForFilter; }

void ZEMWorkbenchServices::ZEMAfrSetSelectionModeForFilter(int mode) { _SelectionModeForFilter = mode; }
