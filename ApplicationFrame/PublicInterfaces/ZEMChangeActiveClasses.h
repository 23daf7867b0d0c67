#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMNotification.h"

// A selection filter message: the classes whose objects may be selected.
class ExportedByZEMApplicationFrame ZEMChangeActiveClasses : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMChangeActiveClasses(ZEMListValZEMString& classes);
  ZEMChangeActiveClasses(const ZEMChangeActiveClasses& other);
  ZEMChangeActiveClasses& operator=(const ZEMChangeActiveClasses& other);
  ~ZEMChangeActiveClasses() override;

  ZEMListValZEMString _Classes;
};
