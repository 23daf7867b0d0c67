#pragma once
// What the command model (the headers, the access tree and their
// representations) asks of the layers above it. The command model sits
// below the frame: it reaches the frame letter, the workshops, the editors
// and the customise dialog only through this interface.
//
// Get() answers, in this order: the services the frame letter installs in
// its constructor and removes in its destructor; else those the modules
// above register when the library loads (the editors, the customise
// dialog, the crash notes and the kinds of access, which live without a
// frame); else the neutral answers of this class: null, 0 or false.
#include <vector>

#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCallbackManager;
class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMCmdWorkbench;
class ZEMCommand;
class ZEMCommandHeader;
class ZEMCommandHeaderList;
class ZEMBaseUnknown;
class ZEMDialog;
class ZEMDocument;
class ZEMFrmEditor;
class ZEMFrmLayout;
class ZEMHeaderAttributes;
class ZEMViewer;

class ZEMAfrFrameServices {
public:
  virtual ~ZEMAfrFrameServices() = default;

  // Never null.
  static ZEMAfrFrameServices& Get();
  // The frame letter's services; Remove forgets them only if they are the
  // ones installed.
  static void Install(ZEMAfrFrameServices* services);
  static void Remove(ZEMAfrFrameServices* services);
  // The modules' services, registered once when the library loads.
  static void RegisterModules(ZEMAfrFrameServices* services);

  // ---------------------------------------------------------- the frame letter
  // The workshop the user works in, as a container.
  virtual ZEMCmdContainer* GetCurrentWorkshop() { return nullptr; }
  virtual ZEMCmdContainer* GetWorkshopBeingReloaded() { return nullptr; }
  // The access whose headers are being declared; null without a frame.
  virtual const ZEMString* GetAccessUnderConstruction() { return nullptr; }
  virtual ZEMBaseUnknown* GetAddinBeingLoaded() { return nullptr; }
  virtual bool IsDestroying() { return false; }
  // The main document window is being destroyed.
  virtual bool IsMainWindowClosing() { return false; }
  virtual int IsAdvanced() { return 0; }
  // The name and alias tables of the access names.
  virtual HRESULT GetNameId(const ZEMString&, ZEMString&) { return E_FAIL; }
  virtual HRESULT GetAliasId(const ZEMString&, ZEMString&) { return E_FAIL; }
  virtual void UpdateTables(const ZEMString&) {}
  // The records of the headers the user made.
  virtual ZEMHeaderAttributes* GetUserHeaders() { return nullptr; }
  // The status-bar message of the frame (a no-op without one).
  virtual void SetMessage(int, const ZEMUnicodeString&) {}
  virtual void SetBusyCursor() {}
  virtual bool IsMessageLogVisible() { return false; }
  virtual void ToggleMessageLog() {}
  // The version of the stored access trees.
  virtual int GetCurrentVersion() { return 0; }
  virtual void NoteToolbarVisibilityChanged() {}

  // ---------------------------------------------------------- workshops
  virtual ZEMCmdContainer* GetGlobalWorkshop() { return nullptr; }
  virtual ZEMCmdContainer* GetGlobalMenu() { return nullptr; }
  // The availability status of the current context's workshop, else of the
  // global workshop.
  virtual unsigned int GetAvailabilityStatus() { return 0; }
  // The transaction bits of the current frame context.
  virtual int GetContextTransaction() { return 0; }
  virtual unsigned char GetLoadAllWorkbenches() { return 0; }
  virtual void SetLoadAllWorkbenches(unsigned char) {}
  // 0x100000 while the current workbench shows its toolbars as texts.
  virtual unsigned long GetToolbarStyleBit() { return 0; }
  // The kinds of access above the container: a workshop and its
  // workbenches.
  virtual ZEMCmdAccess* MakeAccess(const ZEMString&) { return nullptr; }
  virtual bool IsWorkshop(const ZEMCmdAccess*) { return false; }
  virtual ZEMCmdContainer* GetCurrentWorkbench(ZEMCmdContainer*) { return nullptr; }
  virtual ZEMCmdContainer* GetFirstWorkbench(ZEMCmdContainer*) { return nullptr; }
  virtual bool SetFirstWorkbench(ZEMCmdContainer*, ZEMCmdAccess*) { return false; }
  // The toolbar of that name of a workbench or workshop.
  virtual ZEMCmdContainer* GetContainer(ZEMCmdContainer*, const ZEMString&) { return nullptr; }
  virtual int GetToolbarsExclusivity(ZEMCmdContainer*) { return 0; }
  virtual ZEMString GetRemovedToolbar(ZEMCmdContainer*) { return ZEMString(); }
  // Whether the workshop's workbenches still have headers to declare.
  virtual bool WorkbenchesToLoad(ZEMCmdContainer*) { return false; }
  virtual void LoadWorkbenches(ZEMCmdContainer*) {}
  // The workbench a placeholder loaded (null for any other node), as a
  // container and as a workbench; the load is made first when asked.
  virtual ZEMCmdContainer* GetLoadedWorkbench(const ZEMCmdAccess*, bool) { return nullptr; }
  virtual ZEMCmdWorkbench* GetLoadedWorkbenchOf(const ZEMCmdAccess*) { return nullptr; }

  // ---------------------------------------------------------- editors
  virtual ZEMFrmEditor* GetCurrentEditor() { return nullptr; }
  // ref takes the current editor (null when none).
  virtual void TakeCurrentEditor(ZEMWeakRef<ZEMFrmEditor>& ref) { ref = ZEMWeakRef<ZEMFrmEditor>(); }
  virtual ZEMDocument* GetCurrentDocument() { return nullptr; }
  // ref takes the current layout (null when none).
  virtual void TakeCurrentLayout(ZEMWeakRef<ZEMFrmLayout>& ref) { ref = ZEMWeakRef<ZEMFrmLayout>(); }
  // The current layout's current window, and its viewer.
  virtual bool HasCurrentWindow() { return false; }
  virtual ZEMViewer* GetCurrentWindowViewer() { return nullptr; }
  // The viewers of the current layout's windows, in window order; false
  // without a layout.
  virtual bool GetLayoutViewers(std::vector<ZEMViewer*>&) { return false; }
  // The current layout's callbacks: an exclusive command started.
  virtual void DispatchCurrentCommandEnd() {}
  virtual const ZEMString* GetRepeatedCommand(ZEMFrmEditor*) { return nullptr; }
  virtual void SetRepeatedCommand(ZEMFrmEditor*, const ZEMString&) {}
  virtual void UnsetRepeatedCommand(ZEMFrmEditor*) {}
  // The editor's list of the workshop its UI-active object asks for.
  virtual ZEMCommandHeaderList* GetUIActiveHeaderList(ZEMFrmEditor*) { return nullptr; }
  // The redo-or-repeat header follows the last command.
  virtual void UpdateRedoOrRepeat(ZEMCommandHeader*) {}
  // A drag or drop of an outside text over the main document window;
  // false when widget is not in one.
  virtual bool ExternalTextDrag(ZEMDialog*, bool) { return false; }

  // ---------------------------------------------------------- the customise dialog
  virtual ZEMCommand* GetCustomizeDialog() { return nullptr; }
  virtual bool IsCustomizeWidget(ZEMDialog*) { return false; }
  virtual void CustomizeButtonSelected(ZEMCommandHeader*, ZEMCmdContainer*) {}
  virtual void CustomizeUpdateAccelerator(ZEMCommandHeader*, unsigned int) {}
  virtual void CustomizeEnableAccelerator() {}
  // The callback manager of the current layout, on which the options page
  // sends the toolbar lock (lock 1) and unlock (0) events, and their names.
  virtual ZEMCallbackManager* GetLayoutCallbackManager() { return nullptr; }
  virtual const char* CustomizeToolbarLockEvent(int) { return nullptr; }

  // ---------------------------------------------------------- crash notes
  enum CommandState { CommandOn, CommandDeactivated, CommandOff };
  virtual void NoteCommand(const ZEMUnicodeString&, const ZEMString&, const ZEMString&, const ZEMString&) {}
  virtual void NoteCurrentCommand(ZEMCommand*) {}
  virtual void NoteCommandState(ZEMCommand*, CommandState) {}
};
