#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// One button map of a 3D mouse configuration: a device event
// ("BUTTON%d_EVENT") bound to a command header and/or to a function of the
// vendor's driver.
class ExportedByZEMApplicationFrame ZEMVRMapEntry {
public:
  ZEMVRMapEntry();
  ZEMVRMapEntry(const ZEMString& eventName, const ZEMString& headerID, const ZEMUnicodeString& headerTitle,
                int functionID);

  ZEMString EventName;
  // Empty when the button starts no command.
  ZEMString HeaderID;
  // The header's title when the map was last set; empty when it was not found.
  ZEMUnicodeString HeaderTitle;
  // 0 for no driver function.
  int FunctionID = 0;
};
