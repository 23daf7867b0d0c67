#pragma once
#include "ZEMWinTypes.h"
#include "ZEMWindowsExport.h"

ZEMDeclareIID(ExportedByZEMWindows, IUnknown);

// The root of plain COM objects: the object counts its own references and
// deletes itself on its last Release; it is not an object-model component.
class IUnknown {
public:
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  ~IUnknown() = default;
};
