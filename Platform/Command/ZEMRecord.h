#pragma once
#include <map>
#include <string>

#include "ZEMCommandExport.h"

// The capture/replay state. There is no main record unless one is set
// (tests set it, GetMain answers null otherwise). SetMain does not take
// ownership; a record that is destroyed while main stops being main.
class ExportedByZEMCommand ZEMRecord {
public:
  ZEMRecord() = default;
  ~ZEMRecord();
  ZEMRecord(const ZEMRecord&) = delete;
  ZEMRecord& operator=(const ZEMRecord&) = delete;

  static ZEMRecord* GetMain();
  static void SetMain(ZEMRecord* record);

  int IsReplay() const { return _replay; }
  int IsCapture() const { return _capture; }
  void SetReplay(int on) { _replay = on ? 1 : 0; }
  void SetCapture(int on) { _capture = on ? 1 : 0; }

  // 0 for a software without a level (or a null name).
  int GetSoftwareRecordLevel(const char* software) const;
  void SetSoftwareRecordLevel(const char* software, int level);

private:
  int _replay = 0;
  int _capture = 0;
  std::map<std::string, int> _levels;
};
