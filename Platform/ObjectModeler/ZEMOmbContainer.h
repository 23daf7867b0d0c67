#pragma once
#include "ZEMIPersistStorage.h"
#include "ZEMObject.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMSysWeakRef.h"

class ZEMDocument;

// A container of a document, of a late type (for instance "cameraContainer"):
// it answers what the interface dictionary registers for that type, plus
// its own storage side. It belongs to its document and knows it weakly.
class ExportedByZEMObjectModeler ZEMOmbContainer : public ZEMObject, public ZEMIPersistStorage {
  ZEMDeclareClass;

public:
  ZEMOmbContainer(const char* lateType, ZEMDocument* document);
  ~ZEMOmbContainer() override;

  // Null once the document is gone.
  ZEMDocument* GetDocument() const;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT Synchronize(void* argument) override;
  int GetSynchronizeCount() const { return _synchronizeCount; }

private:
  ZEMSysWeakRef _document;
  int _synchronizeCount = 0;
};
