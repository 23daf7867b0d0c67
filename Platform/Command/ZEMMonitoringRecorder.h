#pragma once
#include <string>
#include <vector>

#include "ZEMCommandExport.h"

class ZEMCommand;

// Monitoring start and stop points of commands, kept in memory for tests.
class ExportedByZEMCommand ZEMMonitoringRecorder {
public:
  struct Point {
    bool start;               // false: stop point
    const void* command;      // identity only, never followed
    std::string commandName;  // the command's name at the time
    std::string className;
    int type;
  };

  static ZEMMonitoringRecorder& Get();

  void Add(bool start, ZEMCommand* command, const char* className, int type);
  const std::vector<Point>& GetPoints() const { return _points; }
  void Clear() { _points.clear(); }

private:
  std::vector<Point> _points;
};

ExportedByZEMCommand void ZEMMakeStartPoint(ZEMCommand* command, const char* className, int type);
ExportedByZEMCommand void ZEMMakeStopPoint(ZEMCommand* command, const char* className, int type);
