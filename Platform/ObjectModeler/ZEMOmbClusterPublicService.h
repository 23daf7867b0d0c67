#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIOmbClusterPlug);

// What an object of a document cluster answers: its plug into the cluster.
class ExportedByZEMObjectModeler ZEMIOmbClusterPlug : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIOmbClusterPlug);
};

// The document modeler's cluster service. GetClusterPlug answers S_OK when
// the element is plugged into a cluster (it answers ZEMIOmbClusterPlug),
// else E_FAIL, and then clears the last error it would have left.
class ExportedByZEMObjectModeler ZEMOmbClusterPublicService {
public:
  explicit ZEMOmbClusterPublicService(void* context) : _context(context) {}
  HRESULT GetClusterPlug(ZEMBaseUnknown* element);

private:
  [[maybe_unused]] void* _context;
};
