/*
 * Asks the frame services afresh at each call, keeping nothing.
 */
#include "ZEMAfrToolbarStyleBit.h"

#include "ZEMAfrFrameServices.h"

ZEMDlgStyle ZEMAfrToolbarStyleBit() { return ZEMAfrFrameServices::Get().GetToolbarStyleBit(); }
