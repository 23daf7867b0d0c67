#include "ZEMViewer.h"

#include <algorithm>

#include "ZEM3DViewpoint.h"
#include "ZEMGraphicWindow.h"
#include "ZEMSysWeakRef.h"

ZEMImplementClass(ZEMViewer, Component, ZEMDlgFrame, Visualization);

namespace {
ZEMWeakRef<ZEMViewer>& Selected() {
  static ZEMWeakRef<ZEMViewer> selected;
  return selected;
}
}  // namespace

ZEMViewer::ZEMViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgFrame(parent, name, style), _main(new ZEM3DViewpoint()), _support(new ZEMGraphicWindow()) {}

ZEMViewer::~ZEMViewer() {
  for (Placed& placed : _viewpoints) placed.viewpoint->Release();
  _viewpoints.clear();
  _main->Release();
  _support->Release();
}

ZEMViewer* ZEMViewer::GetSelectedViewer() { return Selected().Get(); }

void ZEMViewer::SetSelectedViewer(ZEMViewer* viewer) { Selected() = viewer; }

const char* ZEMViewer::VIEWER_DESTROYED() { return "VIEWER_DESTROYED"; }

int ZEMViewer::LogicalDeath() {
  if (!_destroyedSent) {
    _destroyedSent = true;
    if (ZEMCallbackManager* manager = GetExistingCallbackManager())
      manager->DispatchCallbacks(VIEWER_DESTROYED(), nullptr);
  }
  return ZEMDlgFrame::LogicalDeath();
}

void ZEMViewer::AddViewpoint(ZEM3DViewpoint* viewpoint, int placement) {
  if (!viewpoint || HasViewpoint(viewpoint)) return;
  viewpoint->AddRef();
  _viewpoints.push_back({viewpoint, placement});
}

void ZEMViewer::RemoveViewpoint(ZEM3DViewpoint* viewpoint) {
  auto it = std::find_if(_viewpoints.begin(), _viewpoints.end(),
                         [viewpoint](const Placed& placed) { return placed.viewpoint == viewpoint; });
  if (!viewpoint || it == _viewpoints.end()) return;
  _viewpoints.erase(it);
  viewpoint->Release();
}

bool ZEMViewer::HasViewpoint(const ZEM3DViewpoint* viewpoint) const { return GetPlacement(viewpoint) >= 0; }

int ZEMViewer::GetPlacement(const ZEM3DViewpoint* viewpoint) const {
  for (const Placed& placed : _viewpoints)
    if (placed.viewpoint == viewpoint) return placed.placement;
  return -1;
}

void ZEMViewer::SetGraphicSize(int width, int height) {
  _width = width;
  _height = height;
  _support->SendResize();
}

unsigned int ZEMViewer::SetCursor(unsigned int cursor) {
  const unsigned int before = _cursor;
  _cursor = cursor;
  return before;
}
