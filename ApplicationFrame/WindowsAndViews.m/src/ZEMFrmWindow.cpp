#include "ZEMFrmWindow.h"

#include "ZEMViewer.h"

ZEMImplementClass(ZEMFrmWindow, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMFrmWindow::ZEMFrmWindow() = default;

ZEMFrmWindow::~ZEMFrmWindow() = default;
