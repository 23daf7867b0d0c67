#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The base of the headers of other modules that draw their own menu item,
// toolbar control and contextual-menu item: every representation is a
// ZEMAfrDialogHeaderRep, whose widgets the header's ZEMIAfrCommandHeaderRep
// implementation supplies.
class ExportedByZEMApplicationFrame ZEMAfrDialogCommandHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ~ZEMAfrDialogCommandHeader() override;

  ZEMCommandHeader* Clone() override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;

protected:
  ZEMAfrDialogCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                            ZEMFrmState state);
  ZEMAfrDialogCommandHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                            void* argument, ZEMFrmState state);
  ZEMAfrDialogCommandHeader(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMAfrDialogCommandHeader(const ZEMString& identifier, ZEMFrmState state);
  explicit ZEMAfrDialogCommandHeader(ZEMCommandHeader* source);

private:
  void DestroyRep(ZEMCmdStarter* starter);
};
