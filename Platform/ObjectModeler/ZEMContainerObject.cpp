/*
 * Lets one object stand in for its container: cut, paste, link and removal are forwarded, so the
 * container's script and contents decide the outcome.
 */
#include "ZEMContainerObject.h"

#include "ZEMIPrdPublication.h"

ZEMImplementKindNamedClass(ZEMContainerObject, _kind);

// A container is made when none is given, as the inline forwards use _container without a test. A
// null name becomes empty.
ZEMContainerObject::ZEMContainerObject(ZEMContainer* container, const char* name, const char* kind)
    : _container(container ? ZEMHandle<ZEMContainer>(container) : ZEMHandle<ZEMContainer>::Take(new ZEMContainer())),
      _name(name ? name : ""),
      _kind(kind && *kind ? kind : "ZEMContainerObject") {}

ZEMContainerObject::~ZEMContainerObject() = default;

// The switches are read at each query; turning one off does not affect interface pointers already
// obtained.
HRESULT ZEMContainerObject::QueryInterface(const IID& iid, void** out) {
  if (cutAndPastable && ZEMAnswerInterfaces<ZEMICutAndPastable>(this, iid, out)) return S_OK;
  if (objectToContainer && ZEMAnswerInterfaces<ZEMIObjectToContainer>(this, iid, out)) return S_OK;
  if (linkable && ZEMAnswerInterfaces<ZEMILinkableObject>(this, iid, out)) return S_OK;
  if (publication && ZEMAnswerInterfaces<ZEMIPrdPublication>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

ZEMBaseUnknown_var ZEMContainerObject::GetContainer() {
  // The container's script can make this raise as well, under the same operation name.
  if (_container) _container->RaiseIfScripted("GetContainer");
  return ZEMBaseUnknown_var(_container.get());
}
