#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"
#include "ZEMUnicodeString.h"

// The platform's error object: a named, numbered error with the texts shown
// to the user (its message, and the request, diagnostic and advice that
// explain it). Its class name (IsA) is the kind of error.
class ExportedByZEMSystem ZEMError : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMError(const ZEMString& name, int identifier, const ZEMUnicodeString& message = ZEMUnicodeString());
  ~ZEMError() override;

  const ZEMString& GetName() const { return _name; }
  int GetId() const { return _identifier; }
  const ZEMUnicodeString& GetNLSMessage() const { return _message; }
  const ZEMUnicodeString& GetNLSRequest() const { return _request; }
  const ZEMUnicodeString& GetNLSDiagnostic() const { return _diagnostic; }
  const ZEMUnicodeString& GetNLSAdvice() const { return _advice; }
  void SetNLSParts(const ZEMUnicodeString& request, const ZEMUnicodeString& diagnostic,
                   const ZEMUnicodeString& advice) {
    _request = request;
    _diagnostic = diagnostic;
    _advice = advice;
  }

private:
  ZEMString _name;
  int _identifier;
  ZEMUnicodeString _message;
  ZEMUnicodeString _request;
  ZEMUnicodeString _diagnostic;
  ZEMUnicodeString _advice;
};
