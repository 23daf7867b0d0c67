// Test feature module: a long operation under the progress panel and a
// settings page of the installed workshops as a navigation tree.
//   "TstLongTask"     runs a task of 40 steps (100 ms of work each) under an
//                     interruptible panel shown after 1000 ms; the status
//                     bar tells how many steps were done and whether the
//                     task was interrupted (and so does the file that
//                     ZEM_PRG_TST_OUTCOME names, when set). On the manual clock of the
//                     tests a step moves the loop's clock instead of
//                     sleeping.
//   "TstWorkshopTree" opens "WorkshopTreeDialog": the workshops of the
//                     installation in a navigation tree; a choice is told in
//                     the status bar, OK remembers it in "SettingsDialog".
// The module also declares the two workshops "TstAlpha" and "TstBeta", and
// its commands come on a toolbar "LongTaskToolbar" (a general add-in).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgWindCloseNotification.h"
#include "ZEMEventLoop.h"
#include "ZEMExtIProgressTask.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIProgressTaskUI.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMLtNotification.h"
#include "ZEMLtWorkshop.h"
#include "ZEMNavigTree.h"
#include "ZEMSettingRepository.h"
#include "ZEMTaskController.h"

namespace {
constexpr const char* kLibrary = "ZEMPrgTstLongTask";
constexpr int kSteps = 40;
constexpr int kStepMs = 100;

struct Outcome {
  long result = -1;
  int interrupted = 0;
  std::string chosen;
};
Outcome& Last() {
  static Outcome outcome;
  return outcome;
}

void Tell(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}

// Steps of work; the answer is the number of steps done.
class PrgTstTask : public ZEMExtIProgressTask {
  ZEMDeclareClass;

public:
  PrgTstTask() = default;

  HRESULT PerformTask(ZEMIProgressTaskUI* ui, void*) override {
    ui->SetRange(0, kSteps);
    int done = 0;
    for (; done < kSteps; ++done) {
      unsigned char interrupted = 0;
      ui->IsInterrupted(&interrupted);
      if (interrupted) {
        Last().interrupted = 1;
        break;
      }
      Work();
      ui->SetComment(ZEMUnicodeString::FromUTF8("Step " + std::to_string(done + 1) + " of " + std::to_string(kSteps)));
      ui->SetProgress(done + 1);
    }
    return done;
  }
  HRESULT GetCatalogName(ZEMString* name) override {
    if (name) *name = ZEMString("PrgTstLongTask");
    return 0;
  }
  HRESULT GetIcon(ZEMString* icon) override {
    if (icon) *icon = ZEMString("I_PrgTstLongTask");
    return 0;
  }

private:
  static void Work() {
    ZEMEventLoop& loop = ZEMEventLoop::Get();
    if (loop.UsesRealClock()) std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    else loop.AdvanceClock(kStepMs);
  }
};
ZEMImplementClass(PrgTstTask, Component, ZEMExtIProgressTask, "Tests");

}  // namespace

extern "C" __attribute__((visibility("default"))) long ZEMPrgTstLastResult() { return Last().result; }
extern "C" __attribute__((visibility("default"))) int ZEMPrgTstLastInterrupted() { return Last().interrupted; }
extern "C" __attribute__((visibility("default"))) const char* ZEMPrgTstLastChosen() { return Last().chosen.c_str(); }

// Runs the task in its constructor, then ends.
class PrgTstLongTaskCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit PrgTstLongTaskCmd(void*) : ZEMCommand(ZEMString("PrgTstLongTaskCmd"), ZEMCommandModeBackground) {
    Last() = Outcome();
    auto* task = new PrgTstTask();
    ZEMTaskController controller;
    Last().result = controller.Schedule(task, 1, nullptr, 1, 0, 1000.0);
    task->Release();
    const std::string told = "Long task: " + std::to_string(Last().result) + " of " + std::to_string(kSteps) +
                             " steps" + (Last().interrupted ? " (interrupted)" : "");
    Tell(told);
    // For the tests that run orvix in a process of its own.
    if (const char* path = std::getenv("ZEM_PRG_TST_OUTCOME"))
      if (std::FILE* file = std::fopen(path, "w")) {
        std::fputs(told.c_str(), file);
        std::fclose(file);
      }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(PrgTstLongTaskCmd, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(PrgTstLongTaskCmd);

// The workshops as a settings page shows them.
class PrgTstWorkshopTreeCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit PrgTstWorkshopTreeCmd(void*) : ZEMCommand(ZEMString("PrgTstWorkshopTreeCmd"), ZEMCommandModeBackground) {
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    ZEMDialog* main = frame ? frame->GetMainWindow() : nullptr;
    ZEMLtWorkshop* first = ZEMLtWorkshop::GetFirstWorkshop();
    if (!main || !first) {
      RequestDelayedDestruction();
      return;
    }
    _dialog = new ZEMDlgDialog(main, ZEMString("WorkshopTreeDialog"), ZEMDlgWithOKButton);
    _dialog->SetTitle(ZEMUnicodeString::FromUTF8("Workshops"));
    _dialog->SetFather(this);
    auto* tree = new ZEMNavigTree(_dialog, ZEMString("workshopTree"));
    tree->SetVisibleLineCount(8);
    for (ZEMLtWorkshop* node = first; node; node = node->GetNext()) tree->AddRoot(node);
    AddCallback(first, ZEMLtWorkshop::WorkshopSelected(),
                [](const char*, void*, ZEMNotification* notification, void*, int) {
                  auto* chosen = dynamic_cast<ZEMLtNotification*>(notification);
                  if (!chosen) return;
                  Last().chosen = chosen->GetName().str();
                  Tell("Workshop chosen: " + Last().chosen);
                });
    AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification()->IsA(),
                             ZEMCommandMethodCast(&PrgTstWorkshopTreeCmd::OkCB));
    AddAnalyseNotificationCB(_dialog, _dialog->GetWindCloseNotification()->IsA(),
                             ZEMCommandMethodCast(&PrgTstWorkshopTreeCmd::CloseCB));
    tree->Display();
    _dialog->SetVisibility(ZEMDlgShow);
  }

private:
  void OkCB(ZEMCommand*, ZEMNotification*, void*) {
    if (!Last().chosen.empty())
      if (ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("SettingsDialog")) {
        settings->WriteSetting("Workshop", ZEMString(Last().chosen));
        settings->SaveRepository();
      }
    CloseCB(nullptr, nullptr, nullptr);
  }
  void CloseCB(ZEMCommand*, ZEMNotification*, void*) {
    if (_dialog) _dialog->SetVisibility(ZEMDlgHide);
    RequestDelayedDestruction();
  }

  ZEMDlgDialog* _dialog = nullptr;
};
ZEMImplementClass(PrgTstWorkshopTreeCmd, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(PrgTstWorkshopTreeCmd);

namespace {
// The two workshops, as small as a workshop can be.
template <const char* Name>
class PrgTstWorkshop : public ZEMExtension, public ZEMIWorkshop {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {}
  ZEMCmdWorkshop* CreateAccessTree() override { return new ZEMCmdWorkshop(ZEMString(Name), ZEMCmdAccess::Declared); }
  const char* GetConfigurationInterfaceName() override { return nullptr; }
  const char* GetAddinInterfaceName() override { return nullptr; }
};
}  // namespace

constexpr char kAlpha[] = "TstAlpha";
constexpr char kBeta[] = "TstBeta";
class PrgTstAlphaWorkshop : public PrgTstWorkshop<kAlpha> {
  ZEMDeclareClass;
};
class PrgTstBetaWorkshop : public PrgTstWorkshop<kBeta> {
  ZEMDeclareClass;
};
ZEMImplementExtension(PrgTstAlphaWorkshop, CodeExtension, ZEMExtension, TstAlpha, "Tests");
ZEMImplementTIE(ZEMIWorkshop, TstAlpha, PrgTstAlphaWorkshop);
ZEMImplementExtension(PrgTstBetaWorkshop, CodeExtension, ZEMExtension, TstBeta, "Tests");
ZEMImplementTIE(ZEMIWorkshop, TstBeta, PrgTstBetaWorkshop);
[[maybe_unused]] const ZEMFactoryToken alphaToken("TstAlpha", "TstAlpha");
[[maybe_unused]] const ZEMFactoryToken betaToken("TstBeta", "TstBeta");

// The module's commands, on a toolbar of their own.
class PrgTstAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    new ZEMCommandHeader(ZEMString("TstLongTask"), ZEMString(kLibrary), ZEMString("PrgTstLongTaskCmd"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("TstWorkshopTree"), ZEMString(kLibrary), ZEMString("PrgTstWorkshopTreeCmd"),
                         nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override {
    auto* toolbar = new ZEMCmdContainer(ZEMString("LongTaskToolbar"), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstLongTask"), ZEMCmdAccess::Declared));
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstWorkshopTree"), ZEMCmdAccess::Declared));
    return toolbar;
  }
};
ZEMImplementExtension(PrgTstAddin, CodeExtension, ZEMExtension, ZEMPrgTstLongTask, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMPrgTstLongTask, PrgTstAddin);
