#pragma once
#include <string>

#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"

// Development-stage guards of the start-up cost. Both act only while a
// development stage is on (ZEMDevelopmentStage) and ReplayPurify is unset.

// The five libraries no global add-in may pull in at start.
ExportedByZEMApplicationFrame const ZEMListValZEMString& ZEMAfrForbiddenLibraries();

// Non-zero when the start may go on: none of the forbidden modules (bare
// module names, "lib<name>.so" on disk) is loaded. Otherwise prints the
// first loaded one on standard output and answers 0.
ExportedByZEMApplicationFrame int CheckForbiddenLibraries(const ZEMListValZEMString& forbidden);

// The load measurement, on while ZEMAfrDllMeasure is set ("1" starts a new
// series: the result files are emptied once, then the mode is "2").
// StartDllMeasure takes the snapshot of the loaded libraries; EndDllMeasure
// appends "<2 blanks per level><name> <libraries loaded since>" to
// ZEMAfrDllMeasure.txt in the output folder (each step once), and, with a
// reference folder VBL_VDT_IN, writes the excess or shortfall to
// ZEMAfrDllRegressions.txt or ZEMAfrDllEnhancements.txt there.
ExportedByZEMApplicationFrame void StartDllMeasure();
ExportedByZEMApplicationFrame void EndDllMeasure(int level, const ZEMString& name);

// The output folder: VBL_VDT_OUT, else a private folder of the user
// ("<tmp>/ZEMAfrDllMeasure-<uid>", mode 0700, made when missing); empty
// when the private folder is not safe to use (not ours, not private, a link).
ExportedByZEMApplicationFrame std::string ZEMAfrDllMeasureOutputDirectory();
