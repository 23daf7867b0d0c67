#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"

class ZEMCmdWorkbench;
class ZEMCmdWorkshop;

// The lazy loader of a placeholder workbench. Loading has two phases,
// through the ZEMIWorkbench that the object model gives for the workbench's
// name: its headers are declared, then its access tree is built and becomes
// the loader's delegate. Neither phase runs again while one is running.
class ExportedByZEMApplicationFrame ZEMCmdWorkbenchLoader {
public:
  ZEMCmdWorkbenchLoader(const ZEMString& name, ZEMCmdWorkshop* owner);
  virtual ~ZEMCmdWorkbenchLoader();
  ZEMCmdWorkbenchLoader(const ZEMCmdWorkbenchLoader&) = delete;
  ZEMCmdWorkbenchLoader& operator=(const ZEMCmdWorkbenchLoader&) = delete;

  void LoadHeaders();
  void LoadAccessTree();
  // Both phases, once: only when nothing is loaded and no phase runs.
  void EnsureLoaded();

  ZEMCmdWorkbench* GetDelegate() const { return _delegate; }
  const ZEMString& GetName() const { return _name; }
  bool IsLoading() const { return _loading; }

private:
  ZEMCmdWorkshop* _owner;
  ZEMCmdWorkbench* _delegate = nullptr;
  ZEMString _name;
  bool _loading = false;
};
