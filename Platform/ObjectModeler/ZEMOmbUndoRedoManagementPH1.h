#pragma once
#include <map>
#include <string>
#include <vector>

#include "ZEMError.h"
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMObjectModelerExport.h"

class ZEMDocument;

// An error identifier of the data model's undo management; 0 is no error.
using ZEMOmbUndoErrorId = int;

// The data model's undo management (reached through OmbUndoManagementPH1).
// It hears which documents an undo engine takes in, and reports integrity
// errors: tests script an error (ScriptError), which GetCurrentError then
// answers once; its error object and the participants in error stay
// available under the identifier.
class ExportedByZEMObjectModeler ZEMOmbUndoRedoManagementPH1 {
public:
  // The current error, forgotten once answered; 0 when none.
  ZEMOmbUndoErrorId GetCurrentError();
  // A new error object for the identifier (the caller releases it), or null.
  ZEMError* FillZEMErrorFrom(ZEMOmbUndoErrorId identifier);
  // The participants in error for the identifier.
  ZEMListValZEMBaseUnknown_var GetListOfUndoClientWithError(ZEMOmbUndoErrorId identifier);

  void RegisterDocumentAddEditor(ZEMDocument* document);
  void RegisterDocumentRemoveEditor(ZEMDocument* document);

  // --- for tests --------------------------------------------------------
  // The next GetCurrentError answers identifier; its error object is made
  // from name and message (none when name is empty), its participants in
  // error are those given.
  void ScriptError(ZEMOmbUndoErrorId identifier, const ZEMString& name, const ZEMUnicodeString& message,
                   const ZEMListValZEMBaseUnknown_var& participants);
  // "Add <document>" and "Remove <document>" lines (the document's address
  // as %p, for comparison only), in order.
  const std::vector<std::string>& Registrations() const { return _registrations; }
  void Reset();

private:
  struct Scripted {
    ZEMString name;
    ZEMUnicodeString message;
    ZEMListValZEMBaseUnknown_var participants;
  };
  ZEMOmbUndoErrorId _current = 0;
  std::map<ZEMOmbUndoErrorId, Scripted> _errors;
  std::vector<std::string> _registrations;
};

// The process's one undo management object.
ExportedByZEMObjectModeler ZEMOmbUndoRedoManagementPH1* OmbUndoManagementPH1();
// The line Registrations writes for a document.
ExportedByZEMObjectModeler std::string ZEMOmbRegistrationLine(const char* call, const ZEMDocument* document);
