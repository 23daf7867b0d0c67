/*
 * Holds one process-wide provider pointer, which HandleAbend asks for a text to append to a list
 * kept in memory.
 */
#include "ZEMAbendInfo.h"

namespace {
// Plain data: read from signal handlers.
ZEMAbendInfo* provider = nullptr;

std::vector<std::string>& Recorded() {
  // Never freed, so the list stays usable while other statics are destroyed at exit.
  static std::vector<std::string>* const recorded = new std::vector<std::string>;
  return *recorded;
}
}  // namespace

ZEMAbendInfo::ZEMAbendInfo(int) {}

// A provider that goes stops being asked.
ZEMAbendInfo::~ZEMAbendInfo() {
  if (provider == this) provider = nullptr;
}

void ZEMAbendInfo::SetAbendInfo(ZEMAbendInfo* info) { provider = info; }

ZEMAbendInfo* ZEMAbendInfo::GetAbendInfo(int) { return provider; }

void ZEMAbendInfo::HandleAbend() {
  const char* text = provider ? provider->Dump() : nullptr;
  // No provider or a null text still adds an entry, an empty one.
  Recorded().emplace_back(text ? text : "");
}

const std::vector<std::string>& ZEMAbendInfo::GetRecordedAbends() { return Recorded(); }

void ZEMAbendInfo::ClearRecordedAbends() { Recorded().clear(); }
