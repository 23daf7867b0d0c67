#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMEnvironment.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMApplicationDocument;
class ZEMCallbackManager;
class ZEMCmdContainer;
class ZEMCommandHeader;
class ZEMCommandHeaderList;
class ZEMDialog;
class ZEMDlgFrame;
class ZEMFrmContext;
class ZEMFrmBarMenu;
class ZEMFrmEditor;
class ZEMIWorkshop;
class ZEMFrmMessageLog;
class ZEMHashTable;
class ZEMHeaderAttributes;
class ZEMInteractiveApplication;
class ZEMNotification;
class ZEMSettingRepository;
class ZEMUnicodeString;

// 1 once the main document window is being destroyed; cleared when a frame
// letter is made. The frame envelope answers neutral values while it is 1.
extern ExportedByZEMApplicationFrame int ZEMAfrMainWindowClosing;

// The single frame object, which is also the global workshop "Global". It
// owns the editing context and the menu bar container, knows the current
// workshop and the name of the access tree under construction, which the
// headers declared meanwhile take as their origin.
class ExportedByZEMApplicationFrame l_ZEMApplicationFrame : public ZEMCmdWorkshop {
public:
  // The first frame made becomes the process's frame. In order: the
  // workshop "Global", the editing context, the workshop lists, the alias
  // tables and the access under construction "Global"; for the process's
  // frame the global headers and the global menu bar and toolbars, then the
  // general add-ins; the alias of "Global", the access under construction
  // "undef", the preferences, the message dispatcher and, with an
  // application, the main window. The name is not used.
  l_ZEMApplicationFrame(ZEMInteractiveApplication* application, const ZEMString& name);
  // A bare letter, without application: the steps above except the
  // frame's own headers, menus, toolbars, add-ins and preferences, for a
  // host that declares its own; its access under construction stays
  // "Global".
  l_ZEMApplicationFrame();
  ~l_ZEMApplicationFrame() override;

  // The frame is closed: at most once, the current workshop goes, the
  // preferences are saved and the application is destroyed.
  void Destroy();
  // The main document window on the application, unless there is one
  // (nothing without an application).
  void CreateMainWindow(ZEMInteractiveApplication* application);
  unsigned char IsDestroying() const { return _destroying; }
  // Null once the application is gone.
  ZEMInteractiveApplication* GetApplication() const;
  int GetUIClass() const { return _uiClass; }

  // The frame, or null before it exists.
  static l_ZEMApplicationFrame* GetFrame();
  // The menu bar container (the frame's menu), or null.
  static ZEMCmdContainer* GetFrameMenu();

  // "Global" from construction on, a workshop's name while its tree is
  // built, "undef" after such a build.
  const ZEMString& GetAccessUnderConstruction() const { return _accessUnderConstruction; }
  void SetAccessUnderConstruction(const ZEMString& name) { _accessUnderConstruction = name; }

  // The workshop of the last workshop switch, or null.
  ZEMCmdWorkshop* GetCurrentWorkshop() const { return _currentWorkshop.Get(); }
  // The current workshop's name, empty when none.
  ZEMString GetCurrentWorkshopName() const;
  // Through the editing context (by name, or by workshop and mode).
  void SetCurrentWorkshop(const ZEMString& name);
  void SetCurrentWorkshop(ZEMCmdWorkshop* workshop, int mode);
  // The editing context carries a workshop switch out through here.
  void SetCurrentWorkshopFromContext(ZEMCmdWorkshop* workshop, int mode);
  // By name: finds the workshop after this one or makes it (through the
  // factory registered for the name, else empty), gives the current editor
  // its header list for it, and makes it current. 0 when nothing was done.
  unsigned char SetCurrentWorkshopFromContext(const ZEMString& name);
  // The first workshop named so after this one, or null.
  ZEMCmdWorkshop* GetWorkshop(const ZEMString& name) const;
  // The first visible workshop after this one, or null; the start workshop
  // is the first one found so, kept.
  ZEMCmdWorkshop* GetFirstWorkshop() const;
  ZEMCmdWorkshop* GetStartWorkshop();
  // The toolbar container of that name (on this workshop, then on the
  // workshops after it) shown in the main window when it is not displayed,
  // or hidden when it is. 1 when a container has the name (shown, or
  // without a main window; hidden, or hidden already), else 0. The position
  // is not used.
  int ShowPalette(const ZEMString& name, int position);
  int HidePalette(const ZEMString& name);
  // The frame has no keyboard of its own.
  void ShowKeyboard() {}
  void HideKeyboard() {}
  // The header list template of a workshop set before, or null.
  ZEMCommandHeaderList* GetHeaderList(const ZEMString& workshopName) const;
  // The workshop whose headers are being made, and whether the workshop
  // being set by name existed already; header lists consult both.
  static ZEMCmdWorkshop* GetWorkshopUnderCreation();
  static unsigned char GetWorkshopReentered();
  // The workshop component that the factory registered for name makes (the
  // caller's reference), or null.
  static ZEMIWorkshop* FindWorkshopFactory(const ZEMString& name);

  // 0 information, 1 prompt (the current editor's too), 3 short prompt,
  // anything else a log line; through the message dispatcher.
  void SetMessage(int type, const ZEMUnicodeString& text);
  // The frame's own callback manager, where frame-wide events go.
  ZEMCallbackManager* GetDispatcher();
  int GetDisplayAlertsMode() const { return _displayAlerts; }
  // 1 when FRAMESOURCEDIR was set when the frame was made (developer mode).
  int IsAdvanced() const { return _advanced; }

  // The main document window's message log; the window gives it to the
  // frame when it makes it. Not owned.
  void SetMessageLog(ZEMFrmMessageLog* log);
  ZEMFrmMessageLog* GetMessageLog() const { return _messageLog.Get(); }
  // 1 when the message log exists and is shown, else 0.
  int IsMessageLogVisible() const;
  // Shows the log when hidden, hides it when shown (the log then sets the
  // header "MessageLog"); nothing without a log.
  void ToggleMessageLog();
  void SetDisplayAlertsMode(int mode) { _displayAlerts = mode; }

  // The main document window registers itself when it is made. Not owned:
  // null once it is gone.
  void SetMainWindow(ZEMApplicationDocument* window);
  ZEMApplicationDocument* GetApplicationDocument() const { return _mainWindow.Get(); }
  // The main window's place as read from "FrameGeneral" at construction:
  // x and y (1 for a 0, used only when read), dx and dy (900 and 700 when
  // absent or not positive), and whether it was maximized.
  struct Geometry {
    int x = 0;
    int y = 0;
    int dx = 900;
    int dy = 700;
    unsigned char xRead = 0;
    unsigned char yRead = 0;
    int maximized = 0;
  };
  const Geometry& GetGeometry() const { return _geometry; }
  // Shows (ZEMDlgShow) or hides (ZEMDlgHide) the main document window in
  // the saved geometry, maximized again when it was; nothing without one.
  void SetVisibility(unsigned long visibility);
  // Tooltips on or off (ZEMFrmBalloons), kept as "Balloons" in "FrameGeneral".
  int GetBalloons() const;
  void SetBalloons(int on);
  // The main document window's status bar, main viewer and the frame that
  // holds it, null without a main window; SetViewer gives it its viewer.
  ZEMDialog* GetPermanentDialogArea() const;
  ZEMDialog* GetViewer() const;
  ZEMDlgFrame* GetViewerFrame() const;
  void SetViewer(ZEMDialog* viewer);
  // Where the frame's boxes open: the current editor's decorator when it
  // has one, else the main document window; null without either.
  ZEMDialog* GetMainWindow() const;
  // The main window's menu bar (null when it made none). Not owned.
  void SetMainMenu(ZEMFrmBarMenu* menu);
  ZEMFrmBarMenu* GetMainMenu() const { return _mainMenu.Get(); }

  // Writes the version into "FrameConfig"; only after a change of the
  // configuration (ConfigurationModified or TlbVisHasChanged, both tested
  // and cleared) the stored workshops not made in this session go back to
  // the end of the workshop chain and duplicates are dropped. "FrameConfig"
  // is saved after such a change, or when it did not hold this version yet. Then writes the version, the main window's geometry (its
  // normal rectangle and whether it is maximized; the window is left as it
  // is) and the nested repositories of the workshops' last workbenches,
  // the accelerators and the toolbars' hidden states into "FrameGeneral"
  // and saves it. E_FAIL when a repository cannot be opened or saved.
  HRESULT SavePreferences();
  // The stored configuration: a chain of workshops, the stored global
  // workshop first. SetPreferences takes over the caller's reference on the
  // chain (releasing the one held): later workshops of a name met before are
  // dropped, and so are, for settings of version 10 or less, the stored
  // workbenches of a name met before in their workshop (either sets
  // ConfigurationModified); the head's headers are made and this workshop
  // merges the head, which keeps no children. The workshops after the head
  // wait until a workshop of their name is made, which merges them.
  ZEMCmdWorkshop* GetPreferences() const { return _preferences; }
  void SetPreferences(ZEMCmdWorkshop* stored);
  // Raised when the stored configuration changed (duplicates dropped, the
  // customise dialog); SavePreferences rewrites "FrameConfig" only then, or
  // after a toolbar was shown or hidden, and lowers it.
  static int ConfigurationModified;
  // The settings version read at start (-1 without one).
  static int GetCurrentVersion();

  // Frame-wide switch that asks LoadWorkbenches to declare again the headers
  // of workbenches already loaded.
  static unsigned char GetLoadAllWorkbenches();
  static void SetLoadAllWorkbenches(unsigned char value);

  // The aliases of access names. UpdateTables enters the alias of an access
  // name: the resource "<name>.Access" of the catalogue named after the
  // access under construction followed by "Alias". 0 when found, E_FAIL
  // (out unchanged) otherwise.
  HRESULT UpdateTables(const ZEMString& name);
  // The alias of an access name (the first entered when there are several).
  HRESULT GetAliasId(const ZEMString& name, ZEMString& out) const;
  // The access name an alias stands for.
  HRESULT GetNameId(const ZEMString& alias, ZEMString& out) const;
  // The bucket count of the alias tables (400, then 100 more each time the
  // alias table fills up) and the number of aliases entered.
  int GetAliasBucketCount() const { return _aliasBuckets; }
  int GetAliasCount() const;

  // Add-ins: the classes the dictionary lists for an add-in interface.
  // GetAddins (start mode 0 only) adds their headers and toolbars to the
  // workshop, else to the workbench, after its last child (only their
  // headers without either); GetAddinsHeaders makes only their headers.
  // The name is not used.
  void GetAddins(const ZEMString& name, const char* interfaceName, ZEMCmdWorkshop* workshop,
                 ZEMCmdWorkbench* workbench);
  void GetAddinsHeaders(const char* interfaceName);
  // The implementation class of the add-in being loaded, empty between.
  static const ZEMString& GetAddinClassName();

  // The workshop that ReloadWorkshop is rebuilding, else null.
  ZEMCmdWorkshop* GetWorkshopBeingReloaded() const { return _workshopBeingReloaded.Get(); }
  void SetWorkshopBeingReloaded(ZEMCmdWorkshop* workshop) { _workshopBeingReloaded = workshop; }
  // The add-in whose headers and toolbars are being loaded, else null.
  ZEMBaseUnknown* GetAddinBeingLoaded() const { return _addinBeingLoaded.Get(); }
  void SetAddinBeingLoaded(ZEMBaseUnknown* addin) { _addinBeingLoaded = addin; }

  // The headers users made: the chain of their records (owned; null when
  // none). SetUserHeaders takes over the caller's reference on the head and
  // releases the chain it held.
  ZEMHeaderAttributes* GetUserHeaders() const { return _userHeaders; }
  void SetUserHeaders(ZEMHeaderAttributes* head);
  // A text the letter keeps for a user header's argument and frees when it
  // goes.
  void AddUserHeaderArg(ZEMString* argument);
  // The header of a record: a ZEMRuntimeHeader of its identifier, module,
  // class and argument (the text "NULL" for a class without argument; no
  // class with a module only), with the record's title, icon, accelerator,
  // user alias and category. Null for no record, no identifier, neither
  // class nor module, and a "MacroBatch" whose script file is not there. The
  // command is only ever made through the factory a module registered, and a
  // module named by a path is never loaded: such a header fails to start.
  ZEMCommandHeader* CreateInstanceFromAttributes(ZEMHeaderAttributes* record);
  // Makes again the user headers the current header list lacks.
  void CreateMissingUserHeaders();
  // The container of that name (looked for on the frame, then on each
  // visible workshop after it) switched into the 3D navigation viewer at
  // scale, or back out of it. Nothing when no container has the name.
  void CreateImmersiveContainer(const ZEMString& name, float scale);
  void DestroyImmersiveContainer(const ZEMString& name);

  // Raised when a container is shown or hidden; SavePreferences stores the
  // trees only when it is up, and lowers it.
  static int TlbVisHasChanged;

private:
  // At the end of the chain of workshops; false (workshop released) when
  // the chain refuses it.
  bool AppendWorkshop(ZEMCmdWorkshop* workshop);
  // Construction steps.
  void ReadPreferences();
  // "FrameConfiguration" (the user's nodes of a copy of the workshop
  // chain) and "FrameCommands" into config.
  HRESULT WriteTrees(ZEMSettingRepository* config);
  void LoadGeneralAddins();
  // The session is disconnected: the frame closes.
  void AutoDisconnectCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  // Loads the add-ins of interfaceName: their headers and, with a
  // container, their toolbars after last (which moves to the end of them).
  // Each add-in reached is a step of the load measurement, when measure.
  void GetProgAddins(const char* interfaceName, ZEMCmdContainer* container, ZEMCmdAccess*& last,
                     bool measure = true);
  // The workbenches of a workshop made now: a placeholder of each name
  // GetProgConfigurations gives, after its last workbench (one its tree
  // holds is not added again).
  void GetConfigurations(const ZEMString& workshopName, const char* interfaceName, ZEMCmdWorkshop* workshop);
  // The classes implementing the configuration interface, then the
  // catalogue entries under the workshop whose factory answers, then the
  // multi-workshop workbenches listing the workshop; less those locked in
  // the settings.
  ZEMListValZEMString GetProgConfigurations(const ZEMString& workshopName, const char* interfaceName) const;
  // The workbenches without title take "<customer name>.Title" of the
  // catalogue "Orvix", when it is not empty.
  void TitleWorkbenches(ZEMCmdWorkshop* workshop);
  ZEMCmdContainer* FindPalette(const ZEMString& name);
  // At the close: every toolbar of the workshops and of their loaded
  // workbenches leaves the screen and the 3D viewer.
  void DestroyLeastReps();
  struct Bare {};
  l_ZEMApplicationFrame(ZEMInteractiveApplication* application, Bare);
  // Steps 5 to 9 of the construction.
  void Build(ZEMInteractiveApplication* application);

  ZEMSysWeakRef _application;
  int _uiClass = 1;
  int _displayAlerts = 1;
  int _advanced = ZEMGetEnv("FRAMESOURCEDIR") ? 1 : 0;
  Geometry _geometry;
  unsigned char _destroying = 0;
  ZEMWeakRef<ZEMFrmEditor> _lastEditor;
  ZEMWeakRef<ZEMFrmMessageLog> _messageLog;
  ZEMWeakRef<ZEMApplicationDocument> _mainWindow;
  ZEMWeakRef<ZEMCmdWorkshop> _startWorkshop;
  ZEMWeakRef<ZEMFrmBarMenu> _mainMenu;
  // The header list template of each workshop name set; a slot is empty
  // once its template went to an editor.
  std::vector<ZEMString> _workshopNames;
  std::vector<ZEMCommandHeaderList*> _headerLists;
  ZEMFrmContext* _context = nullptr;
  ZEMWeakRef<ZEMCmdWorkshop> _currentWorkshop;
  ZEMString _accessUnderConstruction;
  ZEMWeakRef<ZEMCmdWorkshop> _workshopBeingReloaded;
  ZEMSysWeakRef _addinBeingLoaded;
  // The alias tables: ZEMAliasName entries keyed by the hash of the alias
  // (made with mode 1) and by the hash of the access name (mode 2). Both
  // grow by 100 buckets when the alias table is full.
  ZEMHashTable* _aliasTable = nullptr;
  ZEMHashTable* _nameTable = nullptr;
  int _aliasBuckets = 400;
  ZEMHeaderAttributes* _userHeaders = nullptr;
  ZEMCmdWorkshop* _preferences = nullptr;
  // Merges into a workshop just made the stored workshop of its name.
  void MergeStoredWorkshop(ZEMCmdWorkshop* workshop);
  std::vector<ZEMString*> _userHeaderArgs;
};
