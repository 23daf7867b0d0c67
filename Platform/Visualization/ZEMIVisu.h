#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

class ZEMNotification;
class ZEMRep;

ZEMDeclareIID(ExportedByZEMVisualization, ZEMIVisu);

// What the visualization asks of a model object to show it.
class ExportedByZEMVisualization ZEMIVisu : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIVisu);

public:
  // A new representation of the object, one reference for the caller.
  virtual ZEMRep* BuildRep() = 0;
  // The object's current representation, built at the first call (no
  // reference added); null when it has none.
  virtual ZEMRep* GiveRep() = 0;
  // A model event about the object; 1 when handled.
  virtual int ModifyRep(ZEMNotification* notification) = 0;
  // Forgets the current representation.
  virtual void UnreferenceRep() = 0;
};

// The visualization of object through iid (one of ZEMIVisu, ZEMI2DGeoVisu,
// ZEMI3DGeoVisu), or null; no reference kept (the object holds its
// extensions).
ExportedByZEMVisualization ZEMIVisu* ZEMQueryVisu(ZEMBaseUnknown* object, const IID& iid);
