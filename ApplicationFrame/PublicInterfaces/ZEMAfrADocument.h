#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMIADocument.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// One open document for automation, on its editor (weakly: a document
// closed meanwhile answers E_FAIL).
class ExportedByZEMApplicationFrame ZEMAfrADocument : public ZEMIADocument {
  ZEMDeclareClass;

public:
  explicit ZEMAfrADocument(ZEMFrmEditor* editor);
  ~ZEMAfrADocument() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT get_Name(BSTR* name) override;
  // A modified document asks "Save changes to ...?" first: Yes saves it
  // (one without a file of its own cannot be saved here and stays open),
  // No closes it as it is, Cancel keeps it open (S_FALSE).
  HRESULT Close() override;
  ZEMFrmEditor* GetEditor() const;

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
};
