#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBBMessage.h"
#include "ZEMUnicodeString.h"

// A command string on the bus. Its block is the text as UTF-16LE code
// units, no terminator, no length: a receiver takes length / 2 units.
class ExportedByZEMApplicationFrame ZEMSimpleCommandMessage : public ZEMBBMessage {
  ZEMDeclareClass;

public:
  ZEMSimpleCommandMessage();
  explicit ZEMSimpleCommandMessage(const ZEMUnicodeString& text);
  ~ZEMSimpleCommandMessage() override;

  const ZEMUnicodeString& GetText() const { return _text; }
  void SetText(const ZEMUnicodeString& text) { _text = text; }

  // A copy of the text in a block of its own, freed by FreeStreamData.
  HRESULT StreamData(void** data, unsigned int* length) override;
  HRESULT UnstreamData(void* data, unsigned int length) override;
  HRESULT FreeStreamData(void* data, unsigned int length) override;
  HRESULT SetMessageAttributes() override;

private:
  ZEMUnicodeString _text;
};
