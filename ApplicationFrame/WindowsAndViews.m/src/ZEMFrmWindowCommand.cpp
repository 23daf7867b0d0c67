/*
 * Puts one named entry into the global menu, a toolbar or both, and takes it out again. AddToMenu
 * branches on the two placement flags, and RemoveFromMenu reads the same flags. Containers are
 * looked up by name on each call rather than kept, so a missing menu or toolbar turns the call
 * into a no-op. The item type decides whether the entry is a command starter, a sub-menu or a
 * starter repointed by name, and an entry that is already there is reused instead of added twice.
 */
#include "ZEMFrmWindowCommand.h"

#include <string>

#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"

namespace {
constexpr ZEMCmdAccess::Persistence kDynamic = ZEMCmdAccess::Dynamic;

ZEMCommandHeader* HeaderOf(const ZEMString& name) { return ZEMCommandHeader::GetHeaderFromList(name, 1); }

// Derived from the item's name, so that RemoveFromMenu can rebuild it and find the separator
// without storing it.
ZEMString SeparatorName(const ZEMString& name) { return ZEMString(name.str() + "Separator"); }

// A separator goes only where something comes before it.
void AppendSeparator(ZEMCmdContainer* container, const ZEMString& name) {
  if (container->GetNumberOfChildren() > 0) container->AddChild(new ZEMCmdSeparator(SeparatorName(name), kDynamic));
}

// The menus hold the modules' thousands of entries: the name is compared
// before the kind, and only containers with children are entered.
template <class Wanted>
Wanted* Search(ZEMCmdContainer* container, const ZEMString& name) {
  // Null is accepted, which lets callers pass the result of a failed lookup straight in.
  if (!container) return nullptr;
  // This level is finished before any child is entered, so a direct child wins over a deeper one
  // of the same name. A match of the wrong kind is passed over and the search goes on.
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
    if (child->GetName() == name)
      if (auto* wanted = dynamic_cast<Wanted*>(child)) return wanted;
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
    if (child->GetChild())
      if (auto* inner = dynamic_cast<ZEMCmdContainer*>(child))
        if (Wanted* found = Search<Wanted>(inner, name)) return found;
  return nullptr;
}
}  // namespace

ZEMFrmWindowCommand::ZEMFrmWindowCommand(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString& menu,
                                         const ZEMString& subMenu, int separator)
    : _name(name), _title(title), _menu(menu), _subMenu(subMenu), _toolbar(""), _separator(separator) {}

ZEMFrmWindowCommand::ZEMFrmWindowCommand(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString& menu,
                                         ZEMFrmItemType type, int separator)
    : _name(name), _title(title), _menu(menu), _subMenu(""), _toolbar(""), _separator(separator), _type(type) {}

ZEMFrmWindowCommand::~ZEMFrmWindowCommand() = default;

// Finds starters only: a sub-menu of the same name does not count as the item.
ZEMCmdAccess* ZEMFrmWindowCommand::GetItem(ZEMCmdContainer* container, const ZEMString& name) {
  return Search<ZEMCmdStarter>(container, name);
}

// Looks below the given container; the container itself is not a candidate.
ZEMCmdContainer* ZEMFrmWindowCommand::GetMenu(ZEMCmdContainer* container, const ZEMString& name) {
  return Search<ZEMCmdContainer>(container, name);
}

// With inMenu zero the entry lives on the toolbar alone, because AddToMenu and RemoveFromMenu then
// skip the menu half.
void ZEMFrmWindowCommand::SetAsToolsBarItem(const ZEMString& toolbar, int inMenu) {
  _toolbar = toolbar;
  _inToolbar = 1;
  _inMenu = inMenu ? 1 : 0;
}

// The new item has no parent yet, and the caller must add it to a container. No command is set
// here either: for a named starter the callers do that with RepointCommand.
ZEMCmdAccess* ZEMFrmWindowCommand::CreateAs(ZEMFrmItemType type) {
  if (type == ZEMFrmCommandItem || type == ZEMFrmNamedStarterItem) _access = new ZEMCmdStarter(_name, kDynamic);
  else if (type == ZEMFrmSubMenuItem) {
    // A sub-menu has no header to take its title from.
    auto* container = new ZEMCmdContainer(_name, kDynamic);
    if (!_title.IsEmpty()) container->SetTitle(_title, 0);
    _access = container;
  }
  return _access.Get();
}

ZEMCmdAccess* ZEMFrmWindowCommand::GetAccess(ZEMCmdContainer* container, const ZEMString& name,
                                             ZEMFrmItemType type) const {
  return type == ZEMFrmSubMenuItem ? GetMenu(container, name) : GetItem(container, name);
}

ZEMCmdContainer* ZEMFrmWindowCommand::MenuContainer() const { return GetMenu(ZEMCmdWorkshop::GetGlobalMenu(), _menu); }

void ZEMFrmWindowCommand::AddToMenu(const ZEMString* insertBefore) {
  if (_inMenu) AddItemToMenu(insertBefore);
  if (_inToolbar) AddItemToTBar(insertBefore);
}

void ZEMFrmWindowCommand::AddItemToMenu(const ZEMString* insertBefore) {
  ZEMCmdContainer* menu = MenuContainer();
  if (!menu) return;
  // These two types leave the command header alone and return before the starter code below.
  if (_type == ZEMFrmSubMenuItem || _type == ZEMFrmNamedStarterItem) {
    ZEMCmdAccess* access = GetAccess(menu, _name, _type);
    // Item and separator are added together and only when the lookup fails, so a second call adds
    // neither again.
    if (!access) {
      access = CreateAs(_type);
      if (_separator) AppendSeparator(menu, _name);
      menu->AddChild(access, insertBefore);
    }
    // Runs for a starter that was found as well as for a new one, so an old entry is also pointed
    // at this name.
    if (_type == ZEMFrmNamedStarterItem)
      if (auto* starter = dynamic_cast<ZEMCmdStarter*>(access)) starter->RepointCommand(_name);
    return;
  }
  // Comes before the duplicate check, so that a repeated call still sets the argument and makes
  // the command available.
  if (ZEMCommandHeader* header = HeaderOf(_name)) {
    header->SetArgument(_name);
    header->BecomeAvailable();
  }
  // The search covers the whole tree below the menu, so an entry already sitting in some sub-menu
  // also stops the insertion.
  if (GetItem(menu, _name)) return;
  auto* starter = new ZEMCmdStarter(_name, kDynamic);
  _access = starter;
  starter->SetCommand(_name, 0);
  if (_subMenu.IsEmpty()) {
    if (_separator) AppendSeparator(menu, _name);
    menu->AddChild(starter, insertBefore);
  } else if (ZEMCmdContainer* sub = GetMenu(menu, _subMenu)) {
    if (_separator) AppendSeparator(sub, _name);
    sub->AddChild(starter, insertBefore);
  } else {
    // The sub-menu does not exist yet. The separator goes into the parent menu, ahead of the new
    // container, and insertBefore applies inside the container, which is itself added without a
    // position.
    auto* made = new ZEMCmdContainer(_subMenu, kDynamic);
    if (_separator) AppendSeparator(menu, _name);
    made->AddChild(starter, insertBefore);
    menu->AddChild(made);
  }
}

void ZEMFrmWindowCommand::AddItemToTBar(const ZEMString* insertBefore) {
  // AddToMenu has checked this already; the test covers direct calls.
  if (!_inToolbar) return;
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ZEMCmdContainer* toolbar = global ? global->GetContainer(_toolbar) : nullptr;
  if (!toolbar) return;
  ZEMCmdAccess* access = GetAccess(toolbar, _name, _type);
  if (!access) {
    access = CreateAs(_type);
    toolbar->AddChild(access, insertBefore);
  }
  if (_type == ZEMFrmNamedStarterItem)
    if (auto* starter = dynamic_cast<ZEMCmdStarter*>(access)) starter->RepointCommand(_name);
}

void ZEMFrmWindowCommand::RemoveItemFromTBar() {
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ZEMCmdContainer* toolbar = global ? global->GetContainer(_toolbar) : nullptr;
  if (!toolbar) return;
  if (ZEMCmdAccess* access = GetAccess(toolbar, _name, _type)) {
    // Its holder lets it go, wherever below the toolbar it sits.
    ZEMCmdContainer* holder = nullptr;
    if (toolbar->GetBranch(access, &holder) && holder) holder->RemoveChild(access->GetName());
  }
}

// The toolbar half runs first and does not depend on the menu being found.
void ZEMFrmWindowCommand::RemoveFromMenu() {
  if (_inToolbar) RemoveItemFromTBar();
  if (!_inMenu) return;
  ZEMCmdContainer* menu = MenuContainer();
  if (!menu) return;
  menu->RemoveChild(_name);
  if (_separator) menu->RemoveChild(SeparatorName(_name));
}

// 0 disables, 1 enables and 2 selects the entry in its menu; other values are ignored. Items of
// another type, or without a header, are left as they are.
void ZEMFrmWindowCommand::SetStatus(int status) {
  if (_type != ZEMFrmCommandItem) return;
  ZEMCommandHeader* header = HeaderOf(_name);
  if (!header) return;
  if (status == 0) header->BecomeUnavailable();
  else if (status == 1) header->BecomeAvailable();
  else if (status == 2) SetSelect();
}

void ZEMFrmWindowCommand::SetSelect() {
  ZEMCmdContainer* menu = MenuContainer();
  if (!menu) return;
  // Positions count from 1 and include every direct child, not just starters. With a starter, a
  // separator and then this item, the position passed on is 3.
  int position = 1;
  for (ZEMCmdAccess* child = menu->GetChild(); child; child = child->GetNext(), ++position)
    if (dynamic_cast<ZEMCmdStarter*>(child) && child->GetName() == _name) {
      menu->SetSelect(position, 1);
      return;
    }
}
