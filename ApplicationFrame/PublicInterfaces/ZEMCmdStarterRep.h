#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdRep.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdStarter;
class ZEMCommandHeader;

// The representation of a starter: the widget that starts one header's
// command, and follows that header (availability, running state, title,
// helps, icons, accelerator). The header is held through a weak reference:
// a header deleted while the rep lives leaves it without header, and the
// next press finds the header again through the starter.
//
// The press (ActivateCommandCB): StartCommand when Pressed() answers
// non-zero, StopCommand otherwise; while the customise dialog is open
// nothing starts, the drag button comes back enabled and unchecked, and
// "ZEMHelpOnCurrentCommand" asks the dialog for the current command's help.
class ExportedByZEMApplicationFrame ZEMCmdStarterRep : public ZEMCmdRep {
  ZEMDeclareClass;

public:
  // With a header, its callbacks are installed at once.
  ZEMCmdStarterRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdStarterRep() override;

  void SetDialog(ZEMDialog* widget) override;
  void DoStartDrag(ZEMCommand* sender, ZEMNotification* notification) override;
  void DoEndDrop(ZEMCommand* sender, ZEMNotification* notification) override;

  virtual void Press() {}
  // Non-zero: a press starts the command; 0: it stops it.
  virtual int Pressed() { return 1; }
  virtual void ReleaseButton() {}
  virtual void SetMnemonic(char mnemonic);
  // The header, or null once it is gone.
  virtual ZEMCommandHeader* GetHeader();
  // Follows header instead of the former one.
  void SetHeader(ZEMCommandHeader* header);

  // Widget callbacks.
  void ActivateCommandCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  void RepeatCommandCB(ZEMCommand* sender, ZEMNotification* notification, void* data);
  // Header callbacks.
  void GenericCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void SetTitleCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  void SetAcceleratorCB(const char* event, void* publisher, ZEMNotification* notification, void* data,
                        int cookie);

  // "<CommandShortcut>:" + the alias (or, when useAlias is 0 or the alias
  // is empty, the title) without a final "...".
  static ZEMUnicodeString PowerInputHelp(ZEMCommandHeader* header, int useAlias);

protected:
  virtual void SetUserAliasCB(const char* event, void* publisher, ZEMNotification* notification, void* data,
                              int cookie);
  void AddCBs(ZEMCommandHeader* header);
  void SetIconCB();
  // Steps shared by the widgets that follow the header: pressed state,
  // texts (with the accelerator when asked), availability, mnemonic, and
  // the rep as the widget's father, the event type calling the press.
  void FollowHeader(ZEMDialog* widget, int withAccelerator, int withTexts);
  // The entries after the starter take their widgets away (the container
  // rep unmakes them) and put them back after the rep's new widgets. 1 when
  // the starter has a next sibling and it was told.
  int UnsetFollowingEntries();
  void SetFollowingEntries();
  // Widgets a rep made beside its own (items, submenus, buttons), held
  // weakly: deleted from the last made to the first, each losing this rep's
  // callbacks; one deleted from outside is forgotten.
  void DeleteMadeWidgets(std::vector<ZEMWeakRef<ZEMDialog>>& widgets);
  void ForgetMadeWidget(std::vector<ZEMWeakRef<ZEMDialog>>& widgets, void* deleted);
  // Parent kinds the widgets are made in.
  bool ParentIsFrameToolBar();
  bool ParentIsFrameIconBox();
  bool ParentIsFrameSubMenu();

private:
  void DropHeader();

  ZEMWeakRef<ZEMCommandHeader> _header;
  // The header the callbacks were installed on; only compared.
  ZEMCommandHeader* _subscribed = nullptr;
};
