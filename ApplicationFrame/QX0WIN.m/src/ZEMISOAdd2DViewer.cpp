/*
 * Registers a notification class whose destructor sets its viewer to null.
 */
#include "ZEMISOAdd2DViewer.h"

ZEMImplementClass(ZEMISOAdd2DViewer, Component, ZEMNotification, "ApplicationFrame");

ZEMISOAdd2DViewer::~ZEMISOAdd2DViewer() { _viewer = nullptr; }
