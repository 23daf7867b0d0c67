#pragma once
#include "ZEMObjectModelerExport.h"

// The warm-start journal of the session: a copy commits its transaction.
class ExportedByZEMObjectModeler ZEMOmbWarmStartServices {
public:
  static void CommitTransaction();
  // Commits since the start (tests).
  static int GetCommitCount();
};
