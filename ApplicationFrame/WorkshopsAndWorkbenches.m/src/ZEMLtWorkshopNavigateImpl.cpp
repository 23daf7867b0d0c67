/*
 * Lets a navigation interface query on a light workshop be answered by this extension.
 * QueryInterface offers ZEMINavigateObject first and hands other interface ids to the extension
 * base.
 */
#include "ZEMLtWorkshopNavigateImpl.h"

#include "ZEMInterfaceDictionary.h"
#include "ZEMLtWorkshop.h"

ZEMImplementExtension(ZEMLtWorkshopNavigateImpl, CodeExtension, ZEMBaseUnknown, ZEMLtWorkshop, "ApplicationFrame");
ZEMImplementTIE(ZEMINavigateObject, ZEMLtWorkshop, ZEMLtWorkshopNavigateImpl);

ZEMLtWorkshopNavigateImpl::ZEMLtWorkshopNavigateImpl() = default;

ZEMLtWorkshopNavigateImpl::~ZEMLtWorkshopNavigateImpl() = default;

HRESULT ZEMLtWorkshopNavigateImpl::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMINavigateObject>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

ZEMListValZEMUnicodeString* ZEMLtWorkshopNavigateImpl::GetIdentificators() {
  auto* workshop = dynamic_cast<ZEMLtWorkshop*>(GetComponent());
  // A new list is allocated on each call and no pointer to it is kept here. It holds exactly one
  // text, which is empty when the component is not a ZEMLtWorkshop.
  auto* texts = new ZEMListValZEMUnicodeString();
  texts->Append(workshop ? ZEMUnicodeString::FromUTF8(workshop->GetTitle().str()) : ZEMUnicodeString());
  return texts;
}

ZEMListValT<ZEMBaseUnknown*>* ZEMLtWorkshopNavigateImpl::GetChildren() { return nullptr; }
