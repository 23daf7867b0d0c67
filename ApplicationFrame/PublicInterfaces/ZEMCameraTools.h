#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCameraType.h"
#include "ZEMICamera.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

class ZEMViewer;
class ZEMViewpoint;
class ZEMVizCamera;

// Moving a view between named cameras and viewers. Every call reads the
// environment variable UseZEMVizCameraToolkit again; set, the platform's
// camera toolkit does the work.
//
// A camera holding a value that is not finite, or does not fit a float, is
// replaced by the default camera of its type, so that a broken camera
// resets the view. Cameras answered carry the caller's reference.

// Sets the viewer's main viewpoint (in place, or animated to when the
// viewpoint animation mode is on and the viewer neither replays nor
// captures), reframed when the camera's reframe flag is 1, and shows the
// resulting projection in the radio header "ProjectionType" (3D cameras).
ExportedByZEMApplicationFrame void ApplyCameraToViewer(ZEMViewer* viewer, ZEMICamera* camera);
// A 3D camera reframes the viewpoint only when reframe is not 0 and its
// reframe flag is 1.
ExportedByZEMApplicationFrame void ApplyCameraToViewpoint(ZEMViewpoint& viewpoint, ZEMICamera* camera, int reframe);
ExportedByZEMApplicationFrame ZEMICamera* CreateCameraFromViewer(ZEMViewer* viewer);
// A 2D or 3D camera named "camera"; null for any other viewpoint.
ExportedByZEMApplicationFrame ZEMICamera* CreateCameraFromViewpoint(ZEMViewpoint& viewpoint);
// Named "camera": a 2D camera for the 2D type, else a 3D camera of the type.
ExportedByZEMApplicationFrame ZEMICamera* CreateDefaultCamera(ZEMCameraType type);
// 1 when the standard view of that name was applied; a 3D view keeps the
// viewer's target and distance.
ExportedByZEMApplicationFrame int ApplyStandardCamera(ZEMViewer* viewer, const ZEMUnicodeString& name);
ExportedByZEMApplicationFrame HRESULT CreateCameraFromVizCamera(ZEMVizCamera* source, ZEMICamera** result);

// The same with a result: E_FAIL (and a null result) for null arguments or
// when nothing was created.
ExportedByZEMApplicationFrame HRESULT ZEMApplyCameraToViewer(ZEMViewer* viewer, ZEMICamera* camera);
ExportedByZEMApplicationFrame HRESULT ZEMApplyCameraToViewpoint(ZEMViewpoint* viewpoint, ZEMICamera* camera,
                                                                unsigned char reframe);
ExportedByZEMApplicationFrame HRESULT ZEMCreateCameraFromViewer(ZEMViewer* viewer, ZEMICamera*& result);
ExportedByZEMApplicationFrame HRESULT ZEMCreateCameraFromViewpoint(ZEMViewpoint* viewpoint, ZEMICamera*& result);
ExportedByZEMApplicationFrame HRESULT ZEMCreateDefaultCamera(ZEMCameraType type, ZEMICamera*& result);
