#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIPersistentCamera.h"

// The list behaviour shared by the persistent camera lists: a default
// camera and a list of cameras, each holding one reference. A base only.
class ExportedByZEMApplicationFrame ZEMExtIPersistentCamera : public ZEMExtension, public ZEMIPersistentCamera {
  ZEMDeclareClass;

public:
  // Releases the default camera, then every listed camera from the last.
  ~ZEMExtIPersistentCamera() override;
  static ZEMExtIPersistentCamera* CreateItself() { return nullptr; }

  HRESULT QueryInterface(const IID& iid, void** out) override;

  ZEMICamera* GetDefaultCamera() override { return _defaultCamera; }
  void SetDefaultCamera(ZEMICamera* camera, int mode) override;
  ZEMListPtrZEMICamera& GetCameraList() override { return _cameras; }
  void AddCameraToList(ZEMICamera* camera) override;
  void RemoveCameraFromList(ZEMICamera* camera) override;
  // As AddCameraToList of each camera in turn, in one pass over the list:
  // what a document's stored body holds is added at once.
  virtual void AddCamerasToList(const ZEMListPtrZEMICamera& cameras);
  ZEMICamera* CreateCamera(int, ZEMICamera*) override { return nullptr; }
  ZEMICamera* CreateCamera(ZEMICamera*) override { return nullptr; }
  void DeleteCamera(ZEMICamera*) override {}
  int GetPositionMode(ZEMICamera*) override { return 0; }
  ZEMIContainer* GetCameraContainer() override { return nullptr; }
  ZEMHandle<ZEMICamera> CreateExternalCamera(const ZEMHandle<ZEMIContainer>&, const ZEMUnicodeString&) override {
    return nullptr;
  }

protected:
  ZEMExtIPersistentCamera();
  // Removes and releases every listed camera, from the last.
  void EmptyList();

private:
  ZEMICamera* _defaultCamera = nullptr;
  ZEMListPtrZEMICamera _cameras;
};
