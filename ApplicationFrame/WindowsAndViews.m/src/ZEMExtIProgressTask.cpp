/*
 * Supplies a do-nothing progress task: PerformTask, GetCatalogName and GetIcon answer 0 without
 * touching their arguments, and CreateItself answers null. Callers therefore get no name or icon
 * written back, and must expect null from CreateItself.
 */
#include "ZEMExtIProgressTask.h"

ZEMImplementClass(ZEMExtIProgressTask, Component, ZEMIProgressTask, "ApplicationFrame");

ZEMExtIProgressTask::ZEMExtIProgressTask() = default;

ZEMExtIProgressTask::~ZEMExtIProgressTask() = default;

HRESULT ZEMExtIProgressTask::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIProgressTask>(this, iid, out)) return S_OK;
  return ZEMIProgressTask::QueryInterface(iid, out);
}

HRESULT ZEMExtIProgressTask::PerformTask(ZEMIProgressTaskUI*, void*) { return 0; }

HRESULT ZEMExtIProgressTask::GetCatalogName(ZEMString*) { return 0; }

HRESULT ZEMExtIProgressTask::GetIcon(ZEMString*) { return 0; }

ZEMBaseUnknown* ZEMExtIProgressTask::CreateItself() { return nullptr; }
