#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The list of the document windows in the Start and Window menus; state 1.
class ExportedByZEMApplicationFrame ZEMWindowChooserHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMWindowChooserHeader(const ZEMString& identifier);
  ~ZEMWindowChooserHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMWindowChooserHeader(ZEMCommandHeader* source);
};
