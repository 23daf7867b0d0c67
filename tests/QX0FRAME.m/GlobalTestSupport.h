#pragma once
// A frame letter made as start-up makes it (its own headers, menu bar and
// toolbars), with the process-wide inputs of that build under the test's
// control: start mode, recorder, environment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMRecord.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

class GlobalBuildTest : public ZEMIsolatedTest {
protected:
  ~GlobalBuildTest() override {
    Drop();
    ZEMApplicationStartMode = 0;
    ZEMRecord::SetMain(nullptr);
    // Last set, first restored: a variable set twice gets its first old value back.
    while (!_env.empty()) _env.pop_back();
  }
  // Makes the letter; the inputs are read at that moment.
  l_ZEMApplicationFrame* Build() {
    Drop();
    _letter = new l_ZEMApplicationFrame(nullptr, ZEMString(""));
    return _letter;
  }
  void Drop() {
    if (!_letter) return;
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    _letter->Release();
    _letter = nullptr;
  }
  void SetEnv(const char* name, const char* value = "1") { _env.push_back(std::make_unique<ZEMScopedEnv>(name, value)); }
  // A main record replaying (or capturing) at a record level.
  void Record(bool replay, bool capture, int level) {
    _record = std::make_unique<ZEMRecord>();
    _record->SetReplay(replay);
    _record->SetCapture(capture);
    _record->SetSoftwareRecordLevel("IADRecordLevel", level);
    ZEMRecord::SetMain(_record.get());
  }
  static ZEMCommandHeader* Header(const char* id) { return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0); }
  static bool Has(const char* id) { return Header(id) != nullptr; }
  l_ZEMApplicationFrame* Letter() const { return _letter; }

private:
  l_ZEMApplicationFrame* _letter = nullptr;
  std::unique_ptr<ZEMRecord> _record;
  std::vector<std::unique_ptr<ZEMScopedEnv>> _env;
};

// One node a line: "name" for a container (its children indented below),
// "name=header" for a starter, "name|" for a separator.
inline std::string DumpTree(const ZEMCmdAccess* first, int depth = 0) {
  std::string text;
  for (const ZEMCmdAccess* node = first; node; node = node->GetNext()) {
    text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node->GetName().str();
    if (auto* starter = dynamic_cast<const ZEMCmdStarter*>(node)) text += "=" + starter->GetCommand().str();
    else if (dynamic_cast<const ZEMCmdSeparator*>(node)) text += "|";
    text += "\n";
    if (auto* container = dynamic_cast<const ZEMCmdContainer*>(node)) text += DumpTree(container->GetChild(), depth + 1);
  }
  return text;
}

// The names of a chain, blank-separated.
inline std::string ChainNames(const ZEMCmdAccess* first) {
  std::string names;
  for (const ZEMCmdAccess* node = first; node; node = node->GetNext())
    names += (names.empty() ? "" : " ") + node->GetName().str();
  return names;
}
