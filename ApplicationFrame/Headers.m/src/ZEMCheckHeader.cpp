/*
 * Gives a header a checked state, shown the same way by its menu and toolbar representations.
 * SetCheck is the centre: StartCommand and SetCheckFromRep go through it, and it stores the state,
 * updates the listed representations and calls SetChecked or SetUnChecked. Representations are
 * listed by weak reference when created and taken out before they are destroyed, so an entry whose
 * object has gone is skipped and swept later.
 */
#include "ZEMCheckHeader.h"

#include <algorithm>

#include "ZEMCheck.h"
#include "ZEMCmdCheckRepMenu.h"
#include "ZEMCmdCheckRepTBar.h"
#include "ZEMCmdStarter.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgIconBox.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMCheckHeader, Component, ZEMCommandHeader, "ApplicationFrame");

namespace {
// Classes of other modules whose StartCommand runs on the state asked for.
bool StartsOnNewState(const ZEMCheckHeader* header) {
  for (const char* name :
       {"ZEMTPSCheckItemHeader", "ZEMDrwCheckItemHeader", "ZEMTPSCurrentStateHeader", "ZEMTPSActiveViewHeader"})
    if (header->IsAKindOf(name)) return true;
  return false;
}

void SelectInIconBox(ZEMCmdRep* rep) {
  auto* box = dynamic_cast<ZEMDlgIconBox*>(rep->GetParent());
  ZEMDialog* button = rep->GetDialog();
  if (box && button) box->SetSelect(button->GetName(), 0);
}
}  // namespace

// The command names are placeholders, since StartCommand here flips the state and creates no
// command.
ZEMCheckHeader::ZEMCheckHeader(const ZEMString& identifier, const ZEMString& prefix)
    : ZEMCommandHeader(identifier, ZEMString("NotUsed"), ZEMString(""), nullptr, 1),
      _prefix(prefix.IsNull() ? ZEMString("") : prefix) {}

ZEMCheckHeader::ZEMCheckHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source), _prefix("") {
  if (auto* check = dynamic_cast<ZEMCheckHeader*>(source)) {
    _prefix = check->_prefix;
    _checked = check->_checked;
    _doubleClick = check->_doubleClick;
    _iconBoxAutoSelect = check->_iconBoxAutoSelect;
    _contextCanChange = check->_contextCanChange;
  }
}

ZEMCheckHeader::~ZEMCheckHeader() = default;

ZEMCommandHeader* ZEMCheckHeader::Clone() { return new ZEMCheckHeader(this); }

ZEMString ZEMCheckHeader::GetSpecialResourcesFile(const ZEMString& name) { return _prefix + name; }

int ZEMCheckHeader::IsChecked() { return _checked; }

ZEMString ZEMCheckHeader::GetResourceFile(int level) {
  // Level 0 is this class's own file, with the prefix in front; higher levels go to the base with
  // one less.
  if (level <= 0) return _prefix + ZEMString("CheckHeader");
  return ZEMCommandHeader::GetResourceFile(level - 1);
}

// With start set, StartCommand is run and is expected to bring the state asked for. To check a
// header, _checked is first made 0, StartCommand then flips it to 1 through SetCheck(1, 0), and
// that inner call updates the representations; hence the return.
void ZEMCheckHeader::SetCheck(int check, int start) {
  ZEMKeepAlive hold(this);
  if (StartsOnNewState(this)) {
    _checked = check ? 1 : 0;
    if (start) StartCommand();
  } else if (start) {
    // StartCommand sees the state before and brings the one asked for.
    _checked = check ? 0 : 1;
    StartCommand();
    return;
  }
  _checked = check ? 1 : 0;

  // A rep may come or go while the others are set: the entries are those
  // of the moment.
  const std::vector<ZEMWeakRef<ZEMCmdRep>> reps = _reps;
  bool dead = false;
  for (const ZEMWeakRef<ZEMCmdRep>& entry : reps) {
    ZEMCmdRep* rep = entry.Get();
    if (!rep) {
      dead = true;
      continue;
    }
    // Setting one representation may release it or others, so it is held while in use.
    ZEMKeepAlive holdRep(rep);
    if (auto* menu = dynamic_cast<ZEMCmdCheckRepMenu*>(rep)) {
      if (check) menu->SetChecked();
      else menu->SetUnChecked();
    } else if (auto* button = dynamic_cast<ZEMCmdCheckRepTBar*>(rep)) {
      if (check) {
        button->SetChecked();
        if (_iconBoxAutoSelect) SelectInIconBox(button);
      } else {
        button->SetUnChecked();
      }
    }
  }
  if (check) SetChecked();
  else SetUnChecked();
  if (dead) std::erase_if(_reps, [](const ZEMWeakRef<ZEMCmdRep>& entry) { return !entry.Get(); });
}

ZEMCommand* ZEMCheckHeader::StartCommand() {
  // Passing 0 for start keeps this from calling itself again through SetCheck.
  SetCheck(_checked ? 0 : 1, 0);
  return nullptr;
}

void ZEMCheckHeader::SetCheckFromRep(unsigned char check, unsigned char start, unsigned char doubleClick) {
  // Set just for the length of the call, so that StartCommand can read it, then back to 0.
  _doubleClick = doubleClick;
  SetCheck(check, start);
  _doubleClick = 0;
}

void ZEMCheckHeader::AddRepToList(ZEMCmdRep* rep) {
  if (!rep) return;
  for (const ZEMWeakRef<ZEMCmdRep>& entry : _reps)
    if (entry.Get() == rep) return;
  _reps.emplace_back(rep);
}

void ZEMCheckHeader::RemoveRepFromList(ZEMCmdRep* rep) {
  if (!rep) return;
  // Entries whose object is gone compare unequal to rep and stay until SetCheck sweeps them.
  std::erase_if(_reps, [rep](const ZEMWeakRef<ZEMCmdRep>& entry) { return entry.Get() == rep; });
}

ZEMCmdRep* ZEMCheckHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  auto* rep = new ZEMCmdCheckRepMenu(starter, parent, this);
  AddRepToList(rep);
  return rep;
}

ZEMCmdRep* ZEMCheckHeader::CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  // Qualified, so an overridden CreateMenuRep in a derived class is not used.
  return ZEMCheckHeader::CreateMenuRep(starter, parent);
}

ZEMCmdRep* ZEMCheckHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  auto* rep = new ZEMCmdCheckRepTBar(starter, parent, this, _contextCanChange);
  AddRepToList(rep);
  if (_iconBoxAutoSelect) SelectInIconBox(rep);
  SetDragDropModeForCommand(parent, rep);
  return rep;
}

void ZEMCheckHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  ZEMCmdStarter* item = starter;
  ZEMCheckReturnVoid(item);
  ZEMCmdRep* rep = item->GetRep();
  if (!rep) return;
  RemoveRepFromList(rep);
  ZEMCommandDeletion(rep);
  item->SetRep(nullptr);
}

void ZEMCheckHeader::DestroyCtxMenuRep(ZEMCmdStarter* starter) { ZEMCheckHeader::DestroyMenuRep(starter); }

void ZEMCheckHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  ZEMCmdStarter* item = starter;
  ZEMCheckReturnVoid(item);
  ZEMCmdRep* rep = item->GetRep();
  if (!rep) return;
  // Undone first, as it needs the representation, whose destruction is then requested for later.
  UnsetDragDropModeForCommand(rep);
  RemoveRepFromList(rep);
  rep->RequestDelayedDestruction();
  item->SetRep(nullptr);
}
