#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSystemExport.h"

// File services. Paths may use '\' or '/' as separators; both mean '/'.
// Every file the system writes goes through ZEMAtomicWriteFile, so a crash or
// a failed write never leaves a half-written file behind.

// The path as the operating system wants it: every '\' becomes '/'.
ExportedByZEMSystem std::string ZEMNativePath(std::string_view path);

// a + separator + b; no separator is added when a is empty or already ends
// with one, and leading separators of b are dropped. Separators are kept as given.
ExportedByZEMSystem ZEMString ZEMPathJoin(std::string_view a, std::string_view b);

ExportedByZEMSystem bool ZEMFileExists(std::string_view path);  // anything, even a dangling link
ExportedByZEMSystem bool ZEMIsRegularFile(std::string_view path);
ExportedByZEMSystem bool ZEMIsDirectory(std::string_view path);

// Creates the directory and any missing parent with the given mode.
// Succeeds when it already exists as a directory.
ExportedByZEMSystem HRESULT ZEMCreateDirectory(std::string_view path, unsigned mode = 0755);

// Reads a whole regular file. Fails (bytes left untouched) when it is missing,
// not a regular file, unreadable or larger than maxBytes.
inline constexpr std::size_t ZEMDefaultMaxFileSize = 64u * 1024u * 1024u;
ExportedByZEMSystem HRESULT ZEMReadFile(std::string_view path, std::string& bytes,
                                        std::size_t maxBytes = ZEMDefaultMaxFileSize);

// Writes bytes to "<path>.tmp" in the same directory, flushes it to disk and
// renames it over path. On any failure the old file is left as it was and
// E_FAIL is answered.
ExportedByZEMSystem HRESULT ZEMAtomicWriteFile(std::string_view path, std::string_view bytes, unsigned mode = 0600);

// The temporary file ZEMAtomicWriteFile uses for path.
ExportedByZEMSystem std::string ZEMAtomicTempPath(std::string_view path);

// Renames from to to, never replacing an existing to.
ExportedByZEMSystem HRESULT ZEMRenameNoReplace(std::string_view from, std::string_view to);

// A name that may become one file name inside a folder of ours: no separator,
// no control character, no leading '.', at most 200 bytes.
ExportedByZEMSystem bool ZEMIsUsableFileName(const char* name);
