#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBBMessage.h"
#include "ZEMISrvPlugInStream.h"
#include "ZEMUnicodeString.h"

class ZEMSrvPlugInMessage;

// A "ZEMSrvPlugInStream" bus message: the record it carries and the bus
// application it is addressed to. The stream owns its record (given to
// the constructor, or read by UnstreamData from a copy of the block).
class ExportedByZEMApplicationFrame ZEMSrvPlugInStream : public ZEMBBMessage, public ZEMISrvPlugInStream {
  ZEMDeclareClass;

public:
  ZEMSrvPlugInStream();
  ZEMSrvPlugInStream(ZEMSrvPlugInMessage* message, const ZEMUnicodeString& peer);
  ~ZEMSrvPlugInStream() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT GetMessage(ZEMSrvPlugInMessage** message) override;
  const ZEMUnicodeString& GetPeer() const { return _peer; }

  HRESULT UnstreamData(void* data, unsigned int length) override;
  HRESULT StreamData(void** data, unsigned int* length) override;
  HRESULT FreeStreamData(void* data, unsigned int length) override;
  HRESULT SetMessageAttributes() override;

private:
  ZEMSrvPlugInMessage* _message = nullptr;
  ZEMUnicodeString _peer;
};
