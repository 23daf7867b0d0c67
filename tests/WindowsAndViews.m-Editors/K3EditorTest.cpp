// An editor's second command level: commands of the K3 family in the K3
// selector, the list of active ones, the level's end on the editor's
// selector, the disabled state's default command, and the K3 editor's end
// with its editor.
#include <sstream>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEMCommandSelectorK3.h"
#include "ZEMCommandSelectorTOM.h"
#include "ZEMK3Editor.h"
#include "ZEMNotifyActivate.h"
#include "ZEMNotifyAnalyse.h"
#include "ZEMNotifyCancel.h"
#include "l_ZEMK3Editor.h"

namespace {

// A K3 command: records what reaches it.
class TstK3Command : public ZEMCommand {
public:
  TstK3Command(ZEMCommand* father, const char* name) : ZEMCommand(father, ZEMString(name), ZEMCommandModeShared) {}
  int Activate(ZEMCommand* from, ZEMNotification* n) override {
    received.push_back("activate");
    return ZEMCommand::Activate(from, n);
  }
  int AnalyseNotification(ZEMCommand*, ZEMNotification* n) override {
    if (dynamic_cast<ZEMNotifyAnalyse*>(n)) received.push_back("analyse");
    return ZEMNotifDontTransmitToFather;
  }
  std::vector<std::string> received;
};

std::string Join(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

class K3EditorTest : public EditorTest {
protected:
  void SetUp() override {
    editor = NewEditor();
    editor->SetDefaultCommand(ZEMString("Select"));
    k3 = editor->GetK3Editor();
    selector = k3->GetK3CommandSelector();
    ASSERT_NE(selector, nullptr);
    for (const char* name : {ZEMK3Editor::DestroyK3Commands(), ZEMK3Editor::DisableK3Commands(),
                             ZEMK3Editor::EnableK3Commands()})
      envelopeEvents.Listen(k3, name);
    for (const char* name : {ZEMCommandSelectorK3::K3CommandActivated(), ZEMCommandSelectorK3::K3CommandCanceled(),
                             ZEMCommandSelectorK3::K3CommandsDisabled(), ZEMCommandSelectorK3::K3CommandsEnabled()})
      selectorEvents.Listen(selector, name);
    a = new TstK3Command(selector, "A");
    b = new TstK3Command(selector, "B");
  }

  TstK3Command* Named(const std::string& name) const { return name == "A" ? a : b; }
  bool LevelHeld() const {
    for (ZEMCommand* c : editor->GetCommandSelector()->GetCommands())
      if (c == selector) return true;
    return false;
  }

  // "+A" asks the focus for A, "-A" ends it, "cancel" and "resume" are what
  // the editor's selector sends the level, "nomore" the K3 selector's own
  // announcement, "uia:X" a UI activation that leaves X the default command,
  // "note:A" a notification of another class from A.
  void Step(const std::string& step) {
    ZEMCommandSelector* editorSelector = editor->GetCommandSelector();
    if (step[0] == '+') Named(step.substr(1))->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
    else if (step[0] == '-') Named(step.substr(1))->RequestStatusChange(ZEMCommandMsgEnded);
    else if (step == "cancel") editorSelector->SendNotification(selector, new ZEMNotifyCancel);
    else if (step == "resume") editorSelector->SendNotification(selector, new ZEMNotifyActivate);
    else if (step == "nomore")
      selector->GetCallbackManager()->DispatchCallbacks(ZEMCommandSelector::NoMoreActivatedZEMCommand(), nullptr);
    else if (step == "mode2") selector->SetSelectorMode(2);
    else if (step.rfind("uia:", 0) == 0) {
      editor->SetDefaultCommand(ZEMString(step.substr(4)));
      editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr);
    } else if (step.rfind("note:", 0) == 0) {
      Named(step.substr(5))->SendNotification(selector, new ZEMNotifyAnalyse);
    }
    Idle();
  }

  std::string Held() const {
    std::vector<std::string> names;
    for (ZEMCommand* c : k3->GetLetter()->GetActiveK3Commands()) names.push_back(c->GetName().str());
    return Join(names);
  }
  static std::string Short(const std::vector<std::string>& events) {
    std::vector<std::string> words;
    for (std::string e : events) {
      for (const char* prefix : {"ZEMK3Editor", "ZEMCommandSelectorK3K3"}) {
        if (e.rfind(prefix, 0) == 0) e = e.substr(std::string(prefix).size());
      }
      if (e.size() > 3 && e.compare(e.size() - 3, 3, "Evt") == 0) e.resize(e.size() - 3);
      words.push_back(e);
    }
    return Join(words);
  }

  ZEMFrmEditor* editor = nullptr;
  ZEMK3Editor* k3 = nullptr;
  ZEMCommandSelectorK3* selector = nullptr;
  TstK3Command* a = nullptr;
  TstK3Command* b = nullptr;
  EventLog envelopeEvents;
  EventLog selectorEvents;
};

TEST_F(K3EditorTest, CommandCourses) {
  struct Course {
    std::vector<std::string> steps;
    const char* held;
    const char* envelope;  // the K3 editor's events
    const char* selector;  // the K3 selector's events
    bool levelHeld;        // the K3 selector holds the focus in the editor's selector
    const char* defaultCommand;
    const char* receivedByA;
    const char* receivedByB;
  };
  // The level taking the focus in the editor's selector activates the
  // remembered command and enables the K3 commands.
  const Course courses[] = {
      {{"+A", "+A"}, "A", "EnableK3Commands", "CommandActivated CommandsEnabled CommandActivated", true, "Select",
       "activate", ""},
      {{"+A", "-A"}, "", "EnableK3Commands DestroyK3Commands", "CommandActivated CommandsEnabled CommandCanceled",
       false, "Select", "activate", ""},
      // A level whose selector is in mode 2 tells the editor's selector nothing.
      {{"mode2", "+A", "-A"}, "", "EnableK3Commands DestroyK3Commands",
       "CommandActivated CommandsEnabled CommandCanceled", true, "Select", "activate", ""},
      // Not the activated command: the others stay, nothing is reactivated.
      {{"+A", "+B", "-A"}, "B", "EnableK3Commands",
       "CommandActivated CommandsEnabled CommandActivated CommandCanceled", true, "Select", "activate", ""},
      {{"+A", "nomore"}, "A", "EnableK3Commands", "CommandActivated CommandsEnabled CommandActivated", true, "Select",
       "activate", ""},
      {{"nomore"}, "", "DestroyK3Commands", "", false, "Select", "", ""},
      // Disabled twice, the first saved command comes back once.
      {{"+A", "cancel", "cancel", "resume"},
       "A",
       "EnableK3Commands DisableK3Commands DisableK3Commands EnableK3Commands",
       "CommandActivated CommandsEnabled CommandsDisabled CommandsDisabled CommandsEnabled",
       false,
       "Select",
       "activate activate",
       ""},
      {{"+A", "cancel"}, "A", "EnableK3Commands DisableK3Commands", "CommandActivated CommandsEnabled CommandsDisabled",
       false, "ZEMK3DefaultCmd", "activate", ""},
      // While disabled a UI activation that resets the default gets it back.
      {{"+A", "cancel", "uia:Other"}, "A", "EnableK3Commands DisableK3Commands",
       "CommandActivated CommandsEnabled CommandsDisabled", false, "ZEMK3DefaultCmd", "activate", ""},
      {{"+A", "cancel", "uia:Other", "resume"}, "A", "EnableK3Commands DisableK3Commands EnableK3Commands",
       "CommandActivated CommandsEnabled CommandsDisabled CommandsEnabled", false, "Other", "activate activate", ""},
      // Enabled again, a UI activation is none of the level's business.
      {{"+A", "cancel", "resume", "uia:Other"}, "A", "EnableK3Commands DisableK3Commands EnableK3Commands",
       "CommandActivated CommandsEnabled CommandsDisabled CommandsEnabled", false, "Other", "activate activate", ""},
      // Other notifications go to the remembered command, never back to
      // the command they come from.
      {{"+B", "note:A"}, "B", "EnableK3Commands", "CommandActivated CommandsEnabled", true, "Select", "",
       "activate analyse"},
      {{"+A", "note:A"}, "A", "EnableK3Commands", "CommandActivated CommandsEnabled", true, "Select", "activate", ""},
  };
  for (const Course& course : courses) {
    SCOPED_TRACE(Join(course.steps));
    SetUp();
    for (const std::string& step : course.steps) Step(step);
    EXPECT_EQ(Held(), course.held);
    EXPECT_EQ(Short(envelopeEvents.events), course.envelope);
    EXPECT_EQ(Short(selectorEvents.events), course.selector);
    EXPECT_EQ(LevelHeld(), course.levelHeld);
    ASSERT_NE(editor->GetDefaultCommand(), nullptr);
    EXPECT_EQ(editor->GetDefaultCommand()->str(), course.defaultCommand);
    EXPECT_EQ(Join(a->received), course.receivedByA);
    EXPECT_EQ(Join(b->received), course.receivedByB);
    envelopeEvents.events.clear();
    selectorEvents.events.clear();
  }
}

TEST_F(K3EditorTest, ANotificationOfAnotherClassWithoutRememberedCommandGoesNowhere) {
  auto notification = ZEMHandle<ZEMNotification>::Take(new ZEMNotification());
  EXPECT_EQ(selector->SelectorReceiveNotification(nullptr, notification.get()), -1);
  EXPECT_EQ(selector->SelectorReceiveNotification(a, notification.get()), -1);
  EXPECT_TRUE(a->received.empty());
  EXPECT_TRUE(b->received.empty());
}

TEST_F(K3EditorTest, TheSelectorsAndTheFocus) {
  EXPECT_EQ(editor->GetK3Editor(), k3);
  EXPECT_EQ(selector->GetName().str(), "CommandSelectorK3");
  EXPECT_EQ(selector->GetFather(), editor->GetCommandSelector());
  ZEMCommandSelectorTOM* tom = k3->GetTOMCommandSelector();
  ASSERT_NE(tom, nullptr);
  EXPECT_EQ(tom->GetName().str(), "CommandSelectorTOM");
  EXPECT_EQ(tom->GetFather(), selector);
  EXPECT_FALSE(LevelHeld());
  k3->GrabFocus();
  Idle();
  EXPECT_TRUE(LevelHeld());
}

TEST_F(K3EditorTest, AnEditorWithoutSelectorGetsALetterWithoutSelectors) {
  auto* bare = new ZEMFrmEditor();
  ZEMK3Editor* level = bare->GetK3Editor();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->GetLetter(), nullptr);
  EXPECT_EQ(level->GetK3CommandSelector(), nullptr);
  EXPECT_EQ(level->GetTOMCommandSelector(), nullptr);
  level->GrabFocus();
  EventLog events;
  events.Listen(level, ZEMK3Editor::DestroyK3Commands());
  level->Close();
  EXPECT_EQ(events.events.size(), 1u);
  ZEMCommandDeletion(bare);
  Idle();
}

TEST_F(K3EditorTest, TheEditorClosesItsLevelAndDestroysItWithItself) {
  Step("+A");
  Step("cancel");
  ZEMWeakRef<ZEMK3Editor> envelope(k3);
  ZEMWeakRef<l_ZEMK3Editor> letter(k3->GetLetter());
  ZEMWeakRef<ZEMCommandSelectorK3> k3Selector(selector);
  ZEMWeakRef<ZEMCommandSelectorTOM> tom(k3->GetTOMCommandSelector());
  ZEMWeakRef<ZEMCommand> command(a);
  envelopeEvents.events.clear();
  editor->Close();
  EXPECT_EQ(Short(envelopeEvents.events), "DestroyK3Commands");
  Idle();
  EXPECT_EQ(envelope.Get(), nullptr);
  EXPECT_EQ(letter.Get(), nullptr);
  EXPECT_EQ(k3Selector.Get(), nullptr);
  EXPECT_EQ(tom.Get(), nullptr);
  EXPECT_EQ(command.Get(), nullptr);
}

}  // namespace
