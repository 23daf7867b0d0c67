#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"
#include "ZEMICamera.h"
#include "ZEMIContainer.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIPersistentCamera);

// The saved cameras of a document and its default camera.
class ExportedByZEMApplicationFrame ZEMIPersistentCamera : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIPersistentCamera);

public:
  // No reference added.
  virtual ZEMICamera* GetDefaultCamera() = 0;
  virtual void SetDefaultCamera(ZEMICamera* camera, int mode) = 0;
  virtual ZEMListPtrZEMICamera& GetCameraList() = 0;
  // Adding a camera already listed moves it to the end.
  virtual void AddCameraToList(ZEMICamera* camera) = 0;
  virtual void RemoveCameraFromList(ZEMICamera* camera) = 0;
  virtual ZEMICamera* CreateCamera(int mode, ZEMICamera* camera) = 0;
  virtual ZEMICamera* CreateCamera(ZEMICamera* camera) = 0;
  virtual void DeleteCamera(ZEMICamera* camera) = 0;
  virtual int GetPositionMode(ZEMICamera* camera) = 0;
  virtual ZEMIContainer* GetCameraContainer() = 0;
  virtual ZEMHandle<ZEMICamera> CreateExternalCamera(const ZEMHandle<ZEMIContainer>& container,
                                                     const ZEMUnicodeString& name) = 0;
};

using ZEMIPersistentCamera_var = ZEMHandle<ZEMIPersistentCamera>;
