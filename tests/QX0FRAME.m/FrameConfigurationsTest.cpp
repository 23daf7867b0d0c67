// A workshop made after the start: its workbenches from its configuration
// interface, the workbench catalogue and the settings, its add-ins, the
// titles of the frame's catalogue; the workbench's add-ins; palettes by
// name; the close of the frame.
#include "FrameTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgDocument.h"
#include "ZEMPalette.h"
#include "ZEMSettingRepository.h"
#include "ZEMWorkbench.h"

namespace {

class FrameConfigurationsTest : public FrameTest {
protected:
  // The frame makes the workshop when its name is set current; the letter then finds it by that
  // name. Callers check the result for null before using it.
  ZEMCmdWorkshop* MakeWorkshop() {
    Context()->SetEditor(NewEditor());
    Envelope()->SetCurrentWorkshop(ZEMString("TstCfgWs"));
    return Letter()->GetWorkshop(ZEMString("TstCfgWs"));
  }
  // Joins the names along the GetNext chain with single spaces, so one comparison checks members
  // and order together. A null start gives "".
  static std::string Names(ZEMCmdAccess* first) {
    std::string names;
    for (ZEMCmdAccess* a = first; a; a = a->GetNext()) names += (names.empty() ? "" : " ") + a->GetName().str();
    return names;
  }
  // Gives null when no name matches, and also when the match is not a ZEMCmdWorkbench.
  static ZEMCmdWorkbench* Workbench(ZEMCmdWorkshop* workshop, const char* name) {
    for (ZEMCmdAccess* a = workshop->GetWorkbench(); a; a = a->GetNext())
      if (a->GetName() == name) return dynamic_cast<ZEMCmdWorkbench*>(a);
    return nullptr;
  }
};

TEST_F(FrameConfigurationsTest, AWorkshopMadeNowTakesItsConfigurationsAndAddins) {
  // Only TstCfgWb gets a title here; TstCfgBareWb has no entry, which is why its HasTitle is false
  // below.
  WriteMsgCatalog("Orvix", "TstCfgWb.Title = \"Configured bench\";\n");
  ZEMCmdWorkshop* workshop = MakeWorkshop();
  ASSERT_NE(workshop, nullptr);
  // While the workshop declared its commands, the environment was its own and not that of the
  // workshop before it.
  EXPECT_EQ(TestWorkshops::EnvironmentWhileDeclaring(), "TstCfgWs");

  EXPECT_EQ(Names(workshop->GetWorkbench()), "TstCfgWb TstCfgBareWb TstCfgMultiB TstCfgMultiA")
      << "the classes of its configuration interface, then the multi-workshop ones listing it, the last first";
  ZEMCmdWorkbench* configured = Workbench(workshop, "TstCfgWb");
  ASSERT_NE(configured, nullptr);
  EXPECT_EQ(configured->GetPersistence(), ZEMCmdAccess::Declared);
  ASSERT_NE(configured->GetLoader(), nullptr) << "a placeholder, loaded when needed";
  ASSERT_TRUE(configured->HasTitle());
  // The qualified call reads the title through the base class and bypasses any override in
  // ZEMCmdWorkbench.
  EXPECT_EQ(configured->ZEMCmdAccess::GetTitle(), ZEMUStr("Configured bench")) << "from the catalogue \"Orvix\"";
  EXPECT_FALSE(Workbench(workshop, "TstCfgBareWb")->HasTitle());

  // The workshop's add-in: its header and its toolbar after the workshop's
  // own children.
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("TstCfgAddinCmd"), 0);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetOrigin(), "TstCfgAddin");
  EXPECT_EQ(Names(workshop->GetChild()), "TstCfgAddinTlb");
}

// What the settings add to or take from the workbenches of a workshop made
// now: the catalogue's user workbenches under it whose factory answers come
// after its configuration classes; the locked names go, whatever step
// brought them.
struct StoredCase {
  const char* label;
  // A plain function pointer, so the lambdas below cannot capture anything; all they need is the
  // repository they are given.
  void (*store)(ZEMSettingRepository& config);
  const char* workbenches;
};

// Writes one catalogue entry under numbered keys, such as userWorkName2 for i = 2. Numbers start
// at 1, and the caller writes the total as "nb". A null factory leaves its key out altogether and
// does not store an empty name.
void StoreUserWorkbench(ZEMSettingRepository& config, int i, const char* name, const char* father,
                        const char* factory) {
  const std::string n = std::to_string(i);
  config.WriteSetting(("userWorkName" + n).c_str(), ZEMString(name));
  config.WriteSetting(("userWorkFather" + n).c_str(), ZEMString(father));
  config.WriteSetting(("userWorkTitle" + n).c_str(), ZEMUnicodeString::FromUTF8(name));
  if (factory) config.WriteSetting(("userWorkFactory" + n).c_str(), ZEMString(factory));
}

// GoogleTest finds this by argument type and prints the label in place of the bytes of the struct.
void PrintTo(const StoredCase& stored, std::ostream* out) { *out << stored.label; }

class FrameStoredConfigurationsTest : public FrameConfigurationsTest,
                                      public ::testing::WithParamInterface<StoredCase> {};

TEST_P(FrameStoredConfigurationsTest, TheSettingsAddCatalogueWorkbenchesAndTakeLockedOnes) {
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ASSERT_NE(config, nullptr);
  GetParam().store(*config);
  // The order counts: the settings are written first, then the catalogue forgets what it had read,
  // and only then is the workshop made from it.
  ZEMWorkbench::ResetForTests();  // the catalogue reads them again
  ZEMCmdWorkshop* workshop = MakeWorkshop();
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(Names(workshop->GetWorkbench()), GetParam().workbenches);
  for (ZEMCmdAccess* a = workshop->GetWorkbench(); a; a = a->GetNext())
    EXPECT_EQ(a->GetPersistence(), ZEMCmdAccess::Declared) << a->GetName().str();
}

// The label also becomes part of the test's name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Stored, FrameStoredConfigurationsTest,
    ::testing::Values(
        StoredCase{"UserWorkbenchesWithAnAnsweringFactory",
                   [](ZEMSettingRepository& config) {
                     // Of the four entries only the first gets in: the second names no factory,
                     // the third one that does not answer, and the fourth belongs to another
                     // workshop. The accepted one stands between the configuration classes and the
                     // multi-workshop ones.
                     config.WriteSetting("nb", 4);
                     StoreUserWorkbench(config, 1, "TstCfgUserWb", "TstCfgWs", "TstCfgUserFactory");
                     StoreUserWorkbench(config, 2, "TstCfgUserPlainWb", "TstCfgWs", nullptr);
                     StoreUserWorkbench(config, 3, "TstCfgUserLostWb", "TstCfgWs", "TstNoSuchFactory");
                     StoreUserWorkbench(config, 4, "TstCfgUserElseWb", "TstWs", "TstCfgUserFactory");
                   },
                   "TstCfgWb TstCfgBareWb TstCfgUserWb TstCfgMultiB TstCfgMultiA"},
        StoredCase{"LockedNames",
                   [](ZEMSettingRepository& config) {
                     config.WriteSetting("nb", 1);
                     StoreUserWorkbench(config, 1, "TstCfgUserWb", "TstCfgWs", "TstCfgUserFactory");
                     // The number of names is stored beside the list and matches it.
                     config.WriteSetting("NbForbiddenWkbs", 3);
                     // One name from each source: a configuration class, the catalogue and the
                     // multi-workshop ones. Locking therefore has to come after all three have
                     // been gathered, and two of the five workbenches remain.
                     config.WriteSetting("ForbiddenWorkbenches",
                                         std::vector<ZEMString>{ZEMString("TstCfgBareWb"), ZEMString("TstCfgUserWb"),
                                                                ZEMString("TstCfgMultiA")});
                   },
                   "TstCfgWb TstCfgMultiB"}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.label); });

// Only the factory its token names loads a workbench; the workbench's own
// add-ins join its tree, and come again when its headers are declared again.
TEST_F(FrameConfigurationsTest, AWorkbenchLoadsThroughItsTokenWithItsAddins) {
  ZEMCmdWorkshop* workshop = MakeWorkshop();
  ASSERT_NE(workshop, nullptr);
  ZEMCmdWorkbenchLoader* loader = Workbench(workshop, "TstCfgWb")->GetLoader();
  // Loading makes the real workbench behind the placeholder and keeps it as the delegate; its own
  // toolbar comes first among the children, the add-in's after it.
  loader->EnsureLoaded();
  ASSERT_NE(loader->GetDelegate(), nullptr);
  EXPECT_EQ(Names(loader->GetDelegate()->GetChild()), "TstCfgWbTlb TstCfgWbAddinTlb");
  EXPECT_EQ(TestWorkshops::WorkbenchAddinDeclarations(), 1);
  // Declares the headers again on a workbench that is already loaded, so the add-in's count goes
  // from 1 to 2.
  loader->ReloadOnActivation();
  EXPECT_EQ(TestWorkshops::WorkbenchAddinDeclarations(), 2) << "declared again with the workbench's headers";

  ZEMCmdWorkbenchLoader* bare = Workbench(workshop, "TstCfgBareWb")->GetLoader();
  // Loading without a token fails quietly: the placeholder stays and its delegate remains null.
  bare->EnsureLoaded();
  EXPECT_EQ(bare->GetDelegate(), nullptr) << "no token: no factory, even with the interface on its own name";
}

TEST_F(FrameConfigurationsTest, OfSeveralTokensTheLastRegisteredNamesTheWorkshopsFactory) {
  Context()->SetEditor(NewEditor());
  Envelope()->SetCurrentWorkshop(ZEMString("TstLateWs"));
  // A count of 1 shows that the workshop was declared once, although several tokens are registered
  // for it.
  EXPECT_EQ(TestWorkshops::DeclareCount(), 1);
}

TEST_F(FrameConfigurationsTest, TheFirstWorkshopIsKeptAsTheStartWorkshop) {
  EXPECT_EQ(Letter()->GetFirstWorkshop(), nullptr);
  EXPECT_EQ(Letter()->GetStartWorkshop(), nullptr);
  ZEMCmdWorkshop* first = MakeWorkshop();
  // A second workshop becomes current here, but the first one keeps both places.
  Envelope()->SetCurrentWorkshop(ZEMString("TstWs"));
  EXPECT_EQ(Letter()->GetFirstWorkshop(), first);
  EXPECT_EQ(Letter()->GetStartWorkshop(), first);
}

TEST_F(FrameConfigurationsTest, PalettesAreFoundByNameOnTheWorkshops) {
  ZEMCmdWorkshop* workshop = MakeWorkshop();
  ZEMCmdContainer* toolbar = workshop->GetContainer(ZEMString("TstCfgAddinTlb"));
  ASSERT_NE(toolbar, nullptr);
  ASSERT_EQ(toolbar->IsDisplayed(), 1);
  // The answer tells whether a toolbar of that name was found, not whether anything changed: 0 for
  // an unknown name, 1 for one that is hidden already.
  EXPECT_EQ(Letter()->ShowPalette(ZEMString("NoSuchToolbar"), 0), 0);
  EXPECT_EQ(Letter()->HidePalette(ZEMString("NoSuchToolbar")), 0);
  Envelope()->HidePalette(ZEMString("TstCfgAddinTlb"));
  EXPECT_EQ(toolbar->IsDisplayed(), 0);
  EXPECT_EQ(Letter()->HidePalette(ZEMString("TstCfgAddinTlb")), 1) << "hidden already";
  // Found, hence 1, though the toolbar stays hidden as the next check shows.
  EXPECT_EQ(Letter()->ShowPalette(ZEMString("TstCfgAddinTlb"), 0), 1);
  EXPECT_EQ(toolbar->IsDisplayed(), 0) << "without a main window there is nowhere to show it";
}

// The close announces itself, even once the main window is going; then the
// toolbars of the workshops leave the screen.
TEST_F(FrameConfigurationsTest, DestroyAnnouncesTheCloseAndClearsTheWorkshopsToolbars) {
  ZEMCmdWorkshop* workshop = MakeWorkshop();
  ZEMCmdContainer* toolbar = workshop->GetContainer(ZEMString("TstCfgAddinTlb"));
  ASSERT_NE(toolbar, nullptr);
  auto* window = new ZEMDlgDocument(nullptr, ZEMString("Main"));
  // Gives the toolbar a real window, so that Destroy has something to take off the screen.
  toolbar->FillViews(window);
  ASSERT_NE(toolbar->GetPalette()->GetToolbar(), nullptr);
  // The count may already have been raised by earlier tests, so the checks compare against this
  // starting value: one more after the first Destroy, two more after the second.
  const int before = ZEMBaseUnknown::GetLastComponentStateChange().count;
  Envelope()->Destroy();
  const ZEMBaseUnknown::ComponentStateChange& change = ZEMBaseUnknown::GetLastComponentStateChange();
  EXPECT_EQ(change.count, before + 1);
  EXPECT_EQ(change.component, Envelope());
  EXPECT_EQ(change.from, 0);
  EXPECT_EQ(change.to, 2);
  EXPECT_EQ(toolbar->GetPalette()->GetToolbar(), nullptr) << "its window goes";

  // From here on the main window counts as closing. Destroy must still announce itself, a second
  // time for the same envelope.
  ZEMAfrMainWindowClosing = 1;
  Envelope()->Destroy();
  EXPECT_EQ(ZEMBaseUnknown::GetLastComponentStateChange().count, before + 2);
  // The window was made by this test without a parent, so the test ends it, after the last
  // Destroy.
  ZEMCommandDeletion(window);
}

}  // namespace
