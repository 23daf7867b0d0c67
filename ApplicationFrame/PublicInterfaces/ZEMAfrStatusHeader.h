#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrameHeader.h"
#include "ZEMResult.h"

// A frame header whose toolbar button shows live figures of the process: kind 1
// the memory occupation and fragmentation (its icon fills up with the
// occupation), any other kind the elapsed and CPU time. While it has a
// button it is fed by the process's status command (ZEMAfrStatusCommand).
class ExportedByZEMApplicationFrame ZEMAfrStatusHeader : public ZEMFrameHeader {
  ZEMDeclareClass;

public:
  ZEMAfrStatusHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                     void* argument, ZEMFrmState state, int kind);
  ~ZEMAfrStatusHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  int GetKind() const { return _kind; }

  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  // The memory icon of an occupation in percent, of the process's icon set;
  // above 100 (or not a number) the icon stays. E_FAIL for a time header.
  HRESULT SetMemoryIcon(float occupation);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMAfrStatusHeader(ZEMCommandHeader* source);

private:
  int _kind = 0;
};
