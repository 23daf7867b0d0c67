#include "ZEMNavigation3DViewer.h"

ZEMImplementClass(ZEMNavigation3DViewer, Component, ZEMViewer, Visualization);

ZEMNavigation3DViewer::ZEMNavigation3DViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMViewer(parent, name, style) {}

ZEMNavigation3DViewer::~ZEMNavigation3DViewer() = default;
