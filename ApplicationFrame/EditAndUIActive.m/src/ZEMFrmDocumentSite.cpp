/*
 * Makes a document answer as an in-place site. The extension agrees to every activation and
 * deactivation step by returning 1, and does no work and keeps no state of its own.
 */
#include "ZEMFrmDocumentSite.h"

#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMFrmDocumentSite, DataExtension, ZEMExtension, ZEMDocument, "ApplicationFrame");
ZEMImplementTIE(ZEMInPlaceSite, ZEMDocument, ZEMFrmDocumentSite);

ZEMFrmDocumentSite::ZEMFrmDocumentSite() = default;
ZEMFrmDocumentSite::~ZEMFrmDocumentSite() = default;

HRESULT ZEMFrmDocumentSite::QueryInterface(const IID& iid, void** out) {
  // The site interface is tried first; other requests go to the base extension.
  if (ZEMAnswerInterfaces<ZEMInPlaceSite>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

int ZEMFrmDocumentSite::CanInPlaceActivate() { return 1; }
int ZEMFrmDocumentSite::OnInPlaceActivate() { return 1; }
int ZEMFrmDocumentSite::OnUIActivate() { return 1; }
int ZEMFrmDocumentSite::OnInPlaceDeactivate() { return 1; }
int ZEMFrmDocumentSite::OnUIDeactivate() { return 1; }
