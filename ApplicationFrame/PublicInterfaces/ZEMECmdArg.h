#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMICmdArg.h"
#include "ZEMString.h"

// ZEMICmdArg of every command: a text the frame neither sets nor reads,
// kept for the modules that use the interface.
class ExportedByZEMApplicationFrame ZEMECmdArg : public ZEMExtension, public ZEMICmdArg {
  ZEMDeclareClass;

public:
  explicit ZEMECmdArg(ZEMBaseUnknown* component = nullptr);
  ~ZEMECmdArg() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  unsigned long AddRef() override { return ZEMExtension::AddRef(); }
  unsigned long Release() override { return ZEMExtension::Release(); }

  HRESULT GetArgument(char** argument) override;
  HRESULT SetArgument(const char* argument) override;

private:
  ZEMString _argument;
};
