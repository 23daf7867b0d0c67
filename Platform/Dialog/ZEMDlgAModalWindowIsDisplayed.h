#pragma once
#include "ZEMDialog.h"
#include "ZEMDialogExport.h"

// The style of a modal window: while one is shown the user can only work in it.
inline constexpr ZEMDlgStyle ZEMDlgWndModal = 0x100000000UL;

// True while a window made with the ZEMDlgWndModal style is shown.
ExportedByZEMDialog bool ZEMDlgAModalWindowIsDisplayed();
