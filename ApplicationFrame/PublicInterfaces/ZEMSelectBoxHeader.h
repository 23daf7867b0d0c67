#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMRadioHeader.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

// The select box of seven items while a record is captured or replayed:
// item 1 starts "Select", items 2 to 7 the traps "TrapSelect",
// "TrapSelectIntersect", "TrapSelectPolygon", "TrapSelectLasso",
// "TrapSelectOutside" and "TrapSelectNoInside" while the select command
// runs (at most one at a time; choosing a running one again stops it). A
// trap chosen with no select command waits for the select command's
// activation. The box follows the select command's activation,
// deactivation and cancel.
class ExportedByZEMApplicationFrame ZEMSelectBoxHeader : public ZEMRadioHeader {
  ZEMDeclareClass;

public:
  explicit ZEMSelectBoxHeader(const ZEMString& identifier);
  ~ZEMSelectBoxHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCommand* StartCommand() override;
  // The viewer allows traps again, or no longer (the running one ends).
  void TrapSelectionBecomeAvailable();
  void TrapSelectionBecomeUnavailable();

  ZEMCommand* GetSelectCommand() const { return _select.Get(); }
  // Item 2 to 7's running trap command, null when none.
  ZEMCommand* GetTrapCommand(int item) const;
  int GetPendingItem() const { return _pending; }

  void SelectDeletedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SelectCancelledCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SelectActivatedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SelectDeactivatedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void TrapDeletedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMSelectBoxHeader(ZEMCommandHeader* source);

private:
  static constexpr int kTraps = 6;
  ZEMCommand* StartSelect(bool fromEditorList);
  void ForgetSelect();
  // Item's trap command leaves: its callback removed, ended (LogicalDeath)
  // when asked, stopped by identifier.
  void EndTrap(int item, bool logicalDeath);
  // Ends item's running trap and shows item 1 again.
  void SwitchOff(int item);

  ZEMWeakRef<ZEMCommand> _select;
  ZEMWeakRef<ZEMCommand> _traps[kTraps];
  int _pending = 1;
};
