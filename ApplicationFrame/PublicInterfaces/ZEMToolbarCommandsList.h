#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;
class ZEMDlgLabel;
class ZEMDlgSelectorList;

// "Toolbar_list_of_commands": the commands of one toolbar, in toolbar
// order, of which the user selects several. OK hands the notification to
// the dialog's father, which reads GetSelectedCommands and closes the
// dialog; Cancel and closing end it.
class ExportedByZEMApplicationFrame ZEMToolbarCommandsList : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  // Shown at once, over the frame's main window; the toolbar stays its
  // owner's.
  explicit ZEMToolbarCommandsList(ZEMCmdContainer* toolbar);
  ~ZEMToolbarCommandsList() override;

  // The identifiers of the headers of the selected lines, in line order
  // (the caller owns the list); lines whose header is gone are skipped, an
  // empty list when nothing is selected.
  ZEMListValZEMString* GetSelectedCommands();

  ZEMDlgSelectorList* GetList() const { return _commandSelector; }
  ZEMDlgLabel* GetHelpText() const { return _help; }
  // Line k shows the header of identifier k + 1.
  const ZEMListValZEMString& GetIdentifiers() const { return _ids; }
  // Null once the toolbar is gone.
  ZEMCmdContainer* GetToolbar() const;
  ZEMString GetResourceFilename(int level) const override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void SelectCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

private:
  void Fill(ZEMCmdContainer* toolbar);

  ZEMDlgSelectorList* _commandSelector = nullptr;
  ZEMDlgLabel* _help = nullptr;
  ZEMListValZEMString _ids;
  ZEMWeakRef<ZEMCmdContainer> _toolbar;
};
