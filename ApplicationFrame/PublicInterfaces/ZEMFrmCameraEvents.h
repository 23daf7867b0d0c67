#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"

// The names of the camera events, sent on the current layout's callback
// manager with the camera concerned as data (null for CAMERA_DELETED), no
// reference passed. Every call answers the same text at the same address,
// so listeners may compare names by address.
class ExportedByZEMApplicationFrame ZEMFrmCameraEvents : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMFrmCameraEvents();
  ZEMFrmCameraEvents(const ZEMFrmCameraEvents&);
  ~ZEMFrmCameraEvents() override;

  static const char* CAMERA_CREATED();
  static const char* CAMERA_DELETED();
  static const char* CAMERA_MODIFIED();
  static const char* CAMERA_RENAMED();
  static const char* CAMERA_SELECTED();
  static const char* CAMERA_ACTIVATED();
};
