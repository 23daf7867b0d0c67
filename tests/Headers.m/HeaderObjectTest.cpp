/*
 * Checks how a command header is built, cloned, shown and replaced. The constructor forms run
 * through one parameterized test, and clones are compared with their source to tell what they
 * share from what they own. The replacement tests hang starters named "Open" in a menu and a
 * toolbar, attach representations to them, and then make a second header of the same identifier.
 * Constructing that header is what triggers the exchange in the global list, and weak references
 * show which header is left.
 */
#include <functional>
#include <memory>
#include <string>

#include "HeadersTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMHandle.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMSysWeakRef.h"
#include "l_ZEMCmdHeader.h"
#include "l_ZEMCommandHeader.h"

namespace {

int pointerTarget = 42;

// One constructor form with what the finished header must answer. The maker is a function, so the
// header is built inside the test and registers in the list of that test.
struct CtorCase {
  const char* form;
  std::function<ZEMCommandHeader*()> make;
  const char* library;
  const char* commandClass;
  const char* argument;
  // OwnArgument means the pointer leads to the header's own argument text, GivenPointer that it is
  // the address passed in, and NullPointer that a null passed in stays null.
  enum { OwnArgument, GivenPointer, NullPointer } pointer;
  int kind;
  int state;
};

// GoogleTest prints a failing parameter through this operator, so a failure shows the form and not
// the raw bytes of the struct. It sits in the namespace of CtorCase so that lookup by argument
// finds it.
std::ostream& operator<<(std::ostream& out, const CtorCase& c) { return out << c.form; }

class HeadersConstructorTest : public HeadersTest, public ::testing::WithParamInterface<CtorCase> {};

TEST_P(HeadersConstructorTest, LetterArgumentKindAndState) {
  const CtorCase& c = GetParam();
  ZEMCommandHeader* header = c.make();
  EXPECT_EQ(header->GetID(), "Made");
  EXPECT_EQ(header->GetName(), c.library);
  EXPECT_EQ(header->GetClass(), c.commandClass);
  EXPECT_EQ(header->GetArgument(), c.argument);
  EXPECT_EQ(header->GetCmdLetterObject()->GetArgument(), c.argument);
  EXPECT_EQ(header->HasCommand(), c.kind);
  EXPECT_EQ(header->GetAvailability(1), c.state);
  EXPECT_EQ(header->GetCmdLetterObject()->GetInitialState(), c.state);
  EXPECT_EQ(header->GetAvailability(4 | 8 | 16), 0) << "grants are cleared by Init";
  switch (c.pointer) {
    case CtorCase::OwnArgument:
      ASSERT_NE(header->GetPtrArgument(), nullptr);
      // The new text is read back through the pointer, which proves that it leads to the live
      // argument and not to a copy. This comes last because it changes the argument checked above.
      header->SetArgument(ZEMString("changed"));
      EXPECT_EQ(*static_cast<ZEMString*>(header->GetPtrArgument()), "changed");
      break;
    case CtorCase::GivenPointer: EXPECT_EQ(header->GetPtrArgument(), &pointerTarget); break;
    case CtorCase::NullPointer: EXPECT_EQ(header->GetPtrArgument(), nullptr); break;
  }
  EXPECT_EQ(Find("Made"), header);
}

// A text given as class name lands in the library field: in the form with an argument, GetName
// answers "ClsB" and GetClass is empty. With an identifier alone the name falls back to "Made".
INSTANTIATE_TEST_SUITE_P(
    Forms, HeadersConstructorTest,
    ::testing::Values(
        CtorCase{"id, library, class, pointer, state",
                 [] { return new ZEMCommandHeader(ZEMString("Made"), ZEMString("LibA"), ZEMString("ClsA"), &pointerTarget, 1); },
                 "LibA", "ClsA", "", CtorCase::GivenPointer, 1, 1},
        CtorCase{"id, library, class, null, state 0",
                 [] { return new ZEMCommandHeader(ZEMString("Made"), ZEMString("LibA"), ZEMString("ClsA"), nullptr, 0); },
                 "LibA", "ClsA", "", CtorCase::NullPointer, 1, 0},
        CtorCase{"id, class name, argument, state",
                 [] { return new ZEMCommandHeader(ZEMString("Made"), ZEMString("ClsB"), ZEMString("argB"), 0); },
                 "ClsB", "", "argB", CtorCase::OwnArgument, 1, 0},
        CtorCase{"id, class name, state", [] { return new ZEMCommandHeader(ZEMString("Made"), ZEMString("ClsC"), 1); },
                 "ClsC", "", "", CtorCase::OwnArgument, 1, 1},
        CtorCase{"id, state", [] { return new ZEMCommandHeader(ZEMString("Made"), 1); }, "Made", "", "",
                 CtorCase::OwnArgument, 0, 1}));

class HeadersObjectTest : public HeadersTest {};

TEST_F(HeadersObjectTest, WithoutInitializeAHeaderHasNoLetterNorData) {
  ZEMHandle<ZEMCommandHeader> header = ZEMHandle<ZEMCommandHeader>::Take(new ZEMCommandHeader());
  EXPECT_EQ(header->GetID(), "<null letter>");
  EXPECT_TRUE(header->GetAlias().IsNull());
  EXPECT_EQ(header->GetRepeatability(), 0);
  EXPECT_EQ(header->GetVisibility(), 0);
  EXPECT_EQ(header->GetName(), "");
  EXPECT_EQ(header->HasCommand(), 0);
  EXPECT_EQ(Global()->GetCount(0), 0);
}

// The number of texts picks the kind: an identifier with a library and a class gives 1, an
// identifier with one more text gives 2, and that text is answered by GetClsidName and not by
// GetName.
TEST_F(HeadersObjectTest, InitializeByLibraryOrByClsidName) {
  auto* byLibrary = new ZEMCommandHeader();
  byLibrary->Initialize(ZEMString("ByLib"), ZEMString("Lib"), ZEMString("Cls"));
  EXPECT_EQ(byLibrary->HasCommand(), 1);
  EXPECT_EQ(byLibrary->GetClass(), "Cls");
  EXPECT_EQ(Find("ByLib"), byLibrary);
  EXPECT_EQ(byLibrary->GetRepeatability(), 1);
  EXPECT_EQ(byLibrary->GetVisibility(), 1);

  auto* byClsid = new ZEMCommandHeader();
  byClsid->Initialize(ZEMString("ByClsid"), ZEMString("{0000-CLSID}"));
  EXPECT_EQ(byClsid->HasCommand(), 2);
  EXPECT_EQ(byClsid->GetClsidName(), "{0000-CLSID}");
  EXPECT_EQ(byClsid->GetName(), "");
  EXPECT_EQ(byClsid->IsAvailable(), 0) << "no grants";
}

TEST_F(HeadersObjectTest, OriginIsDefaultWithoutFrame) {
  auto* header = new ZEMCommandHeader(ZEMString("Orig"), 1);
  EXPECT_EQ(header->GetOrigin(), "default");
}

TEST_F(HeadersObjectTest, CloneSharesLetterAndDataTakesGrantsFromItsSourceAndStateFromTheLetter) {
  auto* source = new ZEMCommandHeader(ZEMString("Cloned"), ZEMString("Cls"), ZEMString("arg"), 0);
  // The source now differs from its letter: bit 1 is set while the letter keeps the initial state
  // 0. The clone therefore starts with bit 1 clear although it copies the grant 8.
  source->BecomeAvailable();
  source->SetAvailability(8, 1);
  source->SetTitle(ZEMUStr("Clone me"));

  ZEMCommandHeader* clone = source->Clone();
  EXPECT_EQ(clone->GetCmdLetterObject(), source->GetCmdLetterObject());
  EXPECT_EQ(clone->GetLetterObject(), source->GetLetterObject());
  EXPECT_EQ(clone->GetID(), "Cloned");
  EXPECT_EQ(clone->GetTitle(), ZEMUStr("Clone me"));
  EXPECT_EQ(clone->GetAvailability(8), 1);
  EXPECT_EQ(clone->GetAvailability(4), 0);
  EXPECT_EQ(clone->GetAvailability(16), 0);
  EXPECT_EQ(clone->GetAvailability(1), 0) << "own state of the letter, not the source's current bit 1";
  EXPECT_EQ(clone->HasCommand(), 1);
  EXPECT_EQ(clone->GetOrigin(), source->GetOrigin());
  EXPECT_EQ(Global()->GetCount(0), 2);

  // The clone's pointer argument is its own text, so it survives the source.
  EXPECT_NE(clone->GetPtrArgument(), source->GetPtrArgument());
  // Dropping the list entry and then the reference destroys the source, so the two reads below
  // work with what the clone owns or shares.
  Global()->Unsubscribe(source);
  source->Release();
  EXPECT_EQ(*static_cast<ZEMString*>(clone->GetPtrArgument()), "arg");
  EXPECT_EQ(clone->GetName(), "Cls") << "the letter stays with the clone";
}

TEST_F(HeadersObjectTest, CloneOfAGivenPointerKeepsThePointer) {
  auto* source = new ZEMCommandHeader(ZEMString("Ptr"), ZEMString("Lib"), ZEMString("Cls"), &pointerTarget, 1);
  EXPECT_EQ(source->Clone()->GetPtrArgument(), &pointerTarget);
}

TEST_F(HeadersObjectTest, FirstRepresentationShowsLastOneHides) {
  struct Counting : ZEMCommandHeader {
    using ZEMCommandHeader::ZEMCommandHeader;
    int shown = 0, hidden = 0;
    void DoShow() override { ++shown; }
    void DoHide() override { ++hidden; }
  };
  auto* header = new Counting(ZEMString("Shown"), 1);
  // Releasing at a count of zero must not go below it. A count of -1 would reach 1 after both
  // AddRep calls, and the next release would hide the header one step early.
  header->ReleaseRep();
  header->AddRep();
  header->AddRep();
  header->ReleaseRep();
  EXPECT_EQ(header->shown, 1);
  EXPECT_EQ(header->hidden, 0);
  header->ReleaseRep();
  EXPECT_EQ(header->hidden, 1);
  EXPECT_EQ(header->NbRep(), 0);
}

// While an auto save runs, what the first representation shows is kept out
// of its registration, which comes back only when it was on.
TEST_F(HeadersObjectTest, TheFirstShowIsKeptOutOfARunningAutoSave) {
  struct Recording : ZEMCommandHeader {
    using ZEMCommandHeader::ZEMCommandHeader;
    // Starts at -1, which is neither on nor off, so a DoShow that is not called fails the
    // comparison.
    int registrationWhileShown = -1;
    void DoShow() override { registrationWhileShown = ZEMOmbAutoSaveManager::IsRegistrationOn(); }
  };
  struct Case {
    int running, registration, whileShown, after;
  };
  // With no save running, registration stays on while the header shows. With a save running it
  // reads 0 during the show and returns to its earlier value, 1 in the second case and 0 in the
  // third.
  for (const Case c : {Case{0, 1, 1, 1}, Case{1, 1, 0, 1}, Case{1, 0, 0, 0}}) {
    ZEMOmbAutoSaveManager::SetAutoSaveRunning(c.running);
    ZEMOmbAutoSaveManager::SetRegistration(c.registration);
    auto* header = new Recording(ZEMString("AutoSaved"), 1);
    header->AddRep();
    EXPECT_EQ(header->registrationWhileShown, c.whileShown) << c.running << c.registration;
    EXPECT_EQ(ZEMOmbAutoSaveManager::IsRegistrationOn(), c.after) << c.running << c.registration;
    header->ReleaseRep();
  }
  // Both settings are static and outlive the test, so they go back to the values of the first
  // case.
  ZEMOmbAutoSaveManager::SetAutoSaveRunning(0);
  ZEMOmbAutoSaveManager::SetRegistration(1);
}

// The representations made for a starter are tested with the representations.
TEST_F(HeadersObjectTest, RepresentationSlotsDoNothingWithoutAStarter) {
  auto* header = new ZEMCommandHeader(ZEMString("NoRep"), 1);
  EXPECT_EQ(header->CreateMenuRep(nullptr, nullptr), nullptr);
  EXPECT_EQ(header->CreateToolbarRep(nullptr, nullptr), nullptr);
  EXPECT_EQ(header->CreateCtxMenuRep(nullptr, nullptr), nullptr);
  header->DestroyMenuRep(nullptr);
  header->DestroyToolbarRep(nullptr);
  header->DestroyCtxMenuRep(nullptr);
  EXPECT_EQ(header->NbRep(), 0);
}

TEST_F(HeadersObjectTest, HidingClearsTheAcceleratorAndRefusesANewOne) {
  auto* header = new ZEMCommandHeader(ZEMString("Hidden"), 1);
  header->SetAccelerator(ZEMUStr("Ctrl+H"));
  header->SetVisibility(0);
  EXPECT_EQ(header->GetVisibility(), 0);
  EXPECT_TRUE(header->GetAccelerator().IsEmpty());
  header->SetAccelerator(ZEMUStr("Ctrl+J"));
  EXPECT_TRUE(header->GetAccelerator().IsEmpty());
  EXPECT_EQ(header->Clone()->GetVisibility(), 0) << "visibility lives in the shared letter";
}

// A menu bar File > Open, a global toolbar with Open, and a header shown by both.
class HeadersReplacementTest : public FrameTest {
protected:
  // Both starters bear the identifier of the header they show. In the menu, Open hangs behind
  // Close as its next sibling, so finding it takes a walk down and then along the siblings.
  HeadersReplacementTest() {
    auto* menuBar = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
    auto* fileMenu = new ZEMCmdContainer(ZEMString("File"), ZEMCmdAccess::Declared);
    auto* close = new ZEMCmdStarter(ZEMString("Close"), ZEMCmdAccess::Declared);
    _menuStarter = new ZEMCmdStarter(ZEMString("Open"), ZEMCmdAccess::Declared);
    Frame()->SetMenu(menuBar);
    menuBar->SetChild(fileMenu);
    fileMenu->SetChild(close);
    close->SetNext(_menuStarter);
    auto* toolbar = new ZEMCmdContainer(ZEMString("Standard"), ZEMCmdAccess::Declared);
    _toolbarStarter = new ZEMCmdStarter(ZEMString("Open"), ZEMCmdAccess::Declared);
    Frame()->SetChild(toolbar);
    toolbar->SetChild(_toolbarStarter);
  }
  ~HeadersReplacementTest() override {
    for (ZEMCmdStarterRep* rep : _reps) ZEMCommandDeletion(rep);
  }
  // Makes a representation, ties it to the starter when there is one, and counts it on the header.
  // The count is what a replacement must carry over, and _reps keeps the object for the
  // destructor.
  ZEMCmdStarterRep* Show(ZEMCmdStarter* starter, ZEMCommandHeader* header) {
    auto* rep = new ZEMCmdStarterRep(starter, nullptr, header);
    if (starter) starter->SetRep(rep);
    header->AddRep();
    _reps.push_back(rep);
    return rep;
  }
  ZEMCmdStarter* _menuStarter;
  ZEMCmdStarter* _toolbarStarter;
  std::vector<ZEMCmdStarterRep*> _reps;
};

TEST_F(HeadersReplacementTest, AnotherClassReplacesTheHeaderAndItsRepresentationsFollow) {
  auto* first = new ZEMCommandHeader(ZEMString("Open"), ZEMString("LibA"), ZEMString("ClsA"), nullptr, 1);
  ZEMCmdStarterRep* menuRep = Show(_menuStarter, first);
  ZEMCmdStarterRep* toolbarRep = Show(_toolbarStarter, first);
  ZEMCmdStarterRep* looseRep = Show(nullptr, first);  // in no tree
  ZEMWeakRef<ZEMCommandHeader> firstRef(first);

  // Construction alone replaces the first header, because class and library differ under the same
  // identifier. The two representations with a starter in the tree move over and are counted,
  // while the loose one is lost, so the new count is 2 and not 3.
  auto* second = new ZEMCommandHeader(ZEMString("Open"), ZEMString("LibB"), ZEMString("ClsB"), nullptr, 1);

  EXPECT_FALSE(firstRef) << "the list's reference went, and the header with it";
  EXPECT_EQ(menuRep->GetHeader(), second);
  EXPECT_EQ(toolbarRep->GetHeader(), second);
  EXPECT_EQ(looseRep->GetHeader(), nullptr) << "a weak reference, not a dangling one";
  EXPECT_EQ(second->NbRep(), 2);
  EXPECT_EQ(Find("Open"), second);
  EXPECT_EQ(Global()->GetCount(0), 1);
}

TEST_F(HeadersReplacementTest, SameClassAndLibraryKeepsBoth) {
  auto* first = new ZEMCommandHeader(ZEMString("Open"), ZEMString("Lib"), ZEMString("Cls"), nullptr, 1);
  ZEMCmdStarterRep* rep = Show(_menuStarter, first);
  auto* second = new ZEMCommandHeader(ZEMString("Open"), ZEMString("Lib"), ZEMString("Cls"), nullptr, 1);
  EXPECT_EQ(Global()->GetCount(0), 2);
  EXPECT_EQ(rep->GetHeader(), first);
  EXPECT_EQ(second->NbRep(), 0);
}

TEST_F(HeadersReplacementTest, AReplacedHeaderStillHeldElsewhereStaysAliveOutsideTheList) {
  auto* first = new ZEMCommandHeader(ZEMString("Open"), ZEMString("LibA"), ZEMString("ClsA"), nullptr, 1);
  // The extra reference outlasts the one the list gives up, so the first header can still be read.
  // It is paid back by the Release at the end, after the list is gone.
  first->AddRef();
  auto* second = new ZEMCommandHeader(ZEMString("Open"), ZEMString("LibB"), ZEMString("ClsB"), nullptr, 1);
  EXPECT_EQ(first->GetID(), "Open");
  EXPECT_EQ(Find("Open"), second);
  EXPECT_EQ(Global()->GetCount(0), 1);
  delete ZEMFrmHeaderList;
  first->Release();  // must not come back to the gone list
}

TEST_F(HeadersReplacementTest, InAListThatDoesNotOwnItsHeadersTheReplacedOneStaysWithItsMaker) {
  // Built with 0, this list takes no ownership, so a replacement drops the entry and leaves the
  // object alive. Both headers are therefore released by hand here, after the list is no longer
  // current.
  auto* list = new ZEMCommandHeaderList(0);
  ZEMCommandHeaderList::SetCurrentList(list);
  auto* first = new ZEMCommandHeader(ZEMString("Open"), ZEMString("LibA"), ZEMString("ClsA"), nullptr, 1);
  ZEMWeakRef<ZEMCommandHeader> firstRef(first);
  auto* second = new ZEMCommandHeader(ZEMString("Open"), ZEMString("LibB"), ZEMString("ClsB"), nullptr, 1);
  EXPECT_TRUE(firstRef);
  EXPECT_EQ(list->GetHeader(ZEMString("Open"), 0), second);
  EXPECT_EQ(list->GetCount(0), 1);
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete list;
  first->Release();
  second->Release();
}

TEST_F(HeadersReplacementTest, OriginFollowsTheAccessUnderConstruction) {
  auto* global = new ZEMCommandHeader(ZEMString("InGlobal"), 1);
  EXPECT_EQ(global->GetOrigin(), "Global");
  Frame()->SetAccessUnderConstruction(ZEMString("WksB"));
  auto* inWorkshop = new ZEMCommandHeader(ZEMString("InWksB"), 1);
  EXPECT_EQ(inWorkshop->GetOrigin(), "WksB");
  Frame()->SetAccessUnderConstruction(ZEMString("undef"));
  EXPECT_EQ(global->Clone()->GetOrigin(), "Global") << "a clone keeps its source's origin";
}

}  // namespace
