#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMUnicodeString.h"

// A data object of the channels that carries a text (what another
// application dropped); it holds no object of a document.
class ExportedByZEMObjectModeler ZEMTextData : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMTextData(const ZEMUnicodeString& text) : _text(text) {}
  ~ZEMTextData() override;
  const ZEMUnicodeString& GetText() const { return _text; }

private:
  ZEMUnicodeString _text;
};
