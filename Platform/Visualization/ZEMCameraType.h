#pragma once

// Kinds of camera: conic (perspective, the view angle governs), cylindric
// (parallel, the zoom governs), a plain 3D camera that follows the viewpoint
// it is applied to, and a 2D camera.
enum ZEMCameraType : int { ZEMConicCamera = 0, ZEMCylindricCamera = 1, ZEM3DCameraType = 2, ZEM2DCameraType = 3 };
