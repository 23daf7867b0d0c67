/*
 * Holds the auto-save switches and the current manager in variables shared by the whole process.
 * The setters only store values; no save is started here. Switches are reduced to 0 or 1, so
 * SetRegistration(5) reads back as 1.
 */
#include "ZEMOmbAutoSaveManager.h"

namespace {
int autoSaveAndWarmStart = 0;
int autoSaveAndWarmStartEnv = 0;
ZEMOmbAutoSaveManager* theManager = nullptr;
int autoSaveRunning = 0;
int registration = 1;
}

int ZEMOmbAutoSaveManager::IsAutoSaveRunning() { return autoSaveRunning; }

void ZEMOmbAutoSaveManager::SetAutoSaveRunning(int on) { autoSaveRunning = on ? 1 : 0; }

int ZEMOmbAutoSaveManager::IsRegistrationOn() { return registration; }

void ZEMOmbAutoSaveManager::SetRegistration(int on) { registration = on ? 1 : 0; }

int ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartSetting() { return autoSaveAndWarmStart; }

void ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(int on) { autoSaveAndWarmStart = on ? 1 : 0; }

int ZEMOmbAutoSaveManager::ZEMAutoSaveAndWarmStartEnv() { return autoSaveAndWarmStartEnv; }

void ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(int on) { autoSaveAndWarmStartEnv = on ? 1 : 0; }

ZEMOmbAutoSaveManager* ZEMOmbAutoSaveManager::GetAutoSaveManager() { return theManager; }

// Replaces the pointer without deleting the previous manager; null leaves none.
void ZEMOmbAutoSaveManager::SetAutoSaveManager(ZEMOmbAutoSaveManager* manager) { theManager = manager; }

// Accepts any change and leaves both ZEMUnicodeString arguments untouched, so S_OK does not mean
// they were filled.
HRESULT ZEMOmbAutoSaveManager::ChangeWorkbench(const ZEMString&, const ZEMString&, ZEMUnicodeString&,
                                               ZEMUnicodeString&) {
  return S_OK;
}
