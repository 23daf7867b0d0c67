/*
 * Notification box that joins the current editor's command tree by the rule of ZEMFrmDialog.
 */
#include "ZEMFrmNotify.h"

#include "ZEMFrmDialog.h"

ZEMImplementClass(ZEMFrmNotify, Component, ZEMDlgNotify, "ApplicationFrame");

ZEMFrmNotify::ZEMFrmNotify(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgNotify(parent, name, style) {
  ZEMFrmDialog::AttachUnderCurrentEditor(this, parent);
}

ZEMFrmNotify::~ZEMFrmNotify() = default;
