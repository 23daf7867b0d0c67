/*
 * Shows the favourite workbenches as a grid of icon buttons and switches to the one that is
 * pressed. The constructor builds the whole dialog, including a check button that stores whether
 * the panel should stay away at the next start. Button callbacks carry a position in the list of
 * favourite names, which WorkbenchCB resolves again before it starts the transition. Pressing a
 * workbench, the close button or the window's own close control all end in CloseCB, which saves
 * the setting and disposes of the panel once.
 */
#include "ZEMFrmWorkbenchPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushButton.h"
#include "ZEMExternalObject.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMSettingRepository.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMFrmWorkbenchPanel, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr ZEMDlgStyle kDialogStyle = 0x1005200;
constexpr ZEMDlgStyle kFrameStyle = 0xC0000;
constexpr ZEMDlgStyle kButtonStyle = 0x80000000;
constexpr int kColumns = 3;

ZEMBaseUnknown* fctCreateZEMFrmWorkbenchPanel(void*) { return new ZEMFrmWorkbenchPanel(); }
// Registration runs during static initialization and makes the panel creatable by the factory's
// name.
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMFrmWorkbenchPanel", &fctCreateZEMFrmWorkbenchPanel);

ZEMDialog* MainWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

// Falls back step by step: the current workbench, else the workshop's own name, else an empty name
// when there is no workshop.
ZEMString CurrentWorkbenchName() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdWorkshop* workshop = letter ? letter->GetCurrentWorkshop() : nullptr;
  if (!workshop) return ZEMString("");
  ZEMCmdWorkbench* workbench = workshop->GetCurrentWorkbench();
  return workbench ? workbench->GetName() : workshop->GetName();
}
}  // namespace

ZEMFrmWorkbenchPanel::ZEMFrmWorkbenchPanel() : ZEMDlgDialog(MainWindow(), ZEMString("WorkbenchPanel"), kDialogStyle) {
  RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  ZEMUnicodeString title = ZEMGetCatalogMessage("Orvix", "StatusBar.TitleBeginning");
  ZEMUnicodeString release;
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->GetReleaseName(release);
  SetTitle(title + release);
  // Closing the window takes the same route as the close button, so the setting is saved either
  // way.
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmWorkbenchPanel::CloseCB));

  _mainFrame = new ZEMDlgFrame(this, ZEMString("mainFrame"), kFrameStyle);
  // Names are kept instead of pointers and looked up again at each use. Null entries are left out,
  // so positions run from 1 without gaps.
  for (ZEMWorkbench* entry : ZEMWorkbench::GetFavWorkbenches(1))
    if (entry) _favourites.Append(entry->GetName());
  _currentWorkbench = CurrentWorkbenchName();
  const ZEMWorkbench* current = _currentWorkbench.IsEmpty() ? nullptr : ZEMWorkbench::GetWorkbench(_currentWorkbench);

  std::size_t longest = 0;
  for (int i = 1; i <= _favourites.Size(); ++i) {
    ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(_favourites[i]);
    // A name that no longer resolves leaves its grid cell empty, because cells are placed by
    // position and not by the number of buttons made.
    if (!entry) continue;
    const ZEMString& name = entry->GetName();
    auto* cell = new ZEMDlgFrame(_mainFrame, name + "Frame", kFrameStyle);
    // Positions count from 1 and grid cells from 0: the fifth favourite gives 4 / 3 and 4 % 3, so
    // row 1, column 1.
    cell->SetGridConstraints((i - 1) / kColumns, (i - 1) % kColumns);
    auto* button = new ZEMDlgCheckButton(cell, name + "Button", kButtonStyle);
    button->SetIconName(entry->GetIconName(ZEMWorkbench::NormalPnl));
    button->SetState(entry == current ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
    button->SetShortHelp(entry->GetShortHelp());
    button->SetHelp(entry->GetHelp());
    button->SetLongHelp(entry->GetLongHelp());
    // The position itself travels as the pointer value and is turned back in WorkbenchCB. The
    // order of _favourites must therefore not change once the buttons exist.
    AddAnalyseNotificationCB(button, button->GetChkBModifyNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMFrmWorkbenchPanel::WorkbenchCB),
                             reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
    auto* label = new ZEMDlgLabel(cell, name + "Label");
    label->SetTitle(entry->GetTitle());
    // Counts UTF-16 units, the same units as the blanks that later set the column width.
    longest = std::max(longest, entry->GetTitle().u16().size());
  }

  _lowerFrame = new ZEMDlgFrame(this, ZEMString("noshowFrame"), kFrameStyle);
  _noShowAtStartBtn = new ZEMDlgCheckButton(_lowerFrame, ZEMString("noShowAtStart"));
  int noShow = 0;
  if (const ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral"))
    if (FAILED(general->ReadSetting("WorkbenchPanel_NoShowAtStart", noShow))) noShow = 0;
  _noShowAtStartBtn->SetState(noShow ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
  _noShowAtStartBtn->SetTitle(ZEMGetCatalogMessage("ZEMFrmWorkbenchPanel", "noShowAtStart.Title"));
  _closeBtn = new ZEMDlgPushButton(_lowerFrame, ZEMString("CloseBtn"));
  _closeBtn->SetTitle(ZEMGetCatalogMessage("ZEMFrmWorkbenchPanel", "CloseBtn.Title"));
  AddAnalyseNotificationCB(_closeBtn, _closeBtn->GetPushBActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmWorkbenchPanel::CloseCB));

  // Every column at least as wide as the longest title.
  const int spacerRow = (_favourites.Size() + kColumns - 1) / kColumns;
  // As many blanks as the longest title has units; with no resolved favourite the string is empty.
  const ZEMUnicodeString blanks(std::u16string(longest, u' '));
  for (int column = 0; column < kColumns; ++column) {
    const std::string number = std::to_string(column + 1);
    auto* spacer = new ZEMDlgFrame(_mainFrame, ZEMString("frame" + number));
    // The row is the number of favourites divided by three, rounded up, which is the first free
    // one: 7 favourites fill rows 0 to 2, and (7 + 2) / 3 gives 3.
    spacer->SetGridConstraints(spacerRow, column);
    auto* label = new ZEMDlgLabel(spacer, ZEMString("label" + number));
    label->SetTitle(blanks);
  }
  SetAttachment(_mainFrame, ZEMDlgAttachAllSides);
  SetAttachment(_lowerFrame, ZEMDlgAttachLeft | ZEMDlgAttachRight | ZEMDlgAttachBottom);
  SetVisibility(ZEMDlgShow);
}

ZEMFrmWorkbenchPanel::~ZEMFrmWorkbenchPanel() = default;

// Level 0 is this class's own catalog. Higher levels go to the base class lowered by one, so level
// 1 here is level 0 there; a negative level passes unchanged.
ZEMString ZEMFrmWorkbenchPanel::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMFrmWorkbenchPanel");
  return ZEMDlgDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

void ZEMFrmWorkbenchPanel::WorkbenchCB(ZEMCommand*, ZEMNotification*, void* position) {
  const auto i = static_cast<int>(reinterpret_cast<std::intptr_t>(position));
  // Ignores a press that arrives after closing and a position outside the list; CloseCB is still
  // called and then returns at once if the panel is closed.
  if (!_closed && i >= 1 && i <= _favourites.Size()) {
    const ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(_favourites[i]);
    // A favourite that no longer resolves becomes an empty name, which is still handed to the
    // transition.
    _currentWorkbench = entry ? entry->GetName() : ZEMString("");
    ZEMWorkbench::DoTransition(_currentWorkbench);
  }
  CloseCB(nullptr, nullptr, nullptr);
}

void ZEMFrmWorkbenchPanel::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  // Several routes lead here, and a press may be followed by a close notification. The flag lets
  // only the first call save and request destruction.
  if (_closed) return;
  _closed = true;
  int value = 0;
  if (!ZEMCheckFailed(_noShowAtStartBtn)) value = _noShowAtStartBtn->GetState() == ZEMDlgChecked ? 1 : 0;
  if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral")) {
    general->WriteSetting("WorkbenchPanel_NoShowAtStart", value);
    general->SaveRepository();
  }
  SetVisibility(ZEMDlgHide);
  // Deletion is delayed because this call is still running inside a method of the panel, and
  // WorkbenchCB may be its caller.
  RequestDelayedDestruction();
}
