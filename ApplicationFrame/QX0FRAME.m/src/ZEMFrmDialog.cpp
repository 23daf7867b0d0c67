#include "ZEMFrmDialog.h"

ZEMImplementClass(ZEMFrmDialog, Component, ZEMDlgDialog, "ApplicationFrame");

ZEMFrmDialog::ZEMFrmDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgDialog(parent, name, style) {}

ZEMFrmDialog::~ZEMFrmDialog() = default;
