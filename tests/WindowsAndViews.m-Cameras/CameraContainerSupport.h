#pragma once
// A stored document of the test type "toto" with its camera container.
#include "CameraTestSupport.h"
#include "ZEMFrmCameraContainerExt.h"
#include "ZEMHandle.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMOmbContainer.h"
#include "ZEMOmbStoredDocument.h"

struct StoredDocument {
  StoredDocument() : document(ZEMHandle<ZEMOmbStoredDocument>::Take(new ZEMOmbStoredDocument("toto"))) {}
  ZEMOmbContainer* Container() { return document->GetContainer("cameraContainer"); }
  // The container's extension, made at the first query.
  ZEMFrmCameraContainerExt* Ext() {
    ZEMHandle<ZEMIPersistentCamera> cameras(static_cast<ZEMBaseUnknown*>(Container()));
    return dynamic_cast<ZEMFrmCameraContainerExt*>(cameras.get());
  }
  ZEMHandle<ZEMIPersistentCamera> Cameras() {
    return ZEMHandle<ZEMIPersistentCamera>(static_cast<ZEMBaseUnknown*>(document.get()));
  }
  ZEMHandle<ZEMOmbStoredDocument> document;
};

inline std::vector<std::string> Names(const ZEMListPtrZEMICamera& list) {
  std::vector<std::string> names;
  for (ZEMICamera* camera : list) names.push_back(camera->GetName().ToUTF8());
  return names;
}
