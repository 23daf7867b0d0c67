/*
 * Shows one child page at a time. Pages report themselves through PageAdded while they are
 * constructed; later switches, by user or caller, go through SetSelectedPage, which swaps
 * visibility before it notifies. The selection is a weak reference, tested for null before use.
 */
#include "ZEMDlgTabContainer.h"

#include "ZEMDlgTabPage.h"
#include "ZEMDlgTabSelectNotification.h"

ZEMImplementClass(ZEMDlgTabContainer, Component, ZEMDialog, Dialog);

ZEMDlgTabContainer::ZEMDlgTabContainer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDialog(parent, name, style) {}

ZEMDlgTabContainer::~ZEMDlgTabContainer() {
  if (_select) _select->Release();
}

void ZEMDlgTabContainer::PageAdded(ZEMDlgTabPage* page) {
  if (_selected.Get()) page->SetVisibility(ZEMDlgHide);
  else _selected = page;
}

int ZEMDlgTabContainer::GetPageCount() const {
  int count = 0;
  for (int i = 1; i <= GetChildCount(); ++i)
    if (dynamic_cast<ZEMDlgTabPage*>(GetChildFromChildNumber(i))) ++count;
  return count;
}

ZEMDlgTabPage* ZEMDlgTabContainer::GetPage(int number) const {
  int count = 0;
  for (int i = 1; i <= GetChildCount(); ++i)
    if (auto* page = dynamic_cast<ZEMDlgTabPage*>(GetChildFromChildNumber(i)); page && ++count == number) return page;
  return nullptr;
}

void ZEMDlgTabContainer::SetSelectedPage(ZEMDlgTabPage* page, int notify) {
  if (!page || page->GetParent() != this) return;
  // Selecting the current page again skips the hiding but still notifies when asked.
  if (ZEMDlgTabPage* previous = _selected.Get(); previous && previous != page) previous->SetVisibility(ZEMDlgHide);
  _selected = page;
  page->SetVisibility(ZEMDlgShow);
  Changed();
  if (notify) Notify(GetTabSelectNotification());
}

ZEMNotification* ZEMDlgTabContainer::GetTabSelectNotification() {
  return OwnNotification<ZEMDlgTabSelectNotification>(_select);
}

int ZEMDlgTabContainer::UserSelect(int position) {
  ZEMDlgTabPage* page = GetPage(position + 1);
  if (!page) return 0;
  SetSelectedPage(page, 1);
  return 1;
}

void ZEMDlgTabContainer::DumpState(std::string& line) const {
  if (const ZEMDlgTabPage* page = _selected.Get()) line += std::string(" page=") + page->GetName().ConvertToChar();
}
