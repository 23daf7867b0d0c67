// The starter: the header it names, the texts it takes from it, and the
// representations it has its header make and counts on that header.
#include <string>
#include <vector>

#include "AccessTestSupport.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMCmdSeparatorRep.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMDialog.h"
#include "ZEMCommand.h"
#include "ZEMDlgFrame.h"
#include "ZEMVisCmd.h"

namespace {

class ModelAndRepsStarterTest : public ModelAndRepsFrameAccessTest {
protected:
  // The switch is set through free functions and outlives a test. Turning it on here also covers a
  // test that stops at a fatal assertion while it is off.
  ~ModelAndRepsStarterTest() override { ZEMAfrForceRepCreation(); }
};

// The prefix is taken off only when it stands at the very start, in this exact case, and only up
// to its own colon: "ZEMCommandHeader:a:b" gives "a:b", while "XZEMCommandHeader:Open" stays
// whole. Without a command the starter's name serves as identifier.
TEST_F(ModelAndRepsStarterTest, TheHeaderIdentifierIsTheCommandWithoutTheHeaderPrefix) {
  struct Case {
    const char* command;  // null: none
    const char* identifier;
  };
  for (const Case& c : {Case{nullptr, "Name"}, Case{"Open", "Open"}, Case{"ZEMCommandHeader:Open", "Open"},
                        Case{"Other:Open", "Other:Open"}, Case{"ZEMCommandHeader:", ""},
                        Case{"ZEMCommandHeader:a:b", "a:b"}, Case{"XZEMCommandHeader:Open", "XZEMCommandHeader:Open"},
                        Case{"zemcommandheader:Open", "zemcommandheader:Open"}, Case{":Open", ":Open"}}) {
    Owned<ZEMCmdStarter> starter(Starter("Name"));
    if (c.command) starter->SetCommand(ZEMString(c.command), 0);
    EXPECT_EQ(starter->GetHeaderIdentifier(), c.identifier) << (c.command ? c.command : "<none>");
    // GetCommand gives the command as it was set, prefix included, or the name if there is none.
    // HasCommand is therefore the way to tell a command from the fallback.
    EXPECT_EQ(starter->GetCommand(), c.command ? c.command : "Name");
    EXPECT_EQ(starter->HasCommand(), c.command ? 1 : 0);
  }
}

TEST_F(ModelAndRepsStarterTest, AnUnknownCommandGetsOneHeaderUnderTheIdentifierWithoutPrefix) {
  // The name set here is what the new header reports as its origin below.
  Frame()->SetAccessUnderConstruction(ZEMString("Wks"));
  Owned<ZEMCmdStarter> first(Starter("First"));
  // The header is made by SetCommand itself; no representation or CreateHeaders call is needed
  // first.
  first->SetCommand(ZEMString("ZEMCommandHeader:NewCmd"), 0);
  ZEMCommandHeader* header = Find("NewCmd");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetID(), "NewCmd");
  EXPECT_EQ(Find("ZEMCommandHeader:NewCmd"), nullptr);
  EXPECT_EQ(first->GetHeaderOrigin(), "Wks");
  EXPECT_EQ(first->GetHeader(0), header);

  Owned<ZEMCmdStarter> second(Starter("Second"));
  // The same command without prefix leads to the same identifier, so the existing header is found.
  second->SetCommand(ZEMString("NewCmd"), 0);
  EXPECT_EQ(second->GetHeader(0), header);
  EXPECT_EQ(Global()->GetCount(0), 1) << "found, not made again";

  Owned<ZEMCmdStarter> empty(Starter("Empty"));
  // The prefix alone leaves an empty identifier, for which no header is made.
  empty->SetCommand(ZEMString("ZEMCommandHeader:"), 0);
  EXPECT_EQ(Global()->GetCount(0), 1) << "no header without identifier";
  EXPECT_EQ(first->GetPersistence(), Declared) << "SetCommand is no user change";
}

// Covers the three places a starter can stand in: directly in the bar, in a container below it,
// and beside the bar as its next sibling.
TEST_F(ModelAndRepsStarterTest, CreateHeadersMakesTheHeadersOfTheCommandsOfAWholeTree) {
  Owned<ZEMCmdContainer> bar(Container("Bar"));
  ZEMCmdContainer* sub = Container("Sub");
  bar->SetChild(Starter("NoCommand"));
  bar->AddChild(sub);
  sub->SetChild(Starter("S"));
  bar->SetNext(Starter("T"));
  ZEMCmdStarter* s = dynamic_cast<ZEMCmdStarter*>(sub->GetChild());
  ZEMCmdStarter* t = dynamic_cast<ZEMCmdStarter*>(bar->GetNext());
  s->SetCommand(ZEMString("CmdS"), 0);
  t->SetCommand(ZEMString("CmdT"), 0);
  // SetCommand has already made both headers. The list is dropped with them, so that a header
  // found later can only come from CreateHeaders. The current list is unset before the object is
  // deleted.
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  EXPECT_EQ(Find("CmdS"), nullptr);
  bar->CreateHeaders();
  EXPECT_NE(Find("CmdS"), nullptr);
  EXPECT_NE(Find("CmdT"), nullptr) << "the following siblings too";
  EXPECT_EQ(Find("NoCommand"), nullptr) << "a starter without command makes none";
}

TEST_F(ModelAndRepsStarterTest, TextsComeFromTheStarterThenFromItsHeader) {
  // Not deleted here: a new header enters the current list by itself, which is how the starter
  // finds it by name.
  auto* header = new ZEMCommandHeader(ZEMString("Hdr"), 1);
  header->SetTitle(ZEMUStr("Header title"));
  header->SetIconName(ZEMString("I_Hdr"));
  // Has no command, so its name is the identifier that leads to the header.
  Owned<ZEMCmdStarter> starter(Starter("Hdr"));
  EXPECT_EQ(starter->GetTitle(), ZEMUStr("Header title"));
  EXPECT_EQ(starter->GetIconName(), "I_Hdr");
  // The starter's own texts go before those of the header, which itself stays unchanged.
  starter->SetTitle(ZEMUStr("Mine"), 0);
  starter->SetIconName(ZEMString("I_Mine"), 0);
  EXPECT_EQ(starter->GetTitle(), ZEMUStr("Mine"));
  EXPECT_EQ(starter->GetIconName(), "I_Mine");
  // The 1 marks a change by the user. It drops the starter's own title, so the header's shows
  // again; with 0, as in the tests above, the command is set without counting as such a change.
  starter->SetCommand(ZEMString("Hdr"), 1);
  EXPECT_EQ(starter->GetTitle(), ZEMUStr("Header title")) << "a user's command shows the header's texts";
  EXPECT_EQ(starter->HasTitle(), 0);

  // With neither an own title nor a header, the title comes from the catalogue under the starter's
  // name. The icon name has no such source and stays null.
  WriteMsgCatalog("General", "Lonely.Title = \"From catalogue\";\n");
  Owned<ZEMCmdStarter> lonely(Starter("Lonely"));
  EXPECT_EQ(lonely->GetTitle(), ZEMUStr("From catalogue"));
  EXPECT_TRUE(lonely->GetIconName().IsNull());
}

TEST_F(ModelAndRepsStarterTest, IconNamesAreAnsweredByValue) {
  (new ZEMCommandHeader(ZEMString("One"), 1))->SetIconName(ZEMString("I_One"));
  (new ZEMCommandHeader(ZEMString("Two"), 1))->SetIconName(ZEMString("I_Two"));
  Owned<ZEMCmdStarter> one(Starter("One"));
  Owned<ZEMCmdStarter> two(Starter("Two"));
  const ZEMString first = one->GetIconName();
  const ZEMString second = two->GetIconName();
  EXPECT_EQ(first, "I_One") << "a later call leaves an earlier answer alone";
  EXPECT_EQ(second, "I_Two");
}

// A header that makes a starter representation in each slot and counts
// what it is asked.
class RepHeader : public ZEMCommandHeader {
public:
  // The 1 makes the header available from the start.
  explicit RepHeader(const char* id) : ZEMCommandHeader(ZEMString(id), 1) {}
  // Representations replaced or left behind belong to no widget here. One
  // still on this header answers none by now; one that follows another
  // header is left to it.
  ~RepHeader() override {
    for (ZEMWeakRef<ZEMCmdStarterRep>& rep : _reps)
      if (ZEMCmdStarterRep* live = rep.Get(); live && !live->GetHeader()) ZEMCommandDeletion(live);
  }
  // All slots share Make and Drop, so the counters add up over menus, toolbars and contextual
  // menus.
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override { return Make(starter, parent); }
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override { return Make(starter, parent); }
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override { return Make(starter, parent); }
  void DestroyMenuRep(ZEMCmdStarter* starter) override { Drop(starter); }
  void DestroyToolbarRep(ZEMCmdStarter* starter) override { Drop(starter); }
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override { Drop(starter); }
  // Counts representations really made; a refused request leaves it as it was.
  int made = 0;
  // Counts the requests to destroy, including those that find no representation.
  int dropped = 0;
  bool refuse = false;

protected:
  // Counts the base class's calls, so that a test can see when the header is told to show or hide.
  void DoShow() override { ++shows; }
  void DoHide() override { ++hides; }

public:
  int shows = 0;
  int hides = 0;

private:
  ZEMCmdRep* Make(ZEMCmdStarter* starter, ZEMDialog* parent) {
    if (refuse) return nullptr;
    ++made;
    // The representation is bound to this header, which is what the destructor's check of
    // GetHeader relies on.
    auto* rep = new ZEMCmdStarterRep(starter, parent, this);
    _reps.emplace_back(rep);
    return rep;
  }
  // Weak, because representations may be deleted by Drop or by a test before the header goes;
  // those entries then answer null.
  std::vector<ZEMWeakRef<ZEMCmdStarterRep>> _reps;
  void Drop(ZEMCmdStarter* starter) {
    ++dropped;
    // Takes the representation from the starter, so the starter has to keep it until this call is
    // over and forget it only then.
    if (ZEMCmdRep* rep = starter->GetRep()) ZEMCommandDeletion(rep);
  }
};

// Follows the header's count through a plain pair of calls, repeated calls, a refusal, and a
// starter that goes without a destroy call.
TEST_F(ModelAndRepsStarterTest, EachRepresentationCountsOnceOnItsHeader) {
  auto* header = new RepHeader("Counted");
  Owned<ZEMCmdStarter> starter(Starter("Counted"));
  ZEMCmdRep* rep = starter->CreateMenuRep(nullptr);
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(starter->GetRep(), rep);
  EXPECT_EQ(header->NbRep(), 1);
  EXPECT_EQ(header->shows, 1);
  starter->DestroyMenuRep();
  EXPECT_EQ(starter->GetRep(), nullptr);
  EXPECT_EQ(header->NbRep(), 0);
  EXPECT_EQ(header->hides, 1);
  EXPECT_EQ(header->dropped, 1);

  starter->CreateToolbarRep(nullptr);
  // The second call replaces the representation of the first. The starter has one slot to count
  // for, so the header stays at 1 and the replaced object is left to the header's destructor.
  starter->CreateToolbarRep(nullptr);
  EXPECT_EQ(header->NbRep(), 1) << "made again, counted once";
  starter->DestroyToolbarRep();
  // The second call has nothing more to give back; the count must stay at 0 and not go below.
  starter->DestroyToolbarRep();
  EXPECT_EQ(header->NbRep(), 0);

  header->refuse = true;
  EXPECT_EQ(starter->CreateCtxMenuRep(nullptr), nullptr);
  EXPECT_EQ(header->NbRep(), 0) << "no representation, no count";
  header->refuse = false;
  starter->CreateCtxMenuRep(nullptr);
  // The starter is released while its contextual menu representation still exists, so the count
  // has to be returned by its destruction.
  starter.Reset();
  EXPECT_EQ(header->NbRep(), 0) << "a starter that goes gives its count back";
}

TEST_F(ModelAndRepsStarterTest, WithoutHeaderOrWithRepresentationsForbiddenNothingIsMade) {
  // No header of this name exists, so there is nobody to ask for a representation. The destroy
  // calls that follow have nothing to undo.
  Owned<ZEMCmdStarter> starter(Starter("Missing"));
  EXPECT_EQ(starter->CreateMenuRep(nullptr), nullptr);
  EXPECT_EQ(starter->GetRep(), nullptr);
  starter->DestroyMenuRep();
  starter->DestroyToolbarRep();

  auto* header = new RepHeader("Switch");
  Owned<ZEMCmdStarter> switched(Starter("Switch"));
  ZEMAfrRepCreation(0);
  EXPECT_EQ(switched->CreateMenuRep(nullptr), nullptr);
  EXPECT_EQ(switched->CreateToolbarRep(nullptr), nullptr);
  // The header was not even asked: the starter looks at the switch first.
  EXPECT_EQ(header->made, 0);
  EXPECT_NE(switched->CreateCtxMenuRep(nullptr), nullptr) << "contextual menus ignore the switch";
  switched->DestroyCtxMenuRep();
  ZEMAfrForceRepCreation();

  // The switch is on again here, so the refusal comes from this header's own enabler, which
  // answers 0.
  header->SetRepEnabler([] { return 0; });
  EXPECT_EQ(switched->CreateMenuRep(nullptr), nullptr);
  EXPECT_EQ(header->NbRep(), 0);
}

// Swaps the header behind the name between create and destroy. A starter that looked its header up
// again would leave the first at 1 and take one from the second, which never had any.
TEST_F(ModelAndRepsStarterTest, TheCountGoesBackToTheHeaderItWasMadeWithNotTheOneFoundLater) {
  auto* first = new RepHeader("Moving");
  Owned<ZEMCmdStarter> starter(Starter("Moving"));
  first->AddRef();  // kept alive outside the list
  starter->CreateToolbarRep(nullptr);
  EXPECT_EQ(first->NbRep(), 1);
  // Frees the name for the second header. The first lives on through the references the test now
  // answers for.
  ZEMCommandHeaderList::GetCurrentList()->Unsubscribe(first);
  auto* second = new RepHeader("Moving");
  second->AddRef();
  ASSERT_EQ(Find("Moving"), second);
  starter->DestroyToolbarRep();
  EXPECT_EQ(first->NbRep(), 0);
  EXPECT_EQ(second->NbRep(), 0) << "the header found now never counted it";
  // Two references to give back: the one added above and the one from its creation, no longer held
  // by the list. The second header is still listed, so only the added one is returned.
  first->Release();
  first->Release();
  second->Release();
}

TEST_F(ModelAndRepsStarterTest, AReplacementHeaderThatTookTheRepresentationGivesTheCountBackToo) {
  auto* first = new RepHeader("Replaced");
  Owned<ZEMCmdContainer> menuBar(Container("MenuBar"));
  // The bar has to be the frame's menu, so that a replacing header can reach the representations
  // in it.
  Frame()->SetMenu(menuBar);
  menuBar->SetChild(Starter("Replaced"));
  auto* starter = dynamic_cast<ZEMCmdStarter*>(menuBar->GetChild());
  ZEMCmdRep* rep = starter->CreateMenuRep(nullptr);
  EXPECT_EQ(first->NbRep(), 1);
  // Has the same identifier as the first header and takes its place, along with the representation
  // and its count. The first is not used after this line.
  auto* second = new ZEMCommandHeader(ZEMString("Replaced"), ZEMString("OtherLib"), ZEMString("OtherCls"), nullptr, 1);
  EXPECT_EQ(second->NbRep(), 1) << "the menu bar's representation now follows the replacement";
  starter->DestroyMenuRep();
  EXPECT_EQ(second->NbRep(), 0);
  // The replacement is a plain header that does not delete the representation, and RepHeader
  // leaves it alone because it follows another header. The test has to delete it.
  ZEMCommandDeletion(rep);
  // The frame lets go of the bar before the bar is released.
  Frame()->SetMenu(nullptr);
  menuBar.Reset();
}

// A menu is passed on to the starters even without a parent, a toolbar only with a parent and with
// the switch on. The number made goes 1 for the menu, stays 1 for the two refused toolbars, and
// becomes 2 for the third.
TEST_F(ModelAndRepsStarterTest, ContainersAskTheirStartersWhenTheyMayMakeRepresentations) {
  auto* header = new RepHeader("InBar");
  Owned<ZEMCmdContainer> bar(Container("Bar"));
  bar->SetChild(Starter("InBar"));
  bar->CreateMenuRep(nullptr);
  EXPECT_EQ(header->NbRep(), 1);
  bar->DestroyMenuRep();
  EXPECT_EQ(header->NbRep(), 0);
  auto* parent = new ZEMDlgFrame(nullptr, ZEMString("Parent"));
  ZEMAfrRepCreation(0);
  bar->CreateToolbarRep(parent);
  EXPECT_EQ(header->made, 1);
  ZEMAfrForceRepCreation();
  bar->CreateToolbarRep(nullptr);
  EXPECT_EQ(header->made, 1) << "no toolbar without a parent";
  bar->CreateToolbarRep(parent);
  EXPECT_EQ(header->made, 2);
  bar->DestroyToolbarRep();
  bar->CreateCtxMenuRep(nullptr);
  bar->DestroyCtxMenuRep();
  EXPECT_EQ(header->NbRep(), 0);
  // Deleted last, once the toolbar made in it has been destroyed.
  ZEMCommandDeletion(parent);
}

TEST_F(ModelAndRepsStarterTest, AnUnavailableHeaderMakesAnInsensitiveImmersiveButton) {
  // The 0 makes the header unavailable, the state the button must show when it is first made.
  auto* header = new ZEMCommandHeader(ZEMString("Grey"), 0);
  Owned<ZEMCmdStarter> starter(Starter("Grey"));
  auto* button = dynamic_cast<ZEMVisCmd*>(starter->CreateToolbarVisRep(nullptr));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetSensitivity(), ZEMVisUnavailable);
  header->SetAvailability(1, 1);
  EXPECT_EQ(starter->CreateToolbarVisRep(nullptr), button) << "the same button, bound again";
  EXPECT_EQ(button->GetSensitivity(), ZEMVisAvailable);
  starter->DestroyToolbarVisRep();
  EXPECT_EQ(starter->GetVisRep(), nullptr);
}

TEST_F(ModelAndRepsStarterTest, ACloneKeepsTheCommandAndMakesSureOfItsHeader) {
  Owned<ZEMCmdStarter> starter(Starter("Orig"));
  starter->SetCommand(ZEMString("ZEMCommandHeader:Cloned"), 0);
  // Dropping the list removes the header made by SetCommand, so the one found at the end must come
  // from cloning.
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  Owned<ZEMCmdAccess> copy(starter->Clone(1, nullptr));
  auto* clone = dynamic_cast<ZEMCmdStarter*>(copy.get());
  ASSERT_NE(clone, nullptr);
  // The clone keeps the command with its prefix, though its header is listed under the bare
  // identifier.
  EXPECT_EQ(clone->GetCommand(), "ZEMCommandHeader:Cloned");
  EXPECT_EQ(clone->GetHeaderOrigin(), starter->GetHeaderOrigin());
  EXPECT_NE(Find("Cloned"), nullptr);
}

TEST_F(ModelAndRepsStarterTest, SeparatorsMakeTheirRepresentationsAndCloneAsSeparators) {
  Owned<ZEMCmdAccess> separator(new ZEMCmdSeparator(ZEMString("Sep1"), Declared));
  // One row per slot. The members are named through the base class, and the calls still reach the
  // separator's overrides because they are virtual.
  struct Case {
    ZEMCmdRep* (ZEMCmdAccess::*create)(ZEMDialog*);
    void (ZEMCmdAccess::*destroy)();
    const char* widgetClass;
  } cases[] = {
      {&ZEMCmdAccess::CreateMenuRep, &ZEMCmdAccess::DestroyMenuRep, "ZEMDlgSeparatorItem"},
      {&ZEMCmdAccess::CreateToolbarRep, &ZEMCmdAccess::DestroyToolbarRep, "ZEMDlgLabel"},
      {&ZEMCmdAccess::CreateCtxMenuRep, &ZEMCmdAccess::DestroyCtxMenuRep, "ZEMDlgSeparatorItem"},
  };
  for (const Case& c : cases) {
    ZEMCmdRep* rep = (separator.get()->*c.create)(nullptr);
    ASSERT_NE(rep, nullptr) << c.widgetClass;
    EXPECT_EQ(separator->GetRep(), rep);
    ASSERT_NE(rep->GetDialog(), nullptr);
    EXPECT_STREQ(rep->GetDialog()->IsA(), c.widgetClass);
    (separator.get()->*c.destroy)();
    EXPECT_EQ(separator->GetRep(), nullptr);
  }
  // A separator has no immersive form, so null is the expected answer and not a failure.
  EXPECT_EQ(separator->CreateToolbarVisRep(nullptr), nullptr);
  Owned<ZEMCmdAccess> copy(separator->Clone(0, nullptr));
  // The std::string makes this compare the characters; two plain C strings would be compared by
  // address.
  EXPECT_EQ(copy->IsA(), std::string("ZEMCmdSeparator"));
  EXPECT_EQ(copy->GetName(), "Sep1");
}

}  // namespace
