#pragma once
#include <cstdint>

#include "ZEMWinTypes.h"
#include "ZEMWindowsExport.h"

class ZEMDialog;

// Menus by handle, over the dialog toolkit. A menu made by CreateMenu holds
// items (a text and a pop-up menu each); the menu bar of a toolkit window
// and its submenus are seen through handles of their own (GetMenu,
// GetSubMenu) whose items are the widgets' children, read when asked. A
// handle never owns the toolkit's pop-ups: destroying a made menu destroys
// the made pop-ups still in it and leaves the toolkit's alone (each one
// still in it is counted, since on Windows it would have gone with it).
using UINT = unsigned int;
using UINT_PTR = std::uintptr_t;

inline constexpr UINT MF_STRING = 0;
inline constexpr UINT MF_POPUP = 0x10;
inline constexpr UINT MF_BYPOSITION = 0x400;

ExportedByZEMWindows HMENU CreateMenu();
// FALSE for a toolkit menu or an unknown handle.
ExportedByZEMWindows BOOL DestroyMenu(HMENU menu);
// -1 for an unknown handle.
ExportedByZEMWindows int GetMenuItemCount(HMENU menu);
// The pop-up of the item at position, or null.
ExportedByZEMWindows HMENU GetSubMenu(HMENU menu, int position);
// The item's text, cut to size - 1 characters and ended; answers its length
// (0 and an empty text when there is no such item).
ExportedByZEMWindows int GetMenuStringW(HMENU menu, UINT item, OLECHAR* buffer, int size, UINT flags);
// By position only (a position past the end appends); item is the pop-up
// with MF_POPUP. A toolkit menu is not changed (FALSE).
ExportedByZEMWindows BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, const OLECHAR* text);
// Takes the item out without destroying its pop-up; by position only.
ExportedByZEMWindows BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);

// The handle of a toolkit window, and the menu bar of the window behind a
// handle (null when it has none or is gone).
ExportedByZEMWindows HWND ZEMWinWindowHandle(ZEMDialog* window);
ExportedByZEMWindows ZEMDialog* ZEMWinWindowFromHandle(HWND window);
ExportedByZEMWindows HMENU GetMenu(HWND window);

// Menu descriptors, recorded: the menu and the group widths they were made
// with, until destroyed.
ExportedByZEMWindows HOLEMENU OleCreateMenuDescriptor(HMENU menu, OLEMENUGROUPWIDTHS* widths);
ExportedByZEMWindows HRESULT OleDestroyMenuDescriptor(HOLEMENU descriptor);
struct ZEMWinMenuDescriptor {
  HMENU menu;
  OLEMENUGROUPWIDTHS widths;
};
// Null once destroyed or for an unknown handle.
ExportedByZEMWindows const ZEMWinMenuDescriptor* ZEMWinGetMenuDescriptor(HOLEMENU descriptor);
ExportedByZEMWindows int ZEMWinGetMenuDescriptorCount();

// Made menus alive, and toolkit pop-ups that were still in a made menu when
// it was destroyed.
ExportedByZEMWindows int ZEMWinGetMenuCount();
ExportedByZEMWindows int ZEMWinGetPopupsDestroyedWithMenus();
