#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMNotification.h"

// A selection filter message: the classes the user chose in the selection filter.
class ExportedByZEMApplicationFrame ZEMChangeUserClasses : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMChangeUserClasses(ZEMListValZEMString& classes);
  ZEMChangeUserClasses(const ZEMChangeUserClasses& other);
  ZEMChangeUserClasses& operator=(const ZEMChangeUserClasses& other);
  ~ZEMChangeUserClasses() override;

  ZEMListValZEMString _Classes;
};
