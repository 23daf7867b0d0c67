#pragma once
#include "ZEMExtension.h"
#include "ZEMINavigateObject.h"

// A light workshop (ZEMLtWorkshop) as a navigation tree shows it: its title,
// and no children.
class ZEMLtWorkshopNavigateImpl : public ZEMExtension, public ZEMINavigateObject {
  ZEMDeclareClass;

public:
  ZEMLtWorkshopNavigateImpl();
  ~ZEMLtWorkshopNavigateImpl() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  ZEMListValZEMUnicodeString* GetIdentificators() override;
  ZEMListValT<ZEMBaseUnknown*>* GetChildren() override;
};
