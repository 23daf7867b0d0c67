/*
 * Activates a window through a notification the command sends to itself. The constructor
 * subscribes to that notification with the window's kind as callback data and sends it; ActivateCB
 * does the work and then asks for the command's destruction. One command therefore serves one
 * activation.
 */
#include "ZEMFrmActivateWindowCmd.h"

#include <cstdint>

#include "ZEMFrmAuxWindow.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMFrmActivateWindowCmd, Component, ZEMCommand, "ApplicationFrame");

namespace {
// The kinds of window: 1 a document window, 2 an auxiliary one, 0 anything else.
int KindOf(ZEMDialog* window) {
  if (dynamic_cast<ZEMFrmWindow*>(window)) return 1;
  return dynamic_cast<ZEMFrmAuxWindow*>(window) ? 2 : 0;
}
}  // namespace

ZEMFrmActivateWindowCmd::ZEMFrmActivateWindowCmd(ZEMDialog* window)
    : ZEMCommand(ZEMString(""), ZEMCommandModeBackground), _window(window) {
  auto* notification = new ZEMNotification();
  AddAnalyseNotificationCB(this, notification->IsA(), ZEMCommandMethodCast(&ZEMFrmActivateWindowCmd::ActivateCB),
                           reinterpret_cast<void*>(static_cast<std::intptr_t>(KindOf(window))));
  SendNotification(this, notification);
  notification->Release();
}

ZEMFrmActivateWindowCmd::~ZEMFrmActivateWindowCmd() = default;

void ZEMFrmActivateWindowCmd::ActivateCB(ZEMCommand*, ZEMNotification*, void* data) {
  RemoveAnalyseNotificationCB(this);
  const int kind = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  // The window is looked up again because it may have been closed since the constructor ran; the
  // kind stored then and the type found now must agree before anything is activated.
  auto* window = dynamic_cast<ZEMFrmWindow*>(_window.Get());
  if (layout && kind == 1 && window && !window->IsDestroyed()) layout->SetCurrentWindow(window);
  auto* aux = dynamic_cast<ZEMFrmAuxWindow*>(_window.Get());
  if (layout && kind == 2 && aux && !aux->IsDestroyed() && !aux->IsDeleted()) aux->Activate();
  RequestDelayedDestruction();
}
