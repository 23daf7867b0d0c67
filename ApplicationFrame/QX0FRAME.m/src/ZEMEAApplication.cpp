/*
 * An extension that makes ZEMApplicationFrame answer for the ZEMIAApplication interface. Its
 * QueryInterface tries that interface first and leaves any other request to the base extension.
 */
#include "ZEMEAApplication.h"

#include "ZEMApplicationFrame.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMEAApplication, DataExtension, ZEMExtension, ZEMApplicationFrame, "ApplicationFrame");
ZEMImplementTIE(ZEMIAApplication, ZEMApplicationFrame, ZEMEAApplication);

ZEMEAApplication::ZEMEAApplication(ZEMBaseUnknown* component) : ZEMExtension(component) {}
ZEMEAApplication::~ZEMEAApplication() = default;

HRESULT ZEMEAApplication::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIAApplication>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}
