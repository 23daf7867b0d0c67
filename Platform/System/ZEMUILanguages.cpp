/*
 * Both functions read one table, so each identifier in the list has a text, and the order of the
 * table is the order returned.
 */
#include "ZEMUILanguages.h"

#include <utility>

namespace {
// 0 is the language of the operating system's environment.
const std::pair<int, const char*> kLanguages[] = {
    {0, "Environment language"}, {1033, "English"}, {1036, "French"},   {1031, "German"},
    {1040, "Italian"},           {1041, "Japanese"}, {2052, "Simplified Chinese"},
};
}  // namespace

std::vector<int> GetToolsOptionsUILanguageSettingsIdentifierList() {
  std::vector<int> identifiers;
  for (const auto& [identifier, text] : kLanguages) identifiers.push_back(identifier);
  return identifiers;
}

ZEMUnicodeString GetToolsOptionsUILanguageDialogIdentifier(int identifier) {
  // A plain search of the table: 1036 gives "French", while 8, which is not in it, falls through
  // to the empty text.
  for (const auto& [known, text] : kLanguages)
    if (known == identifier) return ZEMUnicodeString::FromUTF8(text);
  return ZEMUnicodeString();
}
