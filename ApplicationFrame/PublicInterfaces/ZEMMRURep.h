#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgPushItem;
class ZEMDlgSeparatorItem;
class ZEMMRUManager;

// The recent-files entries of a menu, where the recent-files header's
// starter stands: one item "MRU1" to "MRU5" per recent file, titled by its
// number and its display title, then the separator "SepMRU". It follows
// the list (a shorter list takes the items past it away); choosing an item
// starts the header with the Unicode text "MRU" followed by the path as
// pointer argument, which the command may keep. With the administrator's
// policy 32 set it shows nothing.
class ExportedByZEMApplicationFrame ZEMMRURep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMMRURep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMMRURep() override;

  // Deletes the items and the separator and stops following the list.
  void Unmake();

  // The start argument for text: the same object for the same text, kept
  // for the whole process.
  static const ZEMUnicodeString* StartArgument(const ZEMUnicodeString& text);

  void OpenCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void MRUModifiedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void ItemDeletedCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);

private:
  void Fill();
  // 1 while the parent menu exists; else the rep forgets everything.
  int ParentAlive();
  void Forget();
  void DropManager();

  ZEMWeakRef<ZEMDlgPushItem> _items[5];
  ZEMWeakRef<ZEMDlgSeparatorItem> _separator;
  ZEMWeakRef<ZEMMRUManager> _manager;
  ZEMWeakRef<ZEMCmdStarter> _starter;
  ZEMWeakRef<ZEMDialog> _parent;
  ZEMWeakRef<ZEMCommandHeader> _header;
  int _forbidden = 0;
};
