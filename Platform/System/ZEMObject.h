#pragma once
#include <string>

#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

// A late-typed object: its type is a name given at creation, and it answers
// exactly the interfaces that the interface dictionary registers for that
// type name (and for the bases of a metaobject of that name, if one is
// declared). An unknown type answers nothing but IID_ZEMBaseUnknown; that is
// no error.
class ExportedByZEMSystem ZEMObject : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit ZEMObject(const char* typeName);
  ~ZEMObject() override;

  const char* GetType() const { return _type.c_str(); }
  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Also true for the late type name.
  int IsAKindOf(const char* name) const override;

private:
  std::string _type;
};
