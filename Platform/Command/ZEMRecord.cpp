/*
 * Keeps record levels by software name, and a process-wide pointer to the main record.
 */
#include "ZEMRecord.h"

namespace {

ZEMRecord*& Main() {
  static ZEMRecord* main = nullptr;
  return main;
}

}  // namespace

ZEMRecord::~ZEMRecord() {
  // Destroying a record that is not the main one leaves the main one set.
  if (Main() == this) Main() = nullptr;
}

ZEMRecord* ZEMRecord::GetMain() { return Main(); }
void ZEMRecord::SetMain(ZEMRecord* record) { Main() = record; }

int ZEMRecord::GetSoftwareRecordLevel(const char* software) const {
  if (!software) return 0;
  auto it = _levels.find(software);
  return it == _levels.end() ? 0 : it->second;
}

void ZEMRecord::SetSoftwareRecordLevel(const char* software, int level) {
  if (software) _levels[software] = level;
}
