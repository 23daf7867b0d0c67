/*
 * Reads and writes three texts of a document's root: part number, revision and description. Each
 * has its own getter and setter, and no call covers them together, so changing all three takes
 * three calls with three results to check.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIProductAttributesAccess);

// The product attributes of a document's root, defined for other modules.
class ExportedByZEMApplicationFrame ZEMIProductAttributesAccess : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIProductAttributesAccess);

public:
  virtual HRESULT GetPartNumber(ZEMUnicodeString& text) = 0;
  // The text is const, so a value the implementer adjusted can only be seen by calling
  // GetPartNumber afterwards.
  virtual HRESULT SetPartNumber(const ZEMUnicodeString& text) = 0;
  virtual HRESULT GetRevision(ZEMUnicodeString& text) = 0;
  virtual HRESULT SetRevision(const ZEMUnicodeString& text) = 0;
  virtual HRESULT GetDescription(ZEMUnicodeString& text) = 0;
  virtual HRESULT SetDescription(const ZEMUnicodeString& text) = 0;
};

using ZEMIProductAttributesAccess_var = ZEMHandle<ZEMIProductAttributesAccess>;
