/*
 * Builds one bag with the 3D representations of a set's elements and takes single ones out again
 * on request. BuildRep walks the set and asks the visualization manager for each element's
 * representation; ModifyRep later finds the same element's representation through its own
 * visualization interface.
 */
#include "ZEMISO3DVisu.h"

#include "ZEM3DBagRep.h"
#include "ZEMISO.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMModelIdentificator.h"
#include "ZEMModifyRemoveRep.h"
#include "ZEMVisManager.h"

ZEMImplementExtension(ZEMISO3DVisu, DataExtension, ZEMExtIVisu, ZEMISO, "ApplicationFrame");
ZEMImplementTIE(ZEMI3DGeoVisu, ZEMISO, ZEMISO3DVisu);

ZEMISO3DVisu::ZEMISO3DVisu() = default;

ZEMISO3DVisu::~ZEMISO3DVisu() = default;

HRESULT ZEMISO3DVisu::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMI3DGeoVisu>(this, iid, out)) return S_OK;
  return ZEMExtIVisu::QueryInterface(iid, out);
}

ZEMRep* ZEMISO3DVisu::BuildRep() {
  auto* set = dynamic_cast<ZEMISO*>(GetImpl());
  auto* bag = new ZEM3DBagRep;
  // Without a ZEMISO behind it the answer is an empty bag, not null.
  if (!set) return bag;
  // The cursor belongs to the set, so a walk already under way elsewhere loses its place.
  set->InitElementList();
  ZEMVisManager* manager = ZEMVisManager::GetVisManager();
  while (ZEMBaseUnknown* element = set->GetNextElement())
    if (ZEMRep* rep = manager->BuildRep(ZEMModelIdentificator(element), IID_ZEMI3DGeoVisu)) bag->AddChild(rep);
  return bag;
}

int ZEMISO3DVisu::ModifyRep(ZEMNotification* notification) {
  auto* remove = dynamic_cast<ZEMModifyRemoveRep*>(notification);
  if (!remove) return 1;
  auto* bag = dynamic_cast<ZEM3DBagRep*>(GiveRep());
  ZEMBaseUnknown* object = remove->GetDataToRemove();
  if (!object) return 1;
  if (ZEMIVisu* visu = ZEMQueryVisu(object, IID_ZEMI3DGeoVisu); visu && bag)
    if (ZEMRep* rep = visu->GiveRep()) bag->RemoveChild(rep);
  // Gives back the reference that came with the object, whether or not a representation was found.
  object->Release();
  return 1;
}
