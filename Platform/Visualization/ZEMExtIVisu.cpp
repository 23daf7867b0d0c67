/*
 * Builds the representation at the first GiveRep and keeps it until it is unreferenced.
 */
#include "ZEMExtIVisu.h"

#include "ZEMRep.h"

ZEMImplementClass(ZEMExtIVisu, DataExtension, ZEMExtension, Visualization);

ZEMExtIVisu::ZEMExtIVisu() = default;

ZEMExtIVisu::~ZEMExtIVisu() { UnreferenceRep(); }

ZEMRep* ZEMExtIVisu::GiveRep() {
  // A null result isn't remembered: the next call builds again.
  if (!_rep) _rep = BuildRep();
  return _rep;
}

int ZEMExtIVisu::ModifyRep(ZEMNotification*) { return 1; }

void ZEMExtIVisu::UnreferenceRep() {
  if (_rep) _rep->Release();
  _rep = nullptr;
}
