#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtIPersistentCamera.h"

// A ready-made persistent camera list for documents (of the late type
// "toto"). At its first use it makes a default camera fitted to the current
// window's viewer; adding a camera whose name does not begin with "*" (a
// standard view), and any removal, mark the document modified.
class ExportedByZEMApplicationFrame ZEMFrmPersistCameraImpl : public ZEMExtIPersistentCamera {
  ZEMDeclareClass;

public:
  ZEMFrmPersistCameraImpl();
  ~ZEMFrmPersistCameraImpl() override;
  static ZEMFrmPersistCameraImpl* CreateItself() { return new ZEMFrmPersistCameraImpl(); }

  // Makes one when there is none.
  ZEMICamera* GetDefaultCamera() override;
  void SetDefaultCamera(ZEMICamera* camera, int mode) override;
  ZEMListPtrZEMICamera& GetCameraList() override;
  void AddCameraToList(ZEMICamera* camera) override;
  void RemoveCameraFromList(ZEMICamera* camera) override;
  void AddCamerasToList(const ZEMListPtrZEMICamera& cameras) override;
  // Add camera to the list and answer it (null for null).
  ZEMICamera* CreateCamera(int mode, ZEMICamera* camera) override;
  ZEMICamera* CreateCamera(ZEMICamera* camera) override;
  void DeleteCamera(ZEMICamera* camera) override { RemoveCameraFromList(camera); }
  ZEMIContainer* GetCameraContainer() override { return _cameraContainer; }

private:
  void Initialize();
  void InitCameraContainer();
  void CreateDefaultCamera();
  // New cameras (the caller's ZEMICamera reference).
  static ZEMICamera* Create2DCamera();
  static ZEMICamera* Create3DCamera();
  void MarkModified();

  ZEMIContainer* _cameraContainer = nullptr;
  int _initialized = 0;
};
