#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"

class ZEMIExecLog;
class ZEMNotification;

// The one link between the execution journal and the editors' journal
// participants: while it exists journal undo is on, and each new article
// the journal announces is passed to the current editor. The owner of the
// journal makes it (Begin) and ends it (End).
class ExportedByZEMApplicationFrame UndoJournal : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  // The existing instance (log is then ignored), else a new one on log.
  static UndoJournal* Begin(ZEMIExecLog* log);
  static void End();

  explicit UndoJournal(ZEMIExecLog* log);
  ~UndoJournal() override;

  void NewArticle(const char* event, void* sender, ZEMNotification* notification, void* data, int callback);

  static UndoJournal* Adress;

private:
  ZEMIExecLog* _log = nullptr;
  int _callback = 0;
};
