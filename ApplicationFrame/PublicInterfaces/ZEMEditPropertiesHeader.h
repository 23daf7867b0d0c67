#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The properties command: unavailable when it is made, or cloned, while
// no editor is current.
class ExportedByZEMApplicationFrame ZEMEditPropertiesHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMEditPropertiesHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                          ZEMFrmState state);
  ~ZEMEditPropertiesHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMEditPropertiesHeader(ZEMCommandHeader* source);

private:
  void CheckEditor();
};
