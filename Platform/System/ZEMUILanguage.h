#pragma once
#include <string>
#include <vector>

#include "ZEMSystemExport.h"

// The user-interface languages the platform knows: numbers from 1 and
// language folder names ("English", "French", ...).
struct ZEMUILanguage {
  int number;
  std::string name;
};
ExportedByZEMSystem const std::vector<ZEMUILanguage>& GetUILanguageList();
// The current user-interface language's name: ZEM_LANGUAGE when it is a
// usable folder name, else "English".
ExportedByZEMSystem std::string ComputeLang();
