#pragma once
#include <string>

#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

class ZEMMsgCatalog;

// Maps help identifiers to the pages of the installed documentation (the
// folders of the "DocView" setting "DocPath", else of ZEMDocView), and keeps
// the stack of the help identifiers of the running commands. Static
// operations only; int answers are 0 for success and -1 for failure.
class ExportedByZEMApplicationFrame ZEMHelpIdToURL {
public:
  // The page of helpId: a new string in page (the caller deletes it) and 0,
  // or -1 with page untouched and the help error box shown. A local page is
  // answered as the frameset page written for it; when that page cannot be
  // written the page itself is answered, with -1. key is not used.
  static int GetURL(ZEMUnicodeString*& page, const ZEMUnicodeString& helpId, const char* key);

  // The documentation folders that hold a mapping catalogue, joined as a
  // path list; empty when none. A path found earlier stays in force while
  // the settings and the environment give none.
  static ZEMUnicodeString GetZEMDocViewPath();
  // Keeps the valid folders of path (made canonical, path gets that form)
  // and stores them in "DocPath". -1, with nothing changed, when no folder
  // is valid or the settings cannot be saved.
  static int SetZEMDocViewPath(ZEMUnicodeString& path);
  // 0 when folder holds a mapping catalogue.
  static int CheckZEMDocViewPath(const ZEMUnicodeString& folder);

  // The help identifier of a command that starts running is pushed, and
  // removed (its first occurrence) when the command ends.
  static void RegisterHelpId(const ZEMUnicodeString& helpId);
  static void UnregisterHelpId(const ZEMUnicodeString& helpId);
  // The last one registered, empty when none.
  static ZEMUnicodeString GetRegisteredHelpId();
  static const ZEMListValZEMUnicodeString& GetRegisteredHelpIds();
  static void EmptyRegisteredHelpId();

  // The common mapping catalogue of one documentation path, loaded into
  // catalog: S_OK or E_FAIL.
  static HRESULT GetCatalog(const char* docPath, ZEMMsgCatalog& catalog, const char* key);
  // The message of key in catalog as a page address; empty when none.
  static ZEMUnicodeString GetRelativeURL(const ZEMMsgCatalog* catalog, const char* key);

  // The frameset page: its file names (in the private temporary folder,
  // "zemhlp<pid>.htm" and "zembdy<pid>.htm"), its writing and removal.
  static int InitializeFramesetFiles();
  static int GenerateHelpFramesetFiles(const ZEMUnicodeString& base, const ZEMUnicodeString& page,
                                       const ZEMUnicodeString& helpId);
  static void RemoveHelpFramesetFiles();
  static const std::string& GetFramesetFileName();
  static const std::string& GetBodyFileName();

  // End of the process: forgets the catalogue and the registered
  // identifiers, removes the frameset files, and starts the indexer stop
  // script "VerityStop.bat" of ZEMCommandPath when it is an executable file.
  static void FreeMapper();

  // Test seam for the file access test of pages and web folders (mode 0:
  // existence); null restores the platform's. Answers the previous one.
  using FileAccess = int (*)(const std::string& path, int mode);
  static FileAccess SetFileAccess(FileAccess access);
  // Forgets the process-wide state (path, catalogue, names), for tests.
  static void ResetForTests();

private:
  ZEMHelpIdToURL() = delete;
};

// Adds n to the process-wide counter and answers the new value.
ExportedByZEMApplicationFrame int HelpRgIncr(int n);
