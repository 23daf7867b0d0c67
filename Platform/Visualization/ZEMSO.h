#pragma once
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMVisualizationExport.h"

// A plain set of objects, as selection agents gather them: each element
// holds a reference; the same element may be in it more than once.
class ExportedByZEMVisualization ZEMSO : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMSO();
  ~ZEMSO() override;

  // Appends object (null is refused); notify is kept for the callers' form.
  void AddElement(ZEMBaseUnknown* object, int notify = 0);
  void Empty();
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // 1-based; null outside 1..GetSize().
  ZEMBaseUnknown* GetElement(int position) const;

  // The cursor: NextElement answers the following element, null at the end.
  void InitElementList() { _cursor = 0; }
  ZEMBaseUnknown* NextElement();

private:
  std::vector<ZEMHandle<ZEMBaseUnknown>> _elements;
  int _cursor = 0;
};
