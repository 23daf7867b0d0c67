#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMUnicodeString.h"

// Maps help identifiers to the pages of the installed documentation, and
// keeps the stack of the help identifiers of the running commands. Static
// operations only; int answers are 0 for success and -1 for failure.
class ExportedByZEMApplicationFrame ZEMHelpIdToURL {
public:
  // The page of helpId: a new string in page (the caller deletes it) and 0,
  // or -1 with page untouched. key names the mapping entry of the
  // documentation ("DocumentMap.Name"). No documentation set is installed
  // in this build, so every lookup fails.
  static int GetURL(ZEMUnicodeString*& page, const ZEMUnicodeString& helpId, const char* key);

  // The help identifier of a command that starts running is pushed, and
  // removed (its first occurrence) when the command ends.
  static void RegisterHelpId(const ZEMUnicodeString& helpId);
  static void UnregisterHelpId(const ZEMUnicodeString& helpId);
  // The last one registered, empty when none.
  static ZEMUnicodeString GetRegisteredHelpId();
  static const ZEMListValZEMUnicodeString& GetRegisteredHelpIds();
  static void EmptyRegisteredHelpId();

private:
  ZEMHelpIdToURL() = delete;
};
