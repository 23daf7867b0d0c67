#pragma once
#include "ZEMObjectModelerExport.h"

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
};
