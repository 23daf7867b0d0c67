#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "ZEMAbendInfo.h"
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The crash-context record of the process, made when the library is loaded
// and registered as the provider of crash context: the last ten commands
// started (the name: title, identifier and the selection at that moment;
// class, module and state) with the document and the workshop current when
// each was recorded. Its text, "?key[i]=value" fields with no separator but
// the keys, is prepared at every SetCommand, SetDocument and SetWorkshop,
// so that the crash handler only reads it (Dump); state changes reach the
// text at the next of those. An entry's key is the command object or a
// value the recorder chose; it is compared, never followed.
//
// The record is reached through the static calls below, which act on the
// one record of the process.
class ExportedByZEMApplicationFrame ZEMFrmAbendInfo : public ZEMAbendInfo {
public:
  // The command states.
  static const ZEMString ZEMCmdOn;       // "ON"
  static const ZEMString ZEMCmdOff;      // "OFF"
  static const ZEMString ZEMCmdDeact;    // "DEACTIVATED"
  static const ZEMString ZEMCmdFailed;   // "CREATION_FAILED"
  static const ZEMString ZEMCmdNoState;  // ""
  static constexpr const char* On = "ON";
  static constexpr const char* Off = "OFF";
  static constexpr const char* Deactivated = "DEACTIVATED";
  static constexpr int kKeptEntries = 10;

  // Registers itself as the provider.
  ZEMFrmAbendInfo();
  // Registers none when it is the provider.
  ~ZEMFrmAbendInfo() override;
  // The text prepared at the last refresh; null before the first one.
  char* Dump() override;

  // The one record of the process.
  static ZEMFrmAbendInfo& Get();

  // A command started (or a pseudo-command: an empty identifier, class and
  // module): a new entry, the oldest dropped beyond ten. Refreshes.
  static void SetCommand(const ZEMUnicodeString& title, const ZEMString& identifier, const ZEMString& className,
                         const ZEMString& module);
  // The newest entry becomes "ON" with that key; nothing without entries.
  static void UpdateCurrentCommand(const void* key);
  // The oldest entry of that key gets the state; nothing when none has it.
  static void UpdateCommandState(const void* key, const char* state);
  static void UpdateCommandState(const void* key, const ZEMString& state);
  // The current document. Refreshes.
  static void SetDocument(const ZEMUnicodeString& document);
  // The current workshop text: workshop, "/", the title of the workbench
  // (of the workshop when the workbench is empty) from its own catalogue,
  // "(ID=", workbench, ")"; either name may be null. Refreshes.
  static void SetWorkshop(const char* workshop, const char* workbench);
  static void SetWorkshop(const ZEMString& workshop, const ZEMString& workbench);

  // Reading back.
  struct Entry {
    const void* key;
    ZEMUnicodeString name;
    ZEMString className;
    ZEMString module;
    ZEMString state;
    ZEMUnicodeString document;
    ZEMUnicodeString workshop;
  };
  static std::vector<Entry> GetEntries();
  // The state of the oldest entry of that key; null when none has it.
  static const char* GetCommandState(const void* key);
  // The newest entry's key (null without entries).
  static const void* GetCurrentCommand();
  static const ZEMUnicodeString& GetDocument();
  static const ZEMUnicodeString& GetWorkshopText();
  // Back to the record made at load: no entry, no text (tests).
  static void Clear();

private:
  void Append(const ZEMUnicodeString& name, const ZEMString& className, const ZEMString& module);
  void UpdateInfo();

  char* _text = nullptr;
  std::size_t _capacity = 0;
  ZEMUnicodeString _workshop;
  ZEMUnicodeString _document;
  ZEMListPtrT<const void> _keys;
  ZEMListValT<ZEMUnicodeString> _names;
  ZEMListValT<ZEMString> _classes;
  ZEMListValT<ZEMString> _modules;
  ZEMListValT<ZEMString> _states;
  ZEMListValT<ZEMUnicodeString> _documents;
  ZEMListValT<ZEMUnicodeString> _workshops;
  // The 8-bit forms of each entry's name, document and workshop text, and
  // of the current ones: converted once, not at every refresh.
  struct Texts8 {
    std::string name, document, workshop;
  };
  std::vector<Texts8> _texts8;
  std::string _document8, _workshop8;
};
