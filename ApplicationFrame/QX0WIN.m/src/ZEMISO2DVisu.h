#pragma once
#include "ZEMExtIVisu.h"
#include "ZEMI2DGeoVisu.h"

// Shows an interactive set in 2D viewpoints: a bag of its elements'
// representations.
class ZEMISO2DVisu : public ZEMExtIVisu, public ZEMI2DGeoVisu {
  ZEMDeclareClass;

public:
  ZEMISO2DVisu();
  ~ZEMISO2DVisu() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Restarts the set's element cursor.
  ZEMRep* BuildRep() override;
  // A ZEMModifyRemoveRep takes the element's representation out of the bag.
  int ModifyRep(ZEMNotification* notification) override;
};
