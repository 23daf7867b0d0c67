#pragma once
#include "ZEMApplicationFrameExport.h"

class ZEMIStandardUIObject;
class ZEMIStandardValue;
class ZEMViewer;

// Copies between a graphic standard and a viewer's display context. Keys are
// the standard's name followed by ".LineThickness.*", ".LineTypes",
// ".LineTypes.LineType<i>.*" and ".font". A null argument does nothing.

// The 55 line thicknesses; a viewer without a display context gets one. The
// first failing read leaves the viewer as it was.
ExportedByZEMApplicationFrame void ZEMSetStandard(ZEMIStandardValue* standard, char* name, ZEMViewer* viewer);

// The line types (at most 63, at most 20 segments each) and the line-type
// font. The font is written to "LINE<hhmmss>.font" in the "Stroke" folder of
// the user's private folder; a name this process already wrote gets a
// numeric suffix ("LINE<hhmmss>_2.font"), so an earlier viewer keeps its font.
ExportedByZEMApplicationFrame void ZEMSetLineTypeStandard(ZEMIStandardValue* standard, char* name, ZEMViewer* viewer);

// Writes the viewer's line types and font back into the standard: 0, or
// E_FAIL for a null argument, a viewer without a display context or a
// standard whose manager, line types object or values cannot be had.
ExportedByZEMApplicationFrame long ZEMSetStandardFromViewer(ZEMIStandardUIObject* standard, char* name,
                                                            ZEMViewer* viewer);
