#pragma once
// Fixtures of the start-road tests: the frame with its envelope, headers of
// the test module's commands, presses made the way a widget callback makes
// them, and every command gone at the end.
#include <string>
#include <vector>

#include "HeadersTestSupport.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMCommandSelector.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMMonitoringRecorder.h"
#include "ZEMNotifierTransactionRecorder.h"
#include "ZEMStarterCommand.h"
#include "ZEMStatisticsManager.h"
#include "ZEMSysWeakRef.h"

// The module of the test commands (tests/Headers.m/modules).
inline constexpr const char* kTestModule = "ZEMHdrTestCommands";

// A header variant of the family "TstFamily": a class of its own (so never
// "a plain header"), whose texts come from the catalogues "TstFamily".
class TstFamilyHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  TstFamilyHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                  ZEMFrmState state)
      : ZEMCommandHeader(identifier, library, className, nullptr, state) {}
  TstFamilyHeader(const ZEMString& identifier, ZEMFrmState state) : ZEMCommandHeader(identifier, state) {}

  ZEMString GetResourceFile(int index) override {
    return index <= 0 ? ZEMString("TstFamily") : ZEMCommandHeader::GetResourceFile(index - 1);
  }
  ZEMCommandHeader* Clone() override { return new TstFamilyHeader(this); }
  void BecomeAvailable() override {
    ++becameAvailable;
    ZEMCommandHeader::BecomeAvailable();
  }
  void BecomeUnavailable() override {
    ++becameUnavailable;
    ZEMCommandHeader::BecomeUnavailable();
  }
  using ZEMCommandHeader::SetLastCommandFlag;

  int becameAvailable = 0;
  int becameUnavailable = 0;

protected:
  explicit TstFamilyHeader(TstFamilyHeader* source) : ZEMCommandHeader(source) {}
};

class HeadersStartTest : public FrameTest {
protected:
  HeadersStartTest() : _envelope(new ZEMApplicationFrame()) {
    ZEMGetStatisticsManager()->Clear();
    ZEMFrmAbendInfo::Clear();
    ZEMMonitoringRecorder::Get().Clear();
    ZEMNotifierTransactionRecorder::Get().Clear();
    ZEMCommandHeader::LastCommandName = ZEMString("");
    ZEMCommandHeader::LastCommandArgument = ZEMString("");
    ZEMStarterCommand::SetAutomationMode(0);
  }
  ~HeadersStartTest() override {
    EndAllCommands();
    ZEMStarterCommand::SetAutomationMode(0);
    _envelope->Release();
  }

  // A header (state 1 unless said) whose command is className of the test
  // module; a variant when variant is true.
  static ZEMCommandHeader* Declare(const char* identifier, const char* className, ZEMFrmState state = 1,
                                   bool variant = false) {
    if (variant) return new TstFamilyHeader(ZEMString(identifier), ZEMString(kTestModule), ZEMString(className), state);
    return new ZEMCommandHeader(ZEMString(identifier), ZEMString(kTestModule), ZEMString(className), nullptr, state);
  }

  // As a press does: inside an analysis, so that the command's activation
  // comes at the next turn, once the header follows it.
  ZEMCommand* Press(ZEMCommandHeader* header) {
    ZEMCommand* command = nullptr;
    ZEMEventLoop::Get().RunAsAnalysis([&] { command = header->StartCommand(); });
    Track(command);
    return command;
  }
  static void Stop(ZEMCommandHeader* header) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { header->StopCommand(); });
  }
  static void Turn() { ZEMEventLoop::Get().RunTurn(); }

  void Track(ZEMCommand* command) {
    if (command) _commands.emplace_back(command);
  }
  void EndAllCommands() {
    for (ZEMWeakRef<ZEMCommand>& command : _commands)
      if (command.Get()) ZEMCommandDeletion(command.Get());
    // One at a time: the end of one may wake up or end another.
    ZEMCommandSelector* selector = ZEMCommandSelector::GetCommandSelectorInstance();
    for (int guard = 0; guard < 1000 && !selector->GetCommands().empty(); ++guard)
      ZEMCommandDeletion(selector->GetCommands().back());
    ZEMEventLoop::Get().RunUntilIdle();
    _commands.clear();
  }

  static ZEMStatisticsCategory* Statistics() { return ZEMGetStatisticsManager()->GetCategory("COMMAND"); }
  // The messages of that type shown on the frame, as UTF-8.
  std::vector<std::string> Messages(int type) const {
    std::vector<std::string> texts;
    for (const ZEMApplicationFrame::Message& message : _envelope->GetMessages())
      if (message.type == type) texts.push_back(message.text.ToUTF8());
    return texts;
  }
  ZEMApplicationFrame* Envelope() const { return _envelope; }

private:
  ZEMApplicationFrame* _envelope;
  std::vector<ZEMWeakRef<ZEMCommand>> _commands;
};
