/*
 * Shows the favourite workbenches as a row of check buttons in a toolbar. The constructor
 * subscribes to the first workbench for changes of the favourites and builds the row; each change
 * rebuilds it whole through Build. A click on a button goes to StartWorkbenchCB, which hands the
 * button on to start the chosen workbench.
 */
#include "ZEMWorkbenchTlbRep.h"

#include "ZEMAfrStartWorkbench.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMFrmBalloons.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMWorkbench.h"

ZEMImplementClass(ZEMWorkbenchTlbRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
constexpr unsigned long kStyle = 0x80000000UL;
}  // namespace

ZEMWorkbenchTlbRep::ZEMWorkbenchTlbRep(ZEMCmdStarter* starter, ZEMDialog* parentToolbar, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parentToolbar, header), _parentToolbar(parentToolbar) {
  if (ZEMWorkbench* first = ZEMWorkbench::GetFirstWorkbench()) {
    _first = first;
    AddCallback(first, ZEMWorkbench::FavWorkbenchesUpdate(),
                ZEMSubscriberMethodCast(&ZEMWorkbenchTlbRep::FavouritesCB));
  }
  Build();
}

ZEMWorkbenchTlbRep::~ZEMWorkbenchTlbRep() {
  // The first workbench may be gone before this representation; then there is no subscription left
  // to remove.
  if (ZEMWorkbench* first = _first.Get()) RemoveSubscriberCallbacks(first);
  DestroyButtons();
}

// Entries count from 1. Null favourites get no button, so with favourites A, null, B entry 2 is
// B's button. An entry out of range gives null.
ZEMDlgCheckButton* ZEMWorkbenchTlbRep::GetButton(int entry) const {
  return entry >= 1 && entry <= GetButtonCount()
             ? dynamic_cast<ZEMDlgCheckButton*>(_buttons[static_cast<std::size_t>(entry - 1)].Get())
             : nullptr;
}

void ZEMWorkbenchTlbRep::DestroyButtons() { DeleteMadeWidgets(_buttons); }

void ZEMWorkbenchTlbRep::Build() {
  DestroyButtons();
  // The entries after this one are detached while the buttons change and attached again at the
  // end, only if there were some to detach.
  const int following = UnsetFollowingEntries();
  ZEMDialog* parent = _parentToolbar.Get();
  if (parent && !parent->IsDestroyed())
    for (ZEMWorkbench* favourite : ZEMWorkbench::GetFavWorkbenches(1)) {
      if (!favourite) continue;
      // The button carries the workbench's name, which is what identifies the choice when it is
      // later the sender of a click.
      auto* button = new ZEMDlgCheckButton(parent, favourite->GetName(), kStyle);
      button->SetFather(this);
      button->SetTitle(favourite->GetTitle());
      button->SetHelp(favourite->GetHelp());
      if (ZEMFrmBalloons) button->SetShortHelp(favourite->GetShortHelp());
      button->SetLongHelp(favourite->GetLongHelp());
      if (const ZEMString& icon = favourite->GetIconName(ZEMWorkbench::NormalRep); !icon.IsEmpty())
        button->SetIconName(icon, favourite->GetIconName(ZEMWorkbench::PressedRep),
                            favourite->GetIconName(ZEMWorkbench::FocusRep));
      AddAnalyseNotificationCB(button, button->GetChkBModifyNotification()->IsA(),
                               ZEMCommandMethodCast(&ZEMWorkbenchTlbRep::StartWorkbenchCB));
      _buttons.emplace_back(button);
    }
  if (following) SetFollowingEntries();
}

void ZEMWorkbenchTlbRep::FavouritesCB(const char*, void*, ZEMNotification*, void*, int) {
  // Keeps this object alive until the rebuild is over, even if something Build calls lets go of
  // it.
  ZEMKeepAlive hold(this);
  Build();
}

void ZEMWorkbenchTlbRep::StartWorkbenchCB(ZEMCommand* sender, ZEMNotification*, void*) {
  ZEMAfrStartChosenWorkbench(this, sender);
}
