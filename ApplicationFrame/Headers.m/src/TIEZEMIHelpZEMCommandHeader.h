#pragma once
#include "ZEMExtension.h"
#include "ZEMIHelp.h"

// ZEMIHelp of a command header: forwards to the header's contextual help.
class TIEZEMIHelpZEMCommandHeader : public ZEMExtension, public ZEMIHelp {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  ZEMUnicodeString GetContextualHelp() override;
  HRESULT SetContextualHelp(const ZEMUnicodeString& helpId) override;
};
