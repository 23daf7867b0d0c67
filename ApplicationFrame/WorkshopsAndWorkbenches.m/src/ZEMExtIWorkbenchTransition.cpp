#include "ZEMExtIWorkbenchTransition.h"

#include "ZEMCommandHeader.h"
#include "ZEMObject.h"

ZEMImplementClass(ZEMExtIWorkbenchTransition, CodeExtension, ZEMExtension, "ApplicationFrame");

ZEMExtIWorkbenchTransition::ZEMExtIWorkbenchTransition() = default;
ZEMExtIWorkbenchTransition::~ZEMExtIWorkbenchTransition() = default;

HRESULT ZEMExtIWorkbenchTransition::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIWorkbenchTransition>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

int ZEMExtIWorkbenchTransition::DoTransition(const ZEMString& workshopLeft, const ZEMString& workbenchLeft,
                                             const ZEMString& workshopEntered, const ZEMString& workbenchEntered) {
  if (_documentType.IsEmpty()) return 0;
  // Only as the extension of the entered workbench or workshop; a late
  // type's class name is the type itself.
  ZEMBaseUnknown* impl = GetImpl(0);
  const auto* late = dynamic_cast<const ZEMObject*>(impl);
  const ZEMString asked(late ? late->GetType() : impl ? impl->IsA() : "");
  if (!(asked == workbenchEntered + "_trans") && !(asked == workshopEntered + "_trans")) return 0;
  // A change of workbench inside one workshop needs no document.
  if (workshopLeft == workshopEntered && !(workbenchLeft == workbenchEntered)) return 0;
  if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("FileNew"), 1)) {
    header->SetCharArgument(_documentType);
    header->StartCommand();
    header->SetArgument(static_cast<void*>(nullptr));
  }
  return 1;
}
