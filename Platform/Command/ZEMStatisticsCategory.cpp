#include "ZEMStatisticsCategory.h"

#include <algorithm>

HRESULT ZEMStatisticsCategory::Prepare(int value, int flag) {
  _prepares.emplace_back(value, flag);
  return S_OK;
}

int ZEMStatisticsCategory::OpenRecord(const char* key, const char* value) {
  if (!key) return -1;
  const int id = static_cast<int>(_records.size()) + 1;
  _records.push_back({id, key, value ? value : "", {}, {}, {}, false, 0});
  return id;
}

ZEMStatisticsCategory::Record* ZEMStatisticsCategory::FindOpen(int id) {
  if (id < 1 || id > static_cast<int>(_records.size())) return nullptr;
  Record& record = _records[static_cast<std::size_t>(id - 1)];
  return record.closed ? nullptr : &record;
}

HRESULT ZEMStatisticsCategory::AddText(int record, const char* key, const char* value) {
  Record* r = FindOpen(record);
  if (!r || !key) return E_INVALIDARG;
  r->texts.emplace_back(key, value ? value : "");
  return S_OK;
}

HRESULT ZEMStatisticsCategory::CloseRecord(int record, int status) {
  Record* r = FindOpen(record);
  if (!r) return E_INVALIDARG;
  r->closed = true;
  r->closeStatus = status;
  return S_OK;
}

HRESULT ZEMStatisticsCategory::MarkActivation(int record, int value) {
  Record* r = FindOpen(record);
  if (!r) return E_INVALIDARG;
  r->activationMarks.push_back(value);
  return S_OK;
}

HRESULT ZEMStatisticsCategory::MarkSuspension(int record, int value) {
  Record* r = FindOpen(record);
  if (!r) return E_INVALIDARG;
  r->suspensionMarks.push_back(value);
  return S_OK;
}

const ZEMStatisticsCategory::Record* ZEMStatisticsCategory::GetRecord(int id) const {
  if (id < 1 || id > static_cast<int>(_records.size())) return nullptr;
  return &_records[static_cast<std::size_t>(id - 1)];
}

const char* ZEMStatisticsCategory::GetText(int record, const char* key) const {
  const Record* r = GetRecord(record);
  if (!r || !key) return nullptr;
  for (const auto& [k, v] : r->texts)
    if (k == key) return v.c_str();
  return nullptr;
}

int ZEMStatisticsCategory::GetOpenRecordCount() const {
  return static_cast<int>(std::count_if(_records.begin(), _records.end(), [](const Record& r) { return !r.closed; }));
}

void ZEMStatisticsCategory::Clear() {
  _prepares.clear();
  _records.clear();
}
