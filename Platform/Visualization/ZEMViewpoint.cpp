/*
 * Keeps a viewpoint's viewer, modification depth, call log and representations; the begin and end
 * calls log themselves through Record.
 */
#include "ZEMViewpoint.h"

#include "ZEMRep.h"

#include <cstdio>

#include "ZEMViewer.h"

ZEMImplementClass(ZEMViewpoint, Component, ZEMBaseUnknown, Visualization);

ZEMViewpoint::ZEMViewpoint() = default;

// The representation list stays empty too: its references belong to the source, and both
// destructors would release them.
ZEMViewpoint::ZEMViewpoint(const ZEMViewpoint&) : ZEMBaseUnknown() {}

ZEMViewpoint::~ZEMViewpoint() {
  for (ZEMRep* rep : _reps) rep->Release();
}

ZEMViewer* ZEMViewpoint::GetViewer() const { return _viewer.Get(); }

void ZEMViewpoint::SetViewer(ZEMViewer* viewer) { _viewer = viewer; }

void ZEMViewpoint::BeginModification() {
  ++_modifying;
  Record("BeginModification");
}

void ZEMViewpoint::EndModification(int redraw) {
  // An end without a begin leaves the depth at 0 but is still recorded.
  if (_modifying > 0) --_modifying;
  Record("EndModification(" + std::to_string(redraw) + ")");
}

void ZEMViewpoint::Record(std::string call) {
  // The oldest call goes first, so the log stays at 64 entries.
  if (_calls.size() >= kCallLimit) _calls.erase(_calls.begin());
  _calls.push_back(std::move(call));
}

std::string ZEMViewpointValues(std::initializer_list<double> values) {
  std::string out;
  for (double v : values) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v == 0.0 ? 0.0 : v);  // no "-0"
    if (!out.empty()) out += ' ';
    out += text;
  }
  return out;
}
