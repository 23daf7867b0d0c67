#pragma once
#include <map>
#include <string>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"

class ZEMVisDialog;
class ZEMVisToolbar;

// Places the immersive toolbars docked at the viewer's edges and keeps the
// contextual menu of in-viewer elements. One for the process; it lives as
// long as the process and never deletes itself, so that an element may
// withdraw from it at any time. For now it records what it is told: the
// declared elements and toolbars, and how often each operation was called.
class ExportedByZEMApplicationFrame ZEMVisLayoutManager {
public:
  static ZEMVisLayoutManager* GetManager();

  void DeclareCmd(ZEMVisDialog* element);
  void UnDeclareCmd(ZEMVisDialog* element);
  void DeclareToolbar(ZEMVisToolbar* toolbar);
  void UnDeclareToolbar(ZEMVisToolbar* toolbar);
  // Places the docked toolbars again (after a resize, a change of the set).
  void SetLayout();
  // The contextual menu follows the elements' context.
  void UpdateContext();

  // What was recorded: calls by operation name, and who is declared.
  int GetCallCount(const std::string& operation) const;
  bool IsDeclared(const ZEMVisDialog* element) const;
  bool IsToolbarDeclared(const ZEMVisToolbar* toolbar) const;
  void ResetRecord();

private:
  ZEMVisLayoutManager() = default;
  std::map<std::string, int> _calls;
  std::vector<ZEMWeakRef<ZEMVisDialog>> _elements;
  std::vector<ZEMWeakRef<ZEMVisDialog>> _toolbars;
};
