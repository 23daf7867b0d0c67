/*
 * Provides the COM class factory for ZEMAfrXmlHeader. ZEMDllGetClassObject compares the class
 * identifier, creates a factory and returns the requested interface; the caller then uses
 * CreateInstance to get header objects. A static initializer declares and registers the
 * IClassFactory tie at load time.
 */
#include "ClassObjectZEMAfrXmlHeader.h"

#include <new>

#include "ZEMAfrXmlHeader.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMWinIIDs.h"

ZEMImplementClass(ClassObjectZEMAfrXmlHeader, Component, ZEMNull, "ApplicationFrame");

namespace {
// The class answers IClassFactory itself; its tie names the interface.
[[maybe_unused]] const int classFactoryAtLoad = [] {
  ZEMMetaClass::DeclareTie("IClassFactory", IID_IClassFactory, ClassObjectZEMAfrXmlHeader::MetaObject(),
                           ZEMMetaClass::UnknownTie, "ApplicationFrame");
  return ZEMInterfaceDictionary::Register("ClassObjectZEMAfrXmlHeader", IID_IClassFactory, "IClassFactory", nullptr);
}();
}  // namespace

ClassObjectZEMAfrXmlHeader::ClassObjectZEMAfrXmlHeader() = default;
ClassObjectZEMAfrXmlHeader::~ClassObjectZEMAfrXmlHeader() = default;

HRESULT ClassObjectZEMAfrXmlHeader::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  // IUnknown gets the same pointer as IClassFactory, as COM identity requires; other interfaces go
  // to the base.
  if (iid == IID_IClassFactory || iid == IID_IUnknown) {
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

HRESULT ClassObjectZEMAfrXmlHeader::CreateInstance(IUnknown* outer, const IID& iid, void** out) {
  if (outer) return CLASS_E_NOAGGREGATION;
  if (!out) return E_POINTER;
  auto* header = new (std::nothrow) ZEMAfrXmlHeader();
  if (!header) return E_FAIL;
  const HRESULT answer = header->QueryInterface(iid, out);
  // Gives up the creator's reference. After a successful query the caller's reference keeps the
  // header alive; after a failed one nothing else holds it.
  header->Release();
  return answer;
}

HRESULT ClassObjectZEMAfrXmlHeader::LockServer(BOOL) { return S_OK; }

HRESULT ZEMDllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (clsid != ZEMAfrXmlHeader::GetClassIdentifier()) return E_NOTIMPL;
  if (!object) return E_POINTER;
  auto* classObject = new (std::nothrow) ClassObjectZEMAfrXmlHeader();
  if (!classObject) return E_FAIL;
  const HRESULT answer = classObject->QueryInterface(iid, object);
  // Same hand-over as in CreateInstance.
  classObject->Release();
  return answer;
}
