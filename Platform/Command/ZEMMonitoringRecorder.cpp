/*
 * Appends command start and stop points to one process-wide list; both free functions go through
 * Get and Add.
 */
#include "ZEMMonitoringRecorder.h"

#include "ZEMCommand.h"

ZEMMonitoringRecorder& ZEMMonitoringRecorder::Get() {
  static ZEMMonitoringRecorder* const recorder = new ZEMMonitoringRecorder;
  return *recorder;
}

void ZEMMonitoringRecorder::Add(bool start, ZEMCommand* command, const char* className, int type) {
  // The name is copied now, as the pointer is not followed later; null arguments give empty
  // strings.
  _points.push_back({start, command, command ? command->GetName().str() : std::string(),
                     className ? className : "", type});
}

void ZEMMakeStartPoint(ZEMCommand* command, const char* className, int type) {
  ZEMMonitoringRecorder::Get().Add(true, command, className, type);
}

void ZEMMakeStopPoint(ZEMCommand* command, const char* className, int type) {
  ZEMMonitoringRecorder::Get().Add(false, command, className, type);
}
