#pragma once
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMVisualizationExport.h"

// A path of objects from a top object down to a leaf, each holding a
// reference, with a cursor for walks (InitTo...Element, Next...Element).
class ExportedByZEMVisualization ZEMPathElement : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMPathElement() = default;
  explicit ZEMPathElement(ZEMBaseUnknown* top);
  // A copy holds the same objects; its cursor starts where the source's is.
  ZEMPathElement(const ZEMPathElement& other);
  ZEMPathElement& operator=(const ZEMPathElement& other);
  ~ZEMPathElement() override;

  int GetSize() const { return static_cast<int>(_objects.size()); }
  // 0-based from the top; null outside the path.
  ZEMBaseUnknown* operator[](int index) const;
  void AddChildElement(ZEMBaseUnknown* object);
  void Clear();

  // The cursor: InitToLeafElement/InitToTopElement put it on the leaf/top;
  // NextFatherElement and NextChildElement answer the object under it, then
  // move it up or down, null once past the end.
  void InitToLeafElement() { _cursor = GetSize() - 1; }
  void InitToTopElement() { _cursor = 0; }
  ZEMBaseUnknown* NextFatherElement();
  ZEMBaseUnknown* NextChildElement();

  // The first object from the leaf up answering iid, with a reference for
  // the caller (*out); E_NOINTERFACE when none.
  HRESULT Search(const IID& iid, void** out) const;

private:
  std::vector<ZEMHandle<ZEMBaseUnknown>> _objects;
  int _cursor = -1;
};
