#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"
#include "ZEMUnicodeString.h"

// The platform's error object: a named, numbered error with the texts shown
// to the user (its message, and the request, diagnostic and advice that
// explain it). Its class name (IsA) is the kind of error. Services that
// fail in the middle of an operation (the document modeler's cut and paste)
// raise it as a C++ exception (thrown by value, caught by reference); its
// type then says how grave it is (1 and 2 errors, 3 a warning, 4 an
// information) and its name is the key of the message it was made from.
class ExportedByZEMSystem ZEMError : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMError(const ZEMString& name, int identifier, const ZEMUnicodeString& message = ZEMUnicodeString());
  // A raised error: its type, message key and text.
  ZEMError(int type, const ZEMString& messageKey, const ZEMUnicodeString& message);
  ~ZEMError() override;

  int GetType() const { return _type; }
  const ZEMString& GetMsgId() const { return _name; }

  const ZEMString& GetName() const { return _name; }
  int GetId() const { return _identifier; }
  const ZEMUnicodeString& GetNLSMessage() const { return _message; }
  const ZEMUnicodeString& GetNLSRequest() const { return _request; }
  const ZEMUnicodeString& GetNLSDiagnostic() const { return _diagnostic; }
  const ZEMUnicodeString& GetNLSAdvice() const { return _advice; }

  // The last error a service left for its caller (one reference held), or
  // null; services that fail quietly clear it.
  static ZEMError* GetLastError();
  static void SetLastError(ZEMError* error);
  static void ClearLastError() { SetLastError(nullptr); }
  void SetNLSParts(const ZEMUnicodeString& request, const ZEMUnicodeString& diagnostic,
                   const ZEMUnicodeString& advice) {
    _request = request;
    _diagnostic = diagnostic;
    _advice = advice;
  }

private:
  ZEMString _name;
  int _identifier;
  int _type = 0;
  ZEMUnicodeString _message;
  ZEMUnicodeString _request;
  ZEMUnicodeString _diagnostic;
  ZEMUnicodeString _advice;
};
