#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdAccess.h"

// The leaf node drawn as a separator line in menus and as a blank label in
// toolbars.
class ExportedByZEMApplicationFrame ZEMCmdSeparator : public ZEMCmdAccess {
  ZEMDeclareClass;

public:
  // Named "Separator", translated like any name.
  explicit ZEMCmdSeparator(Persistence persistence);
  ZEMCmdSeparator(const ZEMString& name, Persistence persistence);
  ~ZEMCmdSeparator() override;

  // Its representations (ZEMCmdSeparatorRep) are made whatever the frame's
  // representation switch says.
  ZEMCmdRep* CreateMenuRep(ZEMDialog* parent) override;
  void DestroyMenuRep() override;
  ZEMCmdRep* CreateToolbarRep(ZEMDialog* parent) override;
  void DestroyToolbarRep() override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMDialog* parent) override;
  void DestroyCtxMenuRep() override;

  ZEMCmdAccess* Clone(int onlyThis, ZEMCmdAccess* into) override;
  char* GenerateVariableName(const char* prefix) override;

protected:
  ZEMCmdSeparator(ZEMCmdSeparator& source);
};
