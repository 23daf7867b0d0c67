#pragma once
// Test module of the in-viewer toolbar tests: a command that runs from its
// start until it is cancelled, logging both.
#include <string>
#include <vector>

// "start <argument>" when made, "end <argument>" when cancelled.
__attribute__((visibility("default"))) std::vector<std::string>& ZEMVisTstLog();
