#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMITPUIOwner);
ZEMDeclareIID(ExportedByZEMInterfaces, ZEMITPUIOwnerFinder);

// The owner of a technological package, as its module sees it: a non-zero
// answer refuses the package's creation command on that object.
class ExportedByZEMInterfaces ZEMITPUIOwner : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMITPUIOwner);

public:
  virtual int IsCreationRefused() = 0;
};

// Implemented by the technological-package module on the objects it may
// own: answers the owner with a reference for the caller, or null.
class ExportedByZEMInterfaces ZEMITPUIOwnerFinder : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMITPUIOwnerFinder);

public:
  virtual ZEMITPUIOwner* FindOwner() = 0;
};
