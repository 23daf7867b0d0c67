#pragma once
#include <vector>

#include "ZEMSystemExport.h"
#include "ZEMUnicodeString.h"

// The user-interface languages the platform offers in its options: their
// identifiers (Windows language identifiers), in the order shown, and the
// text shown for each ("" for an identifier not offered).
ExportedByZEMSystem std::vector<int> GetToolsOptionsUILanguageSettingsIdentifierList();
ExportedByZEMSystem ZEMUnicodeString GetToolsOptionsUILanguageDialogIdentifier(int identifier);
