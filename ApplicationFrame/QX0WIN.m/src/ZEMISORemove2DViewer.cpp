/*
 * Registers a notification class whose destructor sets its viewer to null.
 */
#include "ZEMISORemove2DViewer.h"

ZEMImplementClass(ZEMISORemove2DViewer, Component, ZEMNotification, "ApplicationFrame");

ZEMISORemove2DViewer::~ZEMISORemove2DViewer() { _viewer = nullptr; }
