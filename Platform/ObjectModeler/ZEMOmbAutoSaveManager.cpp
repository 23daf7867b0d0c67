#include "ZEMOmbAutoSaveManager.h"

namespace {
int autoSaveAndWarmStart = 0;
int autoSaveAndWarmStartEnv = 0;
}

int ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartSetting() { return autoSaveAndWarmStart; }

void ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(int on) { autoSaveAndWarmStart = on ? 1 : 0; }

int ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartEnv() { return autoSaveAndWarmStartEnv; }

void ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(int on) { autoSaveAndWarmStartEnv = on ? 1 : 0; }
