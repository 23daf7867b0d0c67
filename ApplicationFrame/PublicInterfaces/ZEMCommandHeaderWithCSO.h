#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The base of the headers that follow the current editor's selection (the edit
// headers of cut, copy and paste, the activate header). Texts, icons and
// accelerators are sought under "ZEMCommandHeaderWithCSO" first.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithCSO : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                          ZEMFrmState state);
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCommandHeaderWithCSO(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCommandHeaderWithCSO() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithCSO(ZEMCommandHeader* source);
};
