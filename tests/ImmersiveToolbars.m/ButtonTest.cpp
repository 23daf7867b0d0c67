// The in-viewer command button: its state table, its images and its zone.
#include <tuple>

#include "ImmersiveTestSupport.h"
#include "ZEMMetaClass.h"

namespace {

// Counts its starts instead of starting anything.
class CountingHeader : public ZEMCommandHeader {
public:
  explicit CountingHeader(const char* id, ZEMFrmState state = 1) : ZEMCommandHeader(ZEMString(id), state) {}
  ZEMCommand* StartCommand() override {
    ++starts;
    return nullptr;
  }
  int starts = 0;
};

// The header tells its followers what its command went through.
void Tell(ZEMCommandHeader* header, const char* eventClass) {
  // The class is looked up by name because callers pass the strings that Cancel, Activate and
  // Deactivate return. The reference held since new is given back only after the dispatch.
  auto* notification = new ZEMNotification(ZEMMetaClass::Find(eventClass));
  header->GetCallbackManager()->DispatchCallbacks(nullptr, notification, static_cast<ZEMEventSubscriber*>(header));
  notification->Release();
}

// The image slot of a shown icon: 0 normal, 1 pressed, 2 focused, 3 greyed.
int SlotOfIcon(int icon) {
  // Indexed by icons 0 to 4, with no bounds check. Icons 1 and 3 share slot 3, so an unavailable
  // button looks the same whether it was idle or running before; icon 2 draws slot 1.
  static const int slots[] = {0, 3, 1, 3, 2};
  return slots[icon];
}

class ImmersiveButtonTest : public ImmersiveTest {
protected:
  RecordingContainer* Parent(float scale = 1.0f) {
    // Made on the first call only, so a scale passed later is ignored: a test that wants another
    // scale must give it with its first button. The viewer comes first because a container
    // attaches when it is made.
    if (!_parent) {
      ShowViewer();
      _parent = Keep(new RecordingContainer(scale));
    }
    return _parent;
  }
  ZEMVisCmd* Button(ZEMCommandHeader* header, float scale = 1.0f) {
    return Keep(new ZEMVisCmd(header, Parent(scale), 1));
  }
  // Events come in by three ways: the manipulator for start and focus, the sensitivity for
  // availability, a header notification for the rest. The header must be the button's own, or the
  // button hears nothing.
  static void Feed(ZEMVisCmd* button, ZEMCommandHeader* header, ZEMVisCmdAction action) {
    ZEM3DManipulator* manipulator = button->GetManipulator();
    switch (action) {
      case ZEMVisSTART: manipulator->Activate(); break;
      case ZEMVisSTOP: Tell(header, ZEMCommandHeader::Cancel()); break;
      case ZEMVisFOCUS: manipulator->Preactivate(); break;
      case ZEMVisENDFOCUS: manipulator->EndPreactivate(); break;
      case ZEMVisAVAILABLE: button->SetSensitivity(ZEMVisAvailable); break;
      case ZEMVisUNAVAILABLE: button->SetSensitivity(ZEMVisUnavailable); break;
      case ZEMVisACTIVATE: Tell(header, ZEMCommandHeader::Activate()); break;
      case ZEMVisDEACTIVATE: Tell(header, ZEMCommandHeader::Deactivate()); break;
    }
  }

private:
  RecordingContainer* _parent = nullptr;
};

// One row puts a new button in state from, feeds it one event and compares everything else with
// what follows.
struct Step {
  int from;
  ZEMVisCmdAction event;
  int state;
  // Not derivable from the state alone: state 2 shows icon 1 when it was entered from 0 or 4, and
  // icon 3 when it was entered from 1 or 3.
  int icon;
  std::vector<int> declared;  // what the parent hears
  // The total for the row's own header, the way to from included. That way never contains START,
  // so only START in the focused state gives 1.
  int starts;
};

// An end the header reports (STOP) changes state and icon only: the
// command is already over.
const Step kTable[] = {
    {0, ZEMVisSTART, 0, 0, {}, 0},         {0, ZEMVisSTOP, 0, 0, {}, 0},
    {0, ZEMVisFOCUS, 4, 4, {}, 0},         {0, ZEMVisENDFOCUS, 0, 0, {}, 0},
    {0, ZEMVisAVAILABLE, 0, 0, {}, 0},     {0, ZEMVisUNAVAILABLE, 2, 1, {}, 0},
    {0, ZEMVisACTIVATE, 1, 2, {}, 0},      {0, ZEMVisDEACTIVATE, 0, 0, {}, 0},
    {1, ZEMVisSTART, 0, 0, {ZEMVisSTOP}, 0}, {1, ZEMVisSTOP, 0, 0, {}, 0},
    {1, ZEMVisFOCUS, 1, 2, {}, 0},         {1, ZEMVisENDFOCUS, 1, 2, {}, 0},
    {1, ZEMVisAVAILABLE, 1, 2, {}, 0},     {1, ZEMVisUNAVAILABLE, 2, 3, {ZEMVisSTOP}, 0},
    {1, ZEMVisACTIVATE, 1, 2, {}, 0},      {1, ZEMVisDEACTIVATE, 3, 3, {}, 0},
    {2, ZEMVisSTART, 2, 1, {}, 0},         {2, ZEMVisSTOP, 2, 1, {}, 0},
    {2, ZEMVisFOCUS, 2, 1, {}, 0},         {2, ZEMVisENDFOCUS, 2, 1, {}, 0},
    {2, ZEMVisAVAILABLE, 0, 0, {}, 0},     {2, ZEMVisUNAVAILABLE, 2, 1, {}, 0},
    {2, ZEMVisACTIVATE, 2, 1, {}, 0},      {2, ZEMVisDEACTIVATE, 2, 1, {}, 0},
    {3, ZEMVisSTART, 3, 3, {}, 0},         {3, ZEMVisSTOP, 3, 3, {}, 0},
    {3, ZEMVisFOCUS, 3, 3, {}, 0},         {3, ZEMVisENDFOCUS, 3, 3, {}, 0},
    {3, ZEMVisAVAILABLE, 3, 3, {}, 0},     {3, ZEMVisUNAVAILABLE, 2, 3, {ZEMVisSTOP}, 0},
    {3, ZEMVisACTIVATE, 1, 2, {}, 0},      {3, ZEMVisDEACTIVATE, 3, 3, {}, 0},
    {4, ZEMVisSTART, 1, 2, {ZEMVisSTART}, 1}, {4, ZEMVisSTOP, 4, 4, {}, 0},
    {4, ZEMVisFOCUS, 4, 4, {}, 0},         {4, ZEMVisENDFOCUS, 0, 0, {}, 0},
    {4, ZEMVisAVAILABLE, 4, 4, {}, 0},     {4, ZEMVisUNAVAILABLE, 2, 1, {}, 0},
    {4, ZEMVisACTIVATE, 1, 2, {}, 0},      {4, ZEMVisDEACTIVATE, 4, 4, {}, 0},
};

TEST_F(ImmersiveButtonTest, EveryStateAnswersEveryEventAsTheTableSays) {
  // Indexed by the from state: the events that take a new button from 0 to it. State 3 needs two,
  // since DEACTIVATE leaves a button in state 0 where it is.
  const std::vector<std::vector<ZEMVisCmdAction>> reach = {
      {}, {ZEMVisACTIVATE}, {ZEMVisUNAVAILABLE}, {ZEMVisACTIVATE, ZEMVisDEACTIVATE}, {ZEMVisFOCUS}};
  int n = 0;
  // Five states by eight events make forty rows. In row {4, START}, FOCUS brings the button to 4,
  // then Activate moves it to 1 with icon 2; the parent hears START, the header counts one start,
  // and slot 1 is drawn.
  for (const Step& step : kTable) {
    auto* header = new CountingHeader(("Row" + std::to_string(n++)).c_str());
    ZEMVisCmd* button = Button(header);
    for (ZEMVisCmdAction action : reach[static_cast<std::size_t>(step.from)]) Feed(button, header, action);
    ASSERT_EQ(button->GetState(), step.from);
    // The container is shared by all rows and keeps its records, so a STOP heard in an earlier row
    // would otherwise be counted here.
    Parent()->actions.clear();
    Feed(button, header, step.event);
    const std::string where = std::to_string(step.from) + " " + ZEMVisCmd::ActionName(step.event);
    EXPECT_EQ(button->GetState(), step.state) << where;
    EXPECT_EQ(button->GetShownIcon(), step.icon) << where;
    EXPECT_EQ(Parent()->actions, step.declared) << where;
    EXPECT_EQ(header->starts, step.starts) << where;
    auto* rep = static_cast<ZEM3DCustomRep*>(button->GetRep());
    EXPECT_EQ(rep->GetGPCount(), 1) << where;
    EXPECT_EQ(rep->GetGP(0), static_cast<ZEMGraphicPrimitive*>(button->GetPrimitive(SlotOfIcon(step.icon)))) << where << ": the icon drawn";
    Drop(button);
  }
}

TEST_F(ImmersiveButtonTest, ActionNamesAndIconFileNames) {
  const char* names[] = {"ZEMVisSTART",     "ZEMVisSTOP",        "ZEMVisFOCUS",    "ZEMVisENDFOCUS",
                         "ZEMVisAVAILABLE", "ZEMVisUNAVAILABLE", "ZEMVisACTIVATE", "ZEMVisDEACTIVATE"};
  for (int a = 0; a < 8; ++a) EXPECT_STREQ(ZEMVisCmd::ActionName(a), names[a]);
  EXPECT_STREQ(ZEMVisCmd::ActionName(99), "Pas d'Action");
  EXPECT_STREQ(ZEMVisCmd::ActionName(-1), "Pas d'Action");
  // The last two characters decide; short names are safe.
  const std::pair<const char*, const char*> k3[] = {{"I_PartK2", "I_PartK3"}, {"I_Part", "I_PartK3"},
                                                    {"K2", "K3"},             {"K", "KK3"},
                                                    {"", "K3"},               {"I_K2x", "I_K2xK3"}};
  // A final K2 becomes K3, and anything else gets K3 appended: K is too short to end in K2 and
  // gives KK3, while the K2 inside I_K2x stays and gives I_K2xK3.
  for (const auto& [name, expected] : k3) EXPECT_EQ(ZEMVisCmd::K3Name(ZEMString(name)), ZEMString(expected)) << name;
}

TEST_F(ImmersiveButtonTest, TheGreyedImageHalvesWhatIsNotBackground) {
  WriteIcon("IF_TstK3.bmp", 3, 2, {10, 20, 30}, {201, 100, 7});
  WriteIcon("IF_FlatK3.bmp", 3, 2, {9, 9, 9}, {9, 9, 9});
  auto* header = new ZEMCommandHeader(ZEMString("Tst"), 1);
  header->SetIconName(ZEMString("IF_Tst"), 4);
  ZEMVisCmd* button = Button(header);
  ZEMPixelImage* greyed = button->GetImage(3);
  ASSERT_NE(greyed, nullptr);
  EXPECT_EQ(greyed->GetFormat(), ZEMPixelImageRGBA);
  const std::vector<unsigned char>& px = greyed->GetPixels();
  ASSERT_EQ(px.size(), 24u);
  EXPECT_EQ(std::vector<unsigned char>(px.begin(), px.begin() + 3), (std::vector<unsigned char>{10, 20, 30}));
  // Halves are cut to whole numbers: 201, 100, 7 become 100, 50, 3. Pixels lie four bytes apart,
  // and only the three colour bytes are compared.
  for (int i = 1; i < 6; ++i)
    EXPECT_EQ(std::vector<unsigned char>(px.begin() + i * 4, px.begin() + i * 4 + 3),
              (std::vector<unsigned char>{100, 50, 3}))
        << i;

  auto* flat = new ZEMCommandHeader(ZEMString("Flat"), 1);
  flat->SetIconName(ZEMString("IF_Flat"), 4);
  ZEMVisCmd* same = Button(flat);
  ASSERT_NE(same->GetImage(3), nullptr);
  // Every pixel has the background colour here, so nothing is halved and the greyed image equals
  // the focused one.
  EXPECT_EQ(same->GetImage(3)->GetPixels(), same->GetImage(2)->GetPixels());
}

TEST_F(ImmersiveButtonTest, IconsFallBackToTheBlankImageOrTheNameAsGiven) {
  WriteIcon("I_PartK3.bmp", 30, 30);
  WriteIcon("I_Own.bmp", 16, 16);
  struct Case {
    const char* icon;
    int uiClass;
    int size;
  } cases[] = {{"I_PartK2", 1, 30}, {"I_Missing", 1, 22}, {"I_Own", 1, 22}, {"I_Own", 3, 16}};
  int n = 0;
  for (const Case& c : cases) {
    // The class decides which file is looked for. In class 1, I_Own means I_OwnK3.bmp, which does
    // not exist, so the blank image of 22 pixels stands in; in class 3, I_Own.bmp itself is used
    // and gives 16.
    Application()->SetUIClass(c.uiClass);
    auto* header = new ZEMCommandHeader(ZEMString("Icon" + std::to_string(n++)), 1);
    header->SetIconName(ZEMString(c.icon), 0);
    ZEMVisCmd* button = Button(header);
    int w = 0, h = 0;
    button->GetSize(w, h);
    EXPECT_EQ(w, c.size) << c.icon << " in UI class " << c.uiClass;
    EXPECT_EQ(h, c.size) << c.icon;
  }

  std::remove((ResourceDir() + "/icons/I_blankK3.bmp").c_str());
  Application()->SetUIClass(1);
  ZEMVisCmd* bare = Button(new ZEMCommandHeader(ZEMString("Bare"), 1));
  int w = -1, h = -1;
  bare->GetSize(w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(static_cast<ZEM3DCustomRep*>(bare->GetRep())->GetGPCount(), 0) << "nothing to show";
  Feed(bare, bare->GetHeader(), ZEMVisFOCUS);
  EXPECT_EQ(bare->GetState(), 4) << "still follows its states";
}

TEST_F(ImmersiveButtonTest, TheNominalScaleSizesTheIcons) {
  // The 2.0 takes effect because this is the test's first button, whose call makes the container.
  // The blank icon's 22 pixels become 44.
  ZEMVisCmd* button = Button(new ZEMCommandHeader(ZEMString("Big"), 1), 2.0f);
  int w = 0, h = 0;
  button->GetSize(w, h);
  EXPECT_EQ(w, 44);
  EXPECT_EQ(h, 44);
  EXPECT_FLOAT_EQ(Parent()->GetScale(0), 2.0f) << "the layout scale follows the first icon";
}

TEST_F(ImmersiveButtonTest, TheZoneIsTheOpenSquareAroundThePosition) {
  ZEMVisCmd* button = Button(new ZEMCommandHeader(ZEMString("Zone"), 1));
  ASSERT_EQ(Pixel(button, 0), 500);
  ASSERT_EQ(Pixel(button, 1), 400);
  // The icon is 22 pixels wide, so the zone reaches less than 11 from its centre: 510 and 490 are
  // in, 511 and 489 are out, and y follows the same rule.
  const std::tuple<int, int, int> cases[] = {{500, 400, 1}, {510, 410, 1}, {490, 390, 1}, {511, 400, 0},
                                             {489, 400, 0}, {500, 411, 0}, {500, 389, 0}};
  for (const auto& [x, y, in] : cases) EXPECT_EQ(button->IsInZone(x, y), in) << x << "," << y;
  ZEMVisCmd orphan(nullptr, nullptr, 0);
  EXPECT_EQ(orphan.IsInZone(0, 0), 0);
}

TEST_F(ImmersiveButtonTest, ACloneOfAnUnavailableButtonStartsUnavailable) {
  auto* header = new ZEMCommandHeader(ZEMString("Grey"), 0);
  ZEMVisCmd* button = Button(header);
  button->SetSensitivity(ZEMVisUnavailable);
  ZEMVisCmd* clone = Keep(button->Clone(Parent()));
  EXPECT_EQ(clone->GetHeader(), header);
  EXPECT_EQ(clone->GetState(), 2);
  EXPECT_EQ(clone->GetShownIcon(), 1);
  EXPECT_FALSE(IsDeclared(clone)) << "copies are not declared";
  EXPECT_TRUE(IsDeclared(button));
}

TEST_F(ImmersiveButtonTest, AFollowedHeaderThatGoesLeavesTheButtonInert) {
  auto* header = new CountingHeader("Gone");
  ZEMVisCmd* button = Button(header);
  // Focus comes first because Activate does nothing in state 0; from state 4 it leads to 1 even
  // with no header left to start. After the Release below, the test must not touch the header
  // again.
  Feed(button, header, ZEMVisFOCUS);
  header->Release();
  EXPECT_EQ(button->GetHeader(), nullptr);
  button->GetManipulator()->Activate();
  EXPECT_EQ(button->GetState(), 1) << "the table still runs";
  EXPECT_EQ(button->GetShownIcon(), 2);
}

}  // namespace
