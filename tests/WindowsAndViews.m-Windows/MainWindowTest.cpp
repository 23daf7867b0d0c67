// The main document window: what it is made of, where its events and the
// frame's messages go, the external-text services, and its end.
#include <filesystem>

#include "ZEMCheck.h"
#include "ZEMCheckHeader.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandSelector.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMExtension.h"
#include "ZEMFrameCtxMenu.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFrmPowerInput.h"
#include "ZEMIAfrDnDExternalText.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"
#include "ZEMPathElement.h"
#include "ZEMSettingRepository.h"
#include "WindowsTestSupport.h"

namespace {

// What the external-text services were told, in order.
std::vector<std::string>& ServiceLog() {
  // A static within the function exists from its first use on and can be reached by service
  // objects that the test does not make itself. It is shared by the tests, so the fixture clears
  // it.
  static std::vector<std::string> log;
  return log;
}

// One service class for the three late types; "Corvane" refuses drags
// over (answers 1).
class TstExternalTextService : public ZEMExtension, public ZEMIAfrDnDExternalText {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The external-text interface is answered here and other ids are passed on to the extension's
    // base class.
    if (ZEMAnswerInterfaces<ZEMIAfrDnDExternalText>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT ExternalTextDraggedOver(const ZEMUnicodeString&) override {
    ServiceLog().push_back(Name() + " over");
    // 1 is not a failure code of an HRESULT: SUCCEEDED would accept it. A caller that wants to see
    // this refusal has to compare with S_OK.
    return Name() == "Corvane" ? 1 : 0;
  }
  HRESULT ExternalTextDropped(const ZEMUnicodeString&) override {
    ServiceLog().push_back(Name() + " dropped");
    return 0;
  }
  HRESULT SetModifiers(unsigned char& shift, unsigned char& control, unsigned char& alt) override {
    // Logs shift, control and alt as three digits, so "keys 100" means shift alone. to_string
    // takes the unsigned char as an int and gives a digit, not a character.
    ServiceLog().push_back(Name() + " keys " + std::to_string(shift) + std::to_string(control) +
                           std::to_string(alt));
    return 0;
  }
  HRESULT SetPathElement(ZEMPathElement& path) override {
    ServiceLog().push_back(Name() + " path " + std::to_string(path.GetSize()));
    return 0;
  }

private:
  std::string Name() const {
    // The object's type tells which service this is, up to the first underscore:
    // "Vaultrix_AfrDnDExternalText" gives "Vaultrix". That is how one class can answer for three
    // types.
    const std::string type = dynamic_cast<ZEMObject*>(GetComponent())->GetType();
    return type.substr(0, type.find('_'));
  }
};
ZEMImplementExtension(TstExternalTextService, CodeExtension, ZEMExtension, Vaultrix_AfrDnDExternalText,
                      "ApplicationFrameTests");
// The same class is tied to three types. Which one a text has reached can then be read from the
// name in the log.
ZEMImplementTIE(ZEMIAfrDnDExternalText, Vaultrix_AfrDnDExternalText, TstExternalTextService);
ZEMImplementTIE(ZEMIAfrDnDExternalText, Corvane_AfrDnDExternalText, TstExternalTextService);
ZEMImplementTIE(ZEMIAfrDnDExternalText, AfrTest_AfrDnDExternalText, TstExternalTextService);

class MainWindowTest : public WindowsTest {
protected:
  // The catalogs and the application's name must be there before the first call to Main(), since
  // the window takes its title, icon and help from them while it is made.
  MainWindowTest() {
    ServiceLog().clear();
    WriteMsgCatalog("Orvix", "ApplicationFrame.Title = \"Orvix Studio\";\n");
    WriteRscCatalog("Orvix",
                    "StatusBar.Class1.LongHelp = \"Right-click for the toolbars\";\n"
                    "ApplicationFrame.Icon.Name = \"I_Orvix\";\n");
    Envelope()->SetApplicationName(U("Orvix"));
  }
  ZEMDlgStatusBar* StatusBar() { return Main()->GetStatusBar(); }
};

TEST_F(MainWindowTest, IsTitledFromTheReleaseNameAndTheSettingsMode) {
  struct Case {
    bool admin;
    const char* title;
  };
  for (const Case& c : {Case{false, "Orvix Studio"}, Case{true, "Orvix Studio : Administration Mode"}}) {
    SCOPED_TRACE(c.title);
    ZEMSettingRepository::SetAdminMode(c.admin);
    // A window of its own for each mode, as the title is settled when the window is made and the
    // fixture's window would keep its first one.
    auto* window = new ZEMApplicationDocument(Application(), Letter());
    EXPECT_EQ(window->GetTitle(), U(c.title));
    EXPECT_EQ(window->GetStatusBar()->GetTitle(), U(std::string("Welcome to ") + c.title));
    ZEMCommandDeletion(window);
    // The end of a main window sets this global flag. It is put back so that the next window is
    // not taken for one in a closing frame.
    ZEMAfrMainWindowClosing = 0;
  }
  ZEMSettingRepository::SetAdminMode(false);
}

TEST_F(MainWindowTest, HoldsTheFramesWidgetsAndRegistersWithTheFrame) {
  // The menu is given to the frame before the first call to Main(), since the menu bar is built
  // from it while the window is made. Its two containers become the bar's two children.
  auto* menu = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
  ASSERT_EQ(menu->AddChild(new ZEMCmdContainer(ZEMString("File"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(menu->AddChild(new ZEMCmdContainer(ZEMString("Window"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(Letter()->SetMenu(menu), S_OK);

  // The name is the application's in capitals, while the resource file keeps the spelling "Orvix".
  EXPECT_EQ(Main()->GetName(), ZEMString("ORVIX"));
  EXPECT_EQ(Main()->GetStyle(), 0x10000UL);
  EXPECT_EQ(Main()->GetResourceFilename(0), ZEMString("Orvix"));
  EXPECT_EQ(Main()->GetIconName(0), ZEMString("I_Orvix"));
  EXPECT_EQ(Envelope()->GetApplicationDocument(), Main());
  EXPECT_EQ(StatusBar()->GetLongHelp(), U("Right-click for the toolbars"));
  EXPECT_EQ(StatusBar()->GetPowerInputMode(), 0);
  ASSERT_NE(Main()->GetContextualMenu(), nullptr);
  EXPECT_EQ(Main()->GetContextualMenu()->GetParent(), StatusBar());
  ASSERT_NE(Main()->GetMenuBar(), nullptr);
  EXPECT_EQ(Letter()->GetMainMenu(), Main()->GetMenuBar());
  EXPECT_EQ(Main()->GetMenuBar()->GetChildCount(), 2) << ZEMDialogDump(Main()->GetMenuBar());
  EXPECT_EQ(Letter()->GetMessageLog(), Main()->GetMessageLog());
  EXPECT_EQ(Main()->GetMessageLog()->GetLineLimit(), 100);
  ASSERT_NE(Main()->GetViewerFrame(), nullptr);
  EXPECT_EQ(Main()->GetViewerFrame()->GetName(), ZEMString("ViewerRectangle"));
  EXPECT_EQ(Layout()->GetParent(), Main()->GetViewerFrame());
  EXPECT_EQ(Letter()->GetApplicationDocument(), Main());
}

TEST_F(MainWindowTest, WithoutMenuOrApplicationThereIsLess) {
  EXPECT_EQ(Main()->GetMenuBar(), nullptr) << "the frame's menu has no child";
  EXPECT_EQ(Letter()->GetMainMenu(), nullptr);
  int reports = 0;
  // The observer counts through a reference to a local, so it is taken off again right after the
  // one construction it watches.
  ZEMSetCheckObserver([&reports](const char*, const char*, int) { ++reports; });
  // Without an application the constructor reports one failed check and stops early: there is no
  // status bar, and the frame keeps the window it had.
  auto* orphan = new ZEMApplicationDocument(nullptr, Letter());
  ZEMSetCheckObserver(nullptr);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(orphan->GetStatusBar(), nullptr);
  EXPECT_EQ(Letter()->GetApplicationDocument(), Main()) << "an unfinished window does not register";
  ZEMCommandDeletion(orphan);
  ZEMAfrMainWindowClosing = 0;
}

TEST_F(MainWindowTest, TheFramesMessagesShowInTheStatusBar) {
  // The window has to exist before the first message is sent, or there would be no status bar to
  // show it.
  Main();
  // Kinds 0 and 1 share the status text, so the later one replaces the earlier. Kind 3 goes to the
  // short help and leaves the status text alone.
  Envelope()->SetMessage(0, U("Ready"));
  EXPECT_EQ(StatusBar()->GetStatusText(), U("Ready"));
  Envelope()->SetMessage(1, U("Select a face"));
  EXPECT_EQ(StatusBar()->GetStatusText(), U("Select a face"));
  Envelope()->SetMessage(3, U("Face"));
  EXPECT_EQ(StatusBar()->GetShortHelp(), U("Face"));
  EXPECT_EQ(StatusBar()->GetStatusText(), U("Select a face"));
}

TEST_F(MainWindowTest, TheMessageLogIsShownAndHiddenThroughTheFrame) {
  EXPECT_EQ(Main()->IsMessageLogVisible(), 0);
  // Frame and window share one state: switched on through the frame here, it is switched off
  // through the window below.
  Letter()->ToggleMessageLog();
  EXPECT_EQ(Main()->IsMessageLogVisible(), 1);
  EXPECT_EQ(Letter()->IsMessageLogVisible(), 1);
  Main()->ToggleMessageLog();
  EXPECT_EQ(Main()->IsMessageLogVisible(), 0);
}

std::vector<std::string>& Started() {
  static std::vector<std::string> started;
  return started;
}

TEST_F(MainWindowTest, WindowEventsStartTheFramesCommands) {
  Declare("FileExit", "FileExit");
  Declare("WebBrowser", "WebBrowser");
  Declare("FileOpen", "FileOpen");
  Started().clear();
  // The starter captures nothing and writes to a static list, so it stays valid even if it is
  // still installed after the test. It stands in for the real start, which is why a dropped file
  // leaves the command log empty.
  ZEMApplicationDocument::SetCommandStarter([](ZEMCommandHeader* header, const ZEMUnicodeString& argument) {
    Started().push_back(header->GetID().str() + " " + argument.ToUTF8());
  });
  struct Case {
    const char* name;
    HRESULT (*act)(ZEMDialog*);
    std::vector<std::string> log;
    std::vector<std::string> started;
  };
  // A command without an argument runs and shows in the command log. The dropped file needs its
  // path as an argument, so it goes through the starter and shows in the other list.
  const Case cases[] = {
      {"close request", [](ZEMDialog* w) { return ZEMDialogDriver::CloseWindow(w); }, {"FileExit"}, {}},
      {"logo", [](ZEMDialog* w) { return ZEMDialogDriver::ClickLogo(w); }, {"WebBrowser"}, {}},
      {"dropped file", [](ZEMDialog* w) { return ZEMDialogDriver::DropFile(w, ZEMString("/docs/a.model")); }, {},
       {"FileOpen /docs/a.model"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMWinTstLog().clear();
    Started().clear();
    ASSERT_EQ(c.act(Main()), S_OK);
    Turn();
    EXPECT_EQ(ZEMWinTstLog(), c.log);
    EXPECT_EQ(Started(), c.started);
    EXPECT_FALSE(Main()->IsDestroyed()) << "the close request only starts FileExit";
  }
}

TEST_F(MainWindowTest, MovingAndSizingAreAnnouncedOnTheWindow) {
  WindowEvents events;
  // These events are sent on the main window's own callback manager, not on the layout's, and
  // carry the window as their sender.
  events.Listen(Main()->GetCallbackManager(), ZEMApplicationDocument::DOCUMENT_WINDOW_MOVED());
  events.Listen(Main()->GetCallbackManager(), ZEMApplicationDocument::DOCUMENT_WINDOW_RESIZED());
  ZEMDialogDriver::MoveWindow(Main());
  ZEMDialogDriver::ResizeWindow(Main());
  EXPECT_EQ(events.events, (std::vector<std::string>{"ZEMApplicationDocumentDOCUMENT_WINDOW_MOVEDEvt",
                                                     "ZEMApplicationDocumentDOCUMENT_WINDOW_RESIZEDEvt"}));
  EXPECT_EQ(events.senders[0], Data(Main()));
}

TEST_F(MainWindowTest, EscapeSwitchesATrapModeOffOrCancelsTheRunningCommand) {
  auto* trap = new ZEMCheckHeader(ZEMString("TrapSelectModePolygon"), ZEMString(""));
  trap->SetCheck(1, 0);
  ZEMFrmEditor* editor = NewEditor("DocA");
  // Escape clears the repeated command of the current editor, so this editor has to be current
  // first.
  ZEMFrmEditor::SetCurrentEditor(editor);
  editor->SetRepeatedCommand(ZEMString("Line"));
  auto* running = new ZEMCommand(ZEMString("Running"), ZEMCommandModeShared);
  // The request makes the command the selector's activated one, which the assertion below
  // confirms. Without it, Escape would have no running command to cancel.
  running->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  ZEMSysWeakRef runningRef(running);
  ASSERT_EQ(ZEMCommandSelector::GetCommandSelectorInstance()->GetActivatedCommand(), running);

  // The first Escape is used up by the trap mode. Only the second, with no trap mode left on,
  // cancels the command and clears the repeated one.
  ASSERT_EQ(ZEMDialogDriver::PressEscape(Main()), S_OK);
  Turn();
  EXPECT_EQ(trap->IsChecked(), 0);
  EXPECT_TRUE(runningRef.IsAlive()) << "only the trap mode went";
  EXPECT_NE(editor->GetRepeatedCommand(), nullptr);

  ASSERT_EQ(ZEMDialogDriver::PressEscape(Main()), S_OK);
  Turn();
  EXPECT_FALSE(runningRef.IsAlive());
  EXPECT_EQ(editor->GetRepeatedCommand(), nullptr);
}

TEST_F(MainWindowTest, ExternalTextsGoToTheServiceTheirServiceIdNames) {
  struct Case {
    const char* name;
    std::string text;
    bool testServices;
    HRESULT over;
    std::vector<std::string> log;
  };
  // The text is searched for the exact member, not parsed. A nested Vaultrix is therefore found
  // before the outer Corvane, and one blank after the colon is enough to miss the service. When no
  // service is found the answer is E_FAIL and nothing is called.
  const Case cases[] = {
      {"empty", "", true, E_FAIL, {}},
      {"Vaultrix is tested before Corvane", R"({"serviceId":"Corvane","inner":{"serviceId":"Vaultrix"}})", true, 0,
       {"Vaultrix path 0", "Vaultrix keys 100", "Vaultrix over"}},
      {"Corvane refuses", R"({"serviceId":"Corvane"})", true, 1, {"Corvane path 0", "Corvane keys 100", "Corvane over"}},
      {"blanks break the member", R"({"serviceId": "Vaultrix"})", true, E_FAIL, {}},
      {"an unknown service", R"({"serviceId":"Nobody"})", true, E_FAIL, {}},
      {"the test service in a test", R"({"serviceId":"AfrTest"})", true, 0,
       {"AfrTest path 0", "AfrTest keys 100", "AfrTest over"}},
      // Outside data must not reach a test service in production.
      {"the test service outside tests", R"({"serviceId":"AfrTest"})", false, E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceLog().clear();
    ZEMApplicationDocument::AllowTestServices(c.testServices);
    // 0x4 is the shift key and gives "keys 100". The service gets the path and the keys before it
    // is asked about the text, and without a path it is given an empty one, size 0.
    EXPECT_EQ(ZEMApplicationDocument::RouteExternalTextDraggedOver(U(c.text), 0x4), c.over);
    EXPECT_EQ(ServiceLog(), c.log);
  }
  ServiceLog().clear();
  // A path with one element, which the service logs as size 1. The flags 0x8 and 0x20 are control
  // and alt, so the keys read 011.
  ZEMPathElement path(Application());
  EXPECT_EQ(ZEMApplicationDocument::RouteExternalTextDropped(U(R"({"serviceId":"Vaultrix"})"), 0x8 | 0x20, &path), 0);
  EXPECT_EQ(ServiceLog(), (std::vector<std::string>{"Vaultrix path 1", "Vaultrix keys 011", "Vaultrix dropped"}));
}

TEST_F(MainWindowTest, ATextDroppedOnTheWindowIsCopiedOnlyWhenItsServiceAccepts) {
  struct Case {
    const char* text;
    int effect;
    std::vector<std::string> calls;
  };
  // A service is asked twice while the text is over the window, and the drop follows only if it
  // accepts. Corvane answers 1, so the effect stays 0 and nothing is dropped. Plain text reaches
  // no service at all.
  const Case cases[] = {
      {R"({"serviceId":"Vaultrix"})", ZEMDlgDropCopy, {"Vaultrix over", "Vaultrix over", "Vaultrix dropped"}},
      {R"({"serviceId":"Corvane"})", 0, {"Corvane over", "Corvane over"}},
      {"plain text", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ServiceLog().clear();
    // Starts at -1, so that an effect left unwritten would not pass for 0, the refusal.
    int effect = -1;
    ASSERT_EQ(ZEMDialogDriver::DropExternalText(ZEMString(ZEMApplicationDocument::ExternalTextFormat), U(c.text),
                                                Main(), 5, 5, 0, &effect),
              S_OK);
    EXPECT_EQ(effect, c.effect);
    // The path and key lines in between are left out, as this test is about the order of asking
    // and dropping.
    std::vector<std::string> calls;
    for (const std::string& line : ServiceLog())
      if (line.find(" over") != std::string::npos || line.find(" dropped") != std::string::npos) calls.push_back(line);
    EXPECT_EQ(calls, c.calls);
    // Ends the drag state held by the application class, so the next row begins a new drag.
    ZEMInteractiveApplication::ResetDrag();
  }
}

TEST_F(MainWindowTest, ItsEndSavesThePreferencesUnsetsTheWorkshopAndClosesTheFrame) {
  Envelope()->SetCurrentWorkshop(ZEMString("TstWorkshop"));
  ASSERT_NE(Letter()->GetCurrentWorkshop(), nullptr);
  const std::string config = ZEMSettingRepository::GetRepositoryPath("FrameConfig");
  // Removed first, so that the file found after the deletion proves that the window's end wrote
  // it.
  std::filesystem::remove(config);
  // No turn follows: saving, unsetting the workshop and leaving both the frame and the envelope
  // happen within the deletion itself.
  ZEMCommandDeletion(Main());
  EXPECT_EQ(ZEMAfrMainWindowClosing, 1);
  EXPECT_EQ(Letter()->GetCurrentWorkshop(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(config));
  EXPECT_EQ(Envelope()->GetApplicationDocument(), nullptr);
  EXPECT_EQ(Letter()->GetApplicationDocument(), nullptr);
}

// What a subscriber of the power input hears when the user validates the
// status bar's field, by user-interface class (below 2 there is no field).
TEST_F(MainWindowTest, ThePowerInputAnnouncesTheStrippedLabelAndTheText) {
  // Making the object also makes it the one that GetFrmPowerInput answers, and it stays so while
  // this handle holds it.
  ZEMHandle<ZEMFrmPowerInput> powerInput = ZEMHandle<ZEMFrmPowerInput>::Take(new ZEMFrmPowerInput());
  ASSERT_EQ(ZEMFrmPowerInput::GetFrmPowerInput(), powerInput.get());
  EXPECT_STREQ(ZEMFrmPowerInput::PowerInputEvent(), "ZEMFrmPowerInputPowerInputEventEvt");
  std::vector<std::vector<std::string>> heard;
  ZEMEventSubscriber listener;
  listener.AddCallback(powerInput.get(), ZEMFrmPowerInput::PowerInputEvent(),
                       [&heard](const char*, void* sender, ZEMNotification* notification, void*, int) {
                         EXPECT_EQ(notification, nullptr);
                         // The sender is not an object of the frame but the first of two strings,
                         // the label and then the text. They are copied at once, as they need not
                         // outlive the call.
                         const auto* data = static_cast<const ZEMUnicodeString*>(sender);
                         heard.push_back({data[0].ToUTF8(), data[1].ToUTF8()});
                       });
  struct Case {
    int uiClass;
    const char* label;
    bool heard;
    const char* expectedLabel;
  };
  // The label is stripped at both ends and may end up empty, while the text keeps its blanks: "
  // c:Open " arrives as typed. In class 1 there is no field, so the typing itself fails and
  // nothing is heard.
  const Case cases[] = {
      {1, " Search ", false, ""},
      {2, "  Search  ", true, "Search"},
      {3, "Find it", true, "Find it"},
      {2, "   ", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uiClass);
    SCOPED_TRACE(c.label);
    heard.clear();
    // Set before the window is made, because the status bar gets its field, or not, at that
    // moment.
    Application()->SetUIClass(c.uiClass);
    auto* window = new ZEMApplicationDocument(Application(), Letter());
    ZEMDlgStatusBar* bar = window->GetStatusBar();
    bar->SetPowerInputLabel(U(c.label));
    EXPECT_EQ(ZEMDialogDriver::TypePowerInput(bar, U(" c:Open ")) == S_OK, c.heard);
    if (c.heard)
      EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{c.expectedLabel, " c:Open "}}));
    else
      EXPECT_TRUE(heard.empty());
    ZEMCommandDeletion(window);
    ZEMAfrMainWindowClosing = 0;
  }
  // Without the power input the field is still typed into, quietly.
  powerInput = nullptr;
  EXPECT_EQ(ZEMFrmPowerInput::GetFrmPowerInput(), nullptr);
  // This comes before the test's first call to StatusBar(), so the fixture's window is made with a
  // field to type into.
  Application()->SetUIClass(2);
  heard.clear();
  EXPECT_EQ(ZEMDialogDriver::TypePowerInput(StatusBar(), U("x")), S_OK);
  EXPECT_TRUE(heard.empty());
}

// The frame letter makes the one power input for the classes that have the
// field, and takes it away with itself.
TEST(PowerInputLifeTest, TheLetterMakesItFromClassTwoAndEndsIt) {
  for (int uiClass : {1, 2}) {
    SCOPED_TRACE(uiClass);
    ZEMScopedTempDir settings;
    // The settings folder is redirected before the application is made, so that nothing of this
    // run lands in the user's own settings.
    ZEMScopedEnv env("ZEM_SETTINGS_DIR", settings.path().c_str());
    auto* application = new ZEMInteractiveApplication();
    // The class comes before the letter, which decides on the power input while it is being made.
    application->SetUIClass(uiClass);
    auto* letter = new l_ZEMApplicationFrame(application, ZEMString(""));
    EXPECT_EQ(ZEMFrmPowerInput::GetFrmPowerInput() != nullptr, uiClass >= 2);
    // The main window goes first, while the letter and the application it was made with are still
    // there. The loop then runs what its end has left to do.
    if (ZEMDialog* main = letter->GetApplicationDocument()) ZEMCommandDeletion(main);
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMAfrMainWindowClosing = 0;
    // The current list is unset before the header list is deleted, so that it does not point to a
    // deleted one.
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMCommandDeletion(application);
    ZEMEventLoop::Get().RunUntilIdle();
    // The letter is released last. For class 2 the power input existed after the letter was made,
    // so finding none now shows that it ended during this teardown.
    letter->Release();
    EXPECT_EQ(ZEMFrmPowerInput::GetFrmPowerInput(), nullptr);
  }
}

}  // namespace
