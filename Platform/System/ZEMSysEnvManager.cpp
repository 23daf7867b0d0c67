/*
 * Keeps one process-wide product line in a function-local static, which is empty until it is set.
 */
#include "ZEMSysEnvManager.h"

namespace {
std::string& ProductLine() {
  static std::string line;
  return line;
}
}  // namespace

std::string ZEMSysEnvManager::GetEnvFileProductLine() { return ProductLine(); }
void ZEMSysEnvManager::SetEnvFileProductLine(const std::string& line) { ProductLine() = line; }
std::string ZEMSysEnvManager::GetDocForProductLine(const std::string& line) { return line; }
