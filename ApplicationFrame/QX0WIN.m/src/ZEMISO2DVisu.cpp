/*
 * Displays a set in 2D as one bag holding the 2D representations of its elements, and takes an
 * element's representation out of the bag when a ZEMModifyRemoveRep arrives.
 */
#include "ZEMISO2DVisu.h"

#include "ZEM2DBagRep.h"
#include "ZEMISO.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMModelIdentificator.h"
#include "ZEMModifyRemoveRep.h"
#include "ZEMVisManager.h"

ZEMImplementExtension(ZEMISO2DVisu, DataExtension, ZEMExtIVisu, ZEMISO, "ApplicationFrame");
ZEMImplementTIE(ZEMI2DGeoVisu, ZEMISO, ZEMISO2DVisu);

ZEMISO2DVisu::ZEMISO2DVisu() = default;

ZEMISO2DVisu::~ZEMISO2DVisu() = default;

HRESULT ZEMISO2DVisu::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMI2DGeoVisu>(this, iid, out)) return S_OK;
  return ZEMExtIVisu::QueryInterface(iid, out);
}

ZEMRep* ZEMISO2DVisu::BuildRep() {
  auto* set = dynamic_cast<ZEMISO*>(GetImpl());
  auto* bag = new ZEM2DBagRep;
  if (!set) return bag;
  // Moves the set's own element cursor, so a build during another walk of the elements leaves that
  // walk at the end.
  set->InitElementList();
  ZEMVisManager* manager = ZEMVisManager::GetVisManager();
  while (ZEMBaseUnknown* element = set->GetNextElement())
    if (ZEMRep* rep = manager->BuildRep(ZEMModelIdentificator(element), IID_ZEMI2DGeoVisu)) bag->AddChild(rep);
  return bag;
}

int ZEMISO2DVisu::ModifyRep(ZEMNotification* notification) {
  auto* remove = dynamic_cast<ZEMModifyRemoveRep*>(notification);
  // Other notifications change nothing here; ZEMISO sends this kind from RemoveElement when
  // asRemoveRep is set.
  if (!remove) return 1;
  auto* bag = dynamic_cast<ZEM2DBagRep*>(GiveRep());
  ZEMBaseUnknown* object = remove->GetDataToRemove();
  if (!object) return 1;
  if (ZEMIVisu* visu = ZEMQueryVisu(object, IID_ZEMI2DGeoVisu); visu && bag)
    if (ZEMRep* rep = visu->GiveRep()) bag->RemoveChild(rep);
  object->Release();
  return 1;
}
