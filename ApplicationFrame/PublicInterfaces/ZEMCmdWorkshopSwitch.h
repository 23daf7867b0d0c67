#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"

class ZEMCmdWorkbench;
class ZEMCmdWorkshop;
class l_ZEMApplicationFrame;

// The steps of a workshop or workbench switch that the frame letter and the
// workshops share: the initialisation hooks of "<workbench>_init", the usage
// statistics of the current workbench, the representations and menus of a
// workshop change, and the release of the headers a reload made duplicate.
class ExportedByZEMApplicationFrame ZEMCmdWorkshopSwitch {
public:
  // EnterWorkbench or LeaveWorkbench of the late type "<name>_init", when
  // a module implements ZEMIWorkbenchInitialization there.
  static void Enter(const ZEMString& workbenchName);
  static void Leave(const ZEMString& workbenchName);

  // The letter's switch to target (null: none) from previous: the steps
  // before the letter's current workshop changes...
  static void BeforeWorkshopChange(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* previous, ZEMCmdWorkshop* target);
  // ...and, once it changed, the representations and menus.
  static void SwapWorkshopMenus(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* previous, ZEMCmdWorkshop* target,
                                int mode);
  // The last step: the usage statistics.
  static void AfterWorkshopChange(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* target);

  // The representations of the frame and workshop (views of the toolbars).
  static void DestroyReps(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* workshop, int mode);
  static void CreateReps(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* workshop);
  static unsigned char RepsCreated();

  // The "Workbench" usage event: opened for the current workbench of
  // workshop (the workshop itself without one), closed with the identifier
  // kept. -1 when none is open.
  static void OpenWorkbenchEvent(ZEMCmdWorkshop* workshop);
  static void CloseWorkbenchEvent();
  static int GetLastEventID();
  static void SetLastEventID(int id);

  // With collect, the headers of the current list that a new declaration
  // made duplicate are collected. Each collected header is released once,
  // but only when no representation shows it any more; the others wait for
  // a later call.
  static void ReleaseDuplicateHeaders(int collect);
};
