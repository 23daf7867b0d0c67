#pragma once
#include <string>

#include "ZEMSystemExport.h"

// The product line of the installation's environment file, and the name of
// a product line's documentation.
class ExportedByZEMSystem ZEMSysEnvManager {
public:
  // Empty when the environment file names none (this build ships no
  // environment file; tests give one with SetEnvFileProductLine).
  static std::string GetEnvFileProductLine();
  static void SetEnvFileProductLine(const std::string& line);
  // The documentation of a product line carries the line's own name.
  static std::string GetDocForProductLine(const std::string& line);

private:
  ZEMSysEnvManager() = delete;
};
