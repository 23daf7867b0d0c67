/*
 * Ties an editor to the tracker's callbacks on it and on its default command, and withdraws both
 * on destruction.
 */
#include "ZEMFrmRollAvailabilityEntry.h"

#include "ZEMCommand.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmRollAvailabilityTracker.h"

ZEMFrmRollAvailabilityEntry::ZEMFrmRollAvailabilityEntry(ZEMFrmEditor* editor, ZEMFrmRollAvailabilityTracker* tracker)
    : _editor(editor), _tracker(tracker) {}

ZEMFrmRollAvailabilityEntry::~ZEMFrmRollAvailabilityEntry() {
  Unwatch();
  if (_tracker && _editor) _tracker->RemoveSubscriberCallbacks(_editor);
}

void ZEMFrmRollAvailabilityEntry::Unwatch() {
  // A command already gone took the callbacks with it.
  if (ZEMCommand* command = _command.Get(); command && _tracker) _tracker->RemoveSubscriberCallbacks(command);
  // Emptied so that a second Unwatch, such as the destructor's, finds no command to withdraw from.
  _command.Reset();
}
