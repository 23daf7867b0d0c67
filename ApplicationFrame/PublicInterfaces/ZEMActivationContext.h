#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;
class ZEMPathElement;
class ZEMStackableCommandSet;

// The stacked activation mode of one editor. Stacking is not offered yet:
// nothing is ever stacked and every path is allowed.
class ExportedByZEMApplicationFrame ZEMActivationContext : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMActivationContext(ZEMFrmEditor* editor);
  ~ZEMActivationContext() override;

  // 0: the path may be activated.
  virtual HRESULT CheckPath(ZEMPathElement* path);

  // 0: nothing is stacked.
  unsigned char Install(ZEMPathElement* path, ZEMStackableCommandSet* commands, const ZEMString& workbench);
  unsigned char Dispose();
  void Cancel();
  unsigned char IsObjectStacked() const { return _stacked; }

  // Sent with the editor as publisher when an object is stacked in its
  // activation context and when the stacked object is disposed.
  static const char* ObjectStacked();
  static const char* ObjectUnstacked();

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
  unsigned char _stacked = 0;
};
