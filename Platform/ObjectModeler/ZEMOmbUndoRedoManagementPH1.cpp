#include "ZEMOmbUndoRedoManagementPH1.h"

#include <cstdio>
#include <utility>

ZEMOmbUndoRedoManagementPH1* OmbUndoManagementPH1() {
  static ZEMOmbUndoRedoManagementPH1 management;
  return &management;
}

std::string ZEMOmbRegistrationLine(const char* call, const ZEMDocument* document) {
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(document));
  return std::string(call) + " " + address;
}

ZEMOmbUndoErrorId ZEMOmbUndoRedoManagementPH1::GetCurrentError() { return std::exchange(_current, 0); }

ZEMError* ZEMOmbUndoRedoManagementPH1::FillZEMErrorFrom(ZEMOmbUndoErrorId identifier) {
  auto found = _errors.find(identifier);
  if (found == _errors.end() || found->second.name.IsEmpty()) return nullptr;
  return new ZEMError(found->second.name, identifier, found->second.message);
}

ZEMListValZEMBaseUnknown_var ZEMOmbUndoRedoManagementPH1::GetListOfUndoClientWithError(ZEMOmbUndoErrorId identifier) {
  auto found = _errors.find(identifier);
  return found == _errors.end() ? ZEMListValZEMBaseUnknown_var() : found->second.participants;
}

void ZEMOmbUndoRedoManagementPH1::RegisterDocumentAddEditor(ZEMDocument* document) {
  _registrations.push_back(ZEMOmbRegistrationLine("Add", document));
}

void ZEMOmbUndoRedoManagementPH1::RegisterDocumentRemoveEditor(ZEMDocument* document) {
  _registrations.push_back(ZEMOmbRegistrationLine("Remove", document));
}

void ZEMOmbUndoRedoManagementPH1::ScriptError(ZEMOmbUndoErrorId identifier, const ZEMString& name,
                                               const ZEMUnicodeString& message,
                                               const ZEMListValZEMBaseUnknown_var& participants) {
  _current = identifier;
  _errors[identifier] = Scripted{name, message, participants};
}

void ZEMOmbUndoRedoManagementPH1::Reset() {
  _current = 0;
  _errors.clear();
  _registrations.clear();
}
