#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// "ViewToolbars": its menu and contextual-menu representation lists the
// toolbars as check items (ZEMCmdTlbRep); it has no toolbar representation.
// Made with state 0.
class ExportedByZEMApplicationFrame ZEMToolbarsHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMToolbarsHeader(const ZEMString& identifier);
  ~ZEMToolbarsHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  // The message "HelpMessage" of the catalogue "ZEMToolbarsHeader" built with
  // parameter, kept as the help text; empty without that message.
  const ZEMUnicodeString& BuildMessage(const ZEMUnicodeString& parameter);
  const ZEMUnicodeString& GetMsgValue() const { return _message; }

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) override { return nullptr; }
  void DestroyToolbarRep(ZEMCmdStarter*) override {}

protected:
  explicit ZEMToolbarsHeader(ZEMCommandHeader* source);

private:
  void ReadResources();

  ZEMUnicodeString _helpText;
  int _resourcesRead = 0;
  ZEMUnicodeString _message;
};
