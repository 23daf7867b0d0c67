#include "ZEMFrmToolBar.h"

#include "ZEMPalette.h"

ZEMImplementClass(ZEMFrmToolBar, Component, ZEMDlgToolBar, "ApplicationFrame");

ZEMFrmToolBar::ZEMFrmToolBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgToolBar(parent, name, style) {}

ZEMFrmToolBar::~ZEMFrmToolBar() = default;
