#include "ZEMGraphicWindow.h"

ZEMImplementClass(ZEMGraphicWindow, Component, ZEMEventSubscriber, Visualization);

ZEMGraphicWindow::ZEMGraphicWindow() = default;

ZEMGraphicWindow::~ZEMGraphicWindow() = default;

const char* ZEMGraphicWindow::GRAPHICWINDOW_RESIZE() { return "GRAPHICWINDOW_RESIZE"; }

void ZEMGraphicWindow::SendResize() {
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(GRAPHICWINDOW_RESIZE(), nullptr);
}
