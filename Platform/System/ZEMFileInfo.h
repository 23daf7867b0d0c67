#pragma once
#include <string_view>

#include "ZEMSystemExport.h"

// The platform's file information query on a document's storage name: 0
// when nothing is pending on the file, non-zero while the platform still
// brings the file in (the document then announces the end through its
// document events). No such service runs on this machine: a name answers
// the status a test or a host gave it, 0 otherwise.
ExportedByZEMSystem int ZEMGetFileInfo(std::string_view storageName);
// Status 0 forgets the name.
ExportedByZEMSystem void ZEMSetFileInfo(std::string_view storageName, int status);
