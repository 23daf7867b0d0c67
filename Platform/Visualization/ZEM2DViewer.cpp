#include "ZEM2DViewer.h"

ZEMImplementClass(ZEM2DViewer, Component, ZEMViewer, Visualization);

ZEM2DViewer::ZEM2DViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMViewer(parent, name, style) {}

ZEM2DViewer::~ZEM2DViewer() = default;
