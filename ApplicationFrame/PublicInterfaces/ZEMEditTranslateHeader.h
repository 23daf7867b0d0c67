#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The header of the edit and translate command.
class ExportedByZEMApplicationFrame ZEMEditTranslateHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMEditTranslateHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                         ZEMFrmState state);
  ~ZEMEditTranslateHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMEditTranslateHeader(ZEMCommandHeader* source);
};
