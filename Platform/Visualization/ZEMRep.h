#pragma once
#include <string>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMGraphicAttributeSet.h"
#include "ZEMVisualizationExport.h"

// The root of the graphic representations, 2D or 3D. It carries the graphic
// attributes (with the priority); a bag also has a list of children, each
// holding a reference.
class ExportedByZEMVisualization ZEMRep : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMRep();
  ZEMRep(const ZEMRep&) = delete;
  ZEMRep& operator=(const ZEMRep&) = delete;
  ~ZEMRep() override;

  void SetGraphicAttributeSet(const ZEMGraphicAttributeSet& attributes) { _attributes = attributes; }
  const ZEMGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }
  ZEMGraphicAttributeSet& GetGraphicAttributeSet() { return _attributes; }

  // Null for a representation that is no bag.
  const std::vector<ZEMRep*>* GetChildren() const;
  // The last transformation a model event gave it (16 floats, row by row);
  // empty until one came.
  const std::vector<float>& GetMatrix() const { return _matrix; }
  void SetMatrix(const float matrix[16]) { _matrix.assign(matrix, matrix + 16); }

  // "Class(p=priority,x=exception bit)" and, for a bag, its children in
  // brackets.
  void Dump(std::string& line) const;

protected:
  // For bags: a child is added once; removing an absent child is harmless.
  void MakeBag();
  void AddChildRep(ZEMRep* child);
  void RemoveChildRep(ZEMRep* child);

private:
  ZEMGraphicAttributeSet _attributes;
  struct Bag;
  Bag* _bag = nullptr;
  std::vector<float> _matrix;
};
