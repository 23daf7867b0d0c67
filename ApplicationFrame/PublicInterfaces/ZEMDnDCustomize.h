#pragma once
#include "ZEMApplicationFrameExport.h"

// The customise dialog. While it exists the process-wide marks below are
// set: user changes of texts go to the settings, presses start nothing, and
// header lookups never load workbenches.
class ZEMDnDCustomize;
class ZEMCmdContainer;

// 1 while a customise dialog exists.
extern ExportedByZEMApplicationFrame int ZEMCustomizeMode;
// The dialog that exists, else null.
extern ExportedByZEMApplicationFrame ZEMDnDCustomize* ZEMCurrentCustomizeDialog;
// 1 while a dialog exists; a header lookup that misses then loads nothing.
extern ExportedByZEMApplicationFrame unsigned char ZEMCustomizeDialogExists;
// The toolbar the toolbar dialogs act on; the next fill of the toolbar list
// selects it and clears it.
extern ExportedByZEMApplicationFrame ZEMCmdContainer* ZEMCurrentContainer;
// Raised when the dialog closes by OK or its window; the frame's next save of
// preferences writes the configuration and lowers it.
extern ExportedByZEMApplicationFrame unsigned char ZEMConfigurationChanged;

#include <vector>
#include <functional>

#include "ZEMFrmDialog.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCommandHeader;
class ZEMCommandsList;
class ZEMToolbarCommandsList;
class ZEMIScriptContainer;
class ZEMDlgLabel;
class ZEMDlgPushButton;
class ZEMDlgCheckButton;
class ZEMDlgCombo;
class ZEMDlgLock;
class ZEMDlgSpinner;
class ZEMDlgSelectorList;
class ZEMDlgTabContainer;
class ZEMDlgTabPage;
class ZEMFavWorkPage;
class ZEMHeaderResources;
class ZEMInteractiveApplication;
class ZEMSettingRepository;
class ZEMUserWorkPage;
class l_ZEMApplicationFrame;

// "DragDropCustomize", the non-modal customise dialog: tab pages for the
// start menu, (for UI classes 2 and 3) the user workbenches, the toolbars,
// the commands and the options, and the command properties panel. Started by
// the headers "DragDropCustomize" and "DragDropCustomizeDirectAccess" (whose
// argument 1 opens it on the toolbars page); one at a time: a second start
// brings the open one forward. While it exists the frame is in customisation
// mode (the marks above), every toolbar of the global workshop, the current
// workshop and the current workbench is in drag-and-drop mode, and the
// application's drag source is available. OK or closing its window applies
// the properties panel's pending title and accelerator and raises
// ZEMConfigurationChanged; it then ends by delayed destruction, which leaves
// the mode.
// 0 when id names a program of the current macro library (the library's
// name, a backslash, the program's name and "ID"), else E_FAIL; refresh 1
// reads the library again first, otherwise the names read last serve.
ExportedByZEMApplicationFrame HRESULT IsMacroCommandId(const ZEMString& id, int refresh);
// Clears names and fills it with the container's program names, from
// index 0; a name that cannot be read is skipped.
ExportedByZEMApplicationFrame HRESULT GetProgramNames(ZEMIScriptContainer* container, ZEMListValZEMUnicodeString& names);

class ExportedByZEMApplicationFrame ZEMDnDCustomize : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  // argument pointing to 1 selects the toolbars page; otherwise the first
  // page shows.
  explicit ZEMDnDCustomize(int* argument = nullptr);
  ~ZEMDnDCustomize() override;
  // The marks go down as soon as the dialog's destruction starts.
  int LogicalDeath() override;

  // Hides the properties panel, then asks for the dialog's delayed
  // destruction (applying nothing). Answers 0.
  int Cancel(ZEMCommand* from, ZEMNotification* notification) override;
  // Keeps every notification (none goes to the father).
  int AnalyseNotification(ZEMCommand* from, ZEMNotification* notification) override;
  ZEMString GetResourceFilename(int level) const override;

  // OK and window close: see the class comment.
  void CancelCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // OK of a message box the dialog opened: the box goes.
  void NotifyModeCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // The tab-select notification.
  void PageSelectionCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // The command list's drag button: drags "ZEMCommandHeader:" and the
  // selected command's identifier (copy or move); nothing without one.
  void ListDragCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // End of a drop or a cancelled drag: the dragged text is forgotten.
  void ListEndDropCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  // --- calls of the frame, the representations and the satellite dialogs
  // on the open dialog (ZEMCurrentCustomizeDialog) -------------------------

  // Refreshes every page built (traced on "ViewToolBars").
  void UpdatePages();
  // A press on a toolbar button in customisation mode: on the commands page
  // the header's command is selected, on the toolbars page the toolbar's
  // line; nothing on another page.
  void ButtonSelected(ZEMCommandHeader* header, ZEMCmdContainer* toolbar);
  // On the toolbars page: the line of that title, with notification.
  void SelectToolBar(const ZEMUnicodeString& title);
  // The header's category (all commands when it has none) is selected, with
  // notification, and the refill selects the header's title.
  void SelectCommand(ZEMCommandHeader* header);
  // The header of the selected line of the command list, or null.
  ZEMCommandHeader* GetSelectedCommand();
  // Makes the accelerator field editable (nothing without the panel).
  virtual void EnableAcceleratorEditor();
  // For the selected command's header only: the accelerator field's
  // sensitivity (8 or 16; 16 only when header has one representation).
  virtual void UpdateAcceleratorEditor(ZEMCommandHeader* header, unsigned int state);

  // Names of the events the options page sends on the current layout's
  // callback manager after locking or unlocking the toolbars.
  static const char* LockTlbEvent();
  static const char* UnlockTlbEvent();

  ZEMHeaderResources* GetResourcesPanel() const { return _resources; }
  // The command list, from which commands are dragged onto toolbars.
  ZEMDlgSelectorList* GetCommandsList() const { return _comList; }
  ZEMUnicodeString GetAllCmdsStr() const { return _allTitle; }
  ZEMUnicodeString GetMacCmdsStr() const { return _macroTitle; }
  ZEMUnicodeString GetCurrentCategory() const { return _currentCategory; }

  ZEMDlgTabContainer* GetTabContainer() const { return _tabCont; }
  ZEMFavWorkPage* GetFavPage() const { return _favPage; }
  ZEMUserWorkPage* GetUserWorkPage() const { return _userWorkPage; }
  ZEMDlgSelectorList* GetToolbarList() const { return _barList; }
  ZEMDlgSelectorList* GetCategoryList() const { return _catList; }
  // The header identifier behind each line of the command list (line k at
  // k + 1).
  const ZEMListValZEMString& GetCommandIds() const { return _commandIds; }

  // The pages' steps.
  void BuildToolbarsPage();
  void BuildCommandsPage();
  void BuildOptionsPage();
  void UpdateBarList();
  void UpdateToolbarButtons(ZEMCommand* from = nullptr, ZEMNotification* notification = nullptr, void* data = nullptr);
  void UpdateCatList();
  void UpdateComList(ZEMCommand* from = nullptr, ZEMNotification* notification = nullptr, void* data = nullptr);
  void UpdateOptions();
  // The options page's check buttons, slider and language combo: the
  // setting written, then one restart notice.
  void OptionsCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // "btnLockPos": the toolbars locked or unlocked at once, the setting
  // written, the event sent on the current layout's callback manager.
  void LockUnlockTlbPosition(ZEMCommand* from, ZEMNotification* notification, void* data);

  // Appends the configured publishing catalogues' paths and aliases
  // ("SettingsPublishCatalogPath"); 0, or E_FAIL when a list is missing, the
  // repository cannot be read, a key is missing or the counts differ (the
  // lists keep what was appended).
  static HRESULT ReadAllPublishingCatalogPath(ZEMListValZEMUnicodeString*& paths, ZEMListValZEMUnicodeString*& aliases);
  // Makes the catalogue commands that have no header yet and lists them.
  void UpdateComListWithCatalogs(int& count);
  // Prunes the records of programs gone from the current macro library,
  // makes a command for each program without one and lists every program's.
  void UpdateComListWithNewMacros(int& count);
  // The reference text of the container's program at index.
  static HRESULT GetProgramRef(ZEMIScriptContainer* container, ZEMUnicodeString& reference, int index);

  // --- toolbars page -------------------------------------------------------

  // The toolbar of the selected line (each line keeps its own, so that two
  // toolbars of one title are told apart), else the first toolbar of the
  // global workshop, the current workshop and the current workbench with
  // the line's title; null without list, selection or such a toolbar.
  ZEMCmdContainer* GetSelectedBar();
  // The toolbar a line of the toolbar list stands for (0-based), or null.
  ZEMCmdContainer* GetBarOfLine(int line) const;
  // How many lines of the toolbar list read title.
  int NbOccurToolBarName(const ZEMUnicodeString& title) const;
  // 0 when either text is missing or both are equal, -1 when a comes
  // first, else 1.
  static int CompareTitles(const ZEMUnicodeString* a, const ZEMUnicodeString* b);
  // The satellites that add and remove commands, while they are open.
  ZEMCommandsList* GetAddCommandsList() const { return _addList.Get(); }
  ZEMToolbarCommandsList* GetRemoveCommandsList() const { return _removeList.Get(); }

  // The page's callbacks.
  void UndockCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void NewToolbarCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // data: the satellite to open ("RenameToolBar", "DeleteToolBar",
  // "RestoreToolBar"); any other only sets ZEMCurrentContainer.
  void CommandToolbarCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void RestoreWorkshopCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void RestoreTlbPosition(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ShowHideCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // An open adding (removing) list is closed before another opens; OK acts
  // on the list that sent it.
  void AddCmdCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CommandsListCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void RemCmdCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ToolbarCommandsListCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  // --- commands page -------------------------------------------------------

  // The icon browser's or the file box's choice: the selected command's
  // normal icon, and the pressed ("IP_") and focused ("IF_") names made from
  // it; then the icon frame.
  void IconSelected(const ZEMString& iconName);
  // The selected command's icon and description, and the properties panel
  // showing it; both hidden without a selected command.
  void UpdateIconFrame(ZEMCommand* from = nullptr, ZEMNotification* notification = nullptr, void* data = nullptr);
  // Shows or hides the properties panel (nothing without a selected command).
  void HdrResCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // A drag over the command list: a move only for a drag of a command of
  // this process ("ZEMCommandHeader:" in the command format), which takes a
  // toolbar's button away; no effect for any other.
  void DragTrashCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // Starts "ShowButtonMapping" unless its command runs.
  void MappingCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // Opens the user-command maker and shows the "User" category.
  void UserCommandCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // The titles of the headers at positions p and q of the current list:
  // 0 when either is missing or both are equal, -1 when p's comes first,
  // else 1.
  static int CompareHeaderTitles(int p, int q);
  // Sorts ids and positions first..last (from 1) together by the titles of
  // the positions' headers (each title read once). Stable; never reads
  // outside the range, whatever compare answers.
  static void SortCommandsByTitle(ZEMListValZEMString& ids, int first, int last, ZEMListValT<int>& positions);
  static void SortCommandsByTitle(ZEMListValZEMString& ids, int first, int last, ZEMListValT<int>& positions,
                                  const std::function<int(int, int)>& compare);
  // The header position behind each line (line k at k + 1).
  const ZEMListValT<int>& GetHeaderPositions() const { return _headerPositions; }

private:
  // A run-time header of the frame's user headers, recorded for the next start.
  static ZEMCommandHeader* MakeUserHeader(const ZEMString& id, const char* library, const char* className,
                                          const ZEMUnicodeString& argument, const ZEMUnicodeString& category,
                                          const ZEMUnicodeString& title, const char* icon);
  void ReadResources();
  // Every toolbar of the global workshop, the current workshop and the
  // current workbench into (1) or out of (0) drag-and-drop mode.
  static void SetToolbarsDragDropMode(int on);
  // Shows or hides the properties panel beside the tabs as the selected
  // page and the properties flag ask.
  void PlaceResourcesPanel();
  void DetachPanels();

  ZEMDlgSelectorList* _comList = nullptr;
  ZEMUnicodeString _currentCategory;
  ZEMUnicodeString _allTitle;
  ZEMUnicodeString _macroTitle;
  ZEMUnicodeString _catalogTitle;
  int _toolbarsPageBuilt = 0;
  int _commandsPageBuilt = 0;
  int _optionsPageBuilt = 0;
  ZEMWeakRef<l_ZEMApplicationFrame> _frame;
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  ZEMDlgTabContainer* _tabCont = nullptr;
  ZEMDlgTabPage* _toolbarPage = nullptr;
  ZEMDlgTabPage* _commandPage = nullptr;
  ZEMDlgTabPage* _optionsPage = nullptr;
  int _pendingSelection = 0;
  ZEMUnicodeString _pendingTitle;
  ZEMDlgPushButton* _pb1 = nullptr;
  ZEMDlgPushButton* _pb2 = nullptr;
  ZEMDlgPushButton* _pb3 = nullptr;
  ZEMDlgPushButton* _pb4 = nullptr;
  ZEMDlgPushButton* _pb4plus = nullptr;
  ZEMDlgPushButton* _pb5 = nullptr;
  ZEMDlgPushButton* _pbRestorePos = nullptr;
  ZEMDlgPushButton* _pbAddCmd = nullptr;
  ZEMDlgPushButton* _pbRemCmd = nullptr;
  ZEMDlgPushButton* _properties = nullptr;
  ZEMDlgSelectorList* _barList = nullptr;
  ZEMDlgSelectorList* _catList = nullptr;
  ZEMDlgCheckButton* _iconsChoice = nullptr;
  ZEMDlgLabel* _lblIconsSlider = nullptr;
  ZEMDlgCheckButton* _shelpChoice = nullptr;
  ZEMDlgLabel* _lblLang = nullptr;
  ZEMDlgCheckButton* _btnLockPos = nullptr;
  ZEMDlgLabel* _thePB = nullptr;
  ZEMDlgLabel* _theLab = nullptr;
  ZEMDlgLabel* _tata = nullptr;
  ZEMDlgLabel* _tutu = nullptr;
  ZEMDlgLabel* _toto = nullptr;
  ZEMHeaderResources* _resources = nullptr;
  ZEMListValZEMString _commandIds;
  ZEMUnicodeString _showText;
  ZEMUnicodeString _hideText;
  ZEMUnicodeString _showPropertiesText;
  ZEMUnicodeString _hidePropertiesText;
  ZEMSettingRepository* _general = nullptr;
  int _propertiesWanted = 0;
  int _savedDragAvailability = 0;
  ZEMFavWorkPage* _favPage = nullptr;
  ZEMUserWorkPage* _userWorkPage = nullptr;
  ZEMUnicodeString _toolbarLabelMessage;
  bool _toolbarLabelFound = false;
  ZEMListValT<int> _headerPositions;
  bool _marked = false;
  // The toolbar behind each line of the toolbar list, line k at k.
  std::vector<ZEMWeakRef<ZEMCmdContainer>> _barToolbars;
  ZEMWeakRef<ZEMCommandsList> _addList;
  ZEMWeakRef<ZEMToolbarCommandsList> _removeList;

  // Steps 7 to 10 of a refill: merged, sorted, one line per command.
  void ListCommands();
  ZEMDlgLabel* _theFab = nullptr;
  ZEMDlgPushButton* _userCommand = nullptr;
  ZEMDlgPushButton* _buttonCustomize = nullptr;
  ZEMDlgLock* _lkIconsChoice = nullptr;
  ZEMDlgLock* _lkIconsSlider = nullptr;
  ZEMDlgSpinner* _iconsSlider = nullptr;
  ZEMDlgLock* _lkShelpChoice = nullptr;
  ZEMDlgLock* _lkBtnLockLang = nullptr;
  ZEMDlgCombo* _comboLang = nullptr;
  ZEMDlgLock* _lkBtnLockPos = nullptr;
};
