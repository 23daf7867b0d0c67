/*
 * Runs two check buttons whose changes go to the viewer's call log at once. Index 0 is the fog and
 * 1 the far limit in the names, titles, checks and values alike, so these arrays must keep the
 * same order. A check's notification reaches CheckCB, which reads the new state and passes it to
 * Apply.
 */
#include "ZEMVisibilityPanel.h"

#include <cstdint>
#include <string>

#include "ZEMDlgCheckButton.h"
#include "ZEMDlgConstants.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMVisibilityPanel, Component, ZEMDlgDialog, Visualization);

namespace {
constexpr const char* kNames[] = {"Fog", "FarLimit"};
constexpr const char* kTitles[] = {"Fog", "Far Limit"};
}  // namespace

ZEMVisibilityPanel::ZEMVisibilityPanel(ZEMDialog* parent, const ZEMString& name, ZEMViewer* viewer,
                                       ZEMDlgStyle style)
    : ZEMDlgDialog(parent, name, style | ZEMDlgWithOKCancelButtons), _viewer(viewer) {
  SetTitle(ZEMUnicodeString::FromUTF8("Depth Effect"));
  for (int i = 0; i < 2; ++i) {
    _checks[i] = new ZEMDlgCheckButton(this, ZEMString(kNames[i]));
    _checks[i]->SetTitle(ZEMUnicodeString::FromUTF8(kTitles[i]));
    // The index itself travels as the callback's pointer, and CheckCB converts it back; it must
    // never be dereferenced.
    AddAnalyseNotificationCB(_checks[i], _checks[i]->GetChkBModifyNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMVisibilityPanel::CheckCB),
                             reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
  }
}

ZEMVisibilityPanel::~ZEMVisibilityPanel() = default;

void ZEMVisibilityPanel::Apply(int which, int on) {
  _values[which] = on;
  // The value is kept even when the viewer is gone; only the record is skipped.
  if (ZEMViewer* viewer = _viewer.Get()) viewer->Record(std::string(kNames[which]) + (on ? " on" : " off"));
}

void ZEMVisibilityPanel::CheckCB(ZEMCommand*, ZEMNotification*, void* data) {
  const int which = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  Apply(which, _checks[which]->GetState() == ZEMDlgChecked ? 1 : 0);
}

void ZEMVisibilityPanel::CANCEL() {
  for (int i = 0; i < 2; ++i) {
    // Only a changed value is recorded: fog switched on gives "Fog off" here, an untouched far
    // limit gives nothing.
    if (_values[i] != _saved[i]) Apply(i, _saved[i]);
    _checks[i]->SetState(_saved[i] ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
  }
}
