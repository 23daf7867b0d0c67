#pragma once
#include <string>
#include <vector>

#include "ZEMSystemExport.h"

// Where the modules and catalogues of the frame are. Run from its build
// tree, the library uses the build's folders; installed, the folders of its
// install prefix, found from where the library itself lies, so that an
// installed tree works wherever it is put.
class ExportedByZEMSystem ZEMInstallation {
public:
  // The installation's module folder (the sample modules and their lists).
  static std::string ModuleFolder();
  // The installation's resources folder (msgcatalog/, resources/).
  static std::string ResourceFolder();
  // The folders of ZEM_MODULE_PATH (":" or ";" separated), then ModuleFolder().
  static std::vector<std::string> ModuleFolders();
};
