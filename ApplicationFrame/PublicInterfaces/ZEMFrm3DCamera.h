#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmCamera.h"
#include "ZEMI3DCamera.h"

// A 3D named camera: eye position, unit sight and up vectors kept
// perpendicular by the constructors and setters, focus distance, view angle
// (degrees) and zoom; the target is derived. Its sub-stream: origin,
// direction, zenith (three doubles each), focus distance, view angle, zoom
// (doubles) and the reframe flag (a 32-bit integer): 100 bytes. The type
// travels apart from it.
class ExportedByZEMApplicationFrame ZEMFrm3DCamera : public ZEMFrmCamera, public virtual ZEMI3DCamera {
  ZEMDeclareClass;

public:
  explicit ZEMFrm3DCamera(const ZEMUnicodeString& name);
  // The zenith is made perpendicular to the direction.
  ZEMFrm3DCamera(const ZEMUnicodeString& name, const ZEMMathPoint& origin, const ZEMMathDirection& direction,
                 const ZEMMathDirection& zenith);
  ZEMFrm3DCamera(const ZEMFrm3DCamera&) = default;
  ZEMFrm3DCamera& operator=(const ZEMFrm3DCamera&) = default;
  ~ZEMFrm3DCamera() override;
  static ZEMFrm3DCamera* CreateItself() { return nullptr; }

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // To conic, the view angle follows the zoom and focus; to cylindric, the
  // zoom follows the angle and focus; the same type converts nothing.
  void SetType(ZEMCameraType type) override;
  ZEMMathPoint GetOrigin() override { return _origin; }
  ZEMMathDirection GetDirection() override { return _direction; }
  ZEMMathDirection GetZenith() override { return _zenith; }
  ZEMMathPoint GetTarget() override;
  void SetOrigin(const ZEMMathPoint& origin) override { _origin = origin; }
  // Keeps the direction given; the zenith is bent perpendicular to it.
  void SetDirection(const ZEMMathDirection& direction) override;
  // Keeps the zenith given; the direction is bent perpendicular to it.
  void SetZenith(const ZEMMathDirection& zenith) override;
  // The focus distance and the direction follow the target.
  void SetTarget(const ZEMMathPoint& target) override;
  double GetViewAngle() override { return _viewAngle; }
  void SetViewAngle(double angle) override { _viewAngle = angle; }
  double GetZoom() override { return _zoom; }
  void SetZoom(double zoom) override { _zoom = zoom; }
  double GetFocusDistance() const { return _focusDistance; }

  void WriteToStream(void** buffer, unsigned int& length) override;
  void ReadFromStream(const void* buffer, unsigned int length) override;
  // Takes every value of a 3D camera; anything else changes nothing.
  void CopyFrom(ZEMICamera* source) override;

  // ReadFromStream with its verdict, as ZEMFrm2DCamera::ReadSubStream.
  HRESULT ReadSubStream(const void* buffer, unsigned int length);

  // A unit vector: unchanged when its squared length is exactly 1,
  // (1, 0, 0) when it is 0.
  static ZEMMathDirection Normalized(const ZEMMathDirection& v);

private:
  // The part of b perpendicular to a, of unit length; (1, 0, 0) when b is
  // parallel to a.
  static ZEMMathDirection VerifyDirection(const ZEMMathDirection& a, const ZEMMathDirection& b);

  ZEMMathPoint _origin;
  ZEMMathDirection _direction{1.0, 0.0, 0.0};
  ZEMMathDirection _zenith{0.0, 0.0, 1.0};
  double _focusDistance = 4.2;
  double _viewAngle = 13.5;
  double _zoom = 1.0;
};
