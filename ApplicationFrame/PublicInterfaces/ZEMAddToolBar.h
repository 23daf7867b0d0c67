#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMCmdStarter;
class ZEMCmdWorkbench;
class ZEMCmdWorkshop;
class ZEMDlgCheckButton;
class ZEMDlgEditor;
class ZEMDlgSelectorList;
class l_ZEMApplicationFrame;

// "NewToolbar": the user's new toolbar. A preview floats at once, named
// with the first free number after the name root, holding one empty button;
// commands can be dropped on it while the customise dialog is open, or it
// starts as a copy of a toolbar of another workbench of the current
// workshop ("WorkbenchList", then "CopyName"). OK adds it to the current
// workbench, else the current workshop, else the global workshop (which
// first keep their declared state, SaveClone), and makes it
// ZEMCurrentContainer; an empty name, a title the customise dialog lists
// already, or no free number left is refused and the dialog stays. Cancel,
// closing the dialog or closing the preview throws the preview away. The
// customise dialog refreshes its pages when the dialog goes.
class ExportedByZEMApplicationFrame ZEMAddToolBar : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  ZEMAddToolBar();
  ~ZEMAddToolBar() override;
  ZEMString GetResourceFilename(int level) const override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CancelCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // The preview's hide event: the dialog cancels itself.
  void CloseBarCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void BenchListCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void LSelectCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CopyCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void NotifyModeCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  // The toolbar of the chosen workbench that the selected line of
  // "CopyName" stands for, or null.
  ZEMCmdContainer* GetSelectedToolbar();
  // The number after the roots ("001" ... "999") that no container of the
  // global workshop's chain or of the user preferences' chain has as a
  // child's name (internal root) or title (displayed root); "999" and found
  // false when every one is taken.
  static ZEMString GetFreeNumber(const ZEMString& internalRoot, const ZEMUnicodeString& displayedRoot, bool& found);
  // "CustomizeCreatedDefaultToolbarName", or "NewToolBar" once a dialog was
  // built while a session was captured or replayed.
  static const ZEMString& GetInternalNameRoot();

  ZEMCmdContainer* GetPreview() const { return _preview; }
  const ZEMUnicodeString& GetDefaultName() const { return _defaultName; }
  ZEMDlgEditor* GetNameField() const { return _newName; }
  ZEMDlgEditor* GetDeveloperField() const { return _devName; }
  ZEMDlgSelectorList* GetWorkbenchList() const { return _workbenchList; }
  ZEMDlgSelectorList* GetCopyList() const { return _copyName; }
  ZEMDlgCheckButton* GetCopyFrom() const { return _copyFrom; }

private:
  void BuildWidgets();
  void BuildPreview(const ZEMString& internalName);
  // The preview's children become chain (the former ones go).
  void SetPreviewChildren(ZEMCmdAccess* chain);
  void SetPreviewTitle(const ZEMUnicodeString& title);
  ZEMCmdWorkbench* WorkbenchOfTitle(const ZEMUnicodeString& title) const;

  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
  ZEMWeakRef<ZEMCmdWorkbench> _workbench;
  ZEMDlgEditor* _newName = nullptr;
  ZEMDlgEditor* _devName = nullptr;
  ZEMDlgSelectorList* _copyName = nullptr;
  ZEMDlgCheckButton* _copyFrom = nullptr;
  ZEMUnicodeString _defaultName;
  ZEMDlgSelectorList* _workbenchList = nullptr;
  ZEMListValZEMUnicodeString _copyTitles;
  int _developer = 0;
  ZEMCmdContainer* _preview = nullptr;
  ZEMCmdStarter* _template = nullptr;
  int _firstFill = 1;
  int _cancelled = 0;
  int _closeCookie = 0;
  bool _noFreeNumber = false;
};
