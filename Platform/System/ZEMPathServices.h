#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ZEMSystemExport.h"

// Path services of the help and documentation code. Paths may use '\' or
// '/'; both mean '/'.

// The folders of a path list, separated by ':' or ';' (a ':' that starts
// "://" after a scheme name belongs to a web address). Empty entries are
// dropped. False, with folders empty, when no folder remains.
ExportedByZEMSystem bool ZEMSysDecomposeConcatenatedPath(std::string_view list, std::vector<std::string>& folders);
// The folders joined with ':' (web addresses keep their "://"). False when
// folders is empty.
ExportedByZEMSystem bool ZEMSysCreateConcatenatedPath(const std::vector<std::string>& folders, std::string& list);

// The first folder of folders in which relative names a regular file: that
// file's path (as folder + '/' + relative, separators kept), else empty.
ExportedByZEMSystem std::string ZEMFindPath(const std::vector<std::string>& folders, std::string_view relative);
// The same over a path list.
ExportedByZEMSystem std::string ZEMFindPath(std::string_view list, std::string_view relative);

// Splits at the last '/' or '\': folder (without the separator) and file
// name. A path without separator is all file name.
ExportedByZEMSystem void ZEMSplitPath(std::string_view path, std::string& folder, std::string& file);

// The canonical form of each folder of a path list: an existing local folder
// is resolved (links, "." and ".."); web addresses and missing folders stay
// as given.
ExportedByZEMSystem std::string ZEMGetRealPath(std::string_view list);

// Replaces each $NAME and ${NAME} by the variable's value; references to
// unset variables stay as written.
ExportedByZEMSystem void ZEMExpandString(std::string& text);

// Removes the file; a missing file is no error. 0 or -1.
ExportedByZEMSystem int ZEMRemoveFile(std::string_view path);

// The temporary folder for the files the system writes for the user: the
// private per-user folder (0700), empty when it is not usable.
ExportedByZEMSystem std::string ZEMGetTempDirectory();
