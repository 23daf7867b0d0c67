#pragma once
// Test module of the camera tests: the file commands of a user saving a
// document and opening it again.
#include <vector>

#include "ZEMDocument.h"
#include "ZEMHandle.h"

// The documents the open command opened (it keeps them, as a session does).
__attribute__((visibility("default"))) std::vector<ZEMHandle<ZEMDocument>>& ZEMCamTstOpened();
