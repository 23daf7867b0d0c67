#pragma once
#include "ZEMExtIVisu.h"
#include "ZEMI3DGeoVisu.h"

// Shows an interactive set in 3D viewpoints: a bag of its elements'
// representations.
class ZEMISO3DVisu : public ZEMExtIVisu, public ZEMI3DGeoVisu {
  ZEMDeclareClass;

public:
  ZEMISO3DVisu();
  ~ZEMISO3DVisu() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Restarts the set's element cursor.
  ZEMRep* BuildRep() override;
  // A ZEMModifyRemoveRep takes the element's representation out of the bag.
  int ModifyRep(ZEMNotification* notification) override;
};
