#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithEditor.h"

// Navigation display toggles of the frame. Texts, icons and accelerators are sought under the resource file
// "ZEMFrmNavigHeader" first.
class ExportedByZEMApplicationFrame ZEMFrmNavigHeader : public ZEMCommandHeaderWithEditor {
  ZEMDeclareClass;

public:
  ZEMFrmNavigHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                    void* argument, ZEMFrmState state);
  ~ZEMFrmNavigHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrmNavigHeader(ZEMCommandHeader* source);
};
