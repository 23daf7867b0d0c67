/*
 * Passes the representations to DrawRep, viewpoint by viewpoint in list order, skipping null
 * viewpoints.
 */
#include "ZEMCullingRender.h"

#include "ZEMRep.h"
#include "ZEMViewpoint.h"

void ZEMCullingRender::Draw(const std::vector<ZEMViewpoint*>& viewpoints, int, float) {
  for (ZEMViewpoint* viewpoint : viewpoints)
    if (viewpoint)
      for (ZEMRep* rep : viewpoint->GetRepList()) DrawRep(*viewpoint, rep);
}
