/*
 * Gives a workbench a new title and records it in the settings. The factory checks its argument
 * against the current workshop before the constructor builds, fills and shows the dialog. OK
 * refuses an empty title, or one in the list read at construction, and leaves the dialog open. An
 * accepted title goes to the workbench, to its ZEMWorkbench entry and to the matching line of the
 * FrameConfig repository. Closing uses delayed destruction, and LogicalDeath refreshes the
 * customize pages.
 */
#include "ZEMRenameWorkbench.h"

#include <algorithm>
#include <new>
#include <string>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMExternalObject.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMSettingRepository.h"
#include "ZEMUserWorkPage.h"
#include "ZEMUserWorkbenchBoxes.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMRenameWorkbench, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMRenameWorkbench";


[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMRenameWorkbench", &fctCreateZEMRenameWorkbench);
}  // namespace

ZEMBaseUnknown* fctCreateZEMRenameWorkbench(void* workbench) {
  // The argument comes from a header: only a workbench of the current
  // workshop is taken for one (compared as an address, never read first).
  ZEMCmdWorkbench* found = nullptr;
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  // Both forms of the address are compared, because a ZEMCmdWorkbench and its ZEMCmdAccess base
  // can have different addresses once cast to void*. Without a match found stays null, and the
  // dialog opens with an empty name.
  if (ZEMCmdWorkshop* workshop = frame ? frame->GetCurrentWorkshop() : nullptr; workshop && workbench)
    for (ZEMCmdAccess* access = workshop->GetWorkbench(); access && !found; access = access->GetNext())
      if (static_cast<void*>(access) == workbench || static_cast<void*>(dynamic_cast<ZEMCmdWorkbench*>(access)) == workbench)
        found = dynamic_cast<ZEMCmdWorkbench*>(access);
  return new (std::nothrow) ZEMRenameWorkbench(found);
}

ZEMRenameWorkbench::ZEMRenameWorkbench(ZEMCmdWorkbench* workbench)
    : ZEMDlgDialog(ZEMUserWorkbenchParent(), ZEMString("RenameWorkbench"), ZEMDlgWithOKCancelButtons) {
  _frame = l_ZEMApplicationFrame::GetFrame();
  _workbench = workbench;
  // Read once, here; OKCB checks the new title against this list.
  ZEMGetUserWorkbenchTitles(&_existing);
  auto* label = new ZEMDlgLabel(this, ZEMString("NewNameLabel"));
  label->SetTitle(ZEMGetCatalogMessage(kCatalog, "NewNameLabel.Title"));
  label->SetGridConstraints(0, 0);
  _editor = new ZEMDlgEditor(this, ZEMString("NewName"));
  _editor->SetGridConstraints(1, 0);
  if (workbench) {
    const ZEMUnicodeString title = workbench->GetTitle();
    _editor->SetText(title);
    _editor->SetVisibleTextWidth(std::max(12, static_cast<int>(title.u16().size())));
    SetTitle(ZEMUStr("Rename " + title.ToUTF8()));
  }
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMRenameWorkbench::OKCB));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMRenameWorkbench::CloseCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMRenameWorkbench::CloseCB));
  SetVisibility(ZEMDlgShow);
}

ZEMRenameWorkbench::~ZEMRenameWorkbench() = default;

// Once _editor is null, a late OKCB returns at its first test instead of using a dead widget.
int ZEMRenameWorkbench::LogicalDeath() {
  _editor = nullptr;
  ZEMRefreshCustomizePages();
  return ZEMDlgDialog::LogicalDeath();
}

void ZEMRenameWorkbench::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMRenameWorkbench::OKCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_editor) return;
  ZEMApplicationFrame::SetBusyCursor();
  const ZEMUnicodeString title = _editor->GetText();
  if (title.IsEmpty()) {
    ZEMTellUserWorkbench(this, "warnNoName", 0, "ZEMNewWorkbench", "warnNoName.Title", "Warning", "warnNoName.Text",
                         "You must enter a workbench name");
    return;
  }
  if (_existing.Locate(title)) {
    ZEMWarnExistingUserWorkbench(title);
    return;
  }
  ZEMCmdWorkbench* workbench = _workbench.Get();
  if (workbench) {
    // The clone is taken while the workbench still has its old title.
    workbench->SaveClone();
    workbench->SetTitle(title, 0);
    if (ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(workbench->GetName())) entry->SetTitle(title);
    if (ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameConfig")) {
      int count = 0;
      // A count that cannot be read is taken as 0, so the search below finds nothing and writes
      // nothing.
      if (FAILED(settings->ReadSetting("nb", count))) count = 0;
      // Bounds the loop by the repository's size: a stored count of 500 with a size of 40 gives at
      // most 40 rounds.
      count = std::min(count, settings->GetSize());
      for (int i = 1; i <= count; ++i) {
        ZEMString name;
        const std::string index = std::to_string(i);
        // Entries are numbered from 1 and matched by name, which renaming does not touch. If
        // userWorkName3 matches, userWorkTitle3 is written and the search ends.
        if (SUCCEEDED(settings->ReadSetting(("userWorkName" + index).c_str(), name)) && !name.IsEmpty() &&
            name == workbench->GetName()) {
          settings->WriteSetting(("userWorkTitle" + index).c_str(), title);
          break;
        }
      }
      settings->SaveRepository();
    }
  }
  SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

// Level 0 names this class's catalogue; level 2, for example, becomes level 1 of the base class.
ZEMString ZEMRenameWorkbench::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMDlgDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}
