#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtIPersistentCamera.h"
#include "ZEMIContainer.h"
#include "ZEMIStream2.h"
#include "ZEMSysWeakRef.h"

class ZEMDocument;

// The camera container of a document (late type "cameraContainer"): it
// lists the document's cameras and carries them in the document's file.
//
// Body: a u16 version, a u32 record count, the records, a u32 default-camera
// flag and, when it is not 0, one more record for the default camera. A
// record: the name (a frame-stream string of UTF-8 text), the u32 camera type
// (3 a 2D camera, 0 to 2 a 3D camera, anything else none), the u32 length of
// the camera's sub-stream, the sub-stream. Version 1 is written; 0 and 1 are
// read; 2 and above (bodies that carried no camera) read as no camera.
class ExportedByZEMApplicationFrame ZEMFrmCameraContainerExt : public ZEMExtIPersistentCamera,
                                                               public ZEMIContainer,
                                                               public ZEMIStream2 {
  ZEMDeclareClass;

public:
  ZEMFrmCameraContainerExt();
  ~ZEMFrmCameraContainerExt() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // ZEMIContainer: the document's cameras for "ZEMICamera", else nothing.
  ZEMListValZEMBaseUnknown_var ListMembers(const char* interfaceName) override { return ListCameraMembers(interfaceName); }
  int ListMembers(const char* interfaceName, ZEMListValZEMBaseUnknown_var& members) override;
  ZEMListValZEMBaseUnknown_var ListCameraMembers(const char* interfaceName);

  // ZEMIStream2.
  HRESULT Save(ZEMOmbOutputChannel& out, int flag) override { return SaveCameraStream(out, flag); }
  HRESULT Load(ZEMOmbInputChannel& in, unsigned int byteCount) override { return LoadCameraStream(in, byteCount); }
  void* GetOmbProtectionAdress() override;

  // Writes the document's cameras and default camera (nothing without a
  // document list); answers 0.
  HRESULT SaveCameraStream(ZEMOmbOutputChannel& out, int flag);
  // Reads a stored body (at most 16 MiB) into this container and hands its
  // cameras and default camera to the document's list; answers 0.
  HRESULT LoadCameraStream(ZEMOmbInputChannel& in, unsigned int byteCount);
  // Reads a body into this container. S_OK, or E_FAIL with a trace naming
  // the fault when the bytes end early or hold unusable values: the records
  // read whole before the fault are kept.
  HRESULT ParseCameraStream(const void* buffer, unsigned int length);

  // The document's camera list (a reference added), or null.
  ZEMIPersistentCamera* GetDocumentPersistentCamera();

private:
  ZEMSysWeakRef _document;
  int _result = 0;
};
