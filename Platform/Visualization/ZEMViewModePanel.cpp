/*
 * Builds a dialog of check buttons from a table of view-mode bits and keeps a viewer's render
 * style in step with them. Showing the panel loads the buttons from the current mode; a button's
 * modify notification goes the other way, through CheckCB to UpdateViewer. The viewer is held by
 * weak reference and looked up at each use, so the panel can outlast it.
 */
#include "ZEMViewModePanel.h"

#include "ZEMDlgCheckButton.h"
#include "ZEMDlgConstants.h"
#include "ZEMNotification.h"
#include "ZEMViewer.h"

ZEMImplementClass(ZEMViewModePanel, Component, ZEMDlgDialog, Visualization);

namespace {
struct Bit {
  const char* name;
  const char* title;
  int bit;
};
// The index in this table is also the index in _checks; the loops' count of 7 and the array size
// in the header must follow any change here.
constexpr Bit kBits[] = {{"Shading", "Shading", 0x1},          {"Edges", "Edges", 0x2},
                         {"Texture", "Texture", 0x8},          {"Outlines", "Outlines", 0x10},
                         {"Dress", "Dress", 0x20},             {"HiddenEdges", "Hidden Edges", 0x40},
                         {"NoSmoothEdges", "No Smooth Edges", 0x2000}};
constexpr int kFullMode = 0xFFFFF;
}  // namespace

ZEMViewModePanel::ZEMViewModePanel(ZEMDialog* parent, ZEMViewer* viewer)
    : ZEMDlgDialog(parent, ZEMString("ZEMViewModePanel"), ZEMDlgWithOKButton), _viewer(viewer) {
  SetTitle(ZEMUnicodeString::FromUTF8("View Mode Customization"));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMViewModePanel::OkCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMViewModePanel::CloseCB));
  for (int i = 0; i < 7; ++i) {
    _checks[i] = new ZEMDlgCheckButton(this, ZEMString(kBits[i].name));
    _checks[i]->SetTitle(ZEMUnicodeString::FromUTF8(kBits[i].title));
    AddAnalyseNotificationCB(_checks[i], _checks[i]->GetChkBModifyNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMViewModePanel::CheckCB));
  }
}

ZEMViewModePanel::~ZEMViewModePanel() = default;

ZEMViewer* ZEMViewModePanel::GetViewer() const { return _viewer.Get(); }

int ZEMViewModePanel::GetViewMode() {
  ZEMViewer* viewer = GetViewer();
  return viewer ? viewer->ViewMode(kFullMode) : 0;
}

void ZEMViewModePanel::SetVisibility(unsigned long visibility) {
  // The buttons are reloaded only on the change from hidden to shown, so showing a visible panel
  // again keeps the user's choices.
  if (visibility == ZEMDlgShow && GetVisibility() != ZEMDlgShow) {
    int mode = GetViewMode();
    // A derived GetViewMode may answer 0 to mean that it has no mode of its own.
    if (mode == 0)
      if (ZEMViewer* viewer = GetViewer()) mode = viewer->ViewMode(kFullMode);
    for (int i = 0; i < 7; ++i) _checks[i]->SetState((mode & kBits[i].bit) ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
  }
  ZEMDlgDialog::SetVisibility(visibility);
}

int ZEMViewModePanel::GetCheckedMode() const {
  int mode = 0;
  for (int i = 0; i < 7; ++i)
    if (_checks[i]->GetState() == ZEMDlgChecked) mode |= kBits[i].bit;
  return mode;
}

void ZEMViewModePanel::UpdateViewer() {
  ZEMViewer* viewer = GetViewer();
  if (!viewer) return;
  // The whole mask is cleared first, so bits without a button go too: from 0x81, checking Edges
  // beside Shading leaves 0x3. The single Redraw comes after both steps.
  viewer->SetViewMode(kFullMode, 0);
  viewer->SetViewMode(GetCheckedMode(), 1);
  viewer->Redraw();
}

// OK and the close box both end here; the flag makes a second call do nothing, so destruction is
// requested once.
void ZEMViewModePanel::Close() {
  if (_closed) return;
  _closed = true;
  ZEMDlgDialog::SetVisibility(ZEMDlgHide);
  RequestDelayedDestruction();
}

void ZEMViewModePanel::OkCBAction(ZEMNotification*) { Close(); }

void ZEMViewModePanel::CloseCBAction(ZEMNotification*) { Close(); }

void ZEMViewModePanel::OkCB(ZEMCommand*, ZEMNotification* notification, void*) { OkCBAction(notification); }

void ZEMViewModePanel::CloseCB(ZEMCommand*, ZEMNotification* notification, void*) { CloseCBAction(notification); }

void ZEMViewModePanel::CheckCB(ZEMCommand*, ZEMNotification*, void*) { UpdateViewer(); }
