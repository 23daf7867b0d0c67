#include "ZEMContainerObject.h"

#include "ZEMIPrdPublication.h"

ZEMMetaClass* ZEMContainerObject::MetaObject() {
  static ZEMMetaClass* const meta =
      ZEMMetaClass::Declare("ZEMContainerObject", ZEMMetaClass::Component, ZEMBaseUnknown::MetaObject(),
                            "ObjectModeler", sizeof(ZEMContainerObject));
  return meta;
}
const char* ZEMContainerObject::ClassName() { return "ZEMContainerObject"; }
const char* ZEMContainerObject::IsA() const { return _kind.c_str(); }
ZEMMetaClass* ZEMContainerObject::GetMetaObject() const { return MetaObject(); }
[[maybe_unused]] static ZEMMetaClass* const zemMetaAtLoad_ZEMContainerObject = ZEMContainerObject::MetaObject();

int ZEMContainerObject::IsAKindOf(const char* name) const {
  if (name && _kind == name) return 1;
  return MetaObject()->IsAKindOf(name);
}

ZEMContainerObject::ZEMContainerObject(ZEMContainer* container, const char* name, const char* kind)
    : _container(container ? ZEMHandle<ZEMContainer>(container) : ZEMHandle<ZEMContainer>::Take(new ZEMContainer())),
      _name(name ? name : ""),
      _kind(kind && *kind ? kind : "ZEMContainerObject") {}

ZEMContainerObject::~ZEMContainerObject() = default;

HRESULT ZEMContainerObject::QueryInterface(const IID& iid, void** out) {
  if (cutAndPastable && ZEMAnswerInterfaces<ZEMICutAndPastable>(this, iid, out)) return S_OK;
  if (objectToContainer && ZEMAnswerInterfaces<ZEMIObjectToContainer>(this, iid, out)) return S_OK;
  if (linkable && ZEMAnswerInterfaces<ZEMILinkableObject>(this, iid, out)) return S_OK;
  if (publication && ZEMAnswerInterfaces<ZEMIPrdPublication>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

ZEMBaseUnknown_var ZEMContainerObject::GetContainer() {
  if (_container) _container->RaiseIfScripted("GetContainer");
  return ZEMBaseUnknown_var(_container.get());
}
