#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDialog;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIHelpAbout);

// What the About box shows of an editor that names itself.
class ExportedByZEMApplicationFrame ZEMIHelpAbout : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIHelpAbout);

public:
  virtual ZEMUnicodeString GetProductName() = 0;
  virtual void GetLogoName(ZEMString& logo) = 0;
  // Receives the box; the answer is not used.
  virtual HRESULT SetAboutDialog(ZEMDialog* box) = 0;
};
