#pragma once
#include "ZEMExtension.h"
#include "ZEMIVisu.h"
#include "ZEMVisualizationExport.h"

// Base of the visualization extensions: keeps the representation built
// through BuildRep, leaves model events to the visualization.
class ExportedByZEMVisualization ZEMExtIVisu : public ZEMExtension, public virtual ZEMIVisu {
  ZEMDeclareClass;

public:
  ZEMExtIVisu();
  ~ZEMExtIVisu() override;

  ZEMRep* GiveRep() override;
  int ModifyRep(ZEMNotification* notification) override;
  void UnreferenceRep() override;

private:
  ZEMRep* _rep = nullptr;
};
