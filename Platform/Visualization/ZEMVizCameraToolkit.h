#pragma once
#include <vector>

#include "ZEMResult.h"
#include "ZEMVisualizationExport.h"

class ZEMViewpoint;
class ZEMVizCamera;
class ZEMVizViewer;

// The camera toolkit of the visualization platform. A negative answer is a
// failure (null arguments, a camera of the other kind than the viewpoint).
// Applying sets the viewpoint as the camera says (3D: origin, sight, up;
// 2D: origin and zoom) and records "ZEMVizApplyCamera" on it; creating
// reads the viewpoint back into a new camera (the caller's reference). The
// standard lists hold one new camera each, named "viz".
ExportedByZEMVisualization HRESULT ZEMVizApplyCameraToViewer(ZEMVizViewer* viewer, ZEMVizCamera* camera);
ExportedByZEMVisualization HRESULT ZEMVizApplyCameraToViewpoint(ZEMViewpoint* viewpoint, ZEMVizCamera* camera,
                                                                unsigned char reframe);
ExportedByZEMVisualization HRESULT ZEMVizCreateCameraFromViewer(ZEMVizViewer* viewer, ZEMVizCamera*& camera);
ExportedByZEMVisualization HRESULT ZEMVizCreateCameraFromViewpoint(ZEMViewpoint* viewpoint, ZEMVizCamera*& camera);
ExportedByZEMVisualization HRESULT ZEMVizCreateStandardCameraList2DViewer(std::vector<ZEMVizCamera*>& cameras);
ExportedByZEMVisualization HRESULT ZEMVizCreateStandardCameraList3DViewer(std::vector<ZEMVizCamera*>& cameras);
ExportedByZEMVisualization HRESULT ZEMVizCreateStandardCameraListGraphViewer(std::vector<ZEMVizCamera*>& cameras);
// How many toolkit calls were made in the process.
ExportedByZEMVisualization int ZEMVizGetCallCount();
