/*
 * Runs the dialog that creates a user workbench in the current workshop. The constructor proposes
 * a unique internal name and an editable title, and records the titles already in use. OKCB checks
 * the title, picks the internal name again, appends the new workbench to the workshop's chain and
 * makes it current. The internal name is also published in the global ZEMNewWorkbenchName.
 */
#include "ZEMNewWorkbench.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMPalette.h"
#include "ZEMSettingRepository.h"
#include "ZEMUserWorkPage.h"
#include "ZEMUserWorkbenchBoxes.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMNewWorkbench, Component, ZEMFrmDialog, "ApplicationFrame");

// Written when the dialog opens and again when a workbench is created; closing the dialog without
// creating one leaves the proposed name in place.
ZEMString ZEMNewWorkbenchName;

namespace {
constexpr const char* kCatalog = "ZEMNewWorkbench";
constexpr std::string_view kPrefix = "NewConfig";


std::string Numbered(int n) {
  char digits[16];
  // Pads to at least three digits: 7 gives "007", 1234 stays "1234". The buffer has room for any
  // 32-bit int.
  std::snprintf(digits, sizeof digits, "%.3d", n);
  return digits;
}

// Walks the workshop's whole chain; the workshop must not be null.
bool Taken(ZEMCmdWorkshop* workshop, const std::string& name) {
  for (ZEMCmdAccess* access = workshop->GetWorkbench(); access; access = access->GetNext())
    if (access->GetName() == name.c_str()) return true;
  return false;
}
}  // namespace

// Builds the internal name from the prefix, a three-digit number and a suffix. A workshop with no
// workbench yet lends its own name as the suffix; otherwise the current workbench's name supplies
// it.
ZEMString ZEMNewWorkbench::ProposeName(ZEMCmdWorkshop* workshop) {
  if (!workshop) return ZEMString("");
  if (!workshop->GetWorkbench()) return ZEMString(std::string(kPrefix) + "001" + workshop->GetName().str());
  // Removing a former prefix keeps prefixes from piling up: "NewConfig002Part" leaves "Part", and
  // the search then tries "NewConfig001Part", "NewConfig002Part" and so on. The length test guards
  // the reads at positions 9 to 11, which follow the nine-letter prefix.
  std::string rest = workshop->GetCurrentWorkbenchName().str();
  // Only a leading "NewConfig" and its three digits are a former proposal.
  if (rest.size() >= kPrefix.size() + 3 && rest.compare(0, kPrefix.size(), kPrefix) == 0 &&
      std::isdigit(static_cast<unsigned char>(rest[9])) && std::isdigit(static_cast<unsigned char>(rest[10])) &&
      std::isdigit(static_cast<unsigned char>(rest[11])))
    rest.erase(0, kPrefix.size() + 3);
  // The lowest free number wins, so a gap in the numbering is filled again.
  for (int n = 1; n <= 999; ++n) {
    const std::string candidate = std::string(kPrefix) + Numbered(n) + rest;
    if (!Taken(workshop, candidate)) return ZEMString(candidate);
  }
  return ZEMString("");
}

ZEMNewWorkbench::ZEMNewWorkbench() : ZEMFrmDialog(ZEMUserWorkbenchParent(), ZEMString("NewWorkbench"), ZEMDlgWithOKCancelButtons) {
  _frame = l_ZEMApplicationFrame::GetFrame();
  if (l_ZEMApplicationFrame* frame = _frame.Get()) _workshop = frame->GetCurrentWorkshop();
  SetTitle(ZEMGetCatalogMessage(kCatalog, "NewWorkbench.Title", ZEMUStr("New Workbench")));
  ZEMGetUserWorkbenchTitles(&_existing);
  _label = new ZEMDlgLabel(this, ZEMString("configLabel"));
  _label->SetTitle(ZEMGetCatalogMessage(kCatalog, "configLabel.Title"));
  _label->SetGridConstraints(0, 0);
  _editor = new ZEMDlgEditor(this, ZEMString("editorLabel"));
  _editor->SetGridConstraints(1, 0);
  _editor->SetVisibleTextWidth(22);
  _name = ProposeName(_workshop.Get());
  ZEMNewWorkbenchName = _name;

  // A missing repository, a failed read or a negative value all count as 0.
  int count = 0;
  if (ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameConfig");
      !settings || FAILED(settings->ReadSetting("nb", count)) || count < 0)
    count = 0;
  ZEMUnicodeString root;
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(kCatalog)) {
    root = catalog->BuildMessage("WorkbenchNameRoot.Title");
    if (root.IsEmpty()) root = ZEMUStr("NewWorkbench");
  }
  // A stored count of 4 proposes a title ending in "005". The addition is done in long long and
  // capped, so the largest int cannot overflow.
  _editor->SetText(ZEMUStr(root.ToUTF8() + Numbered(static_cast<int>(std::min<long long>(count + 1LL, 2147483647LL)))));

  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMNewWorkbench::OKCB));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification()->IsA(), ZEMCommandMethodCast(&ZEMNewWorkbench::CloseCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMNewWorkbench::CloseCB));
  SetVisibility(ZEMDlgShow);
}

ZEMNewWorkbench::~ZEMNewWorkbench() = default;

// Drops the child pointers, which OKCB tests before use, and refreshes the customize pages before
// the base class takes over.
int ZEMNewWorkbench::LogicalDeath() {
  _editor = nullptr;
  _label = nullptr;
  ZEMRefreshCustomizePages();
  return ZEMFrmDialog::LogicalDeath();
}

void ZEMNewWorkbench::CloseCB(ZEMCommand*, ZEMNotification*, void*) { RequestDelayedDestruction(); }

// Each refusal returns without requesting destruction, so the dialog stays open and the user can
// try again.
void ZEMNewWorkbench::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCmdWorkshop* workshop = _workshop.Get();
  if (!workshop || !_editor) return;
  ZEMApplicationFrame::SetBusyCursor();
  const ZEMUnicodeString title = _editor->GetText();
  if (title.IsEmpty()) {
    ZEMTellUserWorkbench(this, "warnNoName", 0, kCatalog, "warnNoName.Title", "Warning", "warnNoName.Text",
                         "You must enter a workbench name");
    return;
  }
  // Compares with the titles collected when the dialog opened.
  if (_existing.Locate(title)) {
    ZEMWarnExistingUserWorkbench(title);
    return;
  }
  // Never a name another workbench of the workshop has.
  _name = ProposeName(workshop);
  if (_name.IsEmpty()) {
    ZEMTellUserWorkbench(this, "warnNoFreeName", 0, kCatalog, "warnNoFreeName.Title", "Warning",
                         "warnNoFreeName.Text",
                         "Every name from NewConfig001 to NewConfig999 is taken in this workshop: no user workbench "
                         "can be created.");
    return;
  }
  ZEMNewWorkbenchName = _name;
  // Remembered now because the new workbench becomes current at the end, and the old one's
  // toolbars are still needed.
  ZEMCmdWorkbench* previous = workshop->GetCurrentWorkbench();
  auto* workbench = new ZEMCmdWorkbench(_name, ZEMCmdAccess::User);
  workbench->SetTitle(title, 0);
  workshop->SaveClone();
  // The first workbench becomes the head of the chain; later ones go after the last, leaving the
  // existing order intact.
  if (!workshop->GetWorkbench()) {
    workshop->SetWorkbench(workbench);
  } else {
    ZEMCmdAccess* last = workshop->GetWorkbench();
    while (last->GetNext()) last = last->GetNext();
    last->SetNext(workbench);
  }
  // Takes the toolbars of the workbench being left out of drag and drop mode; children that are
  // not containers or have no palette are skipped.
  if (previous)
    for (ZEMCmdAccess* child = previous->GetChild(); child; child = child->GetNextVisible())
      if (auto* toolbar = dynamic_cast<ZEMCmdContainer*>(child))
        if (ZEMPalette* palette = toolbar->GetPalette()) palette->UnsetDragDropMode();
  // A result of -1 only brings up the favorites warning; the workbench is still made current.
  if (ZEMWorkbench::CreateUserWorkbench(_name, title) == -1)
    ZEMTellUserWorkbench(this, "warnFav", 0, kCatalog, "warnFav.Title", "Warning", "warnFav.Text",
                         "This user workbench will not be added to the favorites list because this list already "
                         "contains 12 workbenches. Go to the 'Start Menu' tabpage to organize your favorites");
  workshop->SetCurrentWorkbench(workbench);
  RequestDelayedDestruction();
}

ZEMString ZEMNewWorkbench::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMFrmDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}
