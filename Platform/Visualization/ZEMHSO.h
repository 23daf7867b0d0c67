#pragma once
#include <string>
#include <vector>

#include "ZEMXSO.h"

// The set of highlighted objects of an editor. Its owner passes changes in
// batches: AddElements and RemoveElements change it, EndAddElements and
// EndRemoveElements close a batch and announce it. Every batch call is
// recorded in a call log ("AddElements", "RemoveElements", "EndAddElements",
// "EndRemoveElements", "Empty"), which is what a viewer would redraw.
class ExportedByZEMVisualization ZEMHSO : public ZEMXSO {
  ZEMDeclareClass;

public:
  ZEMHSO();
  ~ZEMHSO() override;

  void AddElements(ZEMBaseUnknown* object);
  void RemoveElements(ZEMBaseUnknown* object);
  void EndAddElements();
  void EndRemoveElements();
  // Removes everything and announces it.
  void Empty();

  const std::vector<std::string>& GetCallLog() const { return _calls; }
  void ClearCallLog() { _calls.clear(); }

private:
  std::vector<std::string> _calls;
};
