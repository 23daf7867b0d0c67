#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithCSO.h"

// A selection-dependent header for commands on a single selected object:
// available while the selection holds exactly one element, from the moment
// it is made.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithCSOSimple : public ZEMCommandHeaderWithCSO {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                                ZEMFrmState state);
  ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state);
  ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCommandHeaderWithCSOSimple(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCommandHeaderWithCSOSimple() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  void CheckCSO(ZEMCSO* selection) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithCSOSimple(ZEMCommandHeader* source);
};
