#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMList.h"

class ZEMDlgEditor;
class ZEMDlgSelectorList;

// "List_of_commands": every visible command of the current header list
// once, by title, with the selected command's help below. In
// single-selection mode (0, the frame's View > Commands List...) OK starts
// the chosen command and closes the dialog; in multiple-selection mode it is
// a chooser: OK hands the notification to the dialog's father, which reads
// GetSelectedCommands, and the dialog stays open. Cancel and closing end it.
class ExportedByZEMApplicationFrame ZEMCommandsList : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  explicit ZEMCommandsList(int mode = 0);
  ~ZEMCommandsList() override;

  // The identifiers of the selected lines in line order (the caller owns
  // the list); null when nothing is selected.
  ZEMListValZEMString* GetSelectedCommands();

  ZEMDlgSelectorList* GetList() const { return _list; }
  ZEMDlgEditor* GetHelpText() const { return _help; }
  // Line k shows the header of identifier k + 1.
  const ZEMListValZEMString& GetIdentifiers() const { return _ids; }
  int GetMode() const { return _mode; }
  ZEMString GetResourceFilename(int level) const override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void SelectCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  // 0 when the titles of both headers are equal or either header is
  // missing, -1 when a's title comes first, else 1.
  static int CompareCommandTitles(const ZEMString& a, const ZEMString& b);

private:
  void Fill();

  ZEMDlgSelectorList* _list = nullptr;
  ZEMDlgEditor* _help = nullptr;
  ZEMListValZEMString _ids;
  int _mode = 0;
};
