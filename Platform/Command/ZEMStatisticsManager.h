#pragma once
#include <map>
#include <memory>
#include <string>

#include "ZEMCommandExport.h"
#include "ZEMStatisticsCategory.h"

// The usage statistics manager: categories by name, kept for the process.
class ExportedByZEMCommand ZEMStatisticsManager {
public:
  // Made on first request; null for a null or empty name.
  ZEMStatisticsCategory* GetCategory(const char* name);
  // Without making it.
  ZEMStatisticsCategory* FindCategory(const char* name) const;
  // Empties every category (categories stay valid).
  void Clear();

private:
  std::map<std::string, std::unique_ptr<ZEMStatisticsCategory>> _categories;
};

// The process-wide manager (never null).
ExportedByZEMCommand ZEMStatisticsManager* ZEMGetStatisticsManager();
