/*
 * File selection box that joins the current editor's command tree by ZEMFrmDialog's rule.
 */
#include "ZEMFrmFile.h"

#include "ZEMFrmDialog.h"

ZEMImplementClass(ZEMFrmFile, Component, ZEMDlgFile, "ApplicationFrame");

ZEMFrmFile::ZEMFrmFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDlgFile(parent, name, style) {
  ZEMFrmDialog::AttachUnderCurrentEditor(this, parent);
}

ZEMFrmFile::~ZEMFrmFile() = default;
