#pragma once
#include <string>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMCommand;

// The crash-context record of the process: the last commands started (at
// most 10), the state each reached and the current command, which the
// crash handler writes out. Commands are remembered by identity only and
// never followed.
class ExportedByZEMApplicationFrame ZEMFrmAbendInfo {
public:
  // The command states.
  static constexpr const char* On = "ON";
  static constexpr const char* Off = "OFF";
  static constexpr const char* Deactivated = "DEACTIVATED";

  struct Entry {
    ZEMUnicodeString title;
    ZEMString identifier;
    ZEMString className;
    ZEMString library;
    const void* command;  // bound by UpdateCurrentCommand
    std::string state;
  };

  // A command started: a new entry, the oldest dropped beyond 10.
  static void SetCommand(const ZEMUnicodeString& title, const ZEMString& identifier, const ZEMString& className,
                         const ZEMString& library);
  // The state of command's entry (the newest one bound to it).
  static void UpdateCommandState(const ZEMCommand* command, const char* state);
  // command becomes the current command; the newest entry not bound yet is
  // bound to it.
  static void UpdateCurrentCommand(const ZEMCommand* command);
  // The record as text, one line per entry, newest last.
  static std::string Dump();

  // Reading back. Null when no entry is bound to command.
  static const char* GetCommandState(const ZEMCommand* command);
  static const void* GetCurrentCommand();
  static const std::vector<Entry>& GetEntries();
  static void Clear();

  // The workshop and workbench the user works in (empty names for none).
  static void SetWorkshop(const ZEMString& workshop, const ZEMString& workbench);
  static const ZEMString& GetWorkshop();
  static const ZEMString& GetWorkbench();

  // The document of the current editor (its storage name; empty for none).
  static void SetDocument(const ZEMUnicodeString& document);
  static const ZEMUnicodeString& GetDocument();
};
