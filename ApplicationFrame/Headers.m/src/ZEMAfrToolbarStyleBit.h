#pragma once
#include "ZEMDlgConstants.h"

// The style bit that toolbar buttons take from the current workshop's
// current workbench: 0x100000 for its text style, else 0.
ZEMDlgStyle ZEMAfrToolbarStyleBit();
