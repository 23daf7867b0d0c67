#pragma once
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

class ZEMDocument;

// Operations on documents as a whole. A save first tells the session that
// it begins.
//
// Storage names. "ISTO:" followed by the address of a storage in upper-case
// hexadecimal, a dot and a document type names that storage object, but
// only while ZEMSysOLEAddrValidate(storage, 0) has declared the address and
// until ZEMSysOLEAddrValidate(storage, 1) ends that: any other "ISTO:" name
// is refused, never turned into a pointer.
class ExportedByZEMObjectModeler ZEMDocumentServices {
public:
  // The document's own SaveAs; E_POINTER for a null document, E_INVALIDARG
  // for an empty name, E_FAIL for a storage name not declared now.
  static HRESULT SaveAs(ZEMDocument* document, const ZEMUnicodeString& name, const ZEMUnicodeString& format,
                        int mode);

  // A new document of a declared type, with the caller's reference; E_FAIL
  // and null for a type nobody declared.
  using Creator = ZEMDocument* (*)(const char* type);
  static HRESULT New(const char* type, ZEMDocument** out);
  // Declares the creator of a document type (a module does at load); the
  // last declaration of a type holds. Answers 0, -1 for unusable arguments.
  static int DeclareType(const char* type, Creator create);

  // 1 when name begins with "ISTO:".
  static int IsStorageName(const ZEMUnicodeString& name);
  // The storage a storage name designates while its address is declared,
  // else null.
  static void* ResolveStorageName(const ZEMUnicodeString& name);
};
