/*
 * Carries a list of class names from sender to receiver as a notification, in a public member that
 * receivers read directly.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMNotification.h"

// A selection filter message: the classes the selection filter shows.
class ExportedByZEMApplicationFrame ZEMChangeDisplayedClasses : public ZEMNotification {
  ZEMDeclareClass;

public:
  // The non-const reference means callers must pass a named list, not a temporary.
  explicit ZEMChangeDisplayedClasses(ZEMListValZEMString& classes);
  ZEMChangeDisplayedClasses(const ZEMChangeDisplayedClasses& other);
  ZEMChangeDisplayedClasses& operator=(const ZEMChangeDisplayedClasses& other);
  ~ZEMChangeDisplayedClasses() override;

  ZEMListValZEMString _Classes;
};
