/*
 * Ties a push item to a window and gives that window back only while it is usable.
 */
#include "ZEMFrmWindowCtxItem.h"

#include "ZEMFrmWindow.h"

ZEMImplementClass(ZEMFrmWindowCtxItem, Component, ZEMDlgPushItem, "ApplicationFrame");

ZEMFrmWindowCtxItem::ZEMFrmWindowCtxItem(ZEMDialog* parent, const ZEMString& name, ZEMFrmWindow* window)
    : ZEMDlgPushItem(parent, name), _window(window) {}

ZEMFrmWindowCtxItem::~ZEMFrmWindowCtxItem() = default;

ZEMFrmWindow* ZEMFrmWindowCtxItem::GetWindow() const {
  ZEMFrmWindow* window = _window.Get();
  // A window can still be reachable though already destroyed; both cases answer null.
  return window && !window->IsDestroyed() ? window : nullptr;
}
