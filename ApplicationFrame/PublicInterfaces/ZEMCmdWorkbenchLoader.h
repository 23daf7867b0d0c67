#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMBaseUnknown;
class ZEMCmdWorkbench;
class ZEMCmdWorkshop;
class ZEMFrmEditor;
class ZEMIWorkbench;

// The lazy loader of a placeholder workbench. Loading has two phases,
// through the ZEMIWorkbench of the factory registered for the workbench's
// name: its headers are declared, then its access tree is built and becomes
// the loader's delegate, linked between the delegates of the neighbouring
// placeholders. Neither phase runs again while one is running.
class ExportedByZEMApplicationFrame ZEMCmdWorkbenchLoader {
public:
  enum ReloadMode : int { NeverReload = 0, ReloadAlways = 2 };

  ZEMCmdWorkbenchLoader(const ZEMString& name, ZEMCmdWorkshop* owner);
  virtual ~ZEMCmdWorkbenchLoader();
  ZEMCmdWorkbenchLoader(const ZEMCmdWorkbenchLoader&) = delete;
  ZEMCmdWorkbenchLoader& operator=(const ZEMCmdWorkbenchLoader&) = delete;

  void LoadHeaders();
  void LoadAccessTree();
  // Both phases, once: only when nothing is loaded and no phase runs.
  void EnsureLoaded();
  // The workbench becomes current: loads it when not loaded; else declares
  // its headers again and, in reload mode, builds a new tree (the old one is
  // released once nothing else holds it).
  void ReloadOnActivation();
  void SetReloadMode(int mode) { _reloadMode = mode; }
  int GetReloadMode() const { return _reloadMode; }

  ZEMCmdWorkbench* GetDelegate() const { return _delegate; }
  const ZEMString& GetName() const { return _name; }
  ZEMCmdWorkshop* GetOwner() const { return _owner.Get(); }
  bool IsLoading() const { return _loading; }

  // Command sets that an editor had installed for a workshop and that wait
  // for a workbench's headers to be installed again. After each header
  // declaration, the first one whose editor is open and whose workshop is
  // the context's goes to the installer and leaves the list; the others
  // wait for their own workshop (those of closed editors are dropped).
  using CommandSetInstaller = void (*)(ZEMFrmEditor* editor, const ZEMString& topic, ZEMBaseUnknown* defaultSet,
                                       ZEMBaseUnknown* finalSet);
  // Takes a reference on each set given.
  static void AddPendingCommandSet(const ZEMString& topic, ZEMFrmEditor* editor, const ZEMString& workshop,
                                   ZEMBaseUnknown* defaultSet, ZEMBaseUnknown* finalSet);
  static int GetPendingCommandSetCount();
  static int GetPendingCommandSetCount(const ZEMString& topic);
  // Drops every entry of topic, releasing its sets; answers how many.
  static int RemovePendingCommandSets(const ZEMString& topic);
  static void ClearPendingCommandSets();
  // Replaces the frame's installation (ZEMCommandSetCmd, which sets itself
  // as the default); null gives the default back.
  static void SetCommandSetInstaller(CommandSetInstaller installer);
  static void SetDefaultCommandSetInstaller(CommandSetInstaller installer);

  // The ZEMIWorkbench that loads name (the caller's reference), or null:
  // the late type named by the last factory token registered for the name.
  // A name without token has no factory: its placeholder stays empty.
  static ZEMIWorkbench* FindWorkbenchFactory(const ZEMString& name);

private:
  // The first pending command set of the context's workshop, installed.
  static void ReplayPendingCommandSet();
  // Links the new delegate between the delegates of the placeholders around
  // this loader's placeholder in the owner's chain.
  void LinkDelegate();
  // Unlinks the delegate from that chain and drops the loader's reference.
  void DropDelegate();

  ZEMWeakRef<ZEMCmdWorkshop> _owner;
  ZEMCmdWorkbench* _delegate = nullptr;
  ZEMString _name;
  bool _loading = false;
  int _reloadMode = NeverReload;
};
