#include "ZEMOmbClusterPublicService.h"

#include "ZEMError.h"

ZEMDefineIID(ZEMIOmbClusterPlug, 0x6a3c0f51, 0x8e27, 0x4b90, 0xa1, 0x44, 0x3f, 0x0b, 0x92, 0x6d, 0x15, 0x7e);
ZEMImplementInterface(ZEMIOmbClusterPlug, ObjectModeler);

HRESULT ZEMOmbClusterPublicService::GetClusterPlug(ZEMBaseUnknown* element) {
  void* plug = nullptr;
  if (element && element->QueryInterface(ZEMIOmbClusterPlug::ClassId(), &plug) == S_OK && plug) {
    static_cast<ZEMIOmbClusterPlug*>(plug)->Release();
    return S_OK;
  }
  ZEMError::ClearLastError();
  return E_FAIL;
}
