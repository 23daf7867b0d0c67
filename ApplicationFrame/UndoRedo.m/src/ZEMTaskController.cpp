/*
 * Runs one progress task behind a panel and tracks which panel is current when runs nest. Schedule
 * builds the panel over the main window or, failing that, over the application, wraps it in the UI
 * object handed to the task, then calls the task. The current panel is a single weak reference
 * shared by all controllers; each controller remembers the panel it displaced and puts it back
 * afterwards. The panel outlives the run and goes with its controller, unless Interrupt asks for
 * its destruction earlier.
 */
#include "ZEMTaskController.h"

#include "ZEMApplication.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDialog.h"
#include "ZEMIProgressTask.h"
#include "ZEMIProgressTaskUIImpl.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMProgressTaskPanel.h"
#include "ZEMString.h"

ZEMImplementClass(ZEMTaskController, Component, ZEMBaseUnknown, "ApplicationFrame");

namespace {
// Weak: an interrupted panel goes at the end of the turn, whoever still
// names it.
ZEMWeakRef<ZEMProgressTaskPanel>& Current() {
  static ZEMWeakRef<ZEMProgressTaskPanel> panel;
  return panel;
}

// The weak reference can still reach a panel already marked destroyed, so both conditions are
// tested.
ZEMProgressTaskPanel* Living(const ZEMWeakRef<ZEMProgressTaskPanel>& ref) {
  ZEMProgressTaskPanel* panel = ref.Get();
  return panel && !panel->IsDestroyed() ? panel : nullptr;
}
}  // namespace

ZEMTaskController::ZEMTaskController() = default;

ZEMTaskController::~ZEMTaskController() {
  if (_ui) _ui->Release();
  _ui = nullptr;
  if (_uiObject) _uiObject->Release();
  _uiObject = nullptr;
  if (ZEMProgressTaskPanel* panel = Living(_panel)) {
    panel->SetVisibility(ZEMDlgHide);
    panel->RequestDelayedDestruction();
  }
  // Only this controller's own panel is withdrawn; another one that has become current stays.
  if (_panel.Get() && Current().Get() == _panel.Get()) Current().Reset();
  _panel.Reset();
  _previous.Reset();
}

void ZEMTaskController::Interrupt() {
  ZEMProgressTaskPanel* panel = Living(Current());
  Current().Reset();
  if (panel) panel->RequestDelayedDestruction();
}

ZEMProgressTaskPanel* ZEMTaskController::GetCurrentPanel() { return Living(Current()); }

ZEMProgressTaskPanel* ZEMTaskController::GetPanel() const { return Living(_panel); }

HRESULT ZEMTaskController::Schedule(ZEMIProgressTask* task, unsigned char interruptible, void* data,
                                    unsigned char refresh, unsigned char reduced, double delay,
                                    ZEMAfrProgressTaskInterruptMode mode) {
  if (!task) return E_FAIL;
  ZEMHandle<ZEMIProgressTask> held(task);
  // A controller schedules one task; its panel is kept until it goes.
  if (_panel.Get() || _ui) return E_FAIL;
  const unsigned char stopWording = mode == ZEMAfrProgressTaskStop ? 1 : 0;
  ZEMProgressTaskPanel* panel = nullptr;
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (ZEMDialog* main = frame ? frame->GetMainWindow() : nullptr; main && !main->IsDestroyed())
    panel = new ZEMProgressTaskPanel(main, interruptible, reduced, delay, stopWording);
  else if (auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
    panel = new ZEMProgressTaskPanel(application, interruptible, reduced, delay, stopWording);
  if (!panel) return E_FAIL;
  _panel = panel;

  _uiObject = new ZEMIProgressTaskUIImpl(panel);
  void* out = nullptr;
  // The interface pointer is a second reference beside the one from new, so the destructor
  // releases both.
  if (_uiObject->QueryInterface(ZEMIProgressTaskUI::ClassId(), &out) != S_OK || !out) return E_FAIL;
  _ui = static_cast<ZEMIProgressTaskUI*>(out);
  _ui->SetDisplayRefresh(refresh);

  ZEMString catalog, icon;
  task->GetCatalogName(&catalog);
  task->GetIcon(&icon);
  panel->SetCatalogName(catalog);
  panel->SetIcon(icon);
  panel->Build();
  if (interruptible == 0) panel->SetVisibility(ZEMDlgShow);

  // With panel A current, a nested run stores A here and makes B current; on return A is current
  // again, or null if A was destroyed meanwhile. An Interrupt during the task clears the current
  // panel, and then nothing is restored.
  _previous = Current().Get();
  Current() = panel;
  const HRESULT result = task->PerformTask(_ui, data);
  // The outer task's panel is current again.
  if (_panel.Get() && Current().Get() == _panel.Get()) Current() = Living(_previous);
  return result;
}
