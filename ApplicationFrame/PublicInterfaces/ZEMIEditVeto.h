#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIEditVeto);

// A veto on editing, asked of the object at which the activate command
// found its ZEMIEdit.
class ExportedByZEMApplicationFrame ZEMIEditVeto : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIEditVeto);

public:
  // 0 refuses the edition of path.
  virtual unsigned char CanEdit(ZEMPathElement* path) = 0;
};
