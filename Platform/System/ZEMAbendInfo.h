#pragma once
#include <string>
#include <vector>

#include "ZEMSystemExport.h"

// The provider of crash context: the one object the crash handler asks,
// through Dump, for a text of what the user was doing. Dump answers text
// prepared beforehand (null when there is none): the handler may call it
// from a signal handler, where nothing may be allocated.
class ExportedByZEMSystem ZEMAbendInfo {
public:
  explicit ZEMAbendInfo(int flags);
  virtual ~ZEMAbendInfo();
  ZEMAbendInfo(const ZEMAbendInfo&) = delete;
  ZEMAbendInfo& operator=(const ZEMAbendInfo&) = delete;

  virtual char* Dump() = 0;

  // The registered provider (null: none). GetAbendInfo reads a plain
  // pointer and is safe inside a signal handler.
  static void SetAbendInfo(ZEMAbendInfo* provider);
  static ZEMAbendInfo* GetAbendInfo(int flags);

  // The crash handler. It keeps the provider's text in memory (the
  // recorder tests read) and prints nothing; a host that wants the text
  // on a fatal signal writes GetAbendInfo(0)->Dump() itself.
  static void HandleAbend();
  static const std::vector<std::string>& GetRecordedAbends();
  static void ClearRecordedAbends();
};
