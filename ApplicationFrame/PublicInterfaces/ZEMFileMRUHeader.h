#pragma once
#include "ZEMFileHeader.h"

// The recent-files entry of the File and Start menus. Its menu
// representation is the list of recent files, one item each (ZEMMRURep);
// without a recent file there is nothing to choose, so no item at all.
// Toolbars and contextual menus do not show it.
class ExportedByZEMApplicationFrame ZEMFileMRUHeader : public ZEMFileHeader {
  ZEMDeclareClass;

public:
  ZEMFileMRUHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                   void* argument, ZEMFrmState state);
  ~ZEMFileMRUHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;

protected:
  explicit ZEMFileMRUHeader(ZEMCommandHeader* source);
};
