/*
 * Answers each automation request with 0 or a null camera, leaving the viewer, document and camera
 * it is given untouched.
 */
#include "ZEMFrmViewAutomation.h"

int ZEMFrmApplyCameraByAutomation(ZEMViewer*, ZEMICamera*) { return 0; }
ZEMICamera* ZEMFrmNewCameraByAutomation(ZEMViewer*, ZEMBaseUnknown*, const ZEMUnicodeString&) { return nullptr; }
int ZEMFrmModifyCameraByAutomation(ZEMViewer*, ZEMICamera*) { return 0; }
int ZEMFrmRemoveCameraByAutomation(ZEMBaseUnknown*, const ZEMUnicodeString&) { return 0; }
int ZEMFrmRenameCameraByAutomation(ZEMICamera*, const ZEMUnicodeString&) { return 0; }
