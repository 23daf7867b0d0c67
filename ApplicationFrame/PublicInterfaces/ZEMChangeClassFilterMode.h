#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// A selection filter message: the working mode of the class filter (its
// values are those of the modules that send and read it).
class ExportedByZEMApplicationFrame ZEMChangeClassFilterMode : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMChangeClassFilterMode(int mode);
  ZEMChangeClassFilterMode(const ZEMChangeClassFilterMode& other);
  ZEMChangeClassFilterMode& operator=(const ZEMChangeClassFilterMode& other);
  ~ZEMChangeClassFilterMode() override;

  int _Mode;
};
