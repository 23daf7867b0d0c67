#pragma once
#include "ZEMICamera.h"

class ZEMBaseUnknown;
class ZEMViewer;

// The named views panel's journalled operations, through the automation
// objects of the viewer, the camera and the document's cameras. Each
// answers 1 on success.
int ZEMFrmApplyCameraByAutomation(ZEMViewer* viewer, ZEMICamera* camera);
// The new camera (named name) with one reference for the caller, or null.
ZEMICamera* ZEMFrmNewCameraByAutomation(ZEMViewer* viewer, ZEMBaseUnknown* document, const ZEMUnicodeString& name);
// The viewer's view written into the camera's automation viewpoint.
int ZEMFrmModifyCameraByAutomation(ZEMViewer* viewer, ZEMICamera* camera);
int ZEMFrmRemoveCameraByAutomation(ZEMBaseUnknown* document, const ZEMUnicodeString& name);
int ZEMFrmRenameCameraByAutomation(ZEMICamera* camera, const ZEMUnicodeString& name);
