#pragma once
// What the workbench test module and the suite share: a journal of what the
// module's factories and initialisation objects were asked, and a few
// settings that shape what they build. The module is loaded by name, as a
// feature module is; the suite reaches the journal through an object the
// module makes ("ZEMWbTestJournalObject").
#include <map>
#include <string>
#include <vector>

#include "ZEMBaseUnknown.h"

#define ZEMWbTestNoExport
ZEMDeclareIID(ZEMWbTestNoExport, ZEMIWbTestJournal);

class ZEMIWbTestJournal : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWbTestJournal);

public:
  // "declare <wb> access=<access under construction> env=<environment>",
  // "tree <wb> access=<...>", "enter <wb>", "leave <wb>".
  virtual std::vector<std::string>& Lines() = 0;
  // "headers.<wb>": how many extra headers "<wb>Cmd<i>" the workbench
  // declares (default 0); "null.<wb>": 1 when its tree is null.
  virtual void Set(const std::string& key, int value) = 0;
};

// Each binary defines the identifier for itself (symbols are hidden).
#define ZEMWbTestDefineJournalIID()                                                                      \
  ZEMDefineIID(ZEMIWbTestJournal, 0x51a0c7e2, 0x1b3d, 0x4e55, 0x9a, 0x10, 0x7c, 0x2f, 0x44, 0xe1, 0x03, 0x6b)

// What a module's journal holds.
struct ZEMWbTestJournalState {
  std::vector<std::string> lines;
  std::map<std::string, int> settings;
};

// The journal object of a module, over the state its function keeps.
template <ZEMWbTestJournalState& (*State)()>
class ZEMWbTestJournalOf : public virtual ZEMBaseUnknown, public ZEMIWbTestJournal {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWbTestJournal>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  std::vector<std::string>& Lines() override { return State().lines; }
  void Set(const std::string& key, int value) override { State().settings[key] = value; }
};
