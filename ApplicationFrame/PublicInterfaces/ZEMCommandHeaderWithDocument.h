#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// A header whose command needs the current editor's document.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithDocument : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                               ZEMFrmState state);
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCommandHeaderWithDocument(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCommandHeaderWithDocument() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithDocument(ZEMCommandHeader* source);
};
