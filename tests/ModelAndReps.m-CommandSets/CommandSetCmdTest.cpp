// The command-set commands on an editor's headers: what each installation
// gathers and locks, its records, the frame's re-installation and the
// available-command-set lock.
#include "CommandSetsTestSupport.h"
#include "ZEMAfrAvailableCommandSetCmd.h"
#include "ZEMCommandSetCmd.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDocument.h"
#include "ZEMIAfrAvailableCommandSet.h"
#include "ZEMILinkableObject.h"
#include "ZEMIObjectProtection.h"
#include "ZEMIOleInsertion.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMPathElement.h"
#include "ZEMStackableCommandSet.h"
#include "ZEMUIActivateTestSupport.h"

namespace {

using Set = ZEMHandle<ZEMStackableCommandSet>;
// The nullptr argument gives an empty set to fill. The constructor without arguments would fill it
// with the built-in commands, and names such as "Undo" would then escape the locks these tests
// expect.
Set Names(std::initializer_list<const char*> names) {
  Set set = Set::Take(new ZEMStackableCommandSet(nullptr));
  for (const char* name : names) set->AddCommand(name);
  return set;
}

class CommandSetCmdTest : public CommandSetsTest {
protected:
  // A command made here is not deleted by the test: it runs in the event loop and then goes by
  // itself. The branch is needed because the final set has its own constructor with a fifth
  // argument. Without one, the set is gathered from the declarations, on top of defaultSet if
  // given.
  void Install(const char* topic, ZEMStackableCommandSet* defaultSet = nullptr,
               ZEMStackableCommandSet* finalSet = nullptr) {
    if (finalSet) new ZEMCommandSetCmd(editor, ZEMString(topic), ZEMCommandSetCmd::Install, defaultSet, finalSet);
    else new ZEMCommandSetCmd(editor, ZEMString(topic), ZEMCommandSetCmd::Install, defaultSet);
    // The command does its work in this turn, so locks and records can be checked as soon as the
    // helper returns.
    Turn();
  }
  void Uninstall(const char* topic) {
    new ZEMCommandSetCmd(editor, ZEMString(topic), ZEMCommandSetCmd::Uninstall, nullptr);
    Turn();
  }
};

// Each expected list is what remains of "everyone" once the set in force and the runtime header
// "UserMade" are taken out. The names follow the order of "everyone", because Locked() walks that
// vector.
TEST_F(CommandSetCmdTest, AnInstallationLocksWhatTheWorkshopWorkbenchAndAddinsLeaveOut) {
  ASSERT_NE(List(), nullptr);
  ASSERT_EQ(ZEMFrmContext::GetContext()->GetWorkbenchName(), "TstCsWbA");
  // Holds the built-in names, "Undo" and "Zoom" among them. The table keeps a bare pointer to it,
  // so the handle must outlive the loop.
  Set builtIn = Set::Take(new ZEMStackableCommandSet());
  struct Case {
    const char* what;
    const char* topic;
    ZEMStackableCommandSet* defaultSet;
    Set finalSet;
    std::vector<std::string> locked;
    int records;
  };
  // For "T1" the declarations give WsCmd, WbACmd, WsAddinCmd and WbAddinCmd. NickWb escapes as
  // well, through its alias "WbACmd", which leaves five locked. Adding the default set frees Undo,
  // and NickZoom through its alias "Zoom", which leaves three.
  const Case cases[] = {
      {"everyone declares", "T1", nullptr, nullptr,
       {"Undo", "AvailCmd", "Other", "NickZoom", "TstCsWbACmd"}, 1},
      {"with the default set", "T1", builtIn.get(), nullptr, {"AvailCmd", "Other", "TstCsWbACmd"}, 1},
      {"the workshop fails: its add-ins are not asked, the workbench's are", "OnlyWb", nullptr, nullptr,
       {"Undo", "WsCmd", "WsAddinCmd", "AvailCmd", "Other", "NickZoom", "TstCsWbACmd"}, 1},
      {"nobody declares: nothing locked or recorded", "None", nullptr, nullptr, {}, 0},
      {"a final set is taken as it is", "T1", nullptr, Names({"Other"}),
       {"Undo", "WsCmd", "WbACmd", "WsAddinCmd", "WbAddinCmd", "AvailCmd", "NickWb", "NickZoom", "TstCsWbACmd"}, 1},
  };
  for (const Case& c : cases) {
    Install(c.topic, c.defaultSet, c.finalSet.get());
    EXPECT_EQ(Locked(everyone), c.locked) << c.what;
    EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString(c.topic)), c.records) << c.what;
    // A final set is not gathered, so the fill result is checked for the other cases alone. For
    // "OnlyWb" it is S_OK although the workshop declares nothing, because it reports the
    // workbench's answer.
    if (!c.finalSet) {
      EXPECT_EQ(ZEMCommandSetCmd::GetLastFillResult(), c.records ? S_OK : E_FAIL) << c.what << ": the workbench's";
    }
    EXPECT_EQ(Header("UserMade")->IsAvailable(), 1) << c.what << ": a runtime header is never locked";
    // Every case must end unlocked, or its locks would show up in the next case's list.
    Uninstall(c.topic);
    EXPECT_EQ(Locked(everyone), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString(c.topic)), 0) << c.what;
  }
}

TEST_F(CommandSetCmdTest, TopicsLockApartAndOneUninstallDropsEveryRecordOfItsTopic) {
  Install("T1");
  Install("T1");
  Set other = Names({"Other", "Undo"});
  Install("T2", nullptr, other.get());
  EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString("T1")), 2) << "installed twice, recorded twice";
  EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString("T2")), 1);
  ZEMCommandHeader* shared = Header("AvailCmd");
  // AvailCmd is in neither set, so both topics lock it. Three installations leave two lock names:
  // installing "T1" again adds a record but no second lock of that name.
  EXPECT_EQ(shared->GetLockNames().Size(), 2);

  // One uninstallation has to clear both "T1" records. A lock left by the second would keep
  // AvailCmd unavailable at the end of the test.
  Uninstall("T1");
  EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString("T1")), 0);
  EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString("T2")), 1);
  // The other topic's locks stay.
  EXPECT_EQ(Locked(everyone), (std::vector<std::string>{"WsCmd", "WbACmd", "WsAddinCmd", "WbAddinCmd", "AvailCmd",
                                                        "NickWb", "NickZoom", "TstCsWbACmd"}));
  Uninstall("T2");
  EXPECT_EQ(Locked(everyone), std::vector<std::string>{});
  EXPECT_EQ(shared->IsAvailable(), 1);
}

TEST_F(CommandSetCmdTest, TheFrameInstallsARecordAgainOnceAWorkbenchDeclaresItsHeaders) {
  Install("T1");
  ASSERT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString("T1")), 1);
  ZEMFrmContext::GetContext()->SetWorkbenchName(ZEMString("TstCsWbB"));
  // The workbench switch and the installation that follows it both need the event loop to run.
  Turn();
  ASSERT_EQ(ZEMFrmContext::GetContext()->GetWorkbenchName(), "TstCsWbB");
  ZEMCommandHeader* declared = Header("TstCsWbBCmd");
  ASSERT_NE(declared, nullptr);
  EXPECT_EQ(declared->GetAvailability(2), 0) << "the recorded set is put in force on the new header";
  // WbACmd was in the set recorded under workbench A. Had the set been gathered again from
  // workbench B, this header would be expected to be locked.
  EXPECT_EQ(Header("WbACmd")->GetAvailability(2), 1) << "the recorded set, not the new workbench's";
  EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString("T1")), 1) << "recorded again by the new installation";
  Uninstall("T1");
  // Uninstalling must also reach the header that did not yet have its lock at the first
  // installation.
  EXPECT_EQ(declared->GetAvailability(2), 1);
}

TEST_F(CommandSetCmdTest, EachCommandRunsOnceAndGoesEvenForAnUnknownAction) {
  // The weak reference lets the test see the command go without keeping it alive. 7 is neither
  // Install nor Uninstall, so the command must end without locking or recording anything.
  ZEMWeakRef<ZEMCommand> command(new ZEMCommandSetCmd(editor, ZEMString("T1"),
                                                      static_cast<ZEMCommandSetCmd::Action>(7), nullptr));
  // The name has to be read before the turn, since the command no longer exists after it.
  EXPECT_STREQ(command.Get()->GetName().ConvertToChar(), "CommandSetCmd");
  Turn();
  EXPECT_EQ(command.Get(), nullptr);
  EXPECT_EQ(Locked(everyone), std::vector<std::string>{});
  EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(ZEMString("T1")), 0);
  // The set is empty but its pointer is not null. Passing it selects the five-argument
  // constructor, which shows in the command's different name.
  Set none = Names({});
  ZEMWeakRef<ZEMCommand> direct(
      new ZEMCommandSetCmd(editor, ZEMString("T1"), ZEMCommandSetCmd::Uninstall, nullptr, none.get()));
  EXPECT_STREQ(direct.Get()->GetName().ConvertToChar(), "DirecttCommandSetCmd");
  Turn();
  EXPECT_EQ(direct.Get(), nullptr);
}

TEST_F(CommandSetCmdTest, TheAvailableSetLocksUnderTheInterfaceNameAndLiftsOnlyThatLock) {
  struct Case {
    const char* what;
    const IID* interfaceId;
    std::vector<std::string> locked;
  };
  // Undo and NickZoom are free in both cases through the default set, and AvailCmd only where the
  // module's set is added. UserMade is listed here: unlike a topic's lock, this one does hold a
  // runtime header.
  const Case cases[] = {
      {"the module's set beside the default set", &IID_ZEMIAfrAvailableCommandSet,
       {"WsCmd", "WbACmd", "WsAddinCmd", "WbAddinCmd", "Other", "UserMade", "NickWb", "TstCsWbACmd"}},
      {"no module supports the interface: the default set alone", &IID_ZEMIOleInsertion,
       {"WsCmd", "WbACmd", "WsAddinCmd", "WbAddinCmd", "AvailCmd", "Other", "UserMade", "NickWb", "TstCsWbACmd"}},
  };
  for (const Case& c : cases) {
    Set other = Names({"Undo"});
    // A topic's locks are put in place first, so that lifting the interface's lock can be seen to
    // leave them alone.
    Install("T2", nullptr, other.get());
    ZEMWeakRef<ZEMCommand> command(
        new ZEMAfrAvailableCommandSetCmd(editor, *c.interfaceId, ZEMAfrAvailableCommandSetCmd::Install));
    Turn();
    EXPECT_EQ(command.Get(), nullptr) << c.what;
    const char* lock = ZEMInterfaceDictionary::GetInterfaceName(*c.interfaceId);
    std::vector<std::string> named;
    // Locked() would not do here, because it cannot tell this lock from the topic's. The lock
    // names are searched instead; Locate gives 0 when the name is absent.
    for (const std::string& id : everyone)
      if (Header(id.c_str())->GetLockNames().Locate(ZEMString(lock))) named.push_back(id);
    EXPECT_EQ(named, c.locked) << c.what;
    new ZEMAfrAvailableCommandSetCmd(editor, *c.interfaceId, ZEMAfrAvailableCommandSetCmd::Uninstall);
    Turn();
    // Two of the eleven headers stay free of the topic's lock: Undo, which is in its set, and
    // UserMade, a runtime header. That leaves nine.
    EXPECT_EQ(Locked(everyone).size(), everyone.size() - 2) << c.what << ": the topic's locks stay";
    EXPECT_EQ(Header("Other")->GetLockNames().Locate(ZEMString(lock)), 0) << c.what;
    Uninstall("T2");
  }
}

TEST_F(CommandSetCmdTest, WithoutAnEditorTheAvailableSetWorksOnTheFramesList) {
  ZEMCommandHeader* global = ZEMFrmHeaderList->GetHeader(ZEMString("Other"), 0);
  ASSERT_NE(global, nullptr);
  // Both lists have a header called "Other", but they must be two objects, or the checks below
  // could not tell which list was locked.
  ASSERT_NE(global, Header("Other"));
  new ZEMAfrAvailableCommandSetCmd(nullptr, IID_ZEMIAfrAvailableCommandSet, ZEMAfrAvailableCommandSetCmd::Install);
  Turn();
  EXPECT_EQ(global->GetAvailability(2), 0);
  EXPECT_EQ(Header("Other")->GetAvailability(2), 1) << "the editor's copy is left alone";
  new ZEMAfrAvailableCommandSetCmd(nullptr, IID_ZEMIAfrAvailableCommandSet, ZEMAfrAvailableCommandSetCmd::Uninstall);
  Turn();
  EXPECT_EQ(global->GetAvailability(2), 1);
}

// A document whose protection level the test sets, and a part of it.
class TstProtectedDocument : public ZEMDocument, public ZEMIObjectProtection {
public:
  // Answers for the added interface first and leaves the rest to the document class.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIObjectProtection>(this, iid, out)) return S_OK;
    return ZEMDocument::QueryInterface(iid, out);
  }
  HRESULT GetProtectionLevel(int& out) override {
    out = level;
    return S_OK;
  }
  // Written by the test between workbench switches. With 0 the test expects no record and no lock.
  int level = 0;
};
// A part of it, UI-activable in the test's workshop.
class TstPart : public ZEMTstUIActivable, public ZEMILinkableObject {
public:
  explicit TstPart(ZEMDocument* of) : ZEMTstUIActivable("TstCsWs"), held(of) { document = of; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMILinkableObject>(this, iid, out)) return S_OK;
    return ZEMTstUIActivable::QueryInterface(iid, out);
  }
  // Hands out the bare pointer without adding a reference here; the handle below keeps its own.
  ZEMBaseUnknown* GetDocumentOfObject() override { return held.get(); }
  ZEMHandle<ZEMDocument> held;
};

TEST_F(CommandSetCmdTest, AProtectedPartLocksTheCommandsOutsideItsSetUntilItIsLeft) {
  auto document = ZEMHandle<TstProtectedDocument>::Take(new TstProtectedDocument());
  auto part = ZEMHandle<TstPart>::Take(new TstPart(document.get()));
  // TstPart has two interface bases, so the cast says which one goes into the path element.
  editor->SetUIActiveObject(ZEMPathElement(static_cast<ZEMTstUIActivable*>(part.get())));
  ASSERT_EQ(editor->GetUIActiveObject().GetSize(), 1);
  ZEMCmdWorkshop* workshop = ZEMFrmContext::GetContext()->GetWorkshop();
  ASSERT_NE(workshop, nullptr);
  auto* first = static_cast<ZEMCmdWorkbench*>(workshop->GetWorkbench());
  auto* second = static_cast<ZEMCmdWorkbench*>(first->GetNext());
  const ZEMString topic("ProtectedPartTopic");
  struct Step {
    int level;
    ZEMCmdWorkbench* to;
    int records;
    bool otherLocked;
  };
  // The steps alternate between the two workbenches, so each one is a real switch. Levels 1 and 2
  // each add a record, giving 1 and then 2. The return to 0 must drop both at once, and the last
  // step shows that nothing comes back.
  for (const Step& step : {Step{0, second, 0, false}, Step{1, first, 1, true}, Step{2, second, 2, true},
                           Step{0, first, 0, false}, Step{0, second, 0, false}}) {
    // The level is set before the switch, so that the switch already finds the new value.
    document->level = step.level;
    workshop->SetCurrentWorkbench(step.to);
    Turn();
    EXPECT_EQ(ZEMCommandSetCmd::GetRecordCount(topic), step.records) << "level " << step.level;
    EXPECT_EQ(Header("Other")->GetLockNames().Locate(topic) != 0, step.otherLocked) << "level " << step.level;
    EXPECT_EQ(Header("WsCmd")->GetAvailability(2), 1) << "declared for the topic";
  }
}

}  // namespace
