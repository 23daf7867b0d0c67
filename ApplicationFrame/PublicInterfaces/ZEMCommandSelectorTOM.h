#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandSelector.h"

// The selector under the K3 selector of an editor's second command level;
// it arbitrates as any command selector.
class ExportedByZEMApplicationFrame ZEMCommandSelectorTOM : public ZEMCommandSelector {
  ZEMDeclareClass;

public:
  ZEMCommandSelectorTOM(const ZEMString& name, ZEMCommand* father);
  ~ZEMCommandSelectorTOM() override;

  int SelectorReceiveNotification(ZEMCommand* sender, ZEMNotification* notification) override;
};
