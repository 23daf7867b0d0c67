#include "ZEMUserWorkPage.h"

#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"

ZEMImplementClass(ZEMUserWorkPage, Component, ZEMDlgTabPage, "ApplicationFrame");

ZEMUserWorkPage::ZEMUserWorkPage(ZEMDialog* father, ZEMDlgStyle style)
    : ZEMDlgTabPage(father, ZEMString("UserWorkPage"), style),
      _list(new ZEMDlgSelectorList(this, ZEMString("sList"))),
      _newPb(new ZEMDlgPushButton(this, ZEMString("newPb"))),
      _delPb(new ZEMDlgPushButton(this, ZEMString("delPb"))),
      _renPb(new ZEMDlgPushButton(this, ZEMString("renPb"))) {
  _list->SetVisibleTextWidth(15);
}

ZEMUserWorkPage::~ZEMUserWorkPage() = default;

void ZEMUserWorkPage::UpdateList() {}

ZEMString ZEMUserWorkPage::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMUserWorkPage");
  return ZEMDlgTabPage::GetResourceFilename(level > 0 ? level - 1 : level);
}
