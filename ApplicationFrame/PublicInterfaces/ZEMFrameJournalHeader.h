#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrameHeader.h"

// The macro and script commands, which follow the journal mode by their kind
// (1, 2 or 3; 0 ignores the mode); state 1.
class ExportedByZEMApplicationFrame ZEMFrameJournalHeader : public ZEMFrameHeader {
  ZEMDeclareClass;

public:
  ZEMFrameJournalHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, int kind);
  ~ZEMFrameJournalHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  int GetJournalKind() const { return _kind; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrameJournalHeader(ZEMCommandHeader* source);

private:
  int _kind = 0;
};
