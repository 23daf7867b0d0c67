/*
 * Interface through which a document's short-lived cameras are listed, added and removed one at a
 * time.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMICamera.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMITemporaryCamera);

// Cameras that live only while their document is open.
class ExportedByZEMApplicationFrame ZEMITemporaryCamera : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMITemporaryCamera);

public:
  // Returned by reference, so an implementer without cameras still needs a list to answer.
  virtual ZEMListPtrZEMICamera& GetCameraList() = 0;
  virtual void AddCameraToList(ZEMICamera* camera) = 0;
  virtual void RemoveCameraFromList(ZEMICamera* camera) = 0;
};

using ZEMITemporaryCamera_var = ZEMHandle<ZEMITemporaryCamera>;
