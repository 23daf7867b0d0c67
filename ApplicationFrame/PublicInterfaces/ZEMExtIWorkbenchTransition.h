#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIWorkbenchTransition.h"
#include "ZEMString.h"

// Opens a new document of a configured type when the user enters a
// workbench or workshop from another workshop. A module derives from it,
// fills the document type and registers the derived class for the late
// type "<workbench or workshop>_trans".
class ExportedByZEMApplicationFrame ZEMExtIWorkbenchTransition : public ZEMExtension, public ZEMIWorkbenchTransition {
  ZEMDeclareClass;

public:
  ZEMExtIWorkbenchTransition();
  ~ZEMExtIWorkbenchTransition() override;
  // A base: made through its deriving classes only.
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  HRESULT QueryInterface(const IID& iid, void** out) override;
  int DoTransition(const ZEMString& workshopLeft, const ZEMString& workbenchLeft, const ZEMString& workshopEntered,
                   const ZEMString& workbenchEntered) override;

protected:
  ZEMString _documentType{""};
};
