/*
 * Check header whose state mirrors the ground setting of the current navigation viewer. The viewer
 * is consulted when a header is cloned; starting it follows the inherited check and uncheck
 * commands.
 */
#include "ZEMGroundHeader.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMApplication.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNavigation3DViewer.h"

ZEMImplementClass(ZEMGroundHeader, Component, ZEMFrmCheckHeader, "ApplicationFrame");

namespace {
// The navigation viewer of the current window of an immersive session.
ZEMNavigation3DViewer* CurrentNavigationViewer() {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  // A UI class below 3 counts as no viewer, as does an application of another type.
  if (!application || application->GetUIClass() < 3) return nullptr;
  return dynamic_cast<ZEMNavigation3DViewer*>(ZEMAfrFrameServices::Get().GetCurrentWindowViewer());
}
}  // namespace

ZEMGroundHeader::ZEMGroundHeader(const ZEMString& identifier) : ZEMFrmCheckHeader(identifier) {}

ZEMGroundHeader::ZEMGroundHeader(ZEMGroundHeader* source) : ZEMFrmCheckHeader(source) {
  // Without a viewer the state left by the base copy stands.
  if (ZEMNavigation3DViewer* viewer = CurrentNavigationViewer()) SetCheck(viewer->GetK3GroundPilot() ? 1 : 0, 0);
}

ZEMGroundHeader::~ZEMGroundHeader() = default;

ZEMCommandHeader* ZEMGroundHeader::Clone() { return new ZEMGroundHeader(this); }
