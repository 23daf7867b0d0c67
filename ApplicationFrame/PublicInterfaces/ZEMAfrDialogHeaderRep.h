#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMAfrCommandHeaderRep;

// The starter rep of a dialog command header: its widgets come from the
// header's ZEMIAfrCommandHeaderRep implementation, and are owned here.
class ExportedByZEMApplicationFrame ZEMAfrDialogHeaderRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMAfrDialogHeaderRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMAfrDialogHeaderRep() override;

  void BuildMenuRep();
  void BuildToolbarRep();
  void BuildCtxMenuRep();
  // 1 while the current workbench is being changed.
  int ContextCanChange() override;

  ZEMAfrCommandHeaderRep* GetCommandHeaderRep() const { return _built.Get(); }

private:
  enum class Kind { Menu, Toolbar, CtxMenu };
  void Build(Kind kind);

  ZEMWeakRef<ZEMAfrCommandHeaderRep> _built;
};
