#pragma once
#include "ZEMContainer.h"
#include "ZEMDocument.h"
#include "ZEMIDocEvents.h"
#include "ZEMInit.h"
#include "ZEMObjectModelerExport.h"

// A document whose root container is an in-memory container of the kind
// given; it answers ZEMInit with that root, and (unless docEvents is 0) the
// names of its cut and paste events. It empties its root's contents when
// it goes.
class ExportedByZEMObjectModeler ZEMContainerDocument : public ZEMDocument, public ZEMInit, public ZEMIDocEvents {
  ZEMDeclareClass;

public:
  explicit ZEMContainerDocument(const char* rootKind = "ZEMContainer");
  // With a root of the caller's making (held).
  explicit ZEMContainerDocument(ZEMContainer* root);
  ~ZEMContainerDocument() override;

  ZEMContainer* GetRoot() const { return _root.get(); }
  int docEvents = 1;
  const char* GetCutStartEventName() override { return "ZEMDocCutStart"; }
  const char* GetCutEndEventName() override { return "ZEMDocCutEnd"; }
  const char* GetPasteEventName() override { return "ZEMDocPaste"; }
  const char* GetLoadedEventName() override { return "ZEMDocLoaded"; }

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // The root for "ZEMIContainer", null for any other name.
  ZEMBaseUnknown_var GetRootContainer(const char* interfaceName) override;

private:
  ZEMHandle<ZEMContainer> _root;
};
