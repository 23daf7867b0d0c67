#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMOleInterfaces.h"
#include "ZEMSysWeakRef.h"

class Orvix;

// The COM class object of one embeddable document type. The application
// registers one per row of the type table (as local-server class objects
// for multiple use) when ZEMOleDocument::ShouldRegister allows it, and
// revokes them at its end; the registration holds the factory, so revoking
// destroys it.
class ExportedByZEMApplicationFrame CClassFactory : public IClassFactory {
public:
  static constexpr int TypeCount = 9;
  // The embeddable document types and their class identifiers, row by row.
  static const char* const sExtension[TypeCount];
  static const CLSID sClassId[TypeCount];

  CClassFactory(Orvix* application, unsigned int typeIndex);
  virtual ~CClassFactory();
  CClassFactory(const CClassFactory&) = delete;
  CClassFactory& operator=(const CClassFactory&) = delete;

  // Registers every row not registered yet. Answers 1 when every row is
  // registered afterwards (or registration is not wanted), 0 when a row
  // could not be (each failure is traced).
  static int DeclareAllTheOLEClassFactories(Orvix* application);
  // Revokes every registered row (when registration is wanted); a failed
  // revocation is traced.
  static void RevokeAllTheOLEClassFactories();
  // The registration cookie of a row, 0 when it is not registered.
  static DWORD GetRegistrationCookie(int row);
  // The row of a type (exact, case-sensitive), -1 for none.
  static int FindType(const char* type);
  // The process-wide OLE mode (ZEMOleDocument::IsOleActivated).
  static int IsOleActivated();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override;
  HRESULT LockServer(BOOL lock) override;

  unsigned int GetTypeIndex() const { return _typeIndex; }

private:
  ULONG _count = 0;
  int _destroying = 0;
  ZEMWeakRef<Orvix> _application;
  unsigned int _typeIndex;

  static CClassFactory* _sClassFactory[TypeCount];
  static DWORD _sRegisterClass[TypeCount];
};
