#pragma once
#include <vector>

#include "ZEMCommand.h"
#include "ZEMCommandExport.h"

// Arbitrates the focus among the commands that ask it for a status change
// (RequestStatusChange). It keeps its commands in a stack: the top one is
// the activated command, those below were suspended by it.
//
// A request of command C (message of ZEMCommandMsg):
// - C of start mode 3 (background): C is activated (ZEMNotifyActivate) and
//   nothing else changes; C does not join the stack.
// - message 1, or C of start mode 0: exclusive. Every other command of the
//   stack is cancelled (ZEMNotifyCancel, top first), then C is activated
//   unless it is already the active one.
// - message 0 otherwise: shared. The active command is suspended
//   (ZEMNotifyDesactivate), C goes on top and is activated.
// - message 2: C leaves the stack without being cancelled.
// - message 3: C, when active, is marked suspended.
// When the top command leaves (cancelled, ended or destroyed), the command
// below it resumes (ZEMNotifyActivate); when none is left the selector sends
// NoMoreActivatedZEMCommand on its callback manager (sender = the selector).
// A cancelled selector survives (its Cancel does nothing).
class ExportedByZEMCommand ZEMCommandSelector : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCommandSelector(const ZEMString& name = ZEMString(), ZEMCommand* father = nullptr);
  ~ZEMCommandSelector() override;

  // The active command, or null.
  ZEMCommand* GetActivatedCommand() const;
  // The stack, bottom first (the last is the active command when any).
  std::vector<ZEMCommand*> GetCommands() const;

  // Frame-defined values (0, 1, 2), only stored.
  void SetSelectorMode(int mode) { _selectorMode = mode; }
  int GetSelectorMode() const { return _selectorMode; }

  static const char* NoMoreActivatedZEMCommand();

  // The process-wide global selector, made on first use.
  static ZEMCommandSelector* GetCommandSelectorInstance();
  // The nearest selector in command's father chain (command included), or
  // null. mode is not used.
  static ZEMCommandSelector* GetCommandSelectorInstance(ZEMCommand* command, int mode = 0);
  // Where fatherless commands ask for the focus: the one set, while it
  // lives, else the global selector.
  static ZEMCommandSelector* GetDefaultCommandSelectorInstance();
  static void SetDefaultCommandSelectorInstance(ZEMCommandSelector* selector);

  // Handles the standard messages of other commands (answers 1); answers 0
  // for anything else. Subclasses may intercept.
  virtual int SelectorReceiveNotification(ZEMCommand* sender, ZEMNotification* notification);

  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override;
  int Cancel(ZEMCommand* from, ZEMNotification* notification) override;
  int LogicalDeath() override;

private:
  friend class ZEMCommand;
  struct Entry {
    ZEMCommand* command;
    bool suspended;
  };

  void Arbitrate(ZEMCommand* requester, int message);
  void ActivateExclusive(ZEMCommand* requester);
  void ActivateShared(ZEMCommand* requester);
  // Takes command off the stack; answers whether it was the top one.
  bool RemoveEntry(ZEMCommand* command, bool* found = nullptr);
  // After a departure: resume the new top, or announce the empty stack.
  void AfterLeave(bool wasTop);
  void ActivateTopIfSuspended();
  int Find(ZEMCommand* command) const;
  void ClearEntries();

  std::vector<Entry> _entries;
  int _selectorMode = 0;
};
