#pragma once
// Test module of the window tests: commands started by the main window and
// the editors, which write what they were started for into a log.
#include <string>
#include <vector>

// "<argument>" for each recording command made, "close <editor name>" for
// each document closed.
__attribute__((visibility("default"))) std::vector<std::string>& ZEMWinTstLog();
