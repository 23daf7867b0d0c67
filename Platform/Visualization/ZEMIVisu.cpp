/*
 * Defines the identifiers of the three visualization interfaces and finds the one asked for on a
 * model object.
 */
#include "ZEMIVisu.h"

#include "ZEMI2DGeoVisu.h"
#include "ZEMI3DGeoVisu.h"

ZEMDefineIID(ZEMIVisu, 0x4E1A3C70, 0x51B2, 0x4D10, 0x9A, 0x11, 0x00, 0x3C, 0x52, 0x10, 0x00, 0x01);
ZEMDefineIID(ZEMI2DGeoVisu, 0x4E1A3C70, 0x51B2, 0x4D10, 0x9A, 0x11, 0x00, 0x3C, 0x52, 0x10, 0x00, 0x02);
ZEMDefineIID(ZEMI3DGeoVisu, 0x4E1A3C70, 0x51B2, 0x4D10, 0x9A, 0x11, 0x00, 0x3C, 0x52, 0x10, 0x00, 0x03);
ZEMImplementInterface(ZEMIVisu, "Visualization");
ZEMImplementInterface(ZEMI2DGeoVisu, "Visualization");
ZEMImplementInterface(ZEMI3DGeoVisu, "Visualization");

ZEMIVisu* ZEMQueryVisu(ZEMBaseUnknown* object, const IID& iid) {
  // Only these identifiers give a pointer that can be seen as a ZEMIVisu.
  if (!object || (iid != IID_ZEMI3DGeoVisu && iid != IID_ZEMI2DGeoVisu && iid != IID_ZEMIVisu)) return nullptr;
  void* out = nullptr;
  if (FAILED(object->QueryInterface(iid, &out)) || !out) return nullptr;
  // The void pointer holds the exact interface asked for, so it is cast to that type first and
  // only then converted to ZEMIVisu; a direct cast could miss a base class offset.
  ZEMIVisu* visu = iid == IID_ZEMI3DGeoVisu   ? static_cast<ZEMI3DGeoVisu*>(out)
                   : iid == IID_ZEMI2DGeoVisu ? static_cast<ZEMIVisu*>(static_cast<ZEMI2DGeoVisu*>(out))
                                              : static_cast<ZEMIVisu*>(out);
  // Gives back the reference QueryInterface added, so the pointer lasts only as long as the object
  // keeps its extension.
  visu->Release();
  return visu;
}
