/*
 * Manages the references to the shadow lights and announces size changes through the callback
 * manager.
 */
#include "ZEMGraphicWindow.h"

ZEMImplementClass(ZEMGraphicWindow, Component, ZEMEventSubscriber, Visualization);

ZEMGraphicWindow::ZEMGraphicWindow() = default;

ZEMGraphicWindow::~ZEMGraphicWindow() {
  for (ZEMBaseUnknown* light : _lights) light->Release();
}

ZEMBaseUnknown* ZEMGraphicWindow::GetShadowingLight(int index) const {
  return index >= 0 && index < static_cast<int>(_lights.size()) ? _lights[index] : nullptr;
}

// Adding the same light twice stores it twice, with two references, which the destructor's loop
// matches with two releases.
void ZEMGraphicWindow::AddShadowingLight(ZEMBaseUnknown* light) {
  if (!light) return;
  light->AddRef();
  _lights.push_back(light);
}

const char* ZEMGraphicWindow::GRAPHICWINDOW_RESIZE() { return "GRAPHICWINDOW_RESIZE"; }

void ZEMGraphicWindow::SendResize() {
  // Without a callback manager nothing is sent.
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(GRAPHICWINDOW_RESIZE(), nullptr);
}
