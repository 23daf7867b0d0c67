#pragma once
#include "ZEMContainer.h"
#include "ZEMDocument.h"
#include "ZEMInit.h"
#include "ZEMObjectModelerExport.h"

// A document whose root container is an in-memory container of the kind
// given; it answers ZEMInit with that root.
class ExportedByZEMObjectModeler ZEMContainerDocument : public ZEMDocument, public ZEMInit {
  ZEMDeclareClass;

public:
  explicit ZEMContainerDocument(const char* rootKind = "ZEMContainer");
  ~ZEMContainerDocument() override;

  ZEMContainer* GetRoot() const { return _root.get(); }

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // The root for "ZEMIContainer", null for any other name.
  ZEMBaseUnknown_var GetRootContainer(const char* interfaceName) override;

private:
  ZEMHandle<ZEMContainer> _root;
};
