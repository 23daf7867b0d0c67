#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmPalette.h"
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdRep;
class ZEMCmdSeparator;
class ZEMCommand;
class ZEMCommandHeader;
class ZEMFrmEditor;
class ZEMNotification;
using ZEMListPtrZEMCommandHeader = ZEMListPtrT<ZEMCommandHeader>;

// The frame's toolbar "ContextualOptions": the options of the current
// workshop, then of the current workbench, then of the running command, as
// buttons (separators between the groups). Workshops and workbenches give
// theirs through ZEMIAfrPaletteOptions on the late type of their name
// followed by "_Palette", commands through ZEMIAfrCmdPaletteOptions; the
// palette follows the frame's notifications, shows itself when one option
// is visible and hides itself when none is. The user cannot customise it.
class ExportedByZEMApplicationFrame ZEMContextOptionPalette : public ZEMFrmPalette {
  ZEMDeclareClass;

public:
  enum PaletteCategory : int { Workshop = 1, Workbench = 2, Command = 3 };
  static constexpr int kRowEndSeparators = 20;

  ZEMContextOptionPalette();
  ~ZEMContextOptionPalette() override;

  // Subscribes to the frame's notifications, then checks the visibility.
  void Init();
  // The container's, leaving the frame's toolbar-visibility flag as it was.
  int Show(ZEMDialog* parent) override;
  void Hide(int mode) override;
  void CheckVisibility();

  // What it holds now.
  int IsShown() const { return _shown; }
  const std::vector<ZEMCmdAccess*>& GetEntries(PaletteCategory category) const;
  ZEMCmdSeparator* GetFirstSeparator() const { return _first; }
  ZEMCmdSeparator* GetSecondSeparator() const { return _second; }
  const ZEMListPtrZEMCommandHeader& GetCommandOptions() const { return _commandOptions; }
  const ZEMListPtrZEMCommandHeader& GetStateOptions() const { return _stateOptions; }
  // The count of the disabled record of header's identifier, 0 for none.
  int GetDisabledCount(const ZEMString& identifier) const;
  int GetDisabledRecordCount() const { return static_cast<int>(_disabled.size()); }
  int GetRowEndSeparatorCount() const;

private:
  struct Disabled {
    ZEMHandle<ZEMCommandHeader> header;
    int count;
  };
  struct RowEnd {
    int category = 0;
    int position = 0;
    ZEMCmdAccess* separator = nullptr;
  };

  std::vector<ZEMCmdAccess*>& Entries(int category);
  void AddOptions(PaletteCategory category, const ZEMListPtrZEMCommandHeader& headers);
  void ClearCategory(PaletteCategory category);
  void PartialClear(const ZEMListPtrZEMCommandHeader& headers);
  void DisableOptions();
  void EnableOptions(const ZEMListPtrZEMCommandHeader& headers);
  int CheckRepVisibility(ZEMCmdRep* rep);
  void InsertEOLSeparators();
  void RemoveEOLSeparators();
  void SetWidth();
  void Dump();
  // Links the children to the layout of the three categories, once.
  void Relink();
  // Unlinks and releases the entries of a category, last first.
  void ReleaseCategory(PaletteCategory category);
  void ForgetRowEnds(const std::vector<ZEMCmdAccess*>& gone);
  Disabled* FindDisabled(const ZEMString& identifier);
  void Append(PaletteCategory category, ZEMCommandHeader* header);
  void ShowInMainWindow();
  // Adds the options of the late type name + "_Palette".
  void AddAccessOptions(PaletteCategory category, const ZEMString& name);

  void ReactToAccessChange(const char*, void*, ZEMNotification*, void*, int);
  void ReactToWorkshopCreateReps(const char*, void*, ZEMNotification*, void*, int);
  void ReactToCommandActivation(const char*, void*, ZEMNotification*, void*, int);
  void ReactToStateChange(const char*, void*, ZEMNotification*, void*, int);
  void ReactToDynamicChange(const char*, void*, ZEMNotification*, void*, int);
  void ReactToAddRep(const char*, void*, ZEMNotification*, void*, int);
  void OnToolPalettesCommandDelete(const char*, void*, ZEMNotification*, void*, int);

  int _shown = 1;
  ZEMCmdSeparator* _first;
  ZEMCmdSeparator* _second;
  std::vector<ZEMCmdAccess*> _entries[3];
  ZEMString _workshopName;
  ZEMString _workbenchName;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMListPtrZEMCommandHeader _commandOptions;
  ZEMListPtrZEMCommandHeader _stateOptions;
  std::vector<Disabled> _disabled;
  RowEnd _rowEnds[kRowEndSeparators];
  // The headers over sets whose added representations are followed.
  std::vector<ZEMSysWeakRef> _followed;
  bool _relinking = false;
};
