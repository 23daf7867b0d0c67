#pragma once
#include "ZEMVisualizationExport.h"

class ZEMPathElement;

// The process's manager of the contextual menu in viewers: what lies under
// the pointer when the menu opened.
class ExportedByZEMVisualization ZEMVisContextualManager {
public:
  static ZEMVisContextualManager* GetContextualManager();
  // A new reference for the caller, or null when the menu shows on nothing.
  ZEMPathElement* GetSelection() const;
  // The manager keeps a reference to path (null: nothing).
  void SetSelection(ZEMPathElement* path);

private:
  ZEMPathElement* _selection = nullptr;
};
