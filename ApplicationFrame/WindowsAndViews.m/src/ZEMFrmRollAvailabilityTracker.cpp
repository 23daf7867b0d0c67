/*
 * Counts what keeps the roll unavailable and tells subscribers when it becomes available. Each
 * entry has its own block count, and _blocked is the number of entries whose count is above zero.
 * Stacking an object or deactivating the default command adds a block; unstacking, activating or
 * deleting the command takes one away. When the last blocked entry is released, ReleaseTracker
 * dispatches RollAvailable through the owner's callback manager.
 */
#include "ZEMFrmRollAvailabilityTracker.h"

#include "ZEMActivationContext.h"
#include "ZEMCommand.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmRollAvailability.h"
#include "ZEMFrmRollAvailabilityEntry.h"

ZEMImplementClass(ZEMFrmRollAvailabilityTracker, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMFrmRollAvailabilityTracker::ZEMFrmRollAvailabilityTracker(ZEMFrmRollAvailability* owner) : _owner(owner) {}

ZEMFrmRollAvailabilityTracker::~ZEMFrmRollAvailabilityTracker() {
  // The tracker owns its entries, and deleting one also withdraws its callbacks.
  for (ZEMFrmRollAvailabilityEntry* entry : _entries) delete entry;
  _entries.RemoveAll();
}

ZEMFrmRollAvailabilityTracker* ZEMFrmRollAvailabilityTracker::Find() {
  ZEMRollAvailability* instance = ZEMRollAvailability::GetInstance();
  // The installed instance may be of another kind, so its type is checked before the static cast.
  if (!instance || !instance->IsAKindOf("ZEMFrmRollAvailability")) return nullptr;
  return static_cast<ZEMFrmRollAvailability*>(instance)->GetTracker();
}

ZEMFrmRollAvailabilityEntry* ZEMFrmRollAvailabilityTracker::GetEntry(ZEMFrmEditor* editor) const {
  if (!editor) return nullptr;
  for (ZEMFrmRollAvailabilityEntry* entry : _entries)
    if (entry->GetEditor() == editor) return entry;
  return nullptr;
}

void ZEMFrmRollAvailabilityTracker::Block(ZEMFrmRollAvailabilityEntry* entry) {
  // Two objects stacked on one editor take its count to 2 but raise _blocked once; unstacking both
  // lowers _blocked once.
  if (++entry->_blocks == 1) ++_blocked;
}

// Only an entry's last block counts in the blocked count; a release of an
// entry that is not blocked leaves the count as it is, and tells the roll
// is available when nothing is blocked.
void ZEMFrmRollAvailabilityTracker::ReleaseEntry(ZEMFrmRollAvailabilityEntry* entry) {
  if (entry->_blocks > 0) {
    if (--entry->_blocks > 0) return;
    ReleaseTracker();
    return;
  }
  if (_blocked == 0) ReleaseTracker();
}

void ZEMFrmRollAvailabilityTracker::ReleaseTracker() {
  // With _blocked at 2, the first call leaves 1 and returns, and the next reaches 0 and
  // dispatches. At 0 it is not lowered further, but the dispatch still takes place.
  if (_blocked > 0 && --_blocked > 0) return;
  if (!_owner) return;
  if (ZEMCallbackManager* manager = _owner->GetCallbackManager())
    manager->DispatchCallbacks(ZEMRollAvailability::RollAvailable(), nullptr, this);
}

bool ZEMFrmRollAvailabilityTracker::AddEditor(ZEMFrmEditor* editor, unsigned char unblocked) {
  // A second entry for the same editor would never be found, since GetEntry stops at the first
  // match.
  if (editor && GetEntry(editor)) return false;
  auto* entry = new ZEMFrmRollAvailabilityEntry(editor, this);
  // An editor added with 0 starts with one block, which activating its default command can take
  // away.
  if (unblocked == 0) Block(entry);
  if (editor && ZEMIADR5()) {
    // The entry travels as callback data, so it must outlive the callbacks; its destructor
    // withdraws them.
    AddCallback(editor, ZEMActivationContext::ObjectStacked(),
                ZEMSubscriberMethodCast(&ZEMFrmRollAvailabilityTracker::ObjectStackedCB), entry);
    AddCallback(editor, ZEMActivationContext::ObjectUnstacked(),
                ZEMSubscriberMethodCast(&ZEMFrmRollAvailabilityTracker::ObjectUnstackedCB), entry);
  }
  _entries.Append(entry);
  return true;
}

bool ZEMFrmRollAvailabilityTracker::RemoveEditor(ZEMFrmEditor* editor) {
  ZEMFrmRollAvailabilityEntry* entry = GetEntry(editor);
  if (!entry) return false;
  // Out of the list first: what the release's subscribers do no longer
  // finds it.
  _entries.RemoveValue(entry);
  // Saved because the entry is deleted before the release. Even with 3 blocks it counts once in
  // _blocked, so one ReleaseTracker settles it.
  const bool blocked = entry->_blocks > 0;
  delete entry;
  if (blocked) ReleaseTracker();
  return true;
}

bool ZEMFrmRollAvailabilityTracker::SetDefaultCommand(ZEMFrmEditor* editor, ZEMCommand* command) {
  ZEMFrmRollAvailabilityEntry* entry = GetEntry(editor);
  if (!entry) return false;
  // Withdraws the former command's callbacks, which would otherwise go on changing this entry's
  // count. The count itself carries over to the new command.
  entry->Unwatch();
  entry->_command = command;
  if (command) {
    AddCallback(command, ZEMCommand::Activate(),
                ZEMSubscriberMethodCast(&ZEMFrmRollAvailabilityTracker::CommandActivatedCB), entry);
    AddCallback(command, ZEMCommand::Desactivate(),
                ZEMSubscriberMethodCast(&ZEMFrmRollAvailabilityTracker::CommandDeactivatedCB), entry);
    AddCallback(command, ZEMCommand::Delete(),
                ZEMSubscriberMethodCast(&ZEMFrmRollAvailabilityTracker::CommandDeletedCB), entry);
  }
  return true;
}

void ZEMFrmRollAvailabilityTracker::ObjectStackedCB(const char*, void*, ZEMNotification*, void* entry, int) {
  Block(static_cast<ZEMFrmRollAvailabilityEntry*>(entry));
}

void ZEMFrmRollAvailabilityTracker::ObjectUnstackedCB(const char*, void*, ZEMNotification*, void* entry, int) {
  ReleaseEntry(static_cast<ZEMFrmRollAvailabilityEntry*>(entry));
}

void ZEMFrmRollAvailabilityTracker::CommandActivatedCB(const char*, void*, ZEMNotification*, void* data, int) {
  auto* entry = static_cast<ZEMFrmRollAvailabilityEntry*>(data);
  // An activation without a block is ignored; ReleaseEntry would otherwise dispatch availability
  // again whenever _blocked is 0.
  if (entry->_blocks > 0) ReleaseEntry(entry);
}

void ZEMFrmRollAvailabilityTracker::CommandDeactivatedCB(const char*, void*, ZEMNotification*, void* entry, int) {
  Block(static_cast<ZEMFrmRollAvailabilityEntry*>(entry));
}

void ZEMFrmRollAvailabilityTracker::CommandDeletedCB(const char*, void*, ZEMNotification*, void* data, int) {
  auto* entry = static_cast<ZEMFrmRollAvailabilityEntry*>(data);
  // A deleted command can no longer be activated to take back its block, so one block is released
  // here.
  if (entry->_blocks > 0) ReleaseEntry(entry);
  // The release's subscribers may have let the editor, and its entry, go.
  if (_entries.Locate(entry)) entry->Unwatch();
}
