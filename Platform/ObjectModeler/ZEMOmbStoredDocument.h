#pragma once
#include <string>
#include <vector>

#include "ZEMDocument.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

class ZEMOmbContainer;

// A document of a late type (its answers come from the interface dictionary
// entries of that type name, besides those of its class) holding containers
// of late types. Saving writes, for every container that answers
// ZEMIStream2, the body it writes; opening makes the document again and
// gives each container its stored body. A document just opened or saved is
// not modified.
//
// File: "ZEMOmbStoredDocument 1\n", the document's late type, a u32 count of
// containers, then for each its late type and its body; a type or a body is
// a u32 byte count and the bytes (little-endian).
class ExportedByZEMObjectModeler ZEMOmbStoredDocument : public ZEMDocument {
  ZEMDeclareClass;

public:
  explicit ZEMOmbStoredDocument(const char* lateType, const ZEMUnicodeString& storageName = ZEMUnicodeString());
  ~ZEMOmbStoredDocument() override;

  const char* GetLateType() const { return _lateType.c_str(); }
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int IsAKindOf(const char* name) const override;

  // The container of that late type (made when create is 1), owned by the
  // document; no reference added. Null for an empty type.
  ZEMOmbContainer* GetContainer(const char* lateType, int create = 1);

  // Writes the file; E_FAIL when it cannot be written (the old file stays).
  HRESULT SaveAs(const ZEMUnicodeString& name, const ZEMUnicodeString& format, int mode) override;
  // A new document (the caller's reference) read from path, or null with
  // E_FAIL in result when the file is missing or not such a file.
  static ZEMOmbStoredDocument* Open(const ZEMUnicodeString& path, HRESULT* result = nullptr);

private:
  std::string _lateType;
  std::vector<ZEMHandle<ZEMOmbContainer>> _containers;
};
