#pragma once
#include <vector>

#include "ZEM3DRep.h"
#include "ZEMBaseUnknown.h"
#include "ZEMMathDirection.h"
#include "ZEMMathPoint.h"
#include "ZEMVisualizationExport.h"

// How a viewer looks at its representations. Reference counted; it holds
// one reference to each representation in it.
//
// Projection (a pinhole at the origin). With S the unit sight direction, U
// the up direction made unit and square to S, R = S ^ U (to the right), a
// viewport of w x h pixels and f the focus distance, a model point P at
// depth d = (P - origin) . S falls on the pixel
//   x = w / 2 + ((P - origin) . R) * f / d,   y = h / 2 - ((P - origin) . U) * f / d
// (y downwards); a point at depth 0 falls on the centre. So at the focus
// distance one pixel is one model unit, and at depth d it is d / f units:
// GetScaleFactor answers 1 / f. The pick ray of a pixel goes from the
// origin through the pixel; ComputeModelFromPixel answers its points at
// depths f (near) and 2f (far). The two support values a and b are passed
// through by the callers and not used here.
class ExportedByZEMVisualization ZEM3DViewpoint : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // Origin (0, 0, 0), focus 1, sight (0, 0, -1), up (0, 1, 0), no
  // projection direction.
  ZEM3DViewpoint();
  ~ZEM3DViewpoint() override;

  void SetOrigin(const ZEMMathPoint& origin) { _origin = origin; }
  const ZEMMathPoint& GetOrigin() const { return _origin; }
  // A focus that is not positive is ignored.
  void SetFocus(float focus);
  float GetFocusDistance() const { return _focus; }
  // A null direction is ignored; the sight is kept unit.
  void SetSightDirection(const ZEMMathDirection& sight);
  const ZEMMathDirection& GetSightDirection() const { return _sight; }
  void SetUpDirection(const ZEMMathDirection& up);
  const ZEMMathDirection& GetUpDirection() const { return _up; }
  // origin + focus x sight.
  ZEMMathPoint GetTarget() const;
  // An optional direction of projection (unit); none when made.
  void SetProjectionDirection(const ZEMMathDirection& direction);
  void ClearProjectionDirection() { _hasProjection = false; }
  bool IsProjectionDirection() const { return _hasProjection; }
  const ZEMMathDirection& GetProjectionDirection() const { return _projection; }

  // Adding one already in does nothing; removing one absent is harmless.
  void AddRep(ZEM3DRep* rep);
  void RemoveRep(ZEM3DRep* rep);
  bool HasRep(ZEM3DRep* rep) const;
  const std::vector<ZEM3DRep*>& GetReps() const { return _reps; }

  void ComputeModelFromPixel(float px, float py, float nearPoint[3], float farPoint[3], float w, float h, float a,
                             float b) const;
  void ComputePixelFromModel(const float point[3], float pixel[2], float w, float h, float a, float b) const;
  float GetScaleFactor(float w, float h, float a, float b) const;

private:
  ZEMMathDirection Right() const;
  ZEMMathDirection Up() const;

  ZEMMathPoint _origin{0, 0, 0};
  float _focus = 1.0f;
  ZEMMathDirection _sight{0, 0, -1};
  ZEMMathDirection _up{0, 1, 0};
  bool _hasProjection = false;
  ZEMMathDirection _projection{0, 0, -1};
  std::vector<ZEM3DRep*> _reps;
};
