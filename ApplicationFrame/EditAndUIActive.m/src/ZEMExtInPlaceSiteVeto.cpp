/*
 * Base for a veto on in-place activation that refuses whatever path and editor it is given; a
 * derived class has to override CanInPlaceActivate to allow any.
 */
#include "ZEMExtInPlaceSiteVeto.h"

ZEMImplementClass(ZEMExtInPlaceSiteVeto, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMExtInPlaceSiteVeto::ZEMExtInPlaceSiteVeto() = default;
ZEMExtInPlaceSiteVeto::~ZEMExtInPlaceSiteVeto() = default;

HRESULT ZEMExtInPlaceSiteVeto::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIInPlaceSiteVeto>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

HRESULT ZEMExtInPlaceSiteVeto::CanInPlaceActivate(ZEMPathElement*, ZEMFrmEditor*) { return E_FAIL; }
