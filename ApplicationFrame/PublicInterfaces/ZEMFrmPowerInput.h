#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"

// The one publisher on which the main window announces a text the user
// validated in the status bar's power-input field. The data of the event is
// a ZEMUnicodeString[2]: the field's label without blanks at its ends, then
// the text as entered; it lives only during the dispatch. The frame letter
// makes it when the application's user-interface class is 2 or more.
class ExportedByZEMApplicationFrame ZEMFrmPowerInput : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  // The first one made is the singleton.
  ZEMFrmPowerInput();
  ~ZEMFrmPowerInput() override;

  // The singleton, or null.
  static ZEMFrmPowerInput* GetFrmPowerInput();
  // "ZEMFrmPowerInputPowerInputEventEvt".
  static const char* PowerInputEvent();
};
