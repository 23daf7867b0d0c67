/*
 * A push item named MoreWindows that stores the windows it is given, in their given order, when it
 * is constructed.
 */
#include "ZEMMoreWindowCtxItem.h"

#include "ZEMFrmWindow.h"

ZEMImplementClass(ZEMMoreWindowCtxItem, Component, ZEMDlgPushItem, "ApplicationFrame");

ZEMMoreWindowCtxItem::ZEMMoreWindowCtxItem(ZEMDialog* parent, const std::vector<ZEMFrmWindow*>& windows)
    : ZEMDlgPushItem(parent, ZEMString("MoreWindows")) {
  for (ZEMFrmWindow* window : windows) _windows.emplace_back(window);
}

ZEMMoreWindowCtxItem::~ZEMMoreWindowCtxItem() = default;
