#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMICamera.h"
#include "ZEMMathAxis.h"

// A new 3D camera (the caller's reference) seeing in axis what camera sees in
// the canonical axis system: same name, transformed origin, direction and
// zenith, reframe flag 1, and a new camera's focus, angle, zoom and type.
// Null when camera is not a 3D camera.
ExportedByZEMApplicationFrame ZEMICamera* TransformCameraToAxis(ZEMICamera* camera, const ZEMMathAxis& axis);
