#pragma once
// The toolbar representation of the headers whose toolbar widget is a
// representation of its own (the performance sliders): made on the starter
// and set as its representation; destroyed at the end of the turn.
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"

template <class Rep>
ZEMCmdRep* ZEMAfrCreateOwnToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  ZEMCmdRep* rep = new Rep(starter, parent);
  starter->SetRep(rep);
  return rep;
}

inline void ZEMAfrDestroyOwnToolbarRep(ZEMCmdStarter* starter) {
  ZEMCmdRep* rep = starter ? starter->GetRep() : nullptr;
  if (!rep) return;
  rep->RequestDelayedDestruction();
  starter->SetRep(nullptr);
}
