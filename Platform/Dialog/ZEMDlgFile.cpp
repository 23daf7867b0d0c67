#include "ZEMDlgFile.h"

ZEMImplementClass(ZEMDlgFile, Component, ZEMDlgWindow, Dialog);

ZEMDlgFile::ZEMDlgFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style) {
  SetVisibility(ZEMDlgHide);
}

ZEMDlgFile::~ZEMDlgFile() = default;
