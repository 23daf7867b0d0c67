#pragma once
#include "ZEMApplicationFrameExport.h"

// The frame's message log window, shown or hidden. When it is shown or
// hidden it sets the state of the header "MessageLog".
class ExportedByZEMApplicationFrame ZEMFrmMessageLog {
public:
  static int IsVisible();
  static void SetVisible(int visible);
  static void Toggle();
};
