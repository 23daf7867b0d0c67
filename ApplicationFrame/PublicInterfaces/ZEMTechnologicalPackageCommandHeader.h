#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The technological-package command, which follows the UI-active object.
class ExportedByZEMApplicationFrame ZEMTechnologicalPackageCommandHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                                       ZEMFrmState state);
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMTechnologicalPackageCommandHeader(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMTechnologicalPackageCommandHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMTechnologicalPackageCommandHeader(ZEMCommandHeader* source);
};
