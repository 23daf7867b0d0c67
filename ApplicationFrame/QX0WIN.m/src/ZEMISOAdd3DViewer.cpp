/*
 * Registers a notification class whose destructor sets its viewer to null.
 */
#include "ZEMISOAdd3DViewer.h"

ZEMImplementClass(ZEMISOAdd3DViewer, Component, ZEMNotification, "ApplicationFrame");

ZEMISOAdd3DViewer::~ZEMISOAdd3DViewer() { _viewer = nullptr; }
