#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Centres the feature tree on the highlighted set (argument "OnHSO", any
// other text or none) or the preselected set ("OnPSO"); state 1, available.
// Just before its command starts, the current editor is told the set by a
// ZEMCenterGraphNotification.
class ExportedByZEMApplicationFrame ZEMCenterGraphHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCenterGraphHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMCenterGraphHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  ZEMCommand* StartCommand() override;
  // 0 the highlighted set, 1 the preselected set.
  int GetSetKind() const { return _setKind; }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCenterGraphHeader(ZEMCommandHeader* source);

private:
  int _setKind = 0;
};
