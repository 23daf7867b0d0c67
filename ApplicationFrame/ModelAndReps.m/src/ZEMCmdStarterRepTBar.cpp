/*
 * Keeps a toolbar check button in step with a command header that can be exchanged while the
 * button stays. ForgetContext gives up the current header; UpdateContext takes the one the starter
 * now supplies and resets visibility, checked state, sensitivity and icons from it. Press and
 * Freeze also move the selection of an enclosing frame icon box, so that it shows the pressed
 * command, or an available one, if there is one, once its selected command is frozen.
 */
#include "ZEMCmdStarterRepTBar.h"

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgIconBox.h"
#include "ZEMFrmIBox.h"
#include "ZEMMetaClass.h"
#include "ZEMNotification.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMCmdStarterRepTBar, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
// Bit 1 a workbench change, bit 2 a workshop change in progress.
int ContextTransaction() {
  return ZEMAfrFrameServices::Get().GetContextTransaction();
}
}  // namespace

ZEMCmdStarterRepTBar::ZEMCmdStarterRepTBar(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header) {}

ZEMCmdStarterRepTBar::~ZEMCmdStarterRepTBar() = default;

void ZEMCmdStarterRepTBar::SetDialog(ZEMDialog* button) {
  // Binding the same button again would attach the double-click callback a second time.
  if (button && button == GetDialog()) return;
  ZEMCommandHeader* header = GetHeader();
  if (header && header->GetID() == "NoCmd") SetDialogMember(button);
  else ZEMCmdRep::SetDialog(button);
  if (!button || !GetParent()) return;
  if (auto* check = dynamic_cast<ZEMDlgCheckButton*>(button))
    AddAnalyseNotificationCB(button, check->GetChkBDoubleClickNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMCmdStarterRep::RepeatCommandCB));
  if (!header) return;
  FollowHeader(button, 0, 1);
}

void ZEMCmdStarterRepTBar::Press() {
  ZEMDialog* parent = GetParent();
  auto* button = dynamic_cast<ZEMDlgCheckButton*>(GetDialog());
  if (!parent || !button) return;
  button->SetState(ZEMDlgChecked, 0);
  // In a frame icon box the pressed button also becomes the box's selection, passed by name.
  if (auto* box = dynamic_cast<ZEMDlgIconBox*>(parent); box && ParentIsFrameIconBox())
    if (ZEMCmdAccess* access = GetAccess(); access && access->GetParent()) box->SetSelect(button->GetName(), 0);
}

int ZEMCmdStarterRepTBar::Pressed() {
  auto* button = dynamic_cast<ZEMDlgCheckButton*>(GetDialog());
  return GetParent() && button && button->GetState() == ZEMDlgChecked ? 1 : 0;
}

void ZEMCmdStarterRepTBar::ReleaseButton() {
  static const ZEMTrace trace("MOREFRAME");
  ZEMCommandHeader* header = GetHeader();
  trace.Trace("ZEMCmdStarterRepTBar::ReleaseButton %s\n", header ? header->GetID().ConvertToChar() : "");
  if (auto* button = dynamic_cast<ZEMDlgCheckButton*>(GetDialog()); button && button->GetState() == ZEMDlgChecked)
    button->SetState(ZEMDlgUnchecked, 0);
}

void ZEMCmdStarterRepTBar::Freeze() {
  if (ZEMCustomizeMode) return;
  ZEMCmdRep::Freeze();
  // Asked of every button made unavailable: its class's metaobject answers
  // most buttons (on a toolbar, not in a flyout) without a cast.
  static ZEMMetaClass* const flyout = ZEMFrmIBox::MetaObject();
  ZEMDialog* parent = GetParent();
  if (!parent || !parent->GetMetaObject()->IsAKindOf(flyout)) return;
  auto* box = dynamic_cast<ZEMDlgIconBox*>(parent);
  ZEMCmdAccess* access = GetAccess();
  if (!box || !ParentIsFrameIconBox() || !access || !access->GetParent()) return;
  auto* container = dynamic_cast<ZEMCmdContainer*>(access->GetParent());
  if (!container) return;
  // Counts the siblings in front of this command to get its index in the box. If the box has
  // another index selected, freezing this command leaves the selection alone.
  int position = 0;
  for (ZEMCmdAccess* child = container->GetChild(); child && child != access; child = child->GetNext()) ++position;
  if (box->GetSelect() != position) return;
  // A command whose header is in state 2 keeps the selection although it is frozen: UpdateContext
  // presses such a button just before freezing it.
  if (auto* starter = dynamic_cast<ZEMCmdStarter*>(access))
    if (ZEMCommandHeader* own = starter->GetHeader(0); own && own->GetCmdState() == 2) return;
  // The flyout shows the first available command instead.
  int shown = 0;
  // Say the third of three commands is selected and frozen, and only the second is available:
  // position is 2, the loop stops at index 1 and the box moves there. If none is available, shown
  // stays 0 and the first is selected.
  int index = 0;
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext(), ++index) {
    auto* starter = dynamic_cast<ZEMCmdStarter*>(child);
    ZEMCommandHeader* header = starter ? starter->GetHeader(0) : nullptr;
    if (header && header->IsAvailable()) {
      shown = index;
      break;
    }
  }
  box->SetSelect(shown, 0);
}

int ZEMCmdStarterRepTBar::ForgetContext() {
  ZEMDialog* button = GetDialog();
  if (ZEMCommandHeader* header = GetHeader()) {
    header->ReleaseRep();
    // With both bits set, a button that has a header keeps its accelerator because of bit 1, while
    // one without a header loses it through bit 2 in the other branch.
    const bool workbenchChange = (ContextTransaction() & 1) != 0;
    if (!workbenchChange && button && !header->GetAccelerator().u16().empty()) button->RemoveAccelerator();
    SetHeader(nullptr);
  } else if ((ContextTransaction() & 2) && button && !button->GetAcceleratorString().u16().empty()) {
    button->RemoveAccelerator();
  }
  return 1;
}

int ZEMCmdStarterRepTBar::UpdateContext() {
  auto* button = dynamic_cast<ZEMDlgCheckButton*>(GetDialog());
  if (!button) return 0;
  auto* starter = dynamic_cast<ZEMCmdStarter*>(GetAccess());
  ZEMCommandHeader* header = starter ? starter->GetHeader(1) : nullptr;
  // Having no header is a valid outcome: the button is hidden and 1 is returned. Only a missing
  // check button gives 0.
  if (!header) {
    button->SetVisibility(ZEMDlgHide);
    return 1;
  }
  // Pairs with ReleaseRep in ForgetContext, which therefore has to run before the header is
  // exchanged again.
  header->AddRep();
  if (button->GetVisibility() == ZEMDlgHide) button->SetVisibility(ZEMDlgShow);
  SetHeader(header);
  if (ZEMCustomizeMode) {
    button->SetState(ZEMDlgUnchecked, 0);
    button->SetSensitivity(ZEMDlgEnable);
  } else if (header->GetCmdState() == 1) {
    Press();
    Free();
  } else if (header->GetCmdState() == 2) {
    Press();
    Freeze();
  } else {
    button->SetState(ZEMDlgUnchecked, 0);
    if (header->IsAvailable()) Free();
    else Freeze();
  }
  if (!header->GetAccelerator().u16().empty()) button->SetAcceleratorString(header->GetAccelerator());
  button->SetIconName(header->GetIconName(0), header->GetIconName(2), header->GetIconName(4));
  return 1;
}
