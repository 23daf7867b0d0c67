#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The standard named views. Texts, icons and accelerators are sought under the resource file "ZEMStandardNamedViews"
// first.
class ExportedByZEMApplicationFrame ZEMStandardNamedViews : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMStandardNamedViews(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                        void* argument, ZEMFrmState state);
  ~ZEMStandardNamedViews() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMStandardNamedViews(ZEMCommandHeader* source);
};
