#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ZEMSystemExport.h"

// Starts a program without waiting, with argv as its argument vector (argv[0]
// the program), never through a shell. searchPath looks the program up in
// PATH (posix_spawnp), else argv[0] is the program's path. 0 when started,
// -1 otherwise.
ExportedByZEMSystem int ZEMStartProcess(const std::vector<std::string>& argv, bool searchPath = false);

// Test seam: while set, every start is handed to the recorder instead (its
// answer is the start's), and no process starts. Answers the previous one.
using ZEMProcessStartRecorder = std::function<int(const std::vector<std::string>& argv, bool searchPath)>;
ExportedByZEMSystem ZEMProcessStartRecorder ZEMSetProcessStartRecorder(ZEMProcessStartRecorder recorder);
