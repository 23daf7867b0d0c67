/*
 * Declares a command header that supplies its own menu, toolbar and contextual-menu
 * representations to the starters showing it, and that can be duplicated through Clone.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFileHeader.h"

// The button that shows the current workbench; state 1.
class ExportedByZEMApplicationFrame ZEMWorkButtonHeader : public ZEMFileHeader {
  ZEMDeclareClass;

public:
  ZEMWorkButtonHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className);
  ~ZEMWorkButtonHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  // Unlike the menu and contextual-menu pairs, this creation has no destroy override beside it, so
  // the inherited DestroyToolbarRep handles what is made here.
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMWorkButtonHeader(ZEMCommandHeader* source);
};
