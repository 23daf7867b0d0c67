/*
 * Declares a command header that overrides how its menu, toolbar and contextual menu
 * representations are made and removed, and how it is copied.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The submenu of the user workbench categories; state 1.
class ExportedByZEMApplicationFrame ZEMUserCategoryHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMUserCategoryHeader(const ZEMString& identifier);
  ~ZEMUserCategoryHeader() override;

  // A class derived from this one needs its own Clone to be copied as its own type.
  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  // Gets neither the representation nor its parent, so what to remove must be found from the
  // starter.
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMUserCategoryHeader(ZEMCommandHeader* source);
};
