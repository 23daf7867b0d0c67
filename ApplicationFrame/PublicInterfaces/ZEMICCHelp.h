#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIHelp.h"

class ZEMCommand;
class ZEMNotification;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMICCHelp);

// Help on the running command; every command answers it.
class ExportedByZEMApplicationFrame ZEMICCHelp : public ZEMIHelp {
  ZEMDeclareInterface(ZEMICCHelp);

public:
  virtual void CurrentCommandHelpCB(ZEMCommand* sender, ZEMNotification* notification, void* data) = 0;
};
