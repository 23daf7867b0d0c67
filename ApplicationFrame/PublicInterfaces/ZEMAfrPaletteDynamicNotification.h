#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMNotification.h"

class ZEMCommandHeader;
using ZEMListPtrZEMCommandHeader = ZEMListPtrT<ZEMCommandHeader>;

// Headers another module wants shown as options in the contextual options
// palette. The notification keeps its own copy of the list.
class ExportedByZEMApplicationFrame ZEMAfrPaletteDynamicNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMAfrPaletteDynamicNotification(const ZEMListPtrZEMCommandHeader& headers);
  ~ZEMAfrPaletteDynamicNotification() override;

  ZEMListPtrZEMCommandHeader& GetHeaderList() { return _headers; }

private:
  ZEMListPtrZEMCommandHeader _headers;
};
