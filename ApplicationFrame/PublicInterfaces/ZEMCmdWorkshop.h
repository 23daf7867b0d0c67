#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;
class ZEMSettingRepository;

// The command side of one document type: its menus and toolbars, the chain
// of its workbenches (owned), the one that is current, and the availability
// bits it grants to every header. The last workbench used is remembered per
// workshop name in "WorkshopConfiguration" (inside "FrameGeneral").
class ExportedByZEMApplicationFrame ZEMCmdWorkshop : public ZEMCmdWorkbench {
  ZEMDeclareClass;

public:
  ZEMCmdWorkshop(const ZEMString& name, Persistence persistence);
  ~ZEMCmdWorkshop() override;

  // The global workshop (the frame letter), null before the frame exists.
  static ZEMCmdWorkshop* GetGlobal();
  // The frame's menu bar container, null without frame.
  static ZEMCmdContainer* GetGlobalMenu();
  // The workbench names remembered per workshop name, read from
  // "FrameGeneral" by the first workshop of the process; null when that
  // repository cannot be opened.
  static ZEMSettingRepository* GetWorkshopConfiguration();
  // The frame's workshops read the workbench to offer at their next entry
  // from the settings again, as new ones do (for a host that puts the
  // settings back between sessions of one application).
  static void ReadLastWorkbenchesForTests();

  // The first workbench; the others follow through the next links.
  ZEMCmdWorkbench* GetWorkbench() const { return _workbenches; }
  // Replaces the first workbench (takes over the caller's reference); the
  // caller links the rest.
  void SetWorkbench(ZEMCmdWorkbench* workbench);
  // The workbench the user works in, null when none; not owned.
  ZEMCmdWorkbench* GetCurrentWorkbench() const { return _currentWorkbench.Get(); }
  // Its name, empty when none.
  ZEMString GetCurrentWorkbenchName() const;
  // The workbench offered at the next entry into the workshop.
  const ZEMString& GetLastWorkbenchName() const { return _lastWorkbenchName; }

  // Through the editing context; nothing without one.
  void SetCurrentWorkbench(ZEMCmdWorkbench* workbench);
  void SetCurrentWorkbench(const ZEMString& name);
  // The switch itself, which the editing context carries out through here:
  // leaves the old workbench, loads and enters the new one, records it in
  // the crash context, tells the auto-save manager of the move (a warning
  // "WarmStartWarning" when it cannot take it), moves the menus when this
  // workshop is the frame's current one, remembers it and counts it. Re-selecting the current
  // workbench leaves and enters again but moves nothing. False without
  // frame letter and when neither the old nor the new workbench exists.
  virtual bool SetCurrentWorkbenchFromContext(ZEMCmdWorkbench* workbench);
  // The first workbench of that name; nothing when none has it.
  bool SetCurrentWorkbenchFromContext(const ZEMString& name);
  // Makes current, in this order of preference: the workbench a transition
  // asked for, the last one used here, the one of lowest priority (the
  // earlier on ties). Only workbenches the catalogue or a factory knows are
  // chosen by the first two rules.
  void SetInitialWorkbench();

  // Declares the headers of the workbenches not loaded yet (of all of them
  // while the frame asks to redeclare), then builds the access trees not
  // built yet. Nothing while a contextual menu is being built.
  void LoadWorkbenches();
  unsigned char WorkbenchesLoaded() const { return _workbenchesLoaded; }
  void SetWorkbenchesLoaded(unsigned char value) { _workbenchesLoaded = value; }
  unsigned char GetWorkbenchesHeadersToReload() const { return _headersToReload; }
  void SetWorkbenchesHeadersToReload(unsigned char value) { _headersToReload = value; }

  // 0xFFFFFFFC for a new workshop. withdraw 0 adds the bits, any other
  // value removes exactly them; nothing is announced.
  unsigned int GetAvailabilitiesStatus() const { return _availabilityStatus; }
  // 1 when none of bits is in the status, else 0.
  int GetAvailabilityStatus(unsigned int bits) const { return (_availabilityStatus & bits) == 0 ? 1 : 0; }
  void SetAvailabilityStatus(unsigned int mask, unsigned char withdraw);

  // A workshop with the tree and menu; its chain is a copy of the loaded
  // workbenches when the first one is loaded, else empty.
  ZEMCmdAccess* Clone(int onlyThis, ZEMCmdAccess* into) override;

  // Merges the user's stored customisation of this workshop (other): the
  // tree and menu, then each workbench of the chain with other's workbench
  // of the same name; other's workbenches left over join the end of the
  // chain as the user's. other is left without workbenches.
  using ZEMCmdWorkbench::Merge;
  void Merge(ZEMCmdWorkshop* other);

  // This workshop and, unless single, the workshops after it: each as an
  // access and, unless single, followed by its whole workbench chain.
  using ZEMCmdWorkbench::FlatDump;
  void FlatDump(DumpMode mode, int single) const override;

  // The own menus, then the current workbench's.
  void InsertMenus(ZEMCmdContainer* menuBar) override;
  // The current workbench's items (configuration-local), then the own ones
  // (workshop-local); mode is not consulted.
  void ExtractMenus(ZEMCmdContainer* menuBar, LocalMode mode);
  // The own direct child container of that name, else the current
  // workbench's.
  ZEMCmdContainer* GetContainer(const ZEMString& name) override;

  int FillViews(ZEMDialog* parent) override;
  // While a workshop change is in progress, every loaded workbench clears
  // its views; otherwise the current one only.
  void ClearViews(int mode) override;
  void FillVisViews() override;
  void ClearVisViews() override;

protected:
  // The container part of source; no workbenches.
  ZEMCmdWorkshop(ZEMCmdWorkshop& source);

  // The chain of workbenches is filtered first.
  void FilterOwnChildren(Persistence p, int keep, int depth) override;

  // The menus of sourceMenu (an add-in's) into the bar.
  void InsertMenus(ZEMCmdContainer* sourceMenu, ZEMCmdContainer* menuBar);

private:
  void ReadLastWorkbench();
  ZEMCmdWorkbench* FindWorkbench(const ZEMString& name) const;
  void RememberWorkbench();
  // The command set of a protected part, put in force or taken away for
  // the document of the current editor's UI-active object.
  void FollowProtectedPart();

  ZEMCmdWorkbench* _workbenches = nullptr;
  ZEMWeakRef<ZEMCmdWorkbench> _currentWorkbench;
  ZEMString _lastWorkbenchName;
  unsigned char _workbenchesLoaded = 0;
  unsigned char _headersToReload = 0;
  unsigned int _availabilityStatus = 0xFFFFFFFCu;
  int _protectionMode = 0;
  ZEMSysWeakRef _lastProtectedDocument;
};
