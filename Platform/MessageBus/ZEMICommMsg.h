#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMMessageBusExport.h"
#include "ZEMString.h"

ZEMDeclareIID(ExportedByZEMMessageBus, ZEMICommMsg);

// A bus message as the bus routes it: its class, its addressee, its sender,
// flags (8: an answer is awaited) and the answer handed to it.
class ExportedByZEMMessageBus ZEMICommMsg : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICommMsg);

public:
  static constexpr int AnswerAwaited = 8;

  virtual HRESULT SetMessageClass(const char* name) = 0;
  virtual ZEMString GetMessageClass() const = 0;
  virtual HRESULT SetAddressee(const char* application) = 0;
  virtual ZEMString GetAddressee() const = 0;
  virtual HRESULT SetSender(const char* application) = 0;
  virtual ZEMString GetSender() const = 0;
  virtual HRESULT SetFlags(int flags) = 0;
  virtual int GetFlags() const = 0;
  // The answer of a received message (a reference is taken); null clears.
  virtual HRESULT SetAnswer(ZEMICommMsg* answer) = 0;
  // With one reference added; null when none.
  virtual ZEMICommMsg* GetAnswer() const = 0;
};
