#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMHandle.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;

// The select box shown as an icon box of the select and trap headers; state
// 1. Each toolbar button it is asked for is a container "SelectIconBox" of
// its own with the starters "Select", "TrapSelectionOnGeometry", the trap
// modes (the hidden-objects free hand one only when the environment
// variable FreeHandNotOccludedSelectionTrapUI is unset or reads as 1), kept
// until that button goes. Starting it starts "Select".
class ExportedByZEMApplicationFrame ZEMSelectBoxHeader2 : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMSelectBoxHeader2(const ZEMString& identifier);
  ~ZEMSelectBoxHeader2() override;

  // No select command and no container in the copy.
  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  ZEMCommand* StartCommand() override;

  ZEMCommand* GetSelectCommand() const { return _select.Get(); }
  int GetIconBoxCount() const { return static_cast<int>(_boxes.size()); }

  void SelectDeletedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SelectAvailableCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SelectDeactivatedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectBoxHeader2(ZEMCommandHeader* source);

private:
  ZEMWeakRef<ZEMCommand> _select;
  std::vector<ZEMHandle<ZEMCmdContainer>> _boxes;
};
