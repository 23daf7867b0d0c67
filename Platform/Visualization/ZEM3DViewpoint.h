#pragma once
#include <vector>

#include "ZEM3DBoundingSphere.h"
#include "ZEM3DRep.h"
#include "ZEMViewpoint.h"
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
//
// It also keeps, as data only, a view angle (degrees, 30 when made), a zoom
// (1), a projection (1 conic, 0 cylindric; 1 when made) and the sphere of
// its content, and records its changes (ZEMViewpoint).
class ExportedByZEMVisualization ZEM3DViewpoint : public ZEMViewpoint {
  ZEMDeclareClass;

public:
  // Origin (0, 0, 0), focus 1, sight (0, 0, -1), up (0, 1, 0), no
  // projection direction.
  ZEM3DViewpoint();
  // The values of other; no representation.
  ZEM3DViewpoint(const ZEM3DViewpoint& other);
  ~ZEM3DViewpoint() override;

  void SetOrigin(const ZEMMathPoint& origin);
  const ZEMMathPoint& GetOrigin() const { return _origin; }
  // A focus of zero or less is ignored (a NaN is not).
  void SetFocus(float focus);
  float GetFocusDistance() const { return _focus; }
  // A null direction is ignored; the sight is kept unit.
  void SetSightDirection(const ZEMMathDirection& sight);
  const ZEMMathDirection& GetSightDirection() const { return _sight; }
  void SetUpDirection(const ZEMMathDirection& up);
  const ZEMMathDirection& GetUpDirection() const { return _up; }
  // origin + focus x sight.
  ZEMMathPoint GetTarget() const;
  // The focus and the sight follow a target away from the origin.
  void SetTarget(const ZEMMathPoint& target);
  void SetAngle(float angle);
  float GetAngle() const { return _angle; }
  void SetZoom(float zoom);
  float GetZoom() const { return _zoom; }
  void SetProjectionType(int projection);
  int GetProjectionType() const { return _projectionType; }
  // While locked (not 0) the projection stays as it is.
  void SetProjectionLock(int lock) { _projectionLock = lock; }
  int GetProjectionLock() const { return _projectionLock; }
  // Its own viewport, in pixels (0 x 0, none, when made).
  void SetViewportSize(int width, int height) {
    _viewportWidth = width;
    _viewportHeight = height;
  }
  void GetViewportSize(int& width, int& height) const {
    width = _viewportWidth;
    height = _viewportHeight;
  }
  // No projection direction any more.
  void ResetProjectionDirection();
  void SetBoundingSphere(const ZEM3DBoundingSphere& sphere) { _sphere = sphere; }
  const ZEM3DBoundingSphere& GetBoundingSphere() const { return _sphere; }
  // Looks at the sphere's centre from the focus distance, along the sight.
  void Reframe(int width, int height, float a, float b, const ZEM3DBoundingSphere& sphere);
  // The values of other (not its viewer nor its representations).
  void CopyViewFrom(const ZEM3DViewpoint& other);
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
  float _angle = 30.0f;
  float _zoom = 1.0f;
  int _projectionType = 1;
  int _projectionLock = 0;
  int _viewportWidth = 0;
  int _viewportHeight = 0;
  ZEM3DBoundingSphere _sphere;
};
