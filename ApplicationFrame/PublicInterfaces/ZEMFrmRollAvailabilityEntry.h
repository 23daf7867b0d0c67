#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"

class ZEMCommand;
class ZEMFrmEditor;
class ZEMFrmRollAvailabilityTracker;

// One editor registered with the roll-availability tracker: how many times
// it is blocked and the default command watched. Going, it takes the
// tracker's subscriptions on its command and on its editor with it.
class ExportedByZEMApplicationFrame ZEMFrmRollAvailabilityEntry {
public:
  ZEMFrmRollAvailabilityEntry(ZEMFrmEditor* editor, ZEMFrmRollAvailabilityTracker* tracker);
  virtual ~ZEMFrmRollAvailabilityEntry();
  ZEMFrmRollAvailabilityEntry(const ZEMFrmRollAvailabilityEntry&) = delete;
  ZEMFrmRollAvailabilityEntry& operator=(const ZEMFrmRollAvailabilityEntry&) = delete;

  int GetBlocks() const { return _blocks; }
  ZEMFrmEditor* GetEditor() const { return _editor; }
  ZEMCommand* GetWatchedCommand() const { return _command.Get(); }

private:
  friend class ZEMFrmRollAvailabilityTracker;
  // Stops watching the command: the tracker's callbacks on it go.
  void Unwatch();

  int _blocks = 0;
  // Compared only; the editor unregisters in its destructor.
  ZEMFrmEditor* _editor;
  ZEMWeakRef<ZEMCommand> _command;
  ZEMFrmRollAvailabilityTracker* _tracker;
};
