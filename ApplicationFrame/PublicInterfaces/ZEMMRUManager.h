#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMUnicodeString.h"

// The five documents reported last, most recent first, each with a short
// display title, kept in the settings repository "MRU" (keys "0" to "4"
// for the paths, "0Title" to "4Title" for the titles). The manager sends
// MRUModified on itself, with itself as data, each time the list changes.
class ExportedByZEMApplicationFrame ZEMMRUManager : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  static constexpr int Size = 5;

  // The single manager, made (and the list read) on the first call.
  static ZEMMRUManager* GetMRUManager();
  // Drops the manager; the next GetMRUManager reads the list again.
  static void ResetForTests();

  // Empty outside 0 to 4.
  ZEMUnicodeString GetMRU(int index) const;
  ZEMUnicodeString GetMRUTitle(int index) const;
  // Records a document: it becomes entry 0. Nothing changes for an empty
  // path, the path already first, an "ISTO:" pseudo name of an OLE
  // storage, or when the administrator's policy 32 turns recording off.
  void SetMRU(const ZEMUnicodeString& path);

  // "ZEMMRUManagerMRUModifiedEvt".
  static const char* MRUModified();

private:
  ZEMMRUManager();
  ~ZEMMRUManager() override;
  static ZEMUnicodeString BuildTitle(const ZEMUnicodeString& path);

  ZEMUnicodeString _paths[Size];
  ZEMUnicodeString _titles[Size];
};
