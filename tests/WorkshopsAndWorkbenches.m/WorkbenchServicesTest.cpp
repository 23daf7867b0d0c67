/*
 * Checks how workbenches are made by code, how the shown toolbars are listed and how the command
 * environment is named. The creation tests look at two places that have to agree: the workbench
 * chain of the entered workshop and the catalogue behind ZEMWorkbench::GetWorkbench. A deployed
 * workbench starts as a placeholder and loads when it becomes current, while a user workbench has
 * no loader at all. Tests that need a current workshop call EnterTestWorkshop first; the refusal
 * tests leave it out on purpose.
 */
#include "WbTestSupport.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMPalette.h"
#include "ZEMWorkbench.h"

namespace {

// Names joins the names along the chain with blanks, so one string comparison covers both
// membership and order.
std::string ChainOf(ZEMCmdWorkshop* workshop) { return Names(workshop->GetWorkbench()); }

TEST_F(WorkbenchTest, ADeployedWorkbenchIsCreatedOnceAsAPlaceholder) {
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  const ZEMString wsName("TstWbWs");
  ZEMCmdWorkbench* made =
      CreateDeployedWorkbench(ZEMString("TstWbBig"), ZEMUnicodeString(u"Big one"), &wsName, "TstWbBigFactory");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(ChainOf(workshop), "TstWbA TstWbB TstWbC TstWbBig");
  ASSERT_NE(made->GetLoader(), nullptr);
  // A loader without a delegate is the placeholder state. The absent "declare" line says the same
  // from the other side: the workbench's own code has not run.
  EXPECT_EQ(made->GetLoader()->GetDelegate(), nullptr) << "not loaded until first used";
  EXPECT_TRUE(LinesStarting("declare TstWbBig").empty());
  EXPECT_EQ(made->GetTitle(), ZEMUnicodeString(u"Big one"));
  ASSERT_NE(ZEMWorkbench::GetWorkbench(ZEMString("TstWbBig")), nullptr);
  // The catalogue marks deployed workbenches as user ones; the factory tells them apart.
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstWbBig"))->IsUser(), 1);
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("TstWbBig"))->GetFactoryId(), "TstWbBigFactory");

  // The name is already taken, so the call answers null, although title and workshop would be
  // acceptable. The chain comparison below would show a second "TstWbBig" at the end if the
  // duplicate had been linked in.
  EXPECT_EQ(CreateDeployedWorkbench(ZEMString("TstWbBig"), ZEMUnicodeString(u"Again"), &wsName, "TstWbBigFactory"),
            nullptr);
  EXPECT_EQ(ChainOf(workshop), "TstWbA TstWbB TstWbC TstWbBig") << "the chain is left alone";

  // Becoming current is the first use, which gives the loader its delegate. Exactly one "declare"
  // line means that the content was declared once.
  workshop->SetCurrentWorkbench(made);
  EXPECT_NE(made->GetLoader()->GetDelegate(), nullptr);
  EXPECT_EQ(LinesStarting("declare TstWbBig").size(), 1u);
}

TEST_F(WorkbenchTest, AUserWorkbenchIsAnEmptyUserNodeOfTheCurrentWorkshop) {
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  ZEMCmdWorkbench* made = CreateUserWorkbench(ZEMString("MyWb"), ZEMUnicodeString(u"Mine"), nullptr, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetLoader(), nullptr);
  EXPECT_EQ(made->GetPersistence(), ZEMCmdAccess::User);
  EXPECT_EQ(made->GetTitle(), ZEMUnicodeString(u"Mine"));
  ASSERT_NE(ZEMWorkbench::GetWorkbench(ZEMString("MyWb")), nullptr);
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("MyWb"))->IsUser(), 1);
  // The walk ends at the node without a successor, which has to be the new workbench: creation
  // appends behind the existing ones.
  ZEMCmdAccess* last = workshop->GetWorkbench();
  while (last->GetNext()) last = last->GetNext();
  EXPECT_EQ(last, made);
}

// EnterTestWorkshop is not called here, so no workshop is current and "TstWbWs" is known to the
// catalogue without being in the chain. Both creation functions get the same three cases.
TEST_F(WorkbenchTest, CreationRefusesWhatItCannotPlace) {
  const ZEMString known("TstWbWs");
  const ZEMString uncatalogued("Nowhere");
  const ZEMString notInChain("TstWbWs");  // catalogued, but not made yet
  struct Case {
    const char* what;
    const ZEMString* workshop;
  };
  for (const Case& c : {Case{"no workshop name and none current", nullptr},
                        Case{"a workshop the catalogue does not know", &uncatalogued},
                        Case{"a workshop the chain does not hold", &notInChain}}) {
    EXPECT_EQ(CreateDeployedWorkbench(ZEMString("Refused"), ZEMUnicodeString(u"x"), c.workshop, "F"), nullptr)
        << c.what;
    EXPECT_EQ(CreateUserWorkbench(ZEMString("Refused"), ZEMUnicodeString(u"x"), c.workshop, nullptr), nullptr)
        << c.what;
  }
  // Looked up after six refused calls: a refusal must come before the catalogue entry is made, or
  // the name would stay behind without a workbench in a chain.
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("Refused")), nullptr) << "nothing entered";
  (void)known;
}

TEST_F(WorkbenchTest, CreationNeedsTheFrame) {
  StopFrame();
  const ZEMString wsName("TstWbWs");
  EXPECT_EQ(CreateUserWorkbench(ZEMString("NoFrameWb"), ZEMUnicodeString(u"x"), &wsName, nullptr), nullptr);
  EXPECT_EQ(CurrentToolbarList().Size(), 0);
}

// Shown toolbars are listed global first, then the workshop's, then the
// workbench's; a toolbar whose window was never made is not.
TEST_F(WorkbenchTest, TheToolbarListGoesFromTheGlobalWorkshopToTheWorkbench) {
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  ZEMCmdWorkbench* workbench = workshop->GetCurrentWorkbench();
  ASSERT_NE(workbench, nullptr);
  std::vector<ZEMCmdContainer*> filled;
  // Adding a view and filling it is what makes the palette's window. The toolbar is remembered so
  // that its view can be cleared at the end of the test.
  auto shown = [&filled](ZEMCmdContainer* toolbar) {
    toolbar->AddView(1, ZEMCmdContainer::Top);
    toolbar->FillViews(nullptr);
    filled.push_back(toolbar);
    return toolbar->GetPalette();
  };
  auto* globalBar = new ZEMCmdContainer(ZEMString("GlobalTools"), ZEMCmdAccess::Declared);
  auto* neverShown = new ZEMCmdContainer(ZEMString("NeverShown"), ZEMCmdAccess::Declared);
  Children(Letter(), {globalBar, neverShown});
  ZEMPalette* g = shown(globalBar);
  // This toolbar gets a view but no FillViews, so its palette exists while its window does not.
  // That is the state the list has to leave out.
  neverShown->AddView(1, ZEMCmdContainer::Top);
  ZEMPalette* w = shown(workshop->GetContainer(ZEMString("TstWbWsTools")));
  ZEMPalette* b = shown(workbench->GetContainer(ZEMString("TstWbATools")));
  ASSERT_TRUE(g && w && b);
  ASSERT_TRUE(g->IsWindowMade());
  ASSERT_FALSE(neverShown->GetPalette()->IsWindowMade());

  ZEMListPtrZEMBaseUnknown list = CurrentToolbarList();
  std::vector<ZEMBaseUnknown*> expected{g, w, b};
  std::vector<ZEMBaseUnknown*> listed;
  // The list counts from 1 to Size() inclusive, unlike the vector it is copied into.
  for (int i = 1; i <= list.Size(); ++i) listed.push_back(list[i]);
  EXPECT_EQ(listed, expected);
  for (ZEMCmdContainer* toolbar : filled) toolbar->ClearViews(1);
}

// The environment is kept for the process and never cleared: the test
// starts from a process of its own.
TEST_F(WorkbenchTest, TheCommandEnvironmentNamesWhatWasLoadedLast) {
  ZEMRunInOwnProcess([&] {
    EXPECT_EQ(GetCommandEnvironment(), "");
    ZEMCmdWorkshop* workshop = EnterTestWorkshop();
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(GetCommandEnvironment(), "TstWbA");
    workshop->SetCurrentWorkbench(ZEMString("TstWbC"));
    EXPECT_EQ(GetCommandEnvironment(), "TstWbC");
    // A name set explicitly replaces the one left by the last loaded workbench, here "TstWbC".
    SetCommandEnvironment(ZEMString("AnAddin"));
    EXPECT_EQ(GetCommandEnvironment(), "AnAddin");
  });
}

}  // namespace
