/*
 * Declares the toolbar counterpart of the favourites menu header: the same creation calls per
 * place, but with the toolbar as the place whose teardown is left to the base class.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The toolbar of the favourite workbenches; state 1.
class ExportedByZEMApplicationFrame ZEMWorkbenchTlbHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMWorkbenchTlbHeader(const ZEMString& identifier);
  ~ZEMWorkbenchTlbHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  // Overridden here together with DestroyCtxMenuRep, while DestroyToolbarRep stays inherited, so a
  // change to toolbar teardown needs a new override.
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMWorkbenchTlbHeader(ZEMCommandHeader* source);
};
