/*
 * Registers a notification class whose destructor sets its viewer to null.
 */
#include "ZEMISORemove3DViewer.h"

ZEMImplementClass(ZEMISORemove3DViewer, Component, ZEMNotification, "ApplicationFrame");

ZEMISORemove3DViewer::~ZEMISORemove3DViewer() { _viewer = nullptr; }
