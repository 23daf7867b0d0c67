#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFrame.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class DriverFunctionsListDlg;
class ZEMCommandsList;
class ZEMDlgCombo;
class ZEMDlgContextualMenu;
class ZEMDlgDialog;
class ZEMDlgEditor;
class ZEMDlgLabel;
class ZEMDlgPushButton;
class ZEMDlgRadioButton;
class ZEMInteractiveApplication;
class ZEMSpaceCalibration;
class ZEMVRButtonConfiguration;
class ZEMVRDispatcherOnIdle;

// The buttons of the connected 3D input devices, page by page: each row a
// button's caption and the command or driver function it is bound to. It
// edits its own copy of the configuration, read when it is built and
// written by SaveConfiguration; while it is open the 3D mouse's driver is
// told every change at once (texts, assignments, information line).
//
// A row shows the button at position p = current page x rows per page +
// row. For the 3D mouse driver ("SpaceDaemon") with captioned buttons,
// position p stands for the p-th captioned button index c (none past the
// list), else c = p; its event is "BUTTON<c+1>_EVENT", and the driver is
// told about that same button number c + 1 (the dispatcher's numbering).
class ExportedByZEMApplicationFrame ZEMVRButtonFrame : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  ZEMVRButtonFrame(ZEMDialog* father, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMVRButtonFrame() override;

  ZEMString GetResourceFilename(int level) const override;

  // Writes the working configuration (when there is one).
  void SaveConfiguration();

  void SelectDriver(int position);
  void RefreshPage();
  void RefreshRow(int row);
  void ShowRow(int row, unsigned long visibility);
  void HighlightRow(int row, int pressed);
  // Empty when the position stands for no button.
  ZEMString GetButtonEventName(int position) const;
  // Without the " :  " a row shows after it; empty for a button not shown.
  ZEMUnicodeString GetButtonCaption(int driver, int position) const;
  ZEMUnicodeString GetDriverDisplayName(const ZEMString& name) const;
  int GetButtonCount() const;
  ZEMString GetSelectedDriverName() const;
  void SyncButtonFromDriver(int position);
  void PushDriverAssignments();

  // The model name of a device identifier, and a 3D mouse button's caption
  // by model and button number (from 1) with the given texts of the generic
  // form and of the quick tap; empty for a button the model does not show.
  static ZEMUnicodeString GetModelName(int deviceID);
  static ZEMUnicodeString GetModelCaption(int deviceID, int number, const ZEMUnicodeString& buttonText,
                                          const ZEMUnicodeString& quickTapText);

  // --- the user's actions ---------------------------------------------------
  void SelectDriverCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void SelectConfigCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void NewConfigCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DeleteConfigCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void RenameCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void RenameOKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseRenameCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void RestoreCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void RestoreOKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseRestoreCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CustomizeCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void PageBackCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void PageNextCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // The row's contextual menu and its satellites (data: the row).
  void DeleteMappingCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DefaultMappingCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void GetCommandCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DriverFunctionsCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void MenuVisibilityCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CommandsListOKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DriverFunctionOKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // Drag and drop of commands between rows (data: the row).
  void DragButtonCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DragOverCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DragLeaveCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DropCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void EndDragCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // The devices and the driver.
  void DeviceEventCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void AccessChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SyncButtonCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SyncFunctionListCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  // --- what it shows --------------------------------------------------------
  ZEMVRButtonConfiguration* GetWorkingConfiguration() const { return _configuration; }
  int GetSelectedDriver() const { return _selectedDriver; }
  int GetMouseDriver() const { return _mouseDriver; }
  int GetDeviceID() const { return _deviceID; }
  int GetCurrentPage() const { return _currentPage; }
  int GetPageCount() const { return _pageCount; }
  int GetRowsPerPage() const { return _rowsPerPage; }
  const std::vector<int>& GetCaptionedButtons() const { return _captioned; }
  int GetRowCount() const { return static_cast<int>(_commandButtons.size()); }
  ZEMDlgRadioButton* GetCommandButton(int row) const;
  ZEMDlgLabel* GetCheckLabel(int row) const;
  ZEMDlgLabel* GetButtonLabel(int row) const;
  ZEMDlgLabel* GetIconLabel(int row) const;
  ZEMDlgContextualMenu* GetRowMenu(int row) const;
  ZEMDlgCombo* GetDriverCombo() const { return _driverCombo; }
  ZEMDlgCombo* GetConfigCombo() const { return _configCombo; }
  ZEMDlgLabel* GetHelpLabel() const { return _helpLabel; }
  ZEMDlgDialog* GetRenameDialog() const;
  ZEMDlgDialog* GetRestoreDialog() const;
  ZEMCommandsList* GetCommandsList() const;
  DriverFunctionsListDlg* GetDriverFunctionsDialog() const;
  int HasCalibration() const { return _calibration ? 1 : 0; }

private:
  void Build();
  ZEMDlgDialog* OpenSatellite(const char* name, const char16_t* title, ZEMCommandMethod ok, ZEMCommandMethod close);
  void Dismiss(ZEMDialog* dialog);
  void BuildRows(ZEMDialog* rows);
  ZEMUnicodeString Text(const char* key, const char16_t* fallback) const;
  // The button index c of a position for driver (-1: none).
  int ButtonIndex(int driver, int position) const;
  ZEMString EventName(int driver, int position) const;
  // The driver's number of the button at position (0: none).
  int DriverButton(int position) const;
  int PositionCount(int driver) const;
  // A calibration is held and the 3D mouse driver is the one shown.
  bool LiveUpdate() const;
  // The function identifier the driver has for a button, 0 for none.
  int DriverFunctionOf(int button) const;
  // Clears the driver's assignment of the button at position when it has one.
  void ClearDriverAssignment(int position);
  void RefreshShownRow(int row);
  bool RowInRange(void* data, int& row, int& position) const;
  void FillConfigCombo();
  void StepConfigCombo();

  int _deviceCallback = 0;
  int _accessCallback = 0;
  int _selectedDriver = 0;
  int _mouseDriver = -1;
  ZEMListValT<ZEMString> _driverNames;
  std::vector<int> _buttonCounts;
  std::vector<int> _captioned;
  int _mousePresent = 0;
  int _currentPage = 0;
  int _pageCount = 0;
  int _rowsPerPage = 12;
  int _deviceID = 0;
  int _newConfigCounter = 1;
  std::vector<ZEMDlgLabel*> _checkLabels;
  std::vector<ZEMDlgLabel*> _buttonLabels;
  std::vector<ZEMDlgLabel*> _iconLabels;
  std::vector<ZEMDlgRadioButton*> _commandButtons;
  std::vector<ZEMDlgContextualMenu*> _rowMenus;
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  ZEMVRDispatcherOnIdle* _onIdle = nullptr;
  ZEMVRButtonConfiguration* _configuration = nullptr;
  ZEMWeakRef<ZEMCommandsList> _commandsList;
  ZEMWeakRef<DriverFunctionsListDlg> _functionsDialog;
  ZEMWeakRef<ZEMDlgDialog> _renameDialog;
  ZEMDlgEditor* _renameEditor = nullptr;
  ZEMWeakRef<ZEMDlgDialog> _restoreDialog;
  ZEMDlgRadioButton* _oneRadio = nullptr;
  ZEMDlgRadioButton* _allRadio = nullptr;
  ZEMSpaceCalibration* _calibration = nullptr;
  int _syncButtonCallback = 0;
  int _syncListCallback = 0;

  ZEMDlgCombo* _driverCombo = nullptr;
  ZEMDlgCombo* _configCombo = nullptr;
  ZEMDialog* _configFrame = nullptr;
  ZEMDlgPushButton* _deleteButton = nullptr;
  ZEMDlgPushButton* _pageBack = nullptr;
  ZEMDlgPushButton* _pageNext = nullptr;
  ZEMDlgLabel* _pageLabel = nullptr;
  ZEMDlgLabel* _helpLabel = nullptr;
};
