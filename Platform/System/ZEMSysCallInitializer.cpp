/*
 * Creates one object per listed implementation, runs its Init and drops it again.
 */
#include "ZEMSysCallInitializer.h"

#include "ZEMIInitialize.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"

int ZEMSysCallInitializer(const IID& iid) {
  if (!(iid == IID_ZEMIInitialize)) return 0;
  int called = 0;
  for (const ZEMString& type : ZEMInterfaceDictionary::ListOfImplementations("ZEMIInitialize")) {
    auto* object = new ZEMObject(type.ConvertToChar());
    void* out = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_ZEMIInitialize, &out)) && out) {
      auto* initializer = static_cast<ZEMIInitialize*>(out);
      initializer->Init();
      // Gives back the reference from QueryInterface; the Release after this block gives back the
      // one from creation.
      initializer->Release();
      ++called;
    }
    object->Release();
  }
  return called;
}
