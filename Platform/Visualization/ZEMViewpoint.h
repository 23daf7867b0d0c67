#pragma once
#include <string>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMSysWeakRef.h"
#include "ZEMVisualizationExport.h"

class ZEMRep;
class ZEMViewer;

// What a viewer looks through, 2D or 3D. Data only: it keeps what its
// callers set and records the changes asked of it (the last kCallLimit, as
// "Name" or "Name(values)"), so that callers' order can be checked.
class ExportedByZEMVisualization ZEMViewpoint : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  static constexpr std::size_t kCallLimit = 64;

  ZEMViewpoint();
  // A copy keeps the values, not the viewer nor the calls.
  ZEMViewpoint(const ZEMViewpoint& other);
  ZEMViewpoint& operator=(const ZEMViewpoint&) = delete;
  ~ZEMViewpoint() override;

  // The viewer whose main viewpoint this is; null for any other.
  ZEMViewer* GetViewer() const;
  void SetViewer(ZEMViewer* viewer);

  // Changes between the two are shown at EndModification.
  void BeginModification();
  void EndModification(int redraw);
  int IsModifying() const { return _modifying; }

  // The representations shown through the viewpoint, in drawing order,
  // one reference each (the visualization manager fills it).
  std::vector<ZEMRep*>& GetRepList() { return _reps; }
  const std::vector<ZEMRep*>& GetRepList() const { return _reps; }

  const std::vector<std::string>& GetCalls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }
  void Record(std::string call);

private:
  ZEMWeakRef<ZEMViewer> _viewer;
  int _modifying = 0;
  std::vector<std::string> _calls;
  std::vector<ZEMRep*> _reps;
};

// The values as the viewpoint calls record them: "%g" each (0 for -0),
// blank between.
ExportedByZEMVisualization std::string ZEMViewpointValues(std::initializer_list<double> values);
