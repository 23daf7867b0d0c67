#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The save headers ("FileSave", "FileSaveAs", "FileSaveAll", "FileSaveAllAs"); state 1.
class ExportedByZEMApplicationFrame ZEMCommandHeaderForSave : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderForSave(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMCommandHeaderForSave() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderForSave(ZEMCommandHeader* source);
};
