#pragma once
#include <string>
#include <string_view>

#include "ZEMResult.h"
#include "ZEMSystemExport.h"

// Replaces a user's file (a document) at path by bytes, whole or not at all,
// as ZEMAtomicWriteFile does (a temporary beside it, flushed, renamed over
// it; the same seam steps from Created on), but with no lock file left
// beside it, and keeping the permissions of the file it replaces (a new file
// gets 0666 less the umask). On failure the old file is as it was, E_FAIL is
// answered and reason, when given, tells which step failed and why.
ExportedByZEMSystem HRESULT ZEMReplaceFile(std::string_view path, std::string_view bytes,
                                           std::string* reason = nullptr);
