/*
 * A toolbar that keeps a link to a palette, set from outside through SetPalette and read back
 * through GetPalette.
 */
#include "ZEMFrmToolBar.h"

#include "ZEMPalette.h"

ZEMImplementClass(ZEMFrmToolBar, Component, ZEMDlgToolBar, "ApplicationFrame");

ZEMFrmToolBar::ZEMFrmToolBar(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgToolBar(parent, name, style) {}

ZEMFrmToolBar::~ZEMFrmToolBar() = default;

void ZEMFrmToolBar::SetPalette(ZEMPalette* palette) { _palette = palette; }

ZEMPalette* ZEMFrmToolBar::GetPalette() const { return _palette.Get(); }
