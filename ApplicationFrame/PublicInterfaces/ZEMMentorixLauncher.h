#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMMsgCatalog.h"
#include "ZEMUnicodeString.h"

// Hands the user over to the learning suite installed beside the product:
// the suite's location is found once per process (the "DocView" setting
// "KTRPath", else KTR_Location, else the installation's variable store),
// then Launch(helpId) writes a small page into the user's folder that sends
// the browser to the suite's page of that help identifier, and Launch()
// opens the suite's start page (or the community page). Pages open through
// the contextual help command.
class ExportedByZEMApplicationFrame ZEMMentorixLauncher {
public:
  // The process's launcher, made on the first call.
  static ZEMMentorixLauncher* getMentorixLauncher();

  // Writes the launcher page of helpId and opens it: 1 when opened, 0 when
  // the suite is not usable, has no page for helpId, the page cannot be
  // written or nothing can open it. The flag is not used.
  unsigned char Launch(const ZEMUnicodeString& helpId, unsigned char flag = 0);
  // The suite's start page; without a suite, the community page
  // ("default.htm" in the folders of ZEMNebulonPath, under the language's
  // folder first), else the pick-a-control help.
  void Launch();

  // Whether location can be used: a web address, or a folder holding
  // "default.htm".
  static unsigned char CheckKTRLocation(const ZEMUnicodeString& location);

  // What was found.
  bool IsValid() const { return _valid; }
  bool IsCatalogLoaded() const { return _catalogLoaded; }
  bool IsWeb() const { return _web; }
  bool IsDocumentationFirst() const { return _documentationFirst; }
  const ZEMUnicodeString& GetUserFolder() const { return _userFolder; }
  const ZEMUnicodeString& GetLocation() const { return _location; }
  const ZEMUnicodeString& GetDocumentationAddress() const { return _documentationAddress; }
  // The folder in which the suite's mapping catalogue was looked for.
  const ZEMUnicodeString& GetCatalogFolder() const { return _catalogFolder; }

  // The name of the suite's platform folder below its location.
  static const char* PlatformFolder();

  // Forgets the process's launcher (the next call finds the suite again)
  // and the pages written, for tests.
  static void ResetForTests();

  ZEMMentorixLauncher(const ZEMMentorixLauncher&) = default;
  ZEMMentorixLauncher(ZEMMentorixLauncher&&) = default;
  ZEMMentorixLauncher& operator=(const ZEMMentorixLauncher&) = default;
  ZEMMentorixLauncher& operator=(ZEMMentorixLauncher&&) = default;

protected:
  ZEMMentorixLauncher();
  // Always 0: the learning desktop is not watched.
  unsigned char isMentorixRunning() const { return 0; }

private:
  bool _valid = false;
  bool _catalogLoaded = false;
  bool _web = false;
  bool _documentationFirst = false;
  ZEMUnicodeString _userFolder;
  ZEMUnicodeString _location;
  ZEMUnicodeString _documentationAddress;
  ZEMMsgCatalog _catalog;
  ZEMUnicodeString _catalogFolder;
};
