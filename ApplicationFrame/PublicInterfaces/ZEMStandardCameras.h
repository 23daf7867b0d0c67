#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMICamera.h"
#include "ZEMMathAxis.h"
#include "ZEMMathTransformation.h"

class ZEMPathElement;
class ZEMViewer;

// The standard views: new cameras at every call, reframe flag 1, each
// list entry holding one reference for the receiver. The 3D views (iso,
// front, back, left, right, top, bottom) follow the settings "NamedViews"
// and "ZEMStandardViewSetting"; their names begin with "*" unless a message
// catalogue gives a title.

// By the viewer's kind: a 3D viewer showing a 2D viewpoint gets the center
// view alone, a 2D viewer the five 2D views, a 3D viewer the 3D views; any
// other (or none) an empty list.
ExportedByZEMApplicationFrame ZEMListPtrZEMICamera CreateStandardCameraList(ZEMViewer* viewer);
// The 3D views placed in GetStandardViewAxis.
ExportedByZEMApplicationFrame ZEMListPtrZEMICamera CreateStandardCameraList3DViewer();
// The 3D views in the canonical axis system.
ExportedByZEMApplicationFrame ZEMListPtrZEMICamera CreateStandardCameraListFromSetting();
// Center, top left, top right, bottom left, bottom right: fractions of the
// content box.
ExportedByZEMApplicationFrame ZEMListPtrZEMICamera CreateStandardCameraList2DViewer();
ExportedByZEMApplicationFrame ZEMListPtrZEMICamera CreateStandardCameraListGraphViewer();
// Mode 0 ("UseLocalAxis"): the current editor's local axis system carried
// by the 3D sites of its UI-active path; mode 1: the axes of the settings;
// else canonical.
ExportedByZEMApplicationFrame ZEMMathAxis GetStandardViewAxis();
// Multiplies into product the local transformation of every element of path
// (top first) that is a UI-activable 3D site; 1 when any did.
ExportedByZEMApplicationFrame int ComputeActivePathTransformation(ZEMPathElement& path, ZEMMathTransformation& product);
