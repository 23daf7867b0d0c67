/*
 * Registers the viewer component class and defines its defaulted constructor and destructor.
 */
#include "ZEMViewer.h"

ZEMImplementClass(ZEMViewer, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMViewer::ZEMViewer() = default;

ZEMViewer::~ZEMViewer() = default;
