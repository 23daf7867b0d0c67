#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIWorkbench.h"
#include "ZEMList.h"
#include "ZEMString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIMultiWorkshopWorkbench);

// A workbench that belongs to several workshops.
class ExportedByZEMApplicationFrame ZEMIMultiWorkshopWorkbench : public ZEMIWorkbench {
  ZEMDeclareInterface(ZEMIMultiWorkshopWorkbench);

public:
  // A new list of the names of its workshops; the caller deletes it.
  virtual ZEMListValZEMString* GetListOfWorkshops() = 0;
};
