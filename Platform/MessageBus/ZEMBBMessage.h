#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMICommMsg.h"
#include "ZEMIStreamMsg.h"
#include "ZEMMessageBusExport.h"

// The base of bus messages: the routing fields of ZEMICommMsg, and the
// stream operations, which derived messages give their block (this base
// streams an empty one).
class ExportedByZEMMessageBus ZEMBBMessage : public virtual ZEMBaseUnknown, public ZEMICommMsg, public ZEMIStreamMsg {
  ZEMDeclareClass;

public:
  ZEMBBMessage();
  ~ZEMBBMessage() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT SetMessageClass(const char* name) override;
  ZEMString GetMessageClass() const override { return _class; }
  HRESULT SetAddressee(const char* application) override;
  ZEMString GetAddressee() const override { return _addressee; }
  HRESULT SetSender(const char* application) override;
  ZEMString GetSender() const override { return _sender; }
  HRESULT SetFlags(int flags) override;
  int GetFlags() const override { return _flags; }
  HRESULT SetAnswer(ZEMICommMsg* answer) override;
  ZEMICommMsg* GetAnswer() const override;

  HRESULT StreamData(void** data, unsigned int* length) override;
  HRESULT UnstreamData(void* data, unsigned int length) override;
  HRESULT FreeStreamData(void* data, unsigned int length) override;
  HRESULT SetMessageAttributes() override;

private:
  ZEMString _class, _addressee, _sender;
  int _flags = 0;
  ZEMICommMsg* _answer = nullptr;
};
