/*
 * Shows a check header as a toolbar button and can move that button from one header to another
 * when the editing context changes. Make builds the button and sends both its click and its double
 * click to ToggleCB, which passes the new state to the header. For a representation that follows
 * the context, ForgetContext gives up the old header and UpdateContext later asks the starter for
 * the one now valid. The button outlives the change between these two calls and is hidden if no
 * header is found.
 */
#include "ZEMCmdCheckRepTBar.h"

#include <cstdint>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMAfrToolbarStyleBit.h"
#include "ZEMCheck.h"
#include "ZEMCheckHeader.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdStarter.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrmBalloons.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMCmdCheckRepTBar, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
constexpr int kClick = 1;
constexpr int kDoubleClick = 2;
// Bit 1 a workbench change, bit 2 a workshop change in progress.
int ContextTransaction() {
  return ZEMAfrFrameServices::Get().GetContextTransaction();
}
}  // namespace

ZEMCmdCheckRepTBar::ZEMCmdCheckRepTBar(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header,
                                       unsigned char followsContext)
    : ZEMCmdStarterRep(starter, parent, header), _followsContext(followsContext) {
  Make();
}

ZEMCmdCheckRepTBar::~ZEMCmdCheckRepTBar() { Unmake(); }

int ZEMCmdCheckRepTBar::LogicalDeath() {
  Unmake();
  return ZEMCmdStarterRep::LogicalDeath();
}

ZEMDlgCheckButton* ZEMCmdCheckRepTBar::GetButton() { return dynamic_cast<ZEMDlgCheckButton*>(GetDialog()); }

void ZEMCmdCheckRepTBar::Make() {
  auto* header = dynamic_cast<ZEMCheckHeader*>(GetHeader());
  ZEMCmdAccess* access = GetAccess();
  ZEMCheckReturnVoid(header);
  ZEMCheckReturnVoid(access);
  // The button's name is the header's ID behind a fixed prefix, so an ID of "Grid" gives
  // "checkGrid".
  auto* button = new ZEMDragCheckButton(GetParent(), ZEMString("check") + header->GetID(), ZEMAfrToolbarStyleBit());
  ZEMCmdRep::SetDialog(button);
  if (!header->GetAccelerator().u16().empty()) button->SetAcceleratorString(header->GetAccelerator());
  if (!header->GetIconName(0).IsEmpty())
    button->SetIconName(header->GetIconName(0), header->GetIconName(2), header->GetIconName(4));
  if (ZEMFrmBalloons) button->SetShortHelp(header->GetShortHelp());
  button->SetTitle(header->GetTitle());
  button->SetHelp(header->GetHelp());
  SetUserAliasCB(nullptr, nullptr, nullptr, nullptr, 0);
  if (!header->GetDialogLongHelp().u16().empty()) button->SetLongHelp(header->GetDialogLongHelp());
  if (const ZEMUnicodeString& helpId = header->GetContextualHelp(); !helpId.u16().empty())
    button->SetLongHelpId(ZEMString(helpId.ToUTF8()));
  // While toolbars are being customized the button stays sensitive even if its command is
  // unavailable.
  if (!header->IsAvailable() && !ZEMCustomizeMode) button->SetSensitivity(ZEMDlgDisable);
  if (access->GetMnemonic() != 0) button->SetMnemonic(static_cast<char>(access->GetMnemonic()));
  button->SetFather(this);
  // Both subscriptions share one method, and the kind of click travels as a small integer in the
  // user data pointer.
  AddAnalyseNotificationCB(button, button->GetChkBModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCmdCheckRepTBar::ToggleCB), reinterpret_cast<void*>(kClick));
  AddAnalyseNotificationCB(button, button->GetChkBDoubleClickNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMCmdCheckRepTBar::ToggleCB),
                           reinterpret_cast<void*>(kDoubleClick));
  button->SetState(header->IsChecked() ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
}

void ZEMCmdCheckRepTBar::Unmake() {
  ZEMDialog* button = GetDialog();
  if (!button) return;
  RemoveAnalyseNotificationCB(button);
  ForgetDialog();
  button->Detach();
  button->RequestDelayedDestruction();
}

void ZEMCmdCheckRepTBar::SetChecked() {
  if (ZEMDlgCheckButton* button = GetButton()) button->SetState(ZEMDlgChecked, 0);
}

void ZEMCmdCheckRepTBar::SetUnChecked() {
  if (ZEMDlgCheckButton* button = GetButton()) button->SetState(ZEMDlgUnchecked, 0);
}

void ZEMCmdCheckRepTBar::ToggleCB(ZEMCommand*, ZEMNotification*, void* data) {
  auto* header = dynamic_cast<ZEMCheckHeader*>(GetHeader());
  ZEMDlgCheckButton* button = GetButton();
  if (!header || !button) return;
  ZEMKeepAlive holdThis(this);
  ZEMKeepAlive holdHeader(header);
  const unsigned char checked = button->GetState() == ZEMDlgChecked ? 1 : 0;
  // The last argument is 1 for a double click (data 2) and 0 for a plain click (data 1).
  header->SetCheckFromRep(checked, 1, reinterpret_cast<intptr_t>(data) == kDoubleClick ? 1 : 0);
}

// Returns 1 if a header was given up, and 0 if the button does not follow the context or had no
// header.
int ZEMCmdCheckRepTBar::ForgetContext() {
  if (!_followsContext) return 0;
  ZEMDialog* button = GetDialog();
  ZEMCommandHeader* header = GetHeader();
  if (!header) {
    if ((ContextTransaction() & 2) && button) button->RemoveAccelerator();
    return 0;
  }
  // Both counterparts of UpdateContext's AddRep and AddRepToList must run while the header is
  // still known, hence before SetHeader clears it.
  header->ReleaseRep();
  if (auto* check = dynamic_cast<ZEMCheckHeader*>(header)) check->RemoveRepFromList(this);
  // A workbench change leaves the accelerator on the button: transaction values 1 and 3 keep it, 0
  // and 2 remove it.
  if (!(ContextTransaction() & 1) && button) button->RemoveAccelerator();
  SetHeader(nullptr);
  return 1;
}

int ZEMCmdCheckRepTBar::UpdateContext() {
  ZEMDlgCheckButton* button = GetButton();
  if (!_followsContext || !button) return 0;
  auto* starter = dynamic_cast<ZEMCmdStarter*>(GetAccess());
  ZEMCommandHeader* found = starter ? starter->GetHeader(1) : nullptr;
  // Hiding counts as an update and returns 1. The button is kept, so a later call that finds a
  // header can show it again.
  if (!found) {
    button->SetVisibility(ZEMDlgHide);
    return 1;
  }
  auto* header = dynamic_cast<ZEMCheckHeader*>(found);
  if (!header) return 0;
  // From here the header counts and lists this representation until ForgetContext takes it out, so
  // the two calls have to alternate.
  header->AddRep();
  header->AddRepToList(this);
  if (button->GetVisibility() == ZEMDlgHide) button->SetVisibility(ZEMDlgShow);
  // Customizing needs a button that can be picked, so it is enabled and the header's checked state
  // is not applied.
  if (ZEMCustomizeMode) button->SetSensitivity(ZEMDlgEnable);
  else button->SetState(header->IsChecked() ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
  if (!header->GetAccelerator().u16().empty()) button->SetAcceleratorString(header->GetAccelerator());
  SetHeader(header);
  return 1;
}
