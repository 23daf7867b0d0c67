#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMICamera.h"

// What both kinds of named camera share: a name and a type. Cameras are
// built with their constructors only (CreateItself answers null).
class ExportedByZEMApplicationFrame ZEMFrmCamera : public virtual ZEMBaseUnknown, public virtual ZEMICamera {
  ZEMDeclareClass;

public:
  ~ZEMFrmCamera() override;
  static ZEMFrmCamera* CreateItself() { return nullptr; }

  const ZEMUnicodeString& GetName() override { return _name; }
  void SetName(const ZEMUnicodeString& name) override { _name = name; }
  ZEMCameraType GetType() override { return _type; }

protected:
  ZEMFrmCamera(const ZEMUnicodeString& name, ZEMCameraType type);
  ZEMFrmCamera(const ZEMFrmCamera&) = default;
  ZEMFrmCamera& operator=(const ZEMFrmCamera&) = default;
  void StoreType(ZEMCameraType type) { _type = type; }
  // The camera's reframe flag (0 without the extension), and the extension.
  int GetReframeFlag();
  void SetReframeFlag(int flag);

private:
  ZEMCameraType _type;
  ZEMUnicodeString _name;
};
