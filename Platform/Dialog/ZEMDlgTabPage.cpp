/*
 * Reports each new page to its parent when that is a tab container, which then selects or hides
 * it.
 */
#include "ZEMDlgTabPage.h"

#include "ZEMDlgTabContainer.h"

ZEMImplementClass(ZEMDlgTabPage, Component, ZEMDialog, Dialog);

ZEMDlgTabPage::ZEMDlgTabPage(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {
  if (auto* container = dynamic_cast<ZEMDlgTabContainer*>(parent)) container->PageAdded(this);
}

ZEMDlgTabPage::~ZEMDlgTabPage() = default;
