#include "ZEMFrmLayout.h"

#include "ZEMFrmWindow.h"

ZEMImplementClass(ZEMFrmLayout, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
ZEMFrmLayout* theLayout = nullptr;
}  // namespace

ZEMFrmLayout::ZEMFrmLayout() {
  if (!theLayout) theLayout = this;
}

ZEMFrmLayout::~ZEMFrmLayout() {
  if (theLayout == this) theLayout = nullptr;
}

ZEMFrmLayout* ZEMFrmLayout::GetCurrentLayout() { return theLayout; }

void ZEMFrmLayout::SetCurrentWindow(ZEMFrmWindow* window) { _currentWindow = window; }
