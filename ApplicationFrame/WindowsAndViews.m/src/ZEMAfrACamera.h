#pragma once
#include "ZEMExtension.h"
#include "ZEMIACamera.h"

class ZEMI3DCamera;

// The automation interface of the frame's named cameras (2D and 3D): a
// name put renames the camera, and what is put into its viewpoint is
// written back into the camera; each put is journalled.
class ZEMAfrACamera : public ZEMExtension, public ZEMIACamera {
  ZEMDeclareClass;

public:
  ZEMAfrACamera();
  ~ZEMAfrACamera() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT put_Name(BSTR name) override;
  HRESULT get_Viewpoint2D(ZEMIAViewpoint2D** viewpoint) override;
  HRESULT get_Viewpoint3D(ZEMIAViewpoint3D** viewpoint) override;

  // Origin, up, sight and focus distance (as the target), field of view and
  // zoom of the viewpoint into the camera; its type is left alone.
  static void WriteInto(const ZEMIAViewpoint3D& viewpoint, ZEMI3DCamera& camera);
};
