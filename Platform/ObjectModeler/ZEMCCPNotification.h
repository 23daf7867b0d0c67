#pragma once
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMNotification.h"
#include "ZEMObjectModelerExport.h"

// Sent on a document around a cut (start and end) and after a paste: the
// channel (3 the clipboard; for a drag 0 move, 1 copy) and, for a paste, the
// objects pasted.
class ExportedByZEMObjectModeler ZEMCCPNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  using ZEMCCPStatus = int;
  explicit ZEMCCPNotification(ZEMCCPStatus status) : _status(status) {}
  ~ZEMCCPNotification() override;
  ZEMCCPStatus GetStatus() const { return _status; }
  void FeedPath(ZEMBaseUnknown* object) { _objects.Append(ZEMBaseUnknown_var(object)); }
  const ZEMListValZEMBaseUnknown_var& GetObjects() const { return _objects; }

private:
  ZEMCCPStatus _status;
  ZEMListValZEMBaseUnknown_var _objects;
};
