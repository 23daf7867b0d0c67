#pragma once
#include "ZEM3DBoundingSphere.h"
#include "ZEMVisualizationExport.h"

class ZEMBaseUnknown;
class ZEM3DViewpoint;
class ZEMViewer;
class ZEMXSO;

// Fitting a view around a set of objects. An object's extent is what was
// given for it with ZEMSetObjectBounds (a path element counts by its leaf);
// an object without one adds nothing, so a set of such objects bounds
// nothing (an empty sphere, a box of 0 x 0 at the origin).
ExportedByZEMVisualization void ZEMSetObjectBounds(ZEMBaseUnknown* object, const ZEM3DBoundingSphere& sphere);
// The extent given for object (or its leaf), empty when none.
ExportedByZEMVisualization ZEM3DBoundingSphere ZEMGetObjectBounds(ZEMBaseUnknown* object);
// The smallest sphere around both (an empty one adds nothing).
ExportedByZEMVisualization ZEM3DBoundingSphere ZEMUniteSpheres(const ZEM3DBoundingSphere& a,
                                                               const ZEM3DBoundingSphere& b);
// The box (b0, b1, b2, b3: bounds of the first axis, then the second) of
// the spheres seen from above.
ExportedByZEMVisualization void Get2DBoundingBoxOn(ZEMXSO* set, float box[4]);
ExportedByZEMVisualization ZEM3DBoundingSphere Get3DBoundingSphereOn(ZEMXSO* set, ZEM3DViewpoint* viewpoint);
// The viewer's main viewpoint (2D for a 2D viewer) shows the set, at once;
// recorded as "ReframeOn" in the viewer's call log. Nothing for an empty
// set's bounds or null arguments.
ExportedByZEMVisualization void ZEMReframeOn(ZEMXSO* set, ZEMViewer* viewer);
