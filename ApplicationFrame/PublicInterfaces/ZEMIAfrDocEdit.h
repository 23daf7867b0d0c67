#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"

class ZEMDocument;
class ZEMDialog;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrDocEdit);

// Editing services of a document that other modules offer; outside the
// component root (no reference count). The library implements none.
class ExportedByZEMApplicationFrame ZEMIAfrDocEdit {
  ZEMDeclareInterface(ZEMIAfrDocEdit);

public:
  virtual ~ZEMIAfrDocEdit() = default;
  virtual HRESULT Activate() = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetDocument(ZEMDocument** document) = 0;
  virtual HRESULT GetDocumentView(ZEMDialog** view) = 0;
  virtual HRESULT Save() = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT IsModified(unsigned char* modified) = 0;
  virtual HRESULT Refresh() = 0;
};
