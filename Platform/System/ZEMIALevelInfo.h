#pragma once
#include <functional>

#include "ZEMString.h"
#include "ZEMSystemExport.h"

// The installed level of the product, from the build's version
// ("release.build.servicepack.hotfix").
struct ZEMIALevelInfo {
  int release = 0;
  int buildNumber = 0;
  int servicePack = 0;
  int hotFix = 0;
};

// Fills info; 0 on success, -1 (info all 0) when the level is not known.
ExportedByZEMSystem int ZEMGetZEMIALevelInfo(ZEMIALevelInfo& info);
// The build level text: the build's version as it was given.
ExportedByZEMSystem ZEMString ZEMGetBuildLevel();

// Test seam: while set, ZEMGetZEMIALevelInfo answers what source answers
// (and the info it fills). Answers the previous one.
using ZEMLevelInfoSource = std::function<int(ZEMIALevelInfo& info)>;
ExportedByZEMSystem ZEMLevelInfoSource ZEMSetLevelInfoSource(ZEMLevelInfoSource source);
