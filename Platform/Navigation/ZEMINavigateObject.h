#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMList.h"
#include "ZEMNavigationExport.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMNavigation, ZEMINavigateObject);

// What a navigation tree asks of an object it shows.
class ExportedByZEMNavigation ZEMINavigateObject : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMINavigateObject);

public:
  // The texts that identify the object (the first is shown); a new list the
  // caller deletes, or null.
  virtual ZEMListValZEMUnicodeString* GetIdentificators() = 0;
  // The objects shown below it, each with a reference for the list; a new
  // list the caller deletes, or null for none.
  virtual ZEMListValT<ZEMBaseUnknown*>* GetChildren() = 0;
};
