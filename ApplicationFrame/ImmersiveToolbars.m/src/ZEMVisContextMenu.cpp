/*
 * Keeps a copy of each declared button and shows, in a grid five wide, the copies whose button is
 * visible. DeclareCmd and UnDeclareCmd maintain the pairs; _byButton holds iterators into the list
 * _pairs, which stay valid while other pairs come and go. Showing the menu goes through MoveReps,
 * which reads the buttons' visibility afresh, and an action declared to the menu hides it.
 */
#include "ZEMVisContextMenu.h"

#include <algorithm>

#include "ZEMAfrFrameServices.h"
#include "ZEMKeepAlive.h"
#include "ZEMViewer.h"
#include "ZEMVisCmd.h"

ZEMImplementClass(ZEMVisContextMenu, Component, ZEMVisContainer, "ApplicationFrame");

ZEMVisContextMenu::ZEMVisContextMenu() : ZEMVisContainer(1.0f) {
  SetName(ZEMString("ZEMVisContextMenu"));
  MoveReps();
  _built = 1;
  Draw();
}

// After Clean the list is already empty, and this does nothing.
ZEMVisContextMenu::~ZEMVisContextMenu() { DeleteCopies(); }

void ZEMVisContextMenu::DeleteCopies() {
  std::list<Pair> pairs;
  // Both collections are emptied before the first copy is cleaned, so a call coming back into the
  // menu finds no half-deleted pair.
  pairs.swap(_pairs);
  _byButton.clear();
  for (Pair& pair : pairs) {
    pair.copy->Clean();
    ZEMCommandDeletion(pair.copy);
  }
}

// The map is keyed by address, so the weak reference must confirm that the same button is still
// alive. A pair whose button is gone stays in _pairs, and MoveReps hides its copy.
ZEMVisCmd* ZEMVisContextMenu::GetCopy(const ZEMVisDialog* button) const {
  auto it = button ? _byButton.find(button) : _byButton.end();
  // A button gone leaves its address to others.
  return it != _byButton.end() && it->second->button.Get() == button ? it->second->copy : nullptr;
}

// Dialogs that are not a ZEMVisCmd, and buttons already paired, add nothing; the answer is the
// number of pairs either way.
int ZEMVisContextMenu::DeclareCmd(ZEMVisDialog* button) {
  auto* declared = dynamic_cast<ZEMVisCmd*>(button);
  if (declared && !GetCopy(button)) {
    ZEMKeepAlive hold(this);
    ZEMVisCmd* copy = declared->Clone(this);
    _pairs.push_back({button, copy});
    _byButton[button] = std::prev(_pairs.end());
  }
  return static_cast<int>(_pairs.size());
}

int ZEMVisContextMenu::UnDeclareCmd(ZEMVisDialog* button) {
  if (GetCopy(button)) {
    ZEMKeepAlive hold(this);
    auto it = _byButton.find(button);
    ZEMVisCmd* copy = it->second->copy;
    // The copy's pointer is taken out before its pair goes, and the list entry goes before the map
    // entry that leads to it.
    _pairs.erase(it->second);
    _byButton.erase(it);
    copy->Clean();
    ZEMCommandDeletion(copy);
  }
  return static_cast<int>(_pairs.size());
}

void ZEMVisContextMenu::Update() {
  // Hidden, the menu and all its copies are hidden already.
  if (_visibility == ZEMVisShown) SetVisibility(ZEMVisShown);
}

// The declare argument is dropped, so copies are not themselves declared to the layout manager.
// They start hidden until MoveReps has looked at their button.
void ZEMVisContextMenu::NewChild(ZEMVisDialog* child, int) {
  if (!child) return;
  ZEMVisContainer::NewChild(child, 0);
  child->SetVisibility(ZEMVisHidden);
}

void ZEMVisContextMenu::DeclareAction(ZEMVisDialog*, ZEMVisCmdAction) { SetVisibility(ZEMVisHidden); }

// A copy that asks while Clone is still running is not in _pairs yet, so a later MoveReps places
// it.
void ZEMVisContextMenu::RequestPosition(int* x, int* y) {
  if (x) *x = 0;
  if (y) *y = 0;
  if (_built) MoveReps();
}

void ZEMVisContextMenu::BuildRep() {
  if (_built) return;
  MoveReps();
  _built = 1;
}

void ZEMVisContextMenu::MoveReps() {
  // A hidden menu shows and places nothing: its copies stay hidden.
  if (_visibility != ZEMVisShown) return;
  ZEMKeepAlive hold(this);
  for (const Pair& pair : _pairs) {
    ZEMVisDialog* button = pair.button.Get();
    pair.copy->SetVisibility(button ? button->GetVisibility() : ZEMVisHidden);
  }
  const int step = static_cast<int>(22 * GetScale(0));
  _row = _column = 0;
  for (const Pair& pair : _pairs) {
    // Reads back what the copy reports, since showing it may have been refused; hidden copies
    // leave no hole in the grid.
    if (pair.copy->GetVisibility() != ZEMVisShown) continue;
    pair.copy->SetPixelPosition(_pixelX + (_column + 1) * step, _pixelY + _row * step);
    // With a step of 22, copies one to five stand at _pixelX + 22 to + 110, and the sixth starts
    // the next row at _pixelX + 22, _pixelY + 22.
    if (++_column > 4) {
      _column = 0;
      ++_row;
    }
  }
}

void ZEMVisContextMenu::SetVisibility(ZEMVisVisibility visibility) {
  ZEMKeepAlive hold(this);
  if (visibility == ZEMVisShown) {
    ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
    if (!services.HasCurrentWindow()) return;
    if (ZEMViewer* viewer = services.GetCurrentWindowViewer(); viewer && AttachToViewer(viewer) == ZEMVisShown)
      _visibility = ZEMVisShown;
    // Must come after _visibility is set, as MoveReps does nothing for a hidden menu. Unlike the
    // container, the menu does not show every child.
    MoveReps();
    Draw();
    return;
  }
  if (ZEMViewer* viewer = _viewer.Get()) viewer->RemoveViewpoint(_viewpoint);
  _visibility = ZEMVisHidden;
  for (ZEMVisDialog* child : Children()) child->SetVisibility(ZEMVisHidden);
  Draw();
}

void ZEMVisContextMenu::Clean() {
  if (_cleaned) return;
  ZEMKeepAlive hold(this);
  // Done while the menu still has its viewer, which the container's Clean lets go.
  DeleteCopies();
  ZEMVisContainer::Clean();
}
