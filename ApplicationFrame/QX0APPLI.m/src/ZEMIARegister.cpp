/*
 * Stores the main application's args[1] under one setting of a repository, or removes that
 * setting, and then saves the repository. Both functions answer E_FAIL when the repository cannot
 * be had.
 */
#include "ZEMIARegister.h"

#include "ZEMApplication.h"
#include "ZEMSettingRepository.h"

namespace {
constexpr const char* kRepository = "AutomationServer";
constexpr const char* kKey = "ZEMIA.Application";
}  // namespace

HRESULT ZEMIARegister(int, void*) {
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(kRepository);
  if (!repository) return E_FAIL;
  ZEMString program("");
  if (ZEMApplication* application = ZEMApplication::MainApplication()) program = application->GetArgs()[1];
  // A failed write returns before the save.
  if (FAILED(repository->WriteSetting(kKey, program))) return E_FAIL;
  return repository->SaveRepository();
}

HRESULT ZEMIAUnregister() {
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(kRepository);
  if (!repository) return E_FAIL;
  repository->RemoveSetting(kKey);
  return repository->SaveRepository();
}
