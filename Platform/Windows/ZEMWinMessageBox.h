#pragma once
#include "ZEMWinMenu.h"

// MessageBoxW through the toolkit's message boxes (ZEMDlgNotify): the box
// is recorded and printed as theirs are, and answered from the same queue
// (the console's "answer"; the desktop shows a real box).
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// owner: a window handle (ZEMWinWindowHandle) or null.
ExportedByZEMWindows int MessageBoxW(HWND owner, const OLECHAR* text, const OLECHAR* caption, UINT type);
