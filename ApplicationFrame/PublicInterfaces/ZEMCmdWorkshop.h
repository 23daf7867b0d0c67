#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;

// The command side of one document type: its menus and toolbars, the chain
// of its workbenches (owned) and the availability bits it grants to every
// header.
class ExportedByZEMApplicationFrame ZEMCmdWorkshop : public ZEMCmdWorkbench {
  ZEMDeclareClass;

public:
  ZEMCmdWorkshop(const ZEMString& name, Persistence persistence);
  ~ZEMCmdWorkshop() override;

  // The global workshop (the frame letter), null before the frame exists.
  static ZEMCmdWorkshop* GetGlobal();
  // The frame's menu bar container, null without frame.
  static ZEMCmdContainer* GetGlobalMenu();

  // The first workbench; the others follow through the next links.
  ZEMCmdWorkbench* GetWorkbench() const { return _workbenches; }
  // Replaces the first workbench (takes over the caller's reference); the
  // caller links the rest.
  void SetWorkbench(ZEMCmdWorkbench* workbench);
  // The workbench the user works in, null when none; not owned.
  ZEMCmdWorkbench* GetCurrentWorkbench() const { return _currentWorkbench.Get(); }
  void SetCurrentWorkbench(ZEMCmdWorkbench* workbench) { _currentWorkbench = workbench; }
  // The editing context carries a workbench switch out through here (by
  // the workbench, or by its name among this workshop's workbenches).
  // False only when there is no frame letter.
  virtual bool SetCurrentWorkbenchFromContext(ZEMCmdWorkbench* workbench);
  bool SetCurrentWorkbenchFromContext(const ZEMString& name);
  // The workshop's container (menu bar, toolbar, submenu) of that name,
  // searched under its menu and its children, or null.
  ZEMCmdContainer* GetContainer(const ZEMString& name);

  // Declares the headers of the workbenches not loaded yet (of all of them
  // while the frame asks to redeclare), then builds the access trees not
  // built yet. Nothing while a contextual menu is being built.
  void LoadWorkbenches();
  unsigned char WorkbenchesLoaded() const { return _workbenchesLoaded; }
  void SetWorkbenchesLoaded(unsigned char value) { _workbenchesLoaded = value; }
  unsigned char GetWorkbenchesHeadersToReload() const { return _headersToReload; }
  void SetWorkbenchesHeadersToReload(unsigned char value) { _headersToReload = value; }

  // 0xFFFFFFFC for a new workshop. value 0 puts the mask bits in, any other
  // value takes them out; nothing is announced.
  unsigned int GetAvailabilitiesStatus() const { return _availabilityStatus; }
  void SetAvailabilityStatus(unsigned int mask, unsigned char value);

private:
  ZEMCmdWorkbench* _workbenches = nullptr;
  ZEMWeakRef<ZEMCmdWorkbench> _currentWorkbench;
  unsigned char _workbenchesLoaded = 0;
  unsigned char _headersToReload = 0;
  unsigned int _availabilityStatus = 0xFFFFFFFCu;
};
