#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrameHeader.h"

// A frame header whose toolbar button shows live figures of the process: kind 1
// the memory occupation, any other kind the elapsed and CPU time.
class ExportedByZEMApplicationFrame ZEMAfrStatusHeader : public ZEMFrameHeader {
  ZEMDeclareClass;

public:
  ZEMAfrStatusHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                     void* argument, ZEMFrmState state, int kind);
  ~ZEMAfrStatusHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  int GetKind() const { return _kind; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMAfrStatusHeader(ZEMCommandHeader* source);

private:
  int _kind = 0;
};
