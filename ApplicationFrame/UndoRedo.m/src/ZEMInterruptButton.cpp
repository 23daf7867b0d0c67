/*
 * A push button that marks the progress panel it sits in as interrupted, and does so once: the
 * reference is dropped after the first press, so later presses do nothing.
 */
#include "ZEMInterruptButton.h"

#include "ZEMProgressTaskPanel.h"

ZEMImplementClass(ZEMInterruptButton, Component, ZEMDlgPushButton, "ApplicationFrame");

ZEMInterruptButton::ZEMInterruptButton(ZEMDialog* father, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgPushButton(father, name, style) {
  if (auto* panel = dynamic_cast<ZEMProgressTaskPanel*>(father)) _panel = panel;
}

ZEMInterruptButton::~ZEMInterruptButton() = default;

void ZEMInterruptButton::OnImmediate() {
  ZEMProgressTaskPanel* panel = _panel.Get();
  if (!panel || panel->IsDestroyed()) return;
  panel->SetInterrupted();
  _panel.Reset();
}
