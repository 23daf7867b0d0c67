/*
 * Gives command headers the ZEMIHelp interface by passing contextual help to and from the header
 * being extended. The header is fetched again on each call, so no help text is stored here.
 */
#include "TIEZEMIHelpZEMCommandHeader.h"

#include "ZEMCommandHeader.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(TIEZEMIHelpZEMCommandHeader, DataExtension, ZEMExtension, ZEMCommandHeader, "ApplicationFrame");
ZEMImplementTIE(ZEMIHelp, ZEMCommandHeader, TIEZEMIHelpZEMCommandHeader);

HRESULT TIEZEMIHelpZEMCommandHeader::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIHelp>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

ZEMUnicodeString TIEZEMIHelpZEMCommandHeader::GetContextualHelp() {
  auto* header = dynamic_cast<ZEMCommandHeader*>(GetComponent());
  // A component that is not a command header reads as an empty text, whereas setting help on it
  // returns E_FAIL.
  return header ? header->GetContextualHelp() : ZEMUnicodeString();
}

HRESULT TIEZEMIHelpZEMCommandHeader::SetContextualHelp(const ZEMUnicodeString& helpId) {
  auto* header = dynamic_cast<ZEMCommandHeader*>(GetComponent());
  if (!header) return E_FAIL;
  header->SetContextualHelp(helpId);
  return S_OK;
}
