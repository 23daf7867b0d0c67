#pragma once
#include <string>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdAccess;
class ZEMCmdWorkbench;
class ZEMCmdWorkshop;
class ZEMDlgEditor;
class ZEMDlgMultiList;
class ZEMDlgNotify;
class ZEMNotification;
class ZEMSettingRepository;

// "ZEMAfrWksExpositionCmd": lists the global workshop, the current workshop
// and workbench and the add-in toolbars of both; "PRINT" (the Apply button)
// writes for each selected row "<directory>\<display name>.txt", the visible
// headers the row declared and its menu bar and toolbars. OK stores the
// directory. The rows follow the current workshop and workbench.
class ExportedByZEMApplicationFrame ZEMAfrWksExpositionCmd : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMAfrWksExpositionCmd();
  ~ZEMAfrWksExpositionCmd() override;

  ZEMString GetResourceFilename(int index) const override;

  // The report of the row at 1-based position ("" outside the rows).
  std::string Report(int position);
  // The report of a row: its access, kind (0 workshop, 1 workbench, 2
  // add-in), the name its headers carry as origin and the name shown.
  static std::string Report(ZEMCmdAccess* access, int kind, const ZEMString& accessName, const ZEMString& displayName);
  // The file name a display name gets: separators, ".." and control
  // characters become "_", so that it stays in the chosen directory.
  static std::string FileNameOf(const ZEMString& displayName);

protected:
  // Rows kept as parallel lists; the list shows the shortest count.
  std::vector<ZEMSysWeakRef> _accesses;
  std::vector<int> _kinds;
  ZEMListValZEMString _accessNames;
  ZEMListValZEMString _displayNames;
  // Fills the list from the rows and selects the first one.
  void ShowRows();

private:
  void BuildRows();
  void AddRow(ZEMCmdAccess* access, int kind, const ZEMString& accessName, const ZEMString& displayName);
  void AddAddinRows(ZEMCmdAccess* container);
  void ClearRows();
  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void PrintCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void AccessChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ShowError(int reason);
  void ErrorBoxCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMSettingRepository* _repository = nullptr;
  ZEMString _dirKey{"WorkshopDir"};
  ZEMString _dirLengthKey{"WorkshopDirLg"};
  ZEMSysWeakRef _workshop;
  ZEMSysWeakRef _workbench;
  int _accessChangedCookie = 0;
  ZEMDlgMultiList* _workList = nullptr;
  ZEMDlgEditor* _dirEditor = nullptr;
  ZEMDlgNotify* _errorBox = nullptr;
};
