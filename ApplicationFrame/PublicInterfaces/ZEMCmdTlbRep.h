#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMCmdStarter;
class ZEMCommandHeader;
class ZEMDialog;
class ZEMDlgCheckItem;
class ZEMNotification;

// The list of toolbars in a menu: one check item per toolbar of the global
// workshop (in model order), then of the current workshop and its current
// workbench (sorted by title), and the separator "EndOfToolbars" after
// them. Toggling an item shows or hides the toolbar and saves its hidden
// state. The list is made again at every change of the listed toolbars.
class ExportedByZEMApplicationFrame ZEMCmdTlbRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdTlbRep(ZEMCmdStarter* starter, ZEMDialog* menu, ZEMCommandHeader* header);
  ~ZEMCmdTlbRep() override;

  // The check items, in menu order, and the toolbars they show.
  std::vector<ZEMDlgCheckItem*> GetItems() const;
  std::vector<ZEMCmdContainer*> GetToolbars() const;
  ZEMDialog* GetEndSeparator() const { return _endSeparator.Get(); }

  void ChangeCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void HiddenCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ShownCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void TitleCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ToggleCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  void Make();
  void Unmake();
  // Before the first listed toolbar, from position from on, whose title is
  // greater; equal titles keep their order.
  void InsertSorted(ZEMCmdContainer* container, std::size_t from);
  ZEMDlgCheckItem* CreateCheck(ZEMDialog* menu, ZEMCmdContainer* container);
  void Watch(ZEMDlgCheckItem* item, ZEMCmdContainer* container);
  void WatchChanges(ZEMCmdAccess* node);
  // The item of a listed toolbar, null when it is not listed.
  ZEMDlgCheckItem* ItemOf(const void* container) const;
  void SubscribeOnce(ZEMCmdContainer* container, ZEMSysWeakRef& subscribed);

  ZEMWeakRef<ZEMDialog> _endSeparator;
  std::vector<ZEMWeakRef<ZEMDlgCheckItem>> _items;
  std::vector<ZEMWeakRef<ZEMCmdContainer>> _toolbars;
  std::vector<ZEMWeakRef<ZEMCmdAccess>> _watched;
  ZEMSysWeakRef _globalSubscribed;
  ZEMSysWeakRef _workshopSubscribed;
  ZEMSysWeakRef _workbenchSubscribed;
};
