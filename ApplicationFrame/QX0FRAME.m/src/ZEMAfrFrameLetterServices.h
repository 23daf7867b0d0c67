#pragma once
#include "ZEMAfrModuleServices.h"

class l_ZEMApplicationFrame;

// The command model's services while a frame letter lives: the modules'
// answers and the letter's own (its current workshop, the access under
// construction, its tables, its message log...). The letter installs them
// in its constructor and removes them in its destructor.
class ZEMAfrFrameLetterServices : public ZEMAfrModuleServices {
public:
  explicit ZEMAfrFrameLetterServices(l_ZEMApplicationFrame& frame) : _frame(frame) {}

  ZEMCmdContainer* GetCurrentWorkshop() override;
  ZEMCmdContainer* GetWorkshopBeingReloaded() override;
  const ZEMString* GetAccessUnderConstruction() override;
  ZEMBaseUnknown* GetAddinBeingLoaded() override;
  bool IsDestroying() override;
  int IsAdvanced() override;
  HRESULT GetNameId(const ZEMString& name, ZEMString& out) override;
  HRESULT GetAliasId(const ZEMString& name, ZEMString& out) override;
  void UpdateTables(const ZEMString& name) override;
  ZEMHeaderAttributes* GetUserHeaders() override;
  bool IsMessageLogVisible() override;
  void ToggleMessageLog() override;
  unsigned long GetToolbarStyleBit() override;

private:
  l_ZEMApplicationFrame& _frame;
};
