#include "ZEMWinTestCommands.h"

#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"

std::vector<std::string>& ZEMWinTstLog() {
  static std::vector<std::string> log;
  return log;
}

namespace {
std::string Text(void* argument) { return argument ? static_cast<const char*>(argument) : "<null>"; }
}  // namespace

// Writes its header's argument (a C text) and ends.
class ZEMWinTstRecordCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMWinTstRecordCommand(void* argument) : ZEMCommand(ZEMString("ZEMWinTstRecordCommand")) {
    ZEMWinTstLog().push_back(Text(argument));
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMWinTstRecordCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMWinTstRecordCommand);

// "FileClose": closes the current editor's document when it is activated,
// as a document's close command does.
class ZEMWinTstCloseDocument : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMWinTstCloseDocument() : ZEMCommand(ZEMString("ZEMWinTstCloseDocument"), ZEMCommandModeShared) {
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
  int Activate(ZEMCommand*, ZEMNotification*) override {
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
      ZEMWinTstLog().push_back("close " + editor->GetName().str());
      editor->Close();
    }
    RequestDelayedDestruction();
    return 0;
  }
};
ZEMImplementClass(ZEMWinTstCloseDocument, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMWinTstCloseDocument);

// "FileClose" as the host's file menu has it: closes the current editor's
// document as soon as it is made.
class ZEMWinTstCloseAtOnce : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMWinTstCloseAtOnce() : ZEMCommand(ZEMString("ZEMWinTstCloseAtOnce")) {
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
      ZEMWinTstLog().push_back("close " + editor->GetName().str());
      editor->Close();
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMWinTstCloseAtOnce, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMWinTstCloseAtOnce);
