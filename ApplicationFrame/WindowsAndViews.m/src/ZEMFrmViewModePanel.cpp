/*
 * Ties a view-mode panel to the viewer of the current layout's current window, looked up afresh on
 * each request rather than stored. Accepting copies that viewer's mode into the settings, while
 * closing calls UpdateViewer and writes no setting here.
 */
#include "ZEMFrmViewModePanel.h"

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgConstants.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMRecord.h"
#include "ZEMViewModeSettings.h"

ZEMImplementClass(ZEMFrmViewModePanel, Component, ZEMViewModePanel, "ApplicationFrame");

namespace {
constexpr int kFullMode = 0xFFFFF;

ZEMDialog* Parent() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

ZEMViewer* CurrentViewer() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}
}  // namespace

ZEMFrmViewModePanel::ZEMFrmViewModePanel() : ZEMViewModePanel(Parent(), CurrentViewer()) {
  // The panel starts hidden, so its creator has to show it.
  ZEMViewModePanel::SetVisibility(ZEMDlgHide);
}

ZEMFrmViewModePanel::~ZEMFrmViewModePanel() = default;

ZEMViewer* ZEMFrmViewModePanel::GetViewer() const { return CurrentViewer(); }

int ZEMFrmViewModePanel::GetViewMode() { return ReadViewModeFromSettings(1); }

void ZEMFrmViewModePanel::OkCBAction(ZEMNotification*) {
  if (ZEMViewer* viewer = GetViewer()) {
    const int mode = viewer->ViewMode(kFullMode);
    // Both settings slots get the same value; slot 1 is the one GetViewMode reads back.
    WriteViewModeToSettings(mode, 0);
    WriteViewModeToSettings(mode, 1);
    ZEMRecord* record = ZEMRecord::GetMain();
    // Only a replay with a record level below 10 starts the command: level 9 does, level 10 does
    // not.
    if (record && record->IsReplay() && record->GetSoftwareRecordLevel("IADRecordLevel") < 10)
      if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("CustomerViewOption"), 1))
        header->StartCommand();
  }
  Close();
}

void ZEMFrmViewModePanel::CloseCBAction(ZEMNotification*) {
  UpdateViewer();
  Close();
}
