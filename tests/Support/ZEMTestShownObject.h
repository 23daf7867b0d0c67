#pragma once
// A model object shown in 3D by one representation of its own, made on the
// first ask; named for the logs of the tests that tell objects apart.
#include <string>
#include <utility>

#include "ZEMBaseUnknown.h"
#include "ZEMI3DGeoVisu.h"
#include "ZEM3DRep.h"

class ZEMTestShownObject : public virtual ZEMBaseUnknown, public ZEMI3DGeoVisu {
public:
  explicit ZEMTestShownObject(std::string n = {}) : name(std::move(n)) {}
  ~ZEMTestShownObject() override {
    if (rep) rep->Release();
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMI3DGeoVisu>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  ZEMRep* BuildRep() override { return new ZEM3DRep; }
  ZEMRep* GiveRep() override {
    if (!rep) rep = BuildRep();
    return rep;
  }
  int ModifyRep(ZEMNotification*) override { return 1; }
  void UnreferenceRep() override {}

  std::string name;
  ZEMRep* rep = nullptr;
};
