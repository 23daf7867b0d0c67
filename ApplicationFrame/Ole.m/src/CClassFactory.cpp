/*
 * Registers one COM class factory for each document type, so that OLE containers can create
 * documents in this running application. A row number ties everything together: it selects the
 * extension, the class identifier, the registration cookie and the factory.
 * DeclareAllTheOLEClassFactories fills the rows and RevokeAllTheOLEClassFactories clears them.
 * Between the two, COM calls CreateInstance, which builds a ZEMOleDocument for the factory's row.
 * Factories live by reference count, and the registration holds the lasting reference.
 */
#include "CClassFactory.h"

#include <cstring>
#include <new>

#include "Orvix.h"
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"
#include "ZEMWinCom.h"

// Containers store these identifiers in their files: they never change.
const char* const CClassFactory::sExtension[TypeCount] = {"model",       "ZEMPart",  "ZEMDrawing",
                                                          "ZEMProduct",  "ZEMIA",    "ZEMAnalysis",
                                                          "ZEMShape",    "bsk",      "zgr"};
// Rows must match sExtension one for one: a new type needs an entry at the same place in both
// tables.
const CLSID CClassFactory::sClassId[TypeCount] = {
    {0x5A454D01, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x01}},
    {0x5A454D02, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x02}},
    {0x5A454D03, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x03}},
    {0x5A454D04, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x04}},
    {0x5A454D05, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x05}},
    {0x5A454D06, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x06}},
    {0x5A454D07, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x07}},
    {0x5A454D08, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x08}},
    {0x5A454D09, 0x4F52, 0x5649, {0x58, 0x4F, 0x4C, 0x45, 0x44, 0x4F, 0x43, 0x09}},
};

// These pointers hold no reference of their own and are valid only while the row is registered.
CClassFactory* CClassFactory::_sClassFactory[TypeCount] = {};
// A cookie of 0 marks a row that is not registered.
DWORD CClassFactory::_sRegisterClass[TypeCount] = {};

namespace {
// The application seen as a COM object: its references are its OLE locks.
class ApplicationIdentity : public IUnknown {
public:
  explicit ApplicationIdentity(Orvix* application) : _application(application) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = iid == IID_IUnknown ? this : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // References are counted by the application itself, and this object is never deleted by its own
  // Release.
  ULONG AddRef() override { return _application->AddRef2(); }
  ULONG Release() override { return _application->Release2(); }

private:
  Orvix* _application;
};
}  // namespace

CClassFactory::CClassFactory(Orvix* application, unsigned int typeIndex)
    : _application(application), _typeIndex(typeIndex < TypeCount ? typeIndex : 0) {}

CClassFactory::~CClassFactory() {
  // Set first because disconnecting may take and release references; when the count returns to 0,
  // Release would otherwise delete the object a second time.
  _destroying = 1;
  if (ZEMOleDocument::IsOleActivated() == 1) CoDisconnectObject(this, 0);
  _application.Reset();
}

int CClassFactory::DeclareAllTheOLEClassFactories(Orvix* application) {
  // Having nothing to register counts as success.
  if (!ZEMOleDocument::ShouldRegister()) return 1;
  // Each row on its own: one that failed before is tried again, one that is
  // registered is left alone.
  int all = 1;
  for (int i = 0; i < TypeCount; ++i) {
    if (_sRegisterClass[i]) continue;
    auto* factory = new (std::nothrow) CClassFactory(application, static_cast<unsigned int>(i));
    if (!factory) {
      all = 0;
      continue;
    }
    // Keeps the factory alive during the registration. If that fails, the Release below drops the
    // last reference and deletes it.
    factory->AddRef();
    const HRESULT registered =
        CoRegisterClassObject(sClassId[i], factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &_sRegisterClass[i]);
    if (FAILED(registered)) {
      _sRegisterClass[i] = 0;
      all = 0;
      if (ZEMOleTrace().IsActive())
        ZEMOleTrace().Trace("CClassFactory: registration of %s failed %08X\n", sExtension[i],
                            static_cast<unsigned>(registered));
    }
    _sClassFactory[i] = registered == S_OK ? factory : nullptr;
    factory->Release();  // the registration keeps it
  }
  // Set even when some rows failed, since the others are registered and in use.
  ZEMOleDocument::SetOleActivated(1);
  return all;
}

void CClassFactory::RevokeAllTheOLEClassFactories() {
  if (!ZEMOleDocument::ShouldRegister()) return;
  for (int i = 0; i < TypeCount; ++i) {
    const DWORD cookie = _sRegisterClass[i];
    if (!cookie) continue;
    // The row is cleared before the revocation, which may release the last reference and delete
    // the factory, leaving the pointer dangling. The local cookie is all the call needs.
    _sRegisterClass[i] = 0;
    _sClassFactory[i] = nullptr;
    const HRESULT revoked = CoRevokeClassObject(cookie);
    if (FAILED(revoked) && ZEMOleTrace().IsActive())
      ZEMOleTrace().Trace("CClassFactory: revocation of %s failed %08X\n", sExtension[i],
                          static_cast<unsigned>(revoked));
  }
}

DWORD CClassFactory::GetRegistrationCookie(int row) { return row >= 0 && row < TypeCount ? _sRegisterClass[row] : 0; }

int CClassFactory::FindType(const char* type) {
  if (!type) return -1;
  // The comparison is exact, case included: ZEMPart gives row 1, while zempart gives -1.
  for (int i = 0; i < TypeCount; ++i)
    if (std::strcmp(sExtension[i], type) == 0) return i;
  return -1;
}

int CClassFactory::IsOleActivated() { return ZEMOleDocument::IsOleActivated(); }

HRESULT CClassFactory::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_NOINTERFACE;
  // Both interfaces get the same pointer, as COM identifies an object by its IUnknown address.
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG CClassFactory::AddRef() { return ++_count; }

ULONG CClassFactory::Release() {
  // An extra Release at 0 is ignored, as the unsigned count would wrap.
  if (_count == 0) return 0;
  const ULONG count = --_count;
  if (count == 0 && !_destroying) delete this;
  return count;
}

HRESULT CClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** out) {
  ZEMOleTraceCall("CClassFactory::CreateInstance", this);
  // A document cannot be part of an outer object, and COM expects the output to be null on this
  // refusal.
  if (outer) {
    if (out) *out = nullptr;
    return CLASS_E_NOAGGREGATION;
  }
  // The row chooses the document type: the factory of row 2 creates a ZEMDrawing.
  auto* object = new (std::nothrow) ZEMOleDocument(sExtension[_typeIndex], nullptr);
  if (!object) return E_UNEXPECTED;
  if (!out) {
    delete object;
    return E_UNEXPECTED;
  }
  *out = nullptr;
  // On success this query gives the caller its reference. On failure nobody holds one, so the
  // object is deleted directly.
  const HRESULT answered = object->QueryInterface(iid, out);
  if (FAILED(answered)) {
    delete object;
    return answered;
  }
  ZEMOleTraceCall("CClassFactory::CreateInstance done", object);
  return S_OK;
}

HRESULT CClassFactory::LockServer(BOOL lock) {
  ZEMOleTraceCall("CClassFactory::LockServer", this);
  Orvix* application = _application.Get();
  // When OLE is not active or the application is gone, nothing is locked and the answer is still
  // S_OK.
  if (ZEMOleDocument::IsOleActivated() == 1 && application) {
    ApplicationIdentity identity(application);
    CoLockObjectExternal(&identity, lock, TRUE);
  }
  return S_OK;
}
