#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMIContextualSubMenu.h"

// Default contextual sub-menu adapter, from which modules derive theirs: a
// derived class builds its sub-menu in Init (never called here) into
// _subMenu, which the adapter owns.
class ExportedByZEMApplicationFrame ZEMExtIContextualSubMenu : public ZEMIContextualSubMenu {
  ZEMDeclareClass;

public:
  ZEMExtIContextualSubMenu();
  ~ZEMExtIContextualSubMenu() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Null until a derived Init made one.
  ZEMCmdAccess* GetContextualSubMenu() override;

protected:
  // Nothing here.
  virtual void Init();
  // Owned: one reference, let go with the adapter.
  ZEMCmdAccess* _subMenu = nullptr;

private:
  void Clean();
};
