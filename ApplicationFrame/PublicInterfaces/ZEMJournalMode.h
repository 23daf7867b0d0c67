#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"

// The process-wide journal mode: one value with a change event. Modules set
// it; the journal header follows ModeChanged and reads the value.
class ExportedByZEMApplicationFrame ZEMJournalMode : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  // Other values than these two are modes of the modules that set them.
  enum Mode : int { JournalOff = 0, JournalOn = 1 };

  ZEMJournalMode();
  ZEMJournalMode(const ZEMJournalMode& other);
  ZEMJournalMode& operator=(const ZEMJournalMode& other);
  ~ZEMJournalMode() override;

  // The singleton, made when the library is loaded; never replaced.
  static ZEMJournalMode* GetJournalMode();
  static Mode GetMode();
  // Stores the value, then dispatches ModeChanged on the singleton with the
  // singleton as data, on every call.
  static void SetMode(Mode mode);

private:
  friend class ZEMFrameJournalHeader;
  static const char* ModeChanged();

  Mode _mode = JournalOn;
};
