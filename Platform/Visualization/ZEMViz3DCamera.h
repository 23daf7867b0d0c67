/*
 * Describes a 3D view on top of ZEMVizCamera, with plain getters and setters. The values are
 * linked only at construction, where the target is derived; afterwards a caller that moves the
 * origin or turns the direction must set the target itself.
 */
#pragma once
#include "ZEMMathDirection.h"
#include "ZEMMathPoint.h"
#include "ZEMVizCamera.h"

// A 3D toolkit camera, data only: origin, direction, zenith, target, view
// angle and zoom as set.
class ExportedByZEMVisualization ZEMViz3DCamera : public ZEMVizCamera {
  ZEMDeclareClass;

public:
  // The target starts one direction vector from the origin: origin (1, 2, 3) and direction (1, 0,
  // 0) give (2, 2, 3).
  ZEMViz3DCamera(const ZEMUnicodeString& name, const ZEMMathPoint& origin, const ZEMMathDirection& direction,
                 const ZEMMathDirection& zenith)
      : ZEMVizCamera(name, ZEM3DCameraType), _origin(origin), _direction(direction), _zenith(zenith),
        _target(origin + direction) {}
  ~ZEMViz3DCamera() override;

  // Replaces the general 3D type set at construction, for instance by a conic or cylindric one.
  void SetType(ZEMCameraType type) { StoreType(type); }
  const ZEMMathPoint& GetOrigin() const { return _origin; }
  const ZEMMathDirection& GetDirection() const { return _direction; }
  const ZEMMathDirection& GetZenith() const { return _zenith; }
  const ZEMMathPoint& GetTarget() const { return _target; }
  void SetOrigin(const ZEMMathPoint& origin) { _origin = origin; }
  void SetDirection(const ZEMMathDirection& direction) { _direction = direction; }
  void SetZenith(const ZEMMathDirection& zenith) { _zenith = zenith; }
  void SetTarget(const ZEMMathPoint& target) { _target = target; }
  double GetViewAngle() const { return _angle; }
  void SetViewAngle(double angle) { _angle = angle; }
  double GetZoom() const { return _zoom; }
  void SetZoom(double zoom) { _zoom = zoom; }

private:
  ZEMMathPoint _origin;
  ZEMMathDirection _direction;
  ZEMMathDirection _zenith;
  ZEMMathPoint _target;
  double _angle = 30.0;
  double _zoom = 1.0;
};
