#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMList.h"

class ZEMCommand;
class ZEMFrmEditor;
class ZEMFrmRollAvailability;
class ZEMFrmRollAvailabilityEntry;

// The open editors and whether any of them is blocked. An editor is blocked
// from its creation until its default command is active, again whenever
// that command is displaced (deactivated), and while an object is stacked
// in it. When a release leaves no editor blocked, RollAvailable goes out on
// the owner. The blocked count is the number of blocked editors: releasing
// an editor that is not blocked changes no count.
class ExportedByZEMApplicationFrame ZEMFrmRollAvailabilityTracker : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMFrmRollAvailabilityTracker(ZEMFrmRollAvailability* owner);
  ~ZEMFrmRollAvailabilityTracker() override;

  // False for an editor already registered. unblocked 0: the entry starts
  // blocked.
  bool AddEditor(ZEMFrmEditor* editor, unsigned char unblocked);
  // False for a null or unregistered editor.
  bool RemoveEditor(ZEMFrmEditor* editor);
  // The editor's default command, just started (null: none). False when
  // the editor is not registered.
  bool SetDefaultCommand(ZEMFrmEditor* editor, ZEMCommand* command);
  bool IsRollAvailable() const { return _blocked == 0; }

  unsigned int GetBlockedCount() const { return _blocked; }
  // The editor's entry, or null.
  ZEMFrmRollAvailabilityEntry* GetEntry(ZEMFrmEditor* editor) const;
  int GetEntryCount() const { return _entries.Size(); }

  // The tracker of the platform's instance when that is the frame's;
  // null otherwise.
  static ZEMFrmRollAvailabilityTracker* Find();

private:
  void Block(ZEMFrmRollAvailabilityEntry* entry);
  void ReleaseEntry(ZEMFrmRollAvailabilityEntry* entry);
  void ReleaseTracker();
  void ObjectStackedCB(const char*, void*, ZEMNotification*, void* entry, int);
  void ObjectUnstackedCB(const char*, void*, ZEMNotification*, void* entry, int);
  void CommandActivatedCB(const char*, void*, ZEMNotification*, void* entry, int);
  void CommandDeactivatedCB(const char*, void*, ZEMNotification*, void* entry, int);
  void CommandDeletedCB(const char*, void*, ZEMNotification*, void* entry, int);

  ZEMListPtrT<ZEMFrmRollAvailabilityEntry> _entries;  // owned
  unsigned int _blocked = 0;
  ZEMFrmRollAvailability* _owner;
};
