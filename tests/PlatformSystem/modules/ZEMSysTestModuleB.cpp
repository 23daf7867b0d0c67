// Test module: the same class name as module A, made differently.
#include "ZEMBaseUnknown.h"
#include "ZEMExternalObject.h"

class ZEMSysTestObjectB : public ZEMBaseUnknown {
  ZEMDeclareClass;
  explicit ZEMSysTestObjectB(void* argument) {
    if (auto* out = static_cast<int*>(argument)) out[1] = 'B';
  }
};
ZEMImplementClass(ZEMSysTestObjectB, Component, ZEMBaseUnknown, "Tests");

static ZEMBaseUnknown* fctCreateB(void* argument) { return new ZEMSysTestObjectB(argument); }
[[maybe_unused]] static const int registered = ZEMRegisterExternalFactory("fctCreateZEMSysTestObject", &fctCreateB);
