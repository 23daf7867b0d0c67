/*
 * Keeps usage records in memory: a record is opened, takes texts and marks while open, and is
 * closed once with a status. Writers reach it through FindOpen, readers through GetRecord, which
 * computes its position from the oldest kept identifier. This rests on identifiers being
 * consecutive and on records leaving from the front alone.
 */
#include "ZEMStatisticsCategory.h"

#include <algorithm>

namespace {
template <class Sequence>
void KeepBounded(Sequence& items) {
  // The oldest go first: 10003 items lose their first 3.
  if (items.size() > ZEMStatisticsCategory::kMaxRecords)
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(items.size() - ZEMStatisticsCategory::kMaxRecords));
}
}  // namespace

HRESULT ZEMStatisticsCategory::Prepare(int value, int flag) {
  _prepares.emplace_back(value, flag);
  KeepBounded(_prepares);
  return S_OK;
}

int ZEMStatisticsCategory::OpenRecord(const char* key, const char* value) {
  // Refused before an identifier is taken, so the kept ones stay consecutive.
  if (!key) return -1;
  const int id = _nextId++;
  _records.push_back({id, key, value ? value : "", {}, {}, {}, false, 0});
  KeepBounded(_records);
  return id;
}

ZEMStatisticsCategory::Record* ZEMStatisticsCategory::FindOpen(int id) {
  // The const look-up is shared; the cast is allowed because this object is not const here.
  Record* record = const_cast<Record*>(GetRecord(id));
  return record && !record->closed ? record : nullptr;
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
  KeepBounded(r->activationMarks);
  return S_OK;
}

HRESULT ZEMStatisticsCategory::MarkSuspension(int record, int value) {
  Record* r = FindOpen(record);
  if (!r) return E_INVALIDARG;
  r->suspensionMarks.push_back(value);
  KeepBounded(r->suspensionMarks);
  return S_OK;
}

// Identifiers follow each other: the first kept record tells where the rest are.
const ZEMStatisticsCategory::Record* ZEMStatisticsCategory::GetRecord(int id) const {
  // With records 5 to 9 kept, 7 is found at index 2, while 4 and 10 are unknown.
  if (_records.empty() || id < _records.front().id || id > _records.back().id) return nullptr;
  return &_records[static_cast<std::size_t>(id - _records.front().id)];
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
  // Numbering restarts, so an identifier from before will name a new record later.
  _nextId = 1;
}
