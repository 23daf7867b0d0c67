/*
 * Grows one sphere by the bounds of each representation drawn.
 */
#include "ZEM3DBoundingElementRender.h"

#include "ZEMReframeOn.h"
#include "ZEMRep.h"

void ZEM3DBoundingElementRender::DrawRep(ZEMViewpoint&, void* rep) {
  // The cast is unchecked: rep must have been a ZEMRep pointer when it became void.
  _sphere = ZEMUniteSpheres(_sphere, ZEMGetObjectBounds(static_cast<ZEMRep*>(rep)));
}
