/*
 * Keeps menus, window handles and menu descriptors in process-wide maps, where a handle is the
 * address of the object it stands for. Menu calls go through Find, and a handle missing from the
 * map is refused. Made menus answer from their stored items, while views build a fresh item list
 * from the widget's children on each question. Widgets are held by weak reference, so a handle may
 * outlive its widget. The maps have no locking, so callers must stay on one thread.
 */
#include "ZEMWinMenu.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZEMDialog.h"
#include "ZEMSysWeakRef.h"

namespace {
struct Menu;
struct Item {
  std::u16string text;
  // Not owned: it points at an entry of Menus(), a made menu or a view.
  Menu* popup = nullptr;
};
// A made menu (items of its own) or the view of a toolkit menu (widget).
struct Menu {
  bool made = false;
  std::vector<Item> items;
  ZEMWeakRef<ZEMDialog> widget;
};

// Owns every Menu, made or view. The key equals the handle, so Find can test a pointer without
// dereferencing it.
std::map<Menu*, std::unique_ptr<Menu>>& Menus() {
  static auto* menus = new std::map<Menu*, std::unique_ptr<Menu>>();
  return *menus;
}
std::map<const ZEMDialog*, Menu*>& Views() {
  static auto* views = new std::map<const ZEMDialog*, Menu*>();
  return *views;
}
std::map<HWND, ZEMWeakRef<ZEMDialog>>& Windows() {
  static auto* windows = new std::map<HWND, ZEMWeakRef<ZEMDialog>>();
  return *windows;
}
std::map<HOLEMENU, std::unique_ptr<ZEMWinMenuDescriptor>>& Descriptors() {
  static auto* descriptors = new std::map<HOLEMENU, std::unique_ptr<ZEMWinMenuDescriptor>>();
  return *descriptors;
}
int madeCount = 0;
int popupsLost = 0;

Menu* Find(HMENU handle) {
  auto it = Menus().find(static_cast<Menu*>(handle));
  return it == Menus().end() ? nullptr : it->second.get();
}

// The one view of a widget; a widget gone since leaves an empty view.
Menu* ViewOf(ZEMDialog* widget) {
  auto it = Views().find(widget);
  // A new widget can get the address of one that is gone, so the key alone proves nothing and the
  // weak reference must still give this widget. Otherwise a new view takes over the entry in
  // Views(), while the old one stays in Menus() and its handle goes on resolving, with no items.
  if (it != Views().end() && it->second->widget.Get() == widget) return it->second;
  auto menu = std::make_unique<Menu>();
  menu->widget = widget;
  Menu* view = menu.get();
  Menus()[view] = std::move(menu);
  Views()[widget] = view;
  return view;
}

// The items of a menu, a view's read from its widget's children.
std::vector<Item> ItemsOf(const Menu& menu) {
  if (menu.made) return menu.items;
  std::vector<Item> items;
  ZEMDialog* widget = menu.widget.Get();
  if (!widget || widget->IsDestroyed()) return items;
  // Children are numbered from 1 but menu positions from 0, so child 1 becomes item 0.
  for (int i = 1; i <= widget->GetChildCount(); ++i) {
    ZEMDialog* child = widget->GetChildFromChildNumber(i);
    Item item;
    item.text = child->GetTitle().u16();
    // Reading a view registers a view for each submenu found. Later readings return the same
    // handles as long as the widgets live.
    if (child->IsAKindOf("ZEMDlgSubMenu")) item.popup = ViewOf(child);
    items.push_back(std::move(item));
  }
  return items;
}

// Works depth first. Destroying a menu that holds one empty made pop-up and two toolkit submenus
// lowers madeCount by 2 and raises popupsLost by 2.
void Destroy(Menu* menu) {
  for (const Item& item : menu->items) {
    if (!item.popup) continue;
    if (item.popup->made && Find(item.popup)) Destroy(item.popup);
    else if (!item.popup->made) ++popupsLost;
  }
  --madeCount;
  // This frees the menu, so it has to follow the walk over its items.
  Menus().erase(menu);
}
}  // namespace

HMENU CreateMenu() {
  auto menu = std::make_unique<Menu>();
  menu->made = true;
  Menu* handle = menu.get();
  Menus()[handle] = std::move(menu);
  ++madeCount;
  return handle;
}

BOOL DestroyMenu(HMENU handle) {
  Menu* menu = Find(handle);
  if (!menu || !menu->made) return FALSE;
  Destroy(menu);
  return TRUE;
}

int GetMenuItemCount(HMENU handle) {
  Menu* menu = Find(handle);
  return menu ? static_cast<int>(ItemsOf(*menu).size()) : -1;
}

HMENU GetSubMenu(HMENU handle, int position) {
  Menu* menu = Find(handle);
  if (!menu || position < 0) return nullptr;
  const std::vector<Item> items = ItemsOf(*menu);
  return position < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(position)].popup : nullptr;
}

int GetMenuStringW(HMENU handle, UINT item, OLECHAR* buffer, int size, UINT flags) {
  // Ended first, so that each early return below leaves an empty text instead of old contents.
  if (buffer && size > 0) buffer[0] = 0;
  Menu* menu = Find(handle);
  if (!menu || !(flags & MF_BYPOSITION)) return 0;
  const std::vector<Item> items = ItemsOf(*menu);
  if (item >= items.size()) return 0;
  const std::u16string& text = items[item].text;
  // Without a usable buffer the answer is the full length, which lets a caller measure first.
  if (!buffer || size <= 0) return static_cast<int>(text.size());
  // One place is kept for the terminator: with size 4, "Window" is cut to "Win" and the answer is
  // 3.
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
  text.copy(buffer, length);
  buffer[length] = 0;
  return static_cast<int>(length);
}

BOOL InsertMenuW(HMENU handle, UINT position, UINT flags, UINT_PTR itemOrPopup, const OLECHAR* text) {
  Menu* menu = Find(handle);
  if (!menu || !menu->made || !(flags & MF_BYPOSITION)) return FALSE;
  Item item;
  if (text) item.text = text;
  if (flags & MF_POPUP) {
    // Views are accepted as well as made menus. An unknown or null pop-up is refused before the
    // insertion, so the menu stays unchanged.
    item.popup = Find(reinterpret_cast<HMENU>(itemOrPopup));
    if (!item.popup) return FALSE;
  }
  // Position -1, converted to UINT, is the largest value and so also appends.
  const std::size_t at = std::min(static_cast<std::size_t>(position), menu->items.size());
  menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return TRUE;
}

BOOL RemoveMenu(HMENU handle, UINT position, UINT flags) {
  Menu* menu = Find(handle);
  if (!menu || !menu->made || !(flags & MF_BYPOSITION) || position >= menu->items.size()) return FALSE;
  menu->items.erase(menu->items.begin() + static_cast<std::ptrdiff_t>(position));
  return TRUE;
}

HWND ZEMWinWindowHandle(ZEMDialog* window) {
  if (!window) return nullptr;
  HWND handle = window;
  // Assigning again on every call renews the weak reference when a new window has taken the
  // address of an old one.
  Windows()[handle] = window;
  return handle;
}

ZEMDialog* ZEMWinWindowFromHandle(HWND handle) {
  auto it = Windows().find(handle);
  if (it == Windows().end()) return nullptr;
  ZEMDialog* window = it->second.Get();
  // Entries of windows that are gone are dropped only here, when their handle is looked up.
  if (!window) Windows().erase(it);
  return window;
}

HMENU GetMenu(HWND handle) {
  ZEMDialog* window = ZEMWinWindowFromHandle(handle);
  if (!window) return nullptr;
  // The first menu bar among the children wins.
  for (int i = 1; i <= window->GetChildCount(); ++i)
    if (ZEMDialog* child = window->GetChildFromChildNumber(i); child->IsAKindOf("ZEMDlgBarMenu")) return ViewOf(child);
  return nullptr;
}

HOLEMENU OleCreateMenuDescriptor(HMENU menu, OLEMENUGROUPWIDTHS* widths) {
  if (!Find(menu)) return nullptr;
  auto descriptor = std::make_unique<ZEMWinMenuDescriptor>();
  descriptor->menu = menu;
  // Null widths are recorded as six zeros.
  descriptor->widths = widths ? *widths : OLEMENUGROUPWIDTHS{};
  HOLEMENU handle = descriptor.get();
  Descriptors()[handle] = std::move(descriptor);
  return handle;
}

HRESULT OleDestroyMenuDescriptor(HOLEMENU descriptor) {
  // The erase count tells whether the handle was known, so destroying a descriptor twice gives
  // E_INVALIDARG the second time.
  return Descriptors().erase(descriptor) ? S_OK : E_INVALIDARG;
}

const ZEMWinMenuDescriptor* ZEMWinGetMenuDescriptor(HOLEMENU descriptor) {
  auto it = Descriptors().find(descriptor);
  return it == Descriptors().end() ? nullptr : it->second.get();
}

int ZEMWinGetMenuDescriptorCount() { return static_cast<int>(Descriptors().size()); }
// Views are not counted, only menus from CreateMenu.
int ZEMWinGetMenuCount() { return madeCount; }
int ZEMWinGetPopupsDestroyedWithMenus() { return popupsLost; }
