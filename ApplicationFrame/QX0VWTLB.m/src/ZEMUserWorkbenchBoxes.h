#pragma once
// What the user-workbench page and its dialogs share.
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDialog;

// A modal box of one of their catalogues, destroyed once answered.
void ZEMTellUserWorkbench(ZEMDialog* parent, const char* name, unsigned long style, const char* catalog,
                          const char* titleKey, const char* titleText, const char* textKey, const char* textText);
// The frame's main window, the parent of the dialogs (null without frame).
ZEMDialog* ZEMUserWorkbenchParent();
// The customise dialog, when one is open, refreshes its pages.
void ZEMRefreshCustomizePages();
