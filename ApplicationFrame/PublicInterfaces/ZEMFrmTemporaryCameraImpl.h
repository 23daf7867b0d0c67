#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMITemporaryCamera.h"

// The cameras a document keeps only while it is open.
class ExportedByZEMApplicationFrame ZEMFrmTemporaryCameraImpl : public ZEMExtension, public ZEMITemporaryCamera {
  ZEMDeclareClass;

public:
  ZEMFrmTemporaryCameraImpl();
  // Releases every camera, from the first.
  ~ZEMFrmTemporaryCameraImpl() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  ZEMListPtrZEMICamera& GetCameraList() override { return _cameras; }
  void AddCameraToList(ZEMICamera* camera) override;
  void RemoveCameraFromList(ZEMICamera* camera) override;

private:
  ZEMListPtrZEMICamera _cameras;
};
