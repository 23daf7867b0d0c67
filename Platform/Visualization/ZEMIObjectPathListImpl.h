#pragma once
#include <vector>

#include "ZEMHandle.h"
#include "ZEMIObjectPathList.h"
#include "ZEMList.h"

// The list object of ZEMIObjectPathList: holds its own reference on each
// path it was made from.
class ExportedByZEMVisualization ZEMIObjectPathListImpl : public ZEMIObjectPathList {
  ZEMDeclareClass;

public:
  explicit ZEMIObjectPathListImpl(const ZEMListPtrT<ZEMIObjectPath>& paths);
  ~ZEMIObjectPathListImpl() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetCount(int* count) override;
  HRESULT GetItem(int index, ZEMIObjectPath** item) override;

private:
  std::vector<ZEMHandle<ZEMIObjectPath>> _paths;
};
