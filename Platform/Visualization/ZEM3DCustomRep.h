#pragma once
#include <vector>

#include "ZEM3DBoundingSphere.h"
#include "ZEM3DRep.h"
#include "ZEMGraphicAttributeSet.h"
#include "ZEMGraphicPrimitive.h"
#include "ZEMVisualizationExport.h"

// A representation made of primitives, each drawn with its attributes. It
// holds one reference to each primitive in it.
class ExportedByZEMVisualization ZEM3DCustomRep : public ZEM3DRep {
  ZEMDeclareClass;

public:
  ZEM3DCustomRep();
  ~ZEM3DCustomRep() override;

  // The primitive at index (from 0), or null.
  ZEMGraphicPrimitive* GetGP(int index) const;
  int GetGPCount() const { return static_cast<int>(_gps.size()); }
  const ZEMGraphicAttributeSet* GetGPAttributes(int index) const;
  // Null is ignored; a primitive already in it is not added twice.
  void AddGP(ZEMGraphicPrimitive* gp, const ZEMGraphicAttributeSet& attributes);
  // Nothing when absent.
  void RemoveGP(ZEMGraphicPrimitive* gp);
  // Puts replacement in the place of old (appended when old is absent).
  void Modify(ZEMGraphicPrimitive* old, ZEMGraphicPrimitive* replacement, const ZEMGraphicAttributeSet& attributes);
  // Empties the representation, then gives up the maker's reference.
  void Destroy() override;

  void SetBoundingElement(const ZEM3DBoundingSphere& sphere) { _bounding = sphere; }
  const ZEM3DBoundingSphere& GetBoundingElement() const { return _bounding; }

private:
  struct Entry {
    ZEMGraphicPrimitive* gp;
    ZEMGraphicAttributeSet attributes;
  };
  void Clear();
  std::vector<Entry> _gps;
  ZEM3DBoundingSphere _bounding;
};
