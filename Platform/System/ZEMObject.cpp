/*
 * Answers interface and kind-of questions for an object whose type is only a name, by looking that
 * name up at each call.
 */
#include "ZEMObject.h"

#include "ZEMInterfaceDictionary.h"

ZEMImplementClass(ZEMObject, Component, ZEMBaseUnknown, "System");

ZEMObject::ZEMObject(const char* typeName) : _type(typeName ? typeName : "") {}

ZEMObject::~ZEMObject() = default;

HRESULT ZEMObject::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_ZEMBaseUnknown) {
    *out = static_cast<ZEMBaseUnknown*>(this);
    AddRef();
    return S_OK;
  }
  if (_type.empty()) return E_NOINTERFACE;
  return ZEMInterfaceDictionary::QueryExtension(this, _type.c_str(), iid, out);
}

int ZEMObject::IsAKindOf(const char* name) const {
  if (name && _type == name) return 1;
  // Looked up anew each time, so a metaobject declared after this object was made still counts.
  if (ZEMMetaClass* meta = ZEMMetaClass::Find(_type.c_str()); meta && meta->IsAKindOf(name)) return 1;
  return ZEMBaseUnknown::IsAKindOf(name);
}
