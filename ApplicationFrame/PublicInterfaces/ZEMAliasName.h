#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"

// Entry of an alias table: two names and the hash that keys the entry, taken
// from the first name in mode 1 and from the second otherwise.
class ExportedByZEMApplicationFrame ZEMAliasName : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMAliasName(const ZEMString& first, const ZEMString& second, int mode);
  ~ZEMAliasName() override;

  const ZEMString& GetFirstName() const { return _first; }
  const ZEMString& GetSecondName() const { return _second; }
  unsigned int GetHash() const { return _hash; }

private:
  ZEMString _first;
  ZEMString _second;
  unsigned int _hash;
};
