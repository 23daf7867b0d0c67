#pragma once
#include "ZEMVRDispatcherOnIdle.h"

// The button dispatcher's own on-idle dispatcher (the platform's as it is).
class ZEMVRButtonIdleDispatcher : public ZEMVRDispatcherOnIdle {
  ZEMDeclareClass;

public:
  ZEMVRButtonIdleDispatcher();
  ~ZEMVRButtonIdleDispatcher() override;
};
