// Test module: a class created by name, and a count of its loads.
#include "ZEMBaseUnknown.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"

namespace {
int loads = 0;
[[maybe_unused]] const int countLoad = ++loads;
// Declared once, when the module loads.
[[maybe_unused]] const ZEMFactoryToken moduleToken("ZEMSysTestFactoryA", "ZEMSysTestTokenA");
}  // namespace

// The argument is an int[2]: [0] receives how often this module's static
// initialisers ran, [1] is set to 'A'.
class ZEMSysTestObject : public ZEMBaseUnknown {
  ZEMDeclareClass;
  explicit ZEMSysTestObject(void* argument) {
    if (auto* out = static_cast<int*>(argument)) {
      out[0] = loads;
      out[1] = 'A';
    }
  }
};
ZEMImplementClass(ZEMSysTestObject, Component, ZEMBaseUnknown, "Tests");
ZEMDeclareExternalFactory(ZEMSysTestObject);

// A class with a default constructor only.
class ZEMSysTestPlain : public ZEMBaseUnknown {
  ZEMDeclareClass;
};
ZEMImplementClass(ZEMSysTestPlain, Component, ZEMBaseUnknown, "Tests");
ZEMDeclareExternalFactory(ZEMSysTestPlain);

// Named like the module, for the (library, null, null, arg) form.
class ZEMSysTestModuleA : public ZEMBaseUnknown {
  ZEMDeclareClass;
};
ZEMImplementClass(ZEMSysTestModuleA, Component, ZEMBaseUnknown, "Tests");
ZEMDeclareExternalFactory(ZEMSysTestModuleA);
