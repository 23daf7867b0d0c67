#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMICCHelp.h"
#include "ZEMUnicodeString.h"

// The help identifier of every command (ZEMIHelp, ZEMICCHelp), made the
// first time the command is asked for one of them and gone with it. Once an
// identifier is set, the command answers ZEMCurrentCommandHelpNotification
// from any sender by opening the page of that identifier: the learning
// suite's page first when the "DocView" setting "Priority" is 1 and a suite
// location is known ("KTRPath", or ZEMMentorixPath), else the
// documentation's page.
class ExportedByZEMApplicationFrame ZEMCommandHelp : public ZEMExtension, public ZEMICCHelp {
  ZEMDeclareClass;

public:
  explicit ZEMCommandHelp(ZEMBaseUnknown* component = nullptr);
  ~ZEMCommandHelp() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  unsigned long AddRef() override { return ZEMExtension::AddRef(); }
  unsigned long Release() override { return ZEMExtension::Release(); }

  // "" when none was set.
  ZEMUnicodeString GetContextualHelp() override;
  // An empty identifier changes nothing; another replaces the stored one,
  // and the command keeps one reaction, with the new identifier.
  HRESULT SetContextualHelp(const ZEMUnicodeString& helpId) override;
  // data: the stored identifier (a ZEMUnicodeString*).
  void CurrentCommandHelpCB(ZEMCommand* sender, ZEMNotification* notification, void* data) override;

private:
  ZEMUnicodeString _helpId;
  bool _stored = false;
};
