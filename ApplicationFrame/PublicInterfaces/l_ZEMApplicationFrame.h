#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMEnvironment.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCallbackManager;
class ZEMCmdContainer;
class ZEMCommandHeaderList;
class ZEMFrmContext;
class ZEMFrmEditor;
class ZEMFrmMessageLog;
class ZEMInteractiveApplication;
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
  // workshop "Global", the editing context, the workshop lists, the access
  // under construction "Global", the preferences version, the message
  // dispatcher. The name is not used.
  l_ZEMApplicationFrame(ZEMInteractiveApplication* application, const ZEMString& name);
  // Without application.
  l_ZEMApplicationFrame();
  ~l_ZEMApplicationFrame() override;

  // The frame is closed: at most once, the current workshop goes, the
  // preferences are saved and the application is destroyed.
  void Destroy();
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
  // The header list template of a workshop set before, or null.
  ZEMCommandHeaderList* GetHeaderList(const ZEMString& workshopName) const;
  // The workshop whose headers are being made, and whether the workshop
  // being set by name existed already; header lists consult both.
  static ZEMCmdWorkshop* GetWorkshopUnderCreation();
  static unsigned char GetWorkshopReentered();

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

  // Writes what the frame keeps in "FrameConfig" and saves it; E_FAIL when
  // the repository cannot be opened or saved.
  HRESULT SavePreferences();
  // The settings version read at start (-1 without one).
  static int GetCurrentVersion();

  // Frame-wide switch that asks LoadWorkbenches to declare again the headers
  // of workbenches already loaded.
  static unsigned char GetLoadAllWorkbenches();
  static void SetLoadAllWorkbenches(unsigned char value);

  // The aliases of access names. UpdateTables enters the alias of an access
  // name that neither table knows: the resource "<name>.Access" of the
  // catalogue named after the access under construction followed by
  // "Alias". 0 when found, E_FAIL (out unchanged) otherwise.
  HRESULT UpdateTables(const ZEMString& name);
  // The alias of an access name.
  HRESULT GetAliasId(const ZEMString& name, ZEMString& out) const;
  // The access name an alias stands for.
  HRESULT GetNameId(const ZEMString& alias, ZEMString& out) const;

  // The workshop that ReloadWorkshop is rebuilding, else null.
  ZEMCmdWorkshop* GetWorkshopBeingReloaded() const { return _workshopBeingReloaded.Get(); }
  void SetWorkshopBeingReloaded(ZEMCmdWorkshop* workshop) { _workshopBeingReloaded = workshop; }
  // The add-in whose headers and toolbars are being loaded, else null.
  ZEMBaseUnknown* GetAddinBeingLoaded() const { return _addinBeingLoaded.Get(); }
  void SetAddinBeingLoaded(ZEMBaseUnknown* addin) { _addinBeingLoaded = addin; }

  // Raised when a container is shown or hidden; SavePreferences stores the
  // trees only when it is up, and lowers it.
  static int TlbVisHasChanged;

private:
  // At the end of the chain of workshops; false (workshop released) when
  // the chain refuses it.
  bool AppendWorkshop(ZEMCmdWorkshop* workshop);

  ZEMSysWeakRef _application;
  int _uiClass = 1;
  int _displayAlerts = 1;
  int _advanced = ZEMGetEnv("FRAMESOURCEDIR") ? 1 : 0;
  unsigned char _destroying = 0;
  ZEMWeakRef<ZEMFrmEditor> _lastEditor;
  ZEMWeakRef<ZEMFrmMessageLog> _messageLog;
  // The header list template of each workshop name set; a slot is empty
  // once its template went to an editor.
  std::vector<ZEMString> _workshopNames;
  std::vector<ZEMCommandHeaderList*> _headerLists;
  ZEMFrmContext* _context = nullptr;
  ZEMWeakRef<ZEMCmdWorkshop> _currentWorkshop;
  ZEMString _accessUnderConstruction;
  ZEMWeakRef<ZEMCmdWorkshop> _workshopBeingReloaded;
  ZEMSysWeakRef _addinBeingLoaded;
  // Access name -> aliases, alias -> access names, in the order entered.
  std::unordered_map<std::string, std::vector<std::string>> _aliasesOfName;
  std::unordered_map<std::string, std::vector<std::string>> _namesOfAlias;
};
