#pragma once
#include <utility>
#include <vector>

#include "ZEMCommandExport.h"

// The notifier's transaction mode, kept in memory for tests.
class ExportedByZEMCommand ZEMNotifierTransactionRecorder {
public:
  static ZEMNotifierTransactionRecorder& Get();

  void Set(int mode, int flag);
  // The mode last set (0 at start).
  int GetMode() const { return _mode; }
  // Every (mode, flag) call in order.
  const std::vector<std::pair<int, int>>& GetCalls() const { return _calls; }
  void Clear();

private:
  int _mode = 0;
  std::vector<std::pair<int, int>> _calls;
};

ExportedByZEMCommand void ZEMNotifierTransactionMode(int mode, int flag);
