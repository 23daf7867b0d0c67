/*
 * Hands out statistics categories by name; they are made on demand and stay until the manager
 * goes, so pointers to them outlast Clear, which empties them in place.
 */
#include "ZEMStatisticsManager.h"

ZEMStatisticsCategory* ZEMStatisticsManager::GetCategory(const char* name) {
  if (!name || !*name) return nullptr;
  // Indexing adds an empty slot for a new name, filled below.
  auto& slot = _categories[name];
  if (!slot) slot = std::make_unique<ZEMStatisticsCategory>(name);
  return slot.get();
}

ZEMStatisticsCategory* ZEMStatisticsManager::FindCategory(const char* name) const {
  if (!name) return nullptr;
  auto it = _categories.find(name);
  return it == _categories.end() ? nullptr : it->second.get();
}

void ZEMStatisticsManager::Clear() {
  for (auto& entry : _categories) entry.second->Clear();
}

ZEMStatisticsManager* ZEMGetStatisticsManager() {
  static ZEMStatisticsManager* const manager = new ZEMStatisticsManager;
  return manager;
}
