#include "ZEMVisLayoutManager.h"

#include <algorithm>

#include "ZEMAfrFrameServices.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMViewer.h"
#include "ZEMVisContextMenu.h"
#include "ZEMVisToolbar.h"

namespace {
ZEMVisLayoutManager* theManager = nullptr;

// One edge of the viewer: where its rows start, and where the next one is.
struct Edge {
  int runningStart;
  int running;
  int fixed;
  int extent;
  // +1 the rows go inwards from the top or the left, -1 from the bottom or the right.
  int inwards;
  bool runsAlongX;
};
}  // namespace

ZEMVisLayoutManager* ZEMVisLayoutManager::GetVisLayoutManager() {
  if (!theManager) theManager = new ZEMVisLayoutManager();
  return theManager;
}

void ZEMVisLayoutManager::EndVisLayoutManager() {
  ZEMVisLayoutManager* manager = theManager;
  if (!manager) return;
  // The menu's clean-up withdraws its copies through the manager: it goes
  // first, while the manager still answers, but no longer holds the menu.
  ZEMVisContextMenu* menu = manager->_menu.Get();
  manager->_menu.Reset();
  if (menu) {
    menu->Clean();
    ZEMCommandDeletion(menu);
  }
  theManager = nullptr;
  delete manager;
}

ZEMVisLayoutManager::~ZEMVisLayoutManager() {
  if (theManager == this) theManager = nullptr;
  if (ZEMVisContextMenu* menu = _menu.Get()) {
    _menu.Reset();
    menu->Clean();
    ZEMCommandDeletion(menu);
  }
}

ZEMVisContextMenu* ZEMVisLayoutManager::GetContextMenu() const { return _menu.Get(); }

int ZEMVisLayoutManager::GetCallCount(const std::string& operation) const {
  auto it = _calls.find(operation);
  return it == _calls.end() ? 0 : it->second;
}

void ZEMVisLayoutManager::DeclareCmd(ZEMVisDialog* button) {
  ++_calls["DeclareCmd"];
  ZEMVisContextMenu* menu = _menu.Get();
  if (!menu) {
    menu = new ZEMVisContextMenu();
    _menu = menu;
    menu->SetVisibility(ZEMVisHidden);
  }
  menu->DeclareCmd(button);
}

void ZEMVisLayoutManager::UnDeclareCmd(ZEMVisDialog* button) {
  ++_calls["UnDeclareCmd"];
  // However few buttons are left, the manager stays: its callers are often
  // in the middle of a clean-up that goes on after this call.
  if (ZEMVisContextMenu* menu = _menu.Get()) menu->UnDeclareCmd(button);
}

void ZEMVisLayoutManager::DeclareToolbar(ZEMVisToolbar* toolbar) {
  ++_calls["DeclareToolbar"];
  if (!toolbar || IsToolbarDeclared(toolbar)) return;
  _toolbars.emplace_back(toolbar);
}

void ZEMVisLayoutManager::UnDeclareToolbar(ZEMVisToolbar* toolbar) {
  ++_calls["UnDeclareToolbar"];
  if (!toolbar) return;
  std::erase_if(_toolbars,
                [toolbar](const ZEMWeakRef<ZEMVisToolbar>& ref) { return !ref.Get() || ref.Get() == toolbar; });
}

bool ZEMVisLayoutManager::IsToolbarDeclared(const ZEMVisToolbar* toolbar) const {
  return toolbar && std::any_of(_toolbars.begin(), _toolbars.end(),
                                [toolbar](const ZEMWeakRef<ZEMVisToolbar>& ref) { return ref.Get() == toolbar; });
}

void ZEMVisLayoutManager::GatherToolbars(int x, int y) {
  ++_calls["GatherToolbars"];
  ZEMVisContextMenu* menu = _menu.Get();
  if (!menu) return;
  menu->SetVisibility(ZEMVisShown);
  menu->SetPixelPosition(x, y);
  menu->Draw();
}

void ZEMVisLayoutManager::UpdateContext() {
  ++_calls["UpdateContext"];
  if (ZEMVisContextMenu* menu = _menu.Get()) menu->Update();
}

void ZEMVisLayoutManager::SetLayout() {
  ++_calls["SetLayout"];
  ZEMViewer* viewer = ZEMAfrFrameServices::Get().GetCurrentWindowViewer();
  if (!viewer || !viewer->IsAKindOf(ZEMNavigation3DViewer::ClassName())) return;
  int W = 0, H = 0;
  viewer->GetGraphicSize(W, H);
  // By dock state: 2 left, 3 right, 4 bottom, 5 top.
  Edge edges[4] = {
      {50, 50, 25, H, +1, false},
      {30, 30, static_cast<int>(W - 15.0), H, -1, false},
      {50, 50, static_cast<int>(H - 25.0), W, -1, true},
      {100, 100, 25, W, +1, true},
  };
  // Placing moves no toolbar in or out of the list; a copy keeps the walk safe all the same.
  const std::vector<ZEMWeakRef<ZEMVisToolbar>> toolbars = _toolbars;
  for (const ZEMWeakRef<ZEMVisToolbar>& ref : toolbars) {
    ZEMVisToolbar* toolbar = ref.Get();
    if (!toolbar || toolbar->GetVisibility() != ZEMVisShown) continue;
    const int dock = toolbar->GetDockState();
    if (dock < ZEMVisDockedLeft || dock > ZEMVisDockedTop) continue;
    Edge& edge = edges[dock - ZEMVisDockedLeft];
    const float s = toolbar->GetScale(0);
    const int length = static_cast<int>(s * static_cast<float>(24 * toolbar->GetChildCount()) + 15);
    // A new row, unless this is the first of its row, however long it is.
    if (edge.running != edge.runningStart && static_cast<float>(edge.running + length) > edge.extent) {
      edge.running = edge.runningStart;
      edge.fixed = static_cast<int>(static_cast<float>(edge.fixed) + static_cast<float>(edge.inwards) * 30 * s);
    }
    if (edge.runsAlongX) toolbar->SetPixelPosition(edge.running, edge.fixed);
    else toolbar->SetPixelPosition(edge.fixed, edge.running);
    edge.running += length;
  }
}
