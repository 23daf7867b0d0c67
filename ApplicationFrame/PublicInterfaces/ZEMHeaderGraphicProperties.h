#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The headers of the graphic properties toolbar; state 1. The painter
// ("ZEMPainterHdr") and the wizard ("ZEMGraphicPropertiesWizardHdr") are
// plain buttons that start their commands; every other one shows the
// control that its ZEMIHeaderGraphicProperties implementation (another
// module's) makes, or nothing without one, and starts nothing. None of them
// shows in a menu or a contextual menu.
class ExportedByZEMApplicationFrame ZEMHeaderGraphicProperties : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMHeaderGraphicProperties(const ZEMString& identifier);
  ZEMHeaderGraphicProperties(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument);
  ~ZEMHeaderGraphicProperties() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;
  ZEMCommand* StartCommand() override;

  // 1 for the painter and the wizard, which behave as plain headers.
  int IsPlainButton() const;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMHeaderGraphicProperties(ZEMCommandHeader* source);
};
