#pragma once
// An Orvix started in the test process on the manual clock, with the exit
// service recorded, the sample workshop module loaded and its titles in the
// test's catalogues. The end closes the frame as "FileExit" does.
#include <string>
#include <vector>

#include "Orvix.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

extern "C" const std::vector<std::string>* ZEMAppTstLog();
// Weak: a suite that does not link the test commands has no log to clear.
extern "C" __attribute__((weak)) void ZEMAppTstClearLog();
extern "C" int ZEMAppTstInitializerCalls();

class OrvixTest : public ZEMIsolatedTest {
protected:
  OrvixTest() {
    _previousExit = ZEMSetExitHandler([this](int code) { _exits.push_back(code); });
    if (ZEMAppTstClearLog) ZEMAppTstClearLog();  // the module stays loaded from test to test
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    ZEMLoadModule("ZEMProductWorkshop");
    WriteMsgCatalog("Product", "Product.Title = \"Product Design\";\n");
    WriteMsgCatalog("ProductStructure", "ProductStructure.Title = \"Product Structure\";\n");
    WriteMsgCatalog("ProductReview", "ProductReview.Title = \"Product Review\";\n");
  }
  ~OrvixTest() override {
    End();
    ZEMSetExitHandler(_previousExit);
  }

  // BeginApplication with the program and words as the command line.
  Orvix* Start(const std::vector<std::string>& words) {
    _app = new Orvix();
    ZEMListValZEMString args;
    args.Append(ZEMString("orvix"));
    for (const std::string& word : words) args.Append(ZEMString(word));
    _app->SetArgs(args);
    _app->BeginApplication();
    return _app;
  }
  Orvix* App() const { return _app; }

  // A header of the test module's command class (A, B or C).
  static void Declare(const char* identifier, char letter) {
    new ZEMCommandHeader(ZEMString(identifier), ZEMString("ZEMAppTestCommands"),
                         ZEMString(std::string("ZEMAppTstCmd") + letter), nullptr, 1);
  }
  static std::vector<std::string> Log() { return *ZEMAppTstLog(); }

  std::vector<std::pair<std::string, std::string>> Queued() const {
    std::vector<std::pair<std::string, std::string>> queued;
    for (int i = 1; i <= _app->GetStartCommandIdentifiers().Size(); ++i)
      queued.emplace_back(_app->GetStartCommandIdentifiers()[i].ConvertToChar(),
                          _app->GetStartCommandArguments()[i].ToUTF8());
    return queued;
  }

  static void IdleCycle() { ZEMEventLoop::Get().RunIdleCycles(1); }

public:
  // Starts the header of identifier with words as "run" does, then lets the
  // loop settle.
  static void Exec(const char* identifier, const std::string& words = "") {
    auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 1);
      ASSERT_NE(header, nullptr) << identifier;
      application->StartCommand(header, ZEMUnicodeString::FromUTF8(words));
    });
    ZEMEventLoop::Get().RunUntilIdle(200);
  }

protected:

  static std::vector<std::string> WindowTitles() {
    std::vector<std::string> titles;
    if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
      for (ZEMFrmWindow* window : layout->GetWindowList(0, 0)) titles.push_back(window->GetTitle().ToUTF8());
    return titles;
  }

  void End() {
    if (!_app) return;
    ZEMEventLoop& loop = ZEMEventLoop::Get();
    if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame(); letter && !letter->IsDestroying())
      loop.RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileExit")); });
    loop.RunUntilIdle(200);
    if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
    _app->EndApplication();
    ZEMCommandDeletion(_app);
    _app = nullptr;
    loop.RunUntilIdle(200);
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMCommandHeader::LastCommandName = ZEMString("");
    ZEMCommandHeader::LastCommandArgument = ZEMString("");
  }

  std::vector<int> _exits;

private:
  Orvix* _app = nullptr;
  ZEMExitHandler _previousExit;
};
