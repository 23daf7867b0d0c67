/*
 * Lets a running task drive a progress panel through the ZEMIProgressTaskUI interface. Calls go on
 * to the panel while it exists and is not destroyed; after that they do nothing and still return
 * success, so a task can carry on once its panel has gone. The object's own timer, started at
 * construction, supplies the elapsed time that SetProgress passes on for the estimate of the time
 * left.
 */
#include "ZEMIProgressTaskUIImpl.h"

#include "ZEMInterfaceDictionary.h"
#include "ZEMProgressTaskPanel.h"
#include "ZEMTimes.h"

ZEMImplementClass(ZEMIProgressTaskUIImpl, Component, ZEMBaseUnknown, "ApplicationFrame");
ZEMDeclareImplementation(ZEMIProgressTaskUIImpl, ZEMIProgressTaskUI);

ZEMIProgressTaskUIImpl::ZEMIProgressTaskUIImpl(ZEMProgressTaskPanel* panel)
    : _panel(panel), _timer(ZEMResetTimes(0xFFFFFFFFu)) {}

ZEMIProgressTaskUIImpl::~ZEMIProgressTaskUIImpl() { ZEMReleaseTimes(_timer); }

HRESULT ZEMIProgressTaskUIImpl::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIProgressTaskUI>(this, iid, out)) return S_OK;
  return ZEMIProgressTaskUI::QueryInterface(iid, out);
}

ZEMProgressTaskPanel* ZEMIProgressTaskUIImpl::GetPanel() const {
  ZEMProgressTaskPanel* panel = _panel.Get();
  // A panel that still resolves but reports itself destroyed counts as absent, so callers need
  // only a null test.
  return panel && !panel->IsDestroyed() ? panel : nullptr;
}

HRESULT ZEMIProgressTaskUIImpl::SetRange(int minimum, int maximum) {
  if (ZEMProgressTaskPanel* panel = GetPanel()) panel->SetRange(minimum, maximum);
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::SetProgress(int position) {
  double elapsed = 0;
  ZEMGetTimes(_timer, nullptr, &elapsed);
  if (ZEMProgressTaskPanel* panel = GetPanel()) panel->SetProgress(position, elapsed);
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::IsInterrupted(unsigned char* interrupted) {
  ZEMProgressTaskPanel* panel = GetPanel();
  // With no panel the output is left untouched, so the caller must have given it a value
  // beforehand.
  if (!panel) return 0;
  // Poll runs even when the caller passes null, because it also shows a delayed panel and
  // refreshes the display.
  const unsigned char answer = panel->Poll();
  if (interrupted) *interrupted = answer;
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::SetComment(ZEMUnicodeString comment) {
  if (ZEMProgressTaskPanel* panel = GetPanel()) panel->SetComment(comment);
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::SetObjectName(ZEMUnicodeString name) {
  if (ZEMProgressTaskPanel* panel = GetPanel()) panel->SetObjectName(name);
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::SetDisplayRefresh(unsigned char refresh) {
  if (ZEMProgressTaskPanel* panel = GetPanel()) panel->SetDisplayRefresh(refresh);
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::GetDisplayRefresh(unsigned char* refresh) {
  ZEMProgressTaskPanel* panel = GetPanel();
  // A missing panel is a success and is tested first; a null pointer fails only while there is a
  // panel to ask.
  if (!panel) return 0;
  if (!refresh) return E_FAIL;
  *refresh = panel->GetDisplayRefresh();
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::RefreshDisplay() {
  if (ZEMProgressTaskPanel* panel = GetPanel(); panel && panel->IsBuilt()) panel->Refresh();
  return 0;
}

HRESULT ZEMIProgressTaskUIImpl::ShowInterruptButton(unsigned char show) {
  if (ZEMProgressTaskPanel* panel = GetPanel()) panel->ShowInterruptButton(show);
  return 0;
}
