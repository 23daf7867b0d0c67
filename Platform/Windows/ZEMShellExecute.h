#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "ZEMWinTypes.h"
#include "ZEMWindowsExport.h"

// Opening a document in the user's program for it. Results as on Windows:
// above 32 success, 2 file not found, 5 refused, 31 nothing to open it.
using HINSTANCE = std::intptr_t;

// The target the user's browser may be given for text: an http, https or
// ftp address unchanged; a local .htm or .html regular file (a path, or a
// "file://" address) as its canonical path. Empty for anything else
// (other schemes, programs, missing files).
ExportedByZEMWindows std::string ZEMOpenableTarget(const std::string& text);

// Verb "open" of a checked target: "xdg-open" with the target as its one
// argument, started without a shell. A target ZEMOpenableTarget refuses
// answers 5. The other arguments are those of Windows and are not used.
ExportedByZEMWindows HINSTANCE ShellExecuteW(HWND window, const char16_t* verb, const char16_t* file,
                                             const char16_t* parameters, const char16_t* folder, int show);

// Test seam: while set, ShellExecuteW hands its verb and file to the
// recorder and answers what it answers. Answers the previous one.
using ZEMShellExecuteRecorder = std::function<HINSTANCE(const std::u16string& verb, const std::u16string& file)>;
ExportedByZEMWindows ZEMShellExecuteRecorder ZEMSetShellExecuteRecorder(ZEMShellExecuteRecorder recorder);
