/*
 * Serves the fixed table of interface languages, built once on the first call, and asks
 * ZEMCatalogFile for the current one.
 */
#include "ZEMUILanguage.h"

#include "ZEMCatalogFile.h"

const std::vector<ZEMUILanguage>& GetUILanguageList() {
  static const std::vector<ZEMUILanguage> languages = {
      {1, "English"}, {2, "French"}, {3, "German"}, {4, "Italian"},
      {5, "Japanese"}, {6, "Korean"}, {7, "Chinese"}, {8, "Spanish"},
  };
  return languages;
}

std::string ComputeLang() { return ZEMCatalogFile::Language(); }
