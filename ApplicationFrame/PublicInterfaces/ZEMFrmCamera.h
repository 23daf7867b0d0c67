#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMICamera.h"

class ZEMFrmStream;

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

  // Hands on a camera just built: its ZEMICamera reference, the creation
  // reference released.
  static ZEMICamera* HandOn(ZEMFrmCamera* created);

protected:
  ZEMFrmCamera(const ZEMUnicodeString& name, ZEMCameraType type);
  ZEMFrmCamera(const ZEMFrmCamera&) = default;
  ZEMFrmCamera& operator=(const ZEMFrmCamera&) = default;
  void StoreType(ZEMCameraType type) { _type = type; }
  // The camera's reframe flag (0 without the extension), and the extension.
  int GetReframeFlag();
  void SetReframeFlag(int flag);
  // Copies the stream's bytes into a new buffer for WriteToStream.
  static void HandOutBytes(const ZEMFrmStream& stream, void** buffer, unsigned int& length);

private:
  ZEMCameraType _type;
  ZEMUnicodeString _name;
};
