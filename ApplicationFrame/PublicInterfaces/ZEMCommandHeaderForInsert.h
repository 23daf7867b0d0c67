#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmLayout;

// The insertion headers ("Object", "OLEConvert"): available when made (or
// cloned) while the current editor's document answers ZEMIOleInsertion.
class ExportedByZEMApplicationFrame ZEMCommandHeaderForInsert : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderForInsert(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                            ZEMFrmState state);
  ~ZEMCommandHeaderForInsert() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Run by every constructor (and so by Clone) only: the availability found
  // then is kept.
  virtual void CheckEditor();

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderForInsert(ZEMCommandHeader* source);

private:
  void Check();
};
