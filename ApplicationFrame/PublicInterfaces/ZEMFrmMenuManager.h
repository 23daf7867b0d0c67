#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

class ZEMFrmWindow;

// The layout's manager of the window list menu: it has the "WindowList"
// headers rebuild their items and move their check mark.
class ExportedByZEMApplicationFrame ZEMFrmMenuManager : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMFrmMenuManager();
  ~ZEMFrmMenuManager() override;

  // Nothing when no "WindowList" header exists.
  void SetWindowList();
  void UpdateWindowList(ZEMFrmWindow* window);
};
