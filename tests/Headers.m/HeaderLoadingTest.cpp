/*
 * Checks when a header lookup that misses may load workbenches, and when it must not. A miss with
 * load 1 makes the current workshop load its placeholder workbenches; each one's factory then
 * declares its headers, which enter the global list, and the lookup is tried again. The
 * declarations counter makes these loads visible, so most tests compare it before and after a
 * lookup. A mark kept for each workshop stops fruitless lookups from loading over and over. The
 * fixture starts with WksA current and nothing loaded.
 */
#include <functional>
#include <map>
#include <string>

#include "HeadersTestSupport.h"
#include "ZEMFactoryToken.h"
#include "ZEMApplication.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMDnDCustomize.h"
#include "ZEMExtension.h"
#include "ZEMFrmCtxMenu.h"
#include "ZEMIWorkbench.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"

namespace {

// How many times each workbench declared its headers.
std::map<std::string, int> declarations;

// The factory of the test workbenches: "<name>Hdr" is the header each
// declares, and its access tree is an empty workbench.
class TestWorkbenchFactory : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  // Answers the workbench interface itself and leaves all other requests to the extension base, so
  // the usual component interfaces keep working.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // One class serves both workbenches, so the name comes from the type of the object it extends.
  // It decides which counter rises and which header is declared.
  std::string Name() const { return dynamic_cast<ZEMObject*>(GetComponent())->GetType(); }
  void DeclareHeaders() override {
    // Counts calls, not headers: a workbench asked to declare again raises the number even though
    // its header exists already.
    ++declarations[Name()];
    new ZEMCommandHeader(ZEMString(Name() + "Hdr"), 1);
  }
  ZEMCmdWorkbench* CreateAccessTree() override { return new ZEMCmdWorkbench(ZEMString(Name()), ZEMCmdAccess::Declared); }
};
ZEMImplementExtension(TestWorkbenchFactory, CodeExtension, ZEMExtension, TestWbA, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, TestWbA, TestWorkbenchFactory);
// A second tie to the same implementation, so that TestWbB answers the interface as TestWbA does.
ZEMImplementTIE(ZEMIWorkbench, TestWbB, TestWorkbenchFactory);
// The factory of each workbench is registered for its name.
[[maybe_unused]] const ZEMFactoryToken tokenTestWbA("TestWbA", "TestWbA");
// Nothing refers to the token by name; constructing it is its whole effect.
[[maybe_unused]] const ZEMFactoryToken tokenTestWbB("TestWbB", "TestWbB");

// Two workshops, one placeholder workbench each; WksA current.
class HeadersLoadingTest : public FrameTest {
protected:
  // The workshops are built before the body runs. The counter is global and outlives a test, so it
  // is cleared here, before the switch: a load caused by entering WksA would then be counted and
  // break the tests that expect 0.
  HeadersLoadingTest() : _wksA(MakeWorkshop("WksA", "TestWbA")), _wksB(MakeWorkshop("WksB", "TestWbB")) {
    declarations.clear();
    SwitchTo(_wksA);
  }
  // The context must leave the workshop before it is released, or it would keep pointing at one
  // the fixture has given up.
  ~HeadersLoadingTest() override {
    SwitchTo(nullptr);
    _wksA->Release();
    _wksB->Release();
  }
  static ZEMCmdWorkshop* MakeWorkshop(const char* name, const char* workbench) {
    auto* workshop = new ZEMCmdWorkshop(ZEMString(name), ZEMCmdAccess::Declared);
    // Only the name of the workbench is known at this point; its factory comes into play when a
    // lookup makes the workshop load.
    auto* placeholder = new ZEMCmdWorkbench(ZEMString(workbench), workshop);
    workshop->SetWorkbench(placeholder);
    // The workbench current at entry: built already, so entering loads nothing.
    auto* home = new ZEMCmdWorkbench(ZEMString(std::string(name) + "Home"), ZEMCmdAccess::Declared);
    home->SetPriority(1);
    placeholder->SetNext(home);
    return workshop;
  }
  static void SwitchTo(ZEMCmdWorkshop* workshop) { ZEMFrmContext::GetContext()->SetWorkshop(workshop, 0); }
  ZEMCmdWorkshop* _wksA;
  ZEMCmdWorkshop* _wksB;
};

TEST_F(HeadersLoadingTest, AMissLoadsTheCurrentWorkshopsWorkbenchesOnceAndFindsTheHeader) {
  // Load 0 searches only what is already in the list, so the miss leaves the counter alone.
  EXPECT_EQ(Find("TestWbAHdr", 0), nullptr);
  EXPECT_EQ(declarations["TestWbA"], 0);
  ZEMCommandHeader* header = Find("TestWbAHdr", 1);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetID(), "TestWbAHdr");
  EXPECT_EQ(declarations["TestWbA"], 1);
  EXPECT_EQ(declarations["TestWbB"], 0);
  EXPECT_EQ(_wksA->WorkbenchesLoaded(), 1);
  // The placeholder's loader now has the real workbench behind it.
  EXPECT_NE(_wksA->GetWorkbench()->GetLoader()->GetDelegate(), nullptr);
  // The header is in the list now, so even load 1 has nothing to do.
  EXPECT_EQ(Find("TestWbAHdr", 1), header);
  EXPECT_EQ(declarations["TestWbA"], 1);
}

TEST_F(HeadersLoadingTest, AHeaderNoWorkbenchDeclaresLoadsOnceThenNeverAgainUntilCleared) {
  EXPECT_EQ(Find("Nowhere", 1), nullptr);
  // First a load, then one with every workbench asked to declare again.
  EXPECT_EQ(declarations["TestWbA"], 2);
  EXPECT_EQ(l_ZEMApplicationFrame::GetLoadAllWorkbenches(), 0);
  // The mark is set by the fruitless lookup, not by the identifier: "Elsewhere" was never asked
  // for before, yet it causes no load either.
  EXPECT_EQ(Global()->GetHeaderLoaded(), 1);
  EXPECT_EQ(Find("Elsewhere", 1), nullptr);
  EXPECT_EQ(declarations["TestWbA"], 2);

  // Clearing the mark allows both passes again. The first finds TestWbA loaded and declares
  // nothing; the second asks all workbenches to declare, so the count goes from 2 to 3 and not to
  // 4.
  Global()->SetHeaderLoaded(0);
  EXPECT_EQ(Find("Elsewhere", 1), nullptr);
  EXPECT_EQ(declarations["TestWbA"], 3) << "the loaded workbench declares again only when all are asked";
}

TEST_F(HeadersLoadingTest, ALoadInOneWorkshopDoesNotBlockTheNextWorkshop) {
  ASSERT_NE(Find("TestWbAHdr", 1), nullptr);
  EXPECT_EQ(Find("Missing", 1), nullptr);
  // Remembered instead of written as a number, because only its staying the same matters: a load
  // in WksB must not touch the workbenches of WksA.
  const int loadsInA = declarations["TestWbA"];
  SwitchTo(_wksB);
  // The mark belongs to the current workshop, so the same list answers 0 after the switch and 1
  // again after switching back.
  EXPECT_EQ(Global()->GetHeaderLoaded(), 0);
  ZEMCommandHeader* header = Find("TestWbBHdr", 1);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(declarations["TestWbB"], 1);
  EXPECT_EQ(declarations["TestWbA"], loadsInA);
  SwitchTo(_wksA);
  EXPECT_EQ(Global()->GetHeaderLoaded(), 1) << "the mark of WksA is kept";
}

// Each row sets up one condition that forbids loading. Apart from the first row the lookup asks
// for a load, so a count of 0 is due to that condition.
TEST_F(HeadersLoadingTest, GuardsThatNeverLoad) {
  struct Guard {
    const char* what;
    const char* identifier;
    unsigned char load;
    std::function<void()> set;
    std::function<void()> reset;
  };
  auto none = [] {};
  for (const Guard& g : {
           Guard{"load 0", "Absent", 0, none, none},
           Guard{"frame's own prefix", "ZEMAfrAbsentHdr", 1, none, none},
           Guard{"customise dialog open", "Absent", 1, [] { ZEMCustomizeDialogExists = 1; },
                 [] { ZEMCustomizeDialogExists = 0; }},
           Guard{"contextual menu being built", "Absent", 1, [] { ZEMFrmCtxMenu = 1; }, [] { ZEMFrmCtxMenu = 0; }},
           Guard{"batch start mode", "Absent", 1, [] { ZEMApplicationStartMode = 1; },
                 [] { ZEMApplicationStartMode = 0; }},
           Guard{"no current workshop", "Absent", 1, [] { SwitchTo(nullptr); }, [this] { SwitchTo(_wksA); }},
       }) {
    g.set();
    EXPECT_EQ(Find(g.identifier, g.load), nullptr) << g.what;
    // Undone before the checks: the loaded mark is read for the current workshop, so WksA has to
    // be back first. The flags are global and would otherwise hide the effect of the next row.
    g.reset();
    EXPECT_EQ(declarations["TestWbA"], 0) << g.what;
    EXPECT_EQ(Global()->GetHeaderLoaded(), 0) << g.what;
  }
  // "ZEMAfr" alone is not the frame's prefix: it may load.
  EXPECT_EQ(Find("ZEMAfr", 1), nullptr);
  // The two passes of an ordinary fruitless lookup. It also shows that the guards above left
  // loading possible.
  EXPECT_EQ(declarations["TestWbA"], 2);
}

TEST_F(HeadersLoadingTest, AnAliasOfAFrameIdentifierNeverLoads) {
  WriteRscCatalog("GlobalAlias", "ZEMAfrFrameHdr.Header = \"Nick\";\n");
  // The fixture's workshops looked the catalogue up before it was written.
  ZEMRscCatalog::ResetForTests();
  auto* header = new ZEMCommandHeader(ZEMString("ZEMAfrFrameHdr"), 1);
  // The header is taken out of the list so that the lookup has to miss; otherwise it would be
  // found and the question of loading would not arise.
  Global()->Unsubscribe(header);
  // "Nick" has no frame prefix itself. The refusal comes from the identifier behind it, so the
  // alias must be resolved before the prefix is tested.
  EXPECT_EQ(Find("Nick", 1), nullptr);
  EXPECT_EQ(declarations["TestWbA"], 0);
  // The list no longer holds the header, so the test releases it.
  header->Release();
}

TEST_F(HeadersLoadingTest, PerfosAssertRefusesToLoadAndSaysWhy) {
  ZEMScopedEnv perfos("ZEMWorkbenchPerfosAssert", "1");
  ::testing::internal::CaptureStdout();
  // TestWbA would declare this very header; the null comes from the refusal and not from a missing
  // declaration.
  EXPECT_EQ(Find("TestWbAHdr", 1), nullptr);
  // Capturing ends before the checks, so that their own failure messages reach the console.
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(declarations["TestWbA"], 0);
  EXPECT_NE(out.find("Here follows the stack to the missing header (debug mode only) :\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n ["), std::string::npos) << "stack lines: " << out;
  EXPECT_NE(out.find("TestWbAHdr"), std::string::npos) << out;
  EXPECT_NE(out.find("Loading all workbenches is an error when environment variable ZEMWorkbenchPerfosAssert is set. \n"),
            std::string::npos)
      << out;
}

TEST_F(HeadersLoadingTest, CountWithLoadLoadsUntilTheWorkbenchesAreLoaded) {
  EXPECT_EQ(Global()->GetCount(0), 0);
  // The count is taken after the load and so includes the header just declared.
  EXPECT_EQ(Global()->GetCount(1), 1);
  EXPECT_EQ(declarations["TestWbA"], 1);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderCount(1), 1);
  EXPECT_EQ(declarations["TestWbA"], 1) << "loaded, nothing to reload";
  // A request to reload overrides the loaded state once. The count consumes it, so the flag is
  // back to 0 afterwards.
  _wksA->SetWorkbenchesHeadersToReload(1);
  Global()->GetCount(1);
  EXPECT_EQ(declarations["TestWbA"], 2);
  EXPECT_EQ(_wksA->GetWorkbenchesHeadersToReload(), 0);
}

TEST_F(HeadersLoadingTest, CountWithPerfosAssertDoesNotLoad) {
  ZEMScopedEnv perfos("ZEMWorkbenchPerfosAssert", "");
  ::testing::internal::CaptureStdout();
  // The count of what is already there is still answered, here 0; only the load is left out, and
  // the report names the call that asked for it.
  EXPECT_EQ(Global()->GetCount(1), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(declarations["TestWbA"], 0);
  EXPECT_NE(out.find("ZEMCommandHeaderList::GetCount(1)"), std::string::npos) << out;
}

TEST_F(HeadersLoadingTest, AContextualMenuStopsTheWorkshopFromLoading) {
  ZEMFrmCtxMenu = 1;
  _wksA->LoadWorkbenches();
  ZEMFrmCtxMenu = 0;
  EXPECT_EQ(declarations["TestWbA"], 0);
  // The refusal leaves no trace: once the menu flag is down, the same call loads as usual.
  _wksA->LoadWorkbenches();
  EXPECT_EQ(declarations["TestWbA"], 1);
}

}  // namespace
