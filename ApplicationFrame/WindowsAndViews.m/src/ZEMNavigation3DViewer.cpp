/*
 * Implements ZEMNavigation3DViewer as a ZEMViewer component with defaulted construction and
 * destruction.
 */
#include "ZEMNavigation3DViewer.h"

ZEMImplementClass(ZEMNavigation3DViewer, Component, ZEMViewer, "ApplicationFrame");

ZEMNavigation3DViewer::ZEMNavigation3DViewer() = default;

ZEMNavigation3DViewer::~ZEMNavigation3DViewer() = default;
