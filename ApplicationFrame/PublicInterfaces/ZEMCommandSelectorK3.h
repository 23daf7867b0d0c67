#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandSelector.h"
#include "ZEMSysWeakRef.h"

// The command selector of an editor's second command level (ZEMK3Editor),
// a child of the editor's selector. The K3 commands report to it: an
// activation request takes the focus for the whole level from the editor's
// selector and makes the sender the remembered command; an end makes it the
// remembered command too; other notifications go on to the remembered
// command. Its events go out on its own callback manager, without
// notification or data.
class ExportedByZEMApplicationFrame ZEMCommandSelectorK3 : public ZEMCommandSelector {
  ZEMDeclareClass;

public:
  ZEMCommandSelectorK3(const ZEMString& name, ZEMCommand* father);
  ~ZEMCommandSelectorK3() override;

  int SelectorReceiveNotification(ZEMCommand* sender, ZEMNotification* notification) override;

  // The last command that reported to the selector, while it lives.
  ZEMCommand* GetRememberedCommand() const { return _remembered.Get(); }
  // The end of the K3 level: a standard message 2 from the selector to its
  // father, unless the selector's mode is 2.
  void EndK3Level();

  static const char* K3CommandActivated();
  static const char* K3CommandCanceled();
  static const char* K3CommandsDisabled();
  static const char* K3CommandsEnabled();

private:
  void Send(const char* event);

  ZEMWeakRef<ZEMCommand> _remembered;
  bool _passing = false;
};
