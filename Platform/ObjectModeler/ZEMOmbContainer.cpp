#include "ZEMOmbContainer.h"

#include "ZEMDocument.h"

ZEMImplementClass(ZEMOmbContainer, Component, ZEMObject, ObjectModeler);

ZEMOmbContainer::ZEMOmbContainer(const char* lateType, ZEMDocument* document)
    : ZEMObject(lateType), _document(document) {}

ZEMOmbContainer::~ZEMOmbContainer() = default;

ZEMDocument* ZEMOmbContainer::GetDocument() const { return dynamic_cast<ZEMDocument*>(_document.Get()); }

HRESULT ZEMOmbContainer::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIPersistStorage>(this, iid, out)) return S_OK;
  return ZEMObject::QueryInterface(iid, out);
}

HRESULT ZEMOmbContainer::Synchronize(void*) {
  ++_synchronizeCount;
  return S_OK;
}
