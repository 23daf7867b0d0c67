#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrXmlHeaderBehavior);

// What a module attaches to its XML-described headers (an extension of
// ZEMAfrXmlHeader) to hear their life: birth when the header is
// initialised, show with its first representation, hide when the last one
// goes, death when its list lets it go.
class ExportedByZEMApplicationFrame ZEMIAfrXmlHeaderBehavior : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrXmlHeaderBehavior);

public:
  virtual void LogicalBirth() = 0;
  virtual void DoShow() = 0;
  virtual void DoHide() = 0;
  virtual void LogicalDeath() = 0;
};
