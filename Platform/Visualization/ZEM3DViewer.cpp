/*
 * Gives the viewer class its out-of-line constructor and destructor; viewing behaviour comes from
 * ZEMViewer.
 */
#include "ZEM3DViewer.h"

ZEMImplementClass(ZEM3DViewer, Component, ZEMViewer, Visualization);

ZEM3DViewer::ZEM3DViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMViewer(parent, name, style) {}

ZEM3DViewer::~ZEM3DViewer() = default;
