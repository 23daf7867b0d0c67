/*
 * Makes one in-memory container serve as a document's root. The root is set at construction, and
 * both the inline accessor and the interface lookup lead to it.
 */
#include "ZEMContainerDocument.h"

#include <cstring>

ZEMImplementClass(ZEMContainerDocument, Component, ZEMDocument, ObjectModeler);

ZEMContainerDocument::ZEMContainerDocument(const char* rootKind)
    : _root(ZEMHandle<ZEMContainer>::Take(new ZEMContainer(rootKind))) {}

// A null root is replaced by a default container, so _root is never null and the destructor can
// use it untested.
ZEMContainerDocument::ZEMContainerDocument(ZEMContainer* root)
    : _root(root ? ZEMHandle<ZEMContainer>(root) : ZEMHandle<ZEMContainer>::Take(new ZEMContainer())) {}

// Kept objects hold the root, so the cycle is broken here, for a root supplied by the caller too.
ZEMContainerDocument::~ZEMContainerDocument() { _root->ClearContents(); }

HRESULT ZEMContainerDocument::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMInit>(this, iid, out)) return S_OK;
  if (docEvents && ZEMAnswerInterfaces<ZEMIDocEvents>(this, iid, out)) return S_OK;
  return ZEMDocument::QueryInterface(iid, out);
}

ZEMBaseUnknown_var ZEMContainerDocument::GetRootContainer(const char* interfaceName) {
  if (!interfaceName || std::strcmp(interfaceName, "ZEMIContainer") != 0) return nullptr;
  return ZEMBaseUnknown_var(_root.get());
}
