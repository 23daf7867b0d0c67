#include "ZEMFavWorkPage.h"

ZEMImplementClass(ZEMFavWorkPage, Component, ZEMDlgTabPage, "ApplicationFrame");

ZEMFavWorkPage::ZEMFavWorkPage(ZEMDialog* father, ZEMDlgStyle style)
    : ZEMDlgTabPage(father, ZEMString("ConfigPage"), style) {}

ZEMFavWorkPage::~ZEMFavWorkPage() = default;

void ZEMFavWorkPage::UpdateLists() {}

void ZEMFavWorkPage::UpdateForbiddenWorkbenches() {}

ZEMString ZEMFavWorkPage::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMFavWorkPage");
  return ZEMDlgTabPage::GetResourceFilename(level > 0 ? level - 1 : level);
}
