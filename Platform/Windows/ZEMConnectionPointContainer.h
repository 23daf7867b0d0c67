#pragma once
#include <vector>

#include "IConnectionPointContainer.h"
#include "ZEMExtension.h"
#include "ZEMHandle.h"
#include "ZEMWindowsExport.h"

// The IConnectionPointContainer that the object model gives a component
// answering ZEMIConnectionPointContainerInit: one connection point for each
// identifier the component lists, made at the first FindConnectionPoint.
// A point keeps a reference on each connected object, whatever interfaces
// it answers, until it is disconnected or the component goes.
class ExportedByZEMWindows ZEMConnectionPointContainer : public ZEMExtension, public IConnectionPointContainer {
  ZEMDeclareClass;

public:
  explicit ZEMConnectionPointContainer(ZEMBaseUnknown* component);
  ~ZEMConnectionPointContainer() override;

  // Components of the class or late type typeName answer
  // IConnectionPointContainer. Called once per type, at library load.
  static int Declare(const char* typeName);

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override;

private:
  void Build();
  bool _built = false;
  std::vector<ZEMHandle<IConnectionPoint>> _points;
};
