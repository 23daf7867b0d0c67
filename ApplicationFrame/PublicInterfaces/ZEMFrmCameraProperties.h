#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMHandle.h"
#include "ZEMI3DCamera.h"
#include "ZEMSysWeakRef.h"

class ZEMCallbackManager;
class ZEMDlgCombo;
class ZEMDlgEditor;
class ZEMDlgFrame;
class ZEMFrmLayout;
class ZEMNotification;

// The panel "CameraPropertiesPanel" in which the user edits the 3D view
// current in the named views panel: projection (conic or cylindric), eye,
// target, view angle and zoom. Apply writes them into the camera and shows
// it in the current window's viewer; Cancel puts back the values of the
// last show, selection or activation. It hides itself when what it edits
// goes away (another viewer, a deleted or standard view).
class ExportedByZEMApplicationFrame ZEMFrmCameraProperties : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMFrmCameraProperties();
  ~ZEMFrmCameraProperties() override;

  // 2 shows the panel only with a 3D camera current in the named views
  // panel; 4 lets the camera go and hides.
  void SetVisibility(unsigned long state) override;
  ZEMString GetResourceFilename(int index) const override;

  ZEMI3DCamera* GetCamera() const { return _camera.get(); }

  void OKCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ApplyCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void CancelCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void TypeChangedCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void ViewerChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void CameraChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

private:
  // flag 0 lets the camera go; otherwise the named views panel's current
  // camera when it is a 3D one.
  void LoadCurrentCamera(int flag);
  void LoadFields(int save);
  void SetSensitivities(int type);
  void ApplyValues();
  ZEMDlgEditor* Edit(int index) const;

  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMI3DCamera_var _camera;
  ZEMWeakRef<ZEMDlgFrame> _mainFrame;
  ZEMWeakRef<ZEMDlgEditor> _nameEdit;
  ZEMWeakRef<ZEMDlgCombo> _typeCombo;
  // oX, oY, oZ, tX, tY, tZ, angle, zoom.
  ZEMWeakRef<ZEMDlgEditor> _edits[8];
  int _savedType = 0;
  double _savedOrigin[3] = {0, 0, 0};
  double _savedTarget[3] = {0, 0, 0};
  double _savedZoom = 1.0;
  double _savedAngle = 0.0;
  ZEMCallbackManager* _callbackManager = nullptr;
};
