#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"

class ZEMICSOFilter;

// The identifier asked for the selection filter while the workshop of that
// name is current: the one its current workbench puts in place of
// ZEMICSOFilter's, else ZEMICSOFilter's own. The workshops are walked from
// the global one; an access that is no workshop ends the walk.
const IID& ZEMCCPFilterIID(const ZEMString& workshopName);
// The filter object answers under that identifier (one reference for the
// caller; the query must answer exactly 0), or null.
ZEMICSOFilter* ZEMCCPQueryFilter(ZEMBaseUnknown* object, const ZEMString& workshopName);
