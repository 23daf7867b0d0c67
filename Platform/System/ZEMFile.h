#pragma once
#include <cstddef>
#include <functional>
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
// The file-name part of a path: what follows its last '/' or '\'.
ExportedByZEMSystem std::string_view ZEMPathFileName(std::string_view path);

// access(2) on the path: 0 when it is allowed (mode 0: the path exists,
// links followed), -1 otherwise.
ExportedByZEMSystem int ZEMFileAccess(std::string_view path, int mode);

// Creates the directory and any missing parent with the given mode.
// Succeeds when it already exists as a directory.
ExportedByZEMSystem HRESULT ZEMCreateDirectory(std::string_view path, unsigned mode = 0755);

// Reads a whole regular file. Fails (bytes left untouched) when it is missing,
// not a regular file (a link is followed to its target), unreadable or larger
// than maxBytes. Never waits: a named pipe or a device is refused without
// being read. reason, when given, tells why a read failed; error, when
// given, gets the error number of a failed system call (0 otherwise).
inline constexpr std::size_t ZEMDefaultMaxFileSize = 64u * 1024u * 1024u;
ExportedByZEMSystem HRESULT ZEMReadFile(std::string_view path, std::string& bytes,
                                        std::size_t maxBytes = ZEMDefaultMaxFileSize,
                                        std::string* reason = nullptr, int* error = nullptr);

// Replaces the file at path by bytes, whole or not at all. The savers of one
// path are serialised by an advisory lock on "<path>.lock" (kept beside it);
// each writes its own temporary "<path>.tmp-<pid>-<n>", created exclusively
// in the same folder, flushes it to disk and renames it over path.
// Temporaries left by a saver that died are removed under the lock. On any
// failure the old file is left as it was and E_FAIL is answered; reason, when
// given, then tells which step failed and why. A path that is a symbolic
// link is saved through it: the link stays, its target is replaced. A lock
// file that is not a regular file (a named pipe, a folder) refuses the save
// at once.
ExportedByZEMSystem HRESULT ZEMAtomicWriteFile(std::string_view path, std::string_view bytes, unsigned mode = 0600,
                                               std::string* reason = nullptr);

// Runs action while holding the lock ZEMAtomicWriteFile takes for path, so
// that no saver of path is at work meanwhile. E_FAIL (action not run, reason
// set) when the lock cannot be had.
ExportedByZEMSystem HRESULT ZEMWithFileLock(std::string_view path, const std::function<void()>& action,
                                            std::string* reason = nullptr);

// The name every temporary of path starts with.
ExportedByZEMSystem std::string ZEMAtomicTempPrefix(std::string_view path);

// Test seam of ZEMAtomicWriteFile: called at each step with the path being
// written; a non-zero answer is an error number that makes that step fail.
// Steps: before taking the lock, with the lock, the temporary created, the
// bytes written, the temporary flushed and closed, renamed over the path.
enum class ZEMAtomicWriteStep { Locking, Locked, Created, Written, Closed, Renamed };
using ZEMAtomicWriteSeam = int (*)(ZEMAtomicWriteStep step, const std::string& path);
// Answers the previous seam; null removes it.
ExportedByZEMSystem ZEMAtomicWriteSeam ZEMSetAtomicWriteSeam(ZEMAtomicWriteSeam seam);
// Whether an atomic write waits for the disk (the file, then its folder's
// rename) before it answers; on by default. A process whose files live in a
// scratch folder a crash may lose anyway (a fuzz target's) turns it off: the
// replacement stays atomic. Answers the previous setting.
ExportedByZEMSystem bool ZEMSetAtomicWriteFlush(bool flush);

// Renames from to to, never replacing an existing to.
ExportedByZEMSystem HRESULT ZEMRenameNoReplace(std::string_view from, std::string_view to);

// A name that may become one file name inside a folder of ours: no separator,
// no control character, no leading '.', at most 200 bytes.
ExportedByZEMSystem bool ZEMIsUsableFileName(const char* name);
