#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIPrdPublication);

// An object that publishes a part of a product (a publication); objects
// below it on a path are reached through the publication.
class ExportedByZEMObjectModeler ZEMIPrdPublication : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIPrdPublication);

public:
  // The published name.
  virtual const char* GetPublicationName() = 0;
};
using ZEMIPrdPublication_var = ZEMHandle<ZEMIPrdPublication>;
