#include "ZEMStorageManager.h"

namespace {
int loadMode = 0;
}

int ZEMStorageManager::GetLoadMode() { return loadMode; }
void ZEMStorageManager::SetLoadMode(int mode) { loadMode = mode; }
