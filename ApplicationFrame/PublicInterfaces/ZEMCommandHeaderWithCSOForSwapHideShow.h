#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMCSO;

// The swap of hidden and shown objects: bound to the current editor's
// selection like the selection-dependent headers, and available whatever
// the selection holds, an empty one included.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithCSOForSwapHideShow : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithCSOForSwapHideShow(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                                         void* argument);
  ~ZEMCommandHeaderWithCSOForSwapHideShow() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  virtual void CheckCSO(ZEMCSO* selection);
  void CheckCSOCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  ZEMCSO* GetBoundCSO() const { return _cso.Get(); }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithCSOForSwapHideShow(ZEMCommandHeader* source);

private:
  void BindCSO();
  ZEMWeakRef<ZEMCSO> _cso;
};
