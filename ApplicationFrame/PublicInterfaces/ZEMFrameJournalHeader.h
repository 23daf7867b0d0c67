#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrameHeader.h"

// The macro and script commands, which follow the journal mode by their
// kind; state 1. Kind 1 (stop recording) is unavailable in mode 1, kind 2
// (recording, macros) in mode 0; kind 3 (the VBA editor) needs a mode other
// than 0, no script security and VBA; kind 0 ignores the mode.
class ExportedByZEMApplicationFrame ZEMFrameJournalHeader : public ZEMFrameHeader {
  ZEMDeclareClass;

public:
  ZEMFrameJournalHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, int kind);
  ~ZEMFrameJournalHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  int GetJournalKind() const { return _kind; }
  // The subscription to the journal mode, 0 when none.
  int GetJournalCallback() const { return _journalCallback; }

  void JournalModeChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrameJournalHeader(ZEMCommandHeader* source);

private:
  void FollowJournal();
  void Evaluate();
  int _kind = 0;
  int _journalCallback = 0;
};
