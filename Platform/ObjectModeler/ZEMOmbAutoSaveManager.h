#pragma once
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The auto-save service of the documents.
class ExportedByZEMObjectModeler ZEMOmbAutoSaveManager {
public:
  // 1 when auto save with warm start is on (off unless set).
  static int ZEMAutoSaveAndWarmStartSetting();
  static void SetAutoSaveAndWarmStart(int on);
  // 1 when the session runs with auto save and warm start enabled (off
  // unless set).
  static int ZEMAutoSaveAndWarmStartEnv();
  static void SetAutoSaveAndWarmStartEnv(int on);

  // An auto save is running (off unless set); while one runs, documents
  // shown meanwhile are registered with it only while the registration is
  // on (on unless switched off).
  static int IsAutoSaveRunning();
  static void SetAutoSaveRunning(int on);
  static int IsRegistrationOn();
  static void SetRegistration(int on);

  // The session's manager, null until one is installed (not owned).
  static ZEMOmbAutoSaveManager* GetAutoSaveManager();
  static void SetAutoSaveManager(ZEMOmbAutoSaveManager* manager);
  virtual ~ZEMOmbAutoSaveManager() = default;
  // Told that the user moves from the workbench (or workshop) from to the
  // workbench to; may fill a title and a message to warn with. This one
  // has nothing to say.
  // While on, the manager validates no auto save (a cut is under way).
  void SetForbideValidation(int flag) { _forbideValidation = flag ? 1 : 0; }
  int GetForbideValidation() const { return _forbideValidation; }
  virtual HRESULT ChangeWorkbench(const ZEMString& from, const ZEMString& to, ZEMUnicodeString& title,
                                  ZEMUnicodeString& message);

private:
  int _forbideValidation = 0;
};
