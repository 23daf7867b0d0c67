#pragma once
#include "ZEMMathAxis.h"
#include "ZEMMathTransformation.h"
#include "ZEMMathematicsExport.h"

// The canonical axis system (origin, I, J, K) and the angle conversions.
extern ExportedByZEMMathematics const ZEMMathAxis ZEMMathOIJK;
extern ExportedByZEMMathematics const double ZEMRadianToDegree;
extern ExportedByZEMMathematics const double ZEMDegreeToRadian;
extern ExportedByZEMMathematics const double ZEMPI;

// The transformation that carries the canonical axis system onto axis: its
// matrix has the axis's directions as columns, its translation the origin.
ExportedByZEMMathematics ZEMMathTransformation ZEMMathTransformationOntoAxis(const ZEMMathAxis& axis);
