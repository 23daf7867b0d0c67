#pragma once
#include <string>

#include "ZEMSystemExport.h"

// The user's private folder for the files the system puts in temporary or
// user folders: "<temporary folder>/ZEMApplicationFrame-<uid>", made with
// mode 0700 when missing. Empty when it cannot be made or is not safe to use
// (a link, not a folder, not the user's, open to others).
ExportedByZEMSystem std::string ZEMPrivateUserFolder();

// sub inside folder, made 0700 when missing, with the same checks; empty
// when unsafe. sub is one plain name.
ExportedByZEMSystem std::string ZEMPrivateSubFolder(const std::string& folder, const std::string& sub);
