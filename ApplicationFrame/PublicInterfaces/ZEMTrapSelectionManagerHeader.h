#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMCheckHeader;
class ZEMCommand;
class ZEMIndicator;

// The hidden coordinator of the trap mode headers ("TrapSelectionManager"):
// one mode in force (the default mode is checked again when the last one
// is unchecked), the mode's behaviour and style on the background
// indicator of the current window's viewer, and at most one trap command
// running, which never becomes the last command. State 1.
//
// It follows the viewer activations and the coming changes of UI-active
// object on the current layout, and the access changes on the frame; the
// last two only while it is the header of its identifier in the current
// list.
class ExportedByZEMApplicationFrame ZEMTrapSelectionManagerHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMTrapSelectionManagerHeader(const ZEMString& identifier);
  ~ZEMTrapSelectionManagerHeader() override;

  // The header "TrapSelectionManager" of the current list, or null.
  static ZEMTrapSelectionManagerHeader* Find();

  // A copy subscribes as a new one: no running command, not locked.
  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // E_FAIL when the identifier is registered already.
  HRESULT AddTrapHeader(const ZEMString& identifier);
  HRESULT SetDefaultHeader(const ZEMString& identifier);
  // The registered mode headers, in registration order.
  const ZEMListValZEMString& GetTrapHeaders() const { return _modes; }
  const ZEMString& GetDefaultHeader() const { return _defaultMode; }

  // 1 while the trap on geometry repeats.
  void SetLocked(unsigned char locked) { _locked = locked; }
  unsigned char IsLocked() const { return _locked; }
  void SelectTrapMode(const ZEMString& identifier);
  void UnselectTrapMode(const ZEMString& identifier);
  void StartTrap();
  void StopTrap();
  int GetSelectedModeCount() const { return _count; }
  // The running trap command (null when none) and its identifier.
  ZEMCommand* GetRunningTrap() const { return _trap.Get(); }
  const ZEMString& GetTrapCommandIdentifier() const { return _trapIdentifier; }

  void ViewerActivatedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void UIActiveToBeChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void AccessChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void TrapDeletedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMTrapSelectionManagerHeader(ZEMCommandHeader* source);

private:
  void Subscribe();
  // The viewer activation's work: the checked mode on the indicator, else
  // the default mode started.
  void ApplyMode();
  bool IsCurrent();
  static ZEMCheckHeader* Geometry();
  static ZEMIndicator* CurrentIndicator();

  ZEMListValZEMString _modes;
  ZEMWeakRef<ZEMCommand> _trap;
  int _trapCookie = 0;
  ZEMString _trapIdentifier;
  ZEMString _defaultMode;
  int _count = 0;
  unsigned char _locked = 0;
};
