// The actor's tests and operations on a document whose root container
// keeps its objects: formats chosen, data put on and taken from the
// channels, objects removed and pasted, the document told, errors shown.
#include "CCPTestSupport.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCCPNotification.h"
#include "ZEMCCPNotify.h"
#include "ZEMCheck.h"
#include "ZEMClipboard.h"
#include "ZEMContainerDocument.h"
#include "ZEMEventSubscriber.h"
#include "ZEMICopyAdditionalFormat.h"
#include "ZEMInstantiateComponent.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMOmbWarmStartServices.h"

namespace {

// The tests compare formats by pointer, which works as long as one name keeps leading to the same
// registered object.
const ZEMFormat* F(const char* name) { return ZEMFormat::GetRegisteredFormat(name); }

std::vector<std::string> FormatNames(const ZEMListPtrZEMFormat& formats) {
  std::vector<std::string> names;
  for (const ZEMFormat* format : formats) names.push_back(format->GetName());
  return names;
}

// The optional component that adds one format to a copy; it answers only
// while switched on.
struct TstAdditionalFormat : public ZEMICopyAdditionalFormat {
  // Static because the component is built by the registered factory, so a test has no instance to
  // set. The fixture's constructor puts it back to 0, so that one test's setting does not reach
  // the next.
  static inline int on = 0;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMICopyAdditionalFormat>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetAdditionalFormat(const ZEMListValZEMBaseUnknown_var&, const ZEMFormat*& format,
                              ZEMBaseUnknown_var& data) override {
    // While switched off it fails before touching format or data, so the caller's variables stay
    // as they were.
    if (!on) return E_FAIL;
    format = F("TstExtra");
    data = ZEMBaseUnknown_var::Take(new ZEMContainer("TstExtraData"));
    return S_OK;
  }
};
// The registration runs as the initializer of this constant, before main, so the class name is
// known when a copy looks for the component.
const int registered = ZEMRegisterComponentClass("TOLVARCopyAdditionalFormat",
                                                 []() -> ZEMBaseUnknown* { return new TstAdditionalFormat(); });

struct TstAutoSave : public ZEMOmbAutoSaveManager {};


// The document's root accepts TstFmtA for extraction, paste and removal, but has no link format,
// so tests of linking append one. The listener writes what the document is told into events.
class CCPOperationsTest : public CCPTest {
protected:
  CCPOperationsTest() {
    (void)registered;
    TstAdditionalFormat::on = 0;
    document = ZEMHandle<ZEMContainerDocument>::Take(
        new ZEMContainerDocument(ZEMHandle<ZEMContainer>::Take(new TstPathContainer("TstRoot")).get()));
    // Borrowed from the document, so it is valid only while the document member lives.
    docRoot = document->GetRoot();
    docRoot->script.keepsContents = 1;
    docRoot->script.extractFormats.Append(F("TstFmtA"));
    docRoot->script.pasteFormats.Append(F("TstFmtA"));
    docRoot->script.removeFormats.Append(F("TstFmtA"));
    for (const char* name : {"o1", "o2"}) {
      auto object = ZEMBaseUnknown_var::Take(docRoot->NewObject(name));
      docRoot->AddContent(object.get());
    }
    // From here on Editor() is the editor on this document. The one made by the base constructor
    // stays listed there for deletion.
    UseEditorOnDocument(document.get());
    listener->AddCallback(static_cast<ZEMEventSubscriber*>(document.get()), "ZEMDocCutStart", Recorder("start"));
    listener->AddCallback(static_cast<ZEMEventSubscriber*>(document.get()), "ZEMDocCutEnd", Recorder("end"));
    listener->AddCallback(static_cast<ZEMEventSubscriber*>(document.get()), "ZEMDocPaste", Recorder("paste"));
  }
  ~CCPOperationsTest() override {
    // The manager may point to the autoSave member, which dies right after this body, so the
    // global pointer is cleared first.
    ZEMOmbAutoSaveManager::SetAutoSaveManager(nullptr);
    docRoot->ClearContents();
  }

  ZEMCallbackFunction Recorder(std::string what) {
    // An entry reads what:status:count, for example paste:3:1. A notification of another type
    // gives -1 for both numbers. The function keeps a pointer to the fixture, so it must not be
    // called after the fixture is gone.
    return [this, what](const char*, void*, ZEMNotification* notification, void*, int) {
      auto* ccp = dynamic_cast<ZEMCCPNotification*>(notification);
      events.push_back(what + ":" + std::to_string(ccp ? ccp->GetStatus() : -1) + ":" +
                       std::to_string(ccp ? ccp->GetObjects().Size() : -1));
      // Read during the notification itself, because the value is back to 0 once the operation has
      // ended.
      forbiddenSeen.push_back(autoSave.GetForbideValidation());
    };
  }
  // Positions count from 1: SelectObjects({1}) selects o1, and the cut tests are then left with
  // o2.
  ZEMBaseUnknown* Object(int i) { return docRoot->GetContents()[i].get(); }
  void SelectObjects(std::initializer_list<int> positions) {
    // The old selection is emptied first, so a second call replaces the first one's objects. The
    // change is announced once, after the last element is in.
    Selection()->Empty(0);
    for (int i : positions) Selection()->AddElement(MakePath({Object(i)}).get(), 0);
    Selection()->DispatchChange();
  }
  // An actor with its edited object and selected objects.
  Actor Ready(ZEMCCP_Actor::ZEMClipboardType channel = ZEMCCP_Actor::Clipboard) {
    Actor actor = NewActor(ZEMCCP_Actor::OneContainer, Editor(), channel);
    // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and cannot stand
    // in a function that answers an actor.
    EXPECT_EQ(actor->Initialization(), 1);
    // The result is dropped on purpose: an empty selection answers 0, and several tests want such
    // an actor. The 0 passed keeps objects outside the UI-active object too. Since the selection
    // is read here, it must be made before Ready is called.
    actor->ReadCSO(0);
    return actor;
  }
  // The clipboard (or the drag channel) holding data in each format.
  static void Put(std::initializer_list<const ZEMFormat*> formats, bool drag = false) {
    // Data is set between an open and a close of the same channel, so the three choices on drag
    // must agree.
    drag ? ZEMOpenDrag() : ZEMOpenClipboard();
    for (const ZEMFormat* format : formats) {
      auto data = ZEMBaseUnknown_var::Take(new ZEMContainer("TstData"));
      drag ? ZEMSetDrag(data.get(), format) : ZEMSetClipboard(data.get(), format);
    }
    drag ? ZEMCloseDrag(0) : ZEMCloseClipboard();
  }
  std::vector<std::string> ContentNames() const { return Names(docRoot->GetContents()); }

  ZEMHandle<ZEMContainerDocument> document;
  // Not owned here; the document keeps it alive.
  ZEMContainer* docRoot = nullptr;
  ZEMHandle<ZEMEventSubscriber> listener = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  std::vector<std::string> events;
  // One value per recorded event, at the same index as in events.
  std::vector<int> forbiddenSeen;
  TstAutoSave autoSave;
};

// --- the format matching --------------------------------------------------------------

struct MatchCase {
  const char* label;
  // In order: the formats put on the clipboard, those the container's script matches, and those
  // passed to MatchingFormat.
  std::vector<const char*> channel, platformMatches, accepted;
  // The expected result, in order, as its first entry must also be the best format.
  std::vector<std::string> matching;
};
// GoogleTest finds this by argument type and prints the label for a failing row instead of the raw
// bytes of the struct.
[[maybe_unused]] void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.label; }

class CCPMatchingTest : public CCPOperationsTest, public ::testing::WithParamInterface<MatchCase> {};

// The container's own matches come first, then the accepted formats that are on the channel, in
// the order of the accepted list and without repeats. In the first row C is matched, then B and A
// follow from the list B, A, D, and D is left out because the channel lacks it. The result is C,
// B, A, with C as the best.
TEST_P(CCPMatchingTest, TheChannelsOrderFirstThenTheAcceptedOnesPresent) {
  const MatchCase& c = GetParam();
  ZEMOpenClipboard();
  for (const char* name : c.channel) ZEMSetClipboard(ZEMBaseUnknown_var::Take(new ZEMContainer()).get(), F(name));
  ZEMCloseClipboard();
  for (const char* name : c.platformMatches) docRoot->script.matchFormats.Append(F(name));
  ZEMListPtrZEMFormat accepted;
  for (const char* name : c.accepted) accepted.Append(F(name));
  Actor actor = Ready();
  EXPECT_EQ(actor->MatchingFormat(accepted), c.matching.empty() ? 0 : 1);
  EXPECT_EQ(FormatNames(actor->GetMatchingFormats()), c.matching);
  if (c.matching.empty()) EXPECT_EQ(actor->GetBestFormat(), nullptr);
  else EXPECT_EQ(actor->GetBestFormat(), F(c.matching.front().c_str()));
}

// An empty channel or an empty accepted list gives nothing, even where the container's script
// matches A. The labels become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CCPMatchingTest,
    ::testing::Values(MatchCase{"PlatformRuleThenAccepted", {"A", "B", "C"}, {"C"}, {"B", "A", "D"}, {"C", "B", "A"}},
                      MatchCase{"OnlyAcceptedOnes", {"A", "B"}, {}, {"B"}, {"B"}},
                      MatchCase{"DuplicatesOnce", {"A", "B"}, {"A", "B"}, {"B", "A", "B"}, {"A", "B"}},
                      MatchCase{"NothingOnTheChannel", {}, {"A"}, {"A"}, {}},
                      MatchCase{"NothingAccepted", {"A"}, {"A"}, {}, {}},
                      MatchCase{"NothingInCommon", {"A"}, {}, {"D"}, {}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.label); });

// The container does not take TstOther by itself, so CanPaste answers 1 here only because the
// format was imposed. The first test moves it from best format to paste format and clears the
// former, and the second must not lose it.
TEST_F(CCPOperationsTest, AFormatImposedOrChosenOnceStaysThePasteFormat) {
  Put({F("TstFmtA"), F("TstOther")});
  Actor actor = Ready();
  actor->SetBestFormat(F("TstOther"));
  EXPECT_EQ(actor->CanPaste(), 1);
  EXPECT_EQ(actor->GetPasteFormat(), F("TstOther"));
  EXPECT_EQ(actor->GetBestFormat(), nullptr);
  // A second test keeps it.
  EXPECT_EQ(actor->CanPaste(), 1);
  EXPECT_EQ(actor->GetPasteFormat(), F("TstOther"));
}

// --- the tests ------------------------------------------------------------------------

TEST_F(CCPOperationsTest, CopyIsRefusedForGroupsAllowedWithNothingSelectedAndRefusedWithTheReasons) {
  // The mode with one container per kind is refused before any selection matters.
  EXPECT_EQ(NewActor(ZEMCCP_Actor::ContainerPerKind, Editor())->CanCopy(), 0);
  Actor empty = Ready();
  // An empty selection passes the copy test, whereas the cut test refuses it with a box.
  EXPECT_EQ(empty->CanCopy(), 1);

  docRoot->script.protectionLevel = 2;
  // Two objects are refused for the same reason, and the user still sees a single box.
  SelectObjects({1, 2});
  Actor actor = Ready();
  EXPECT_EQ(actor->CanCopy(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].name.str(), "Copy");
  EXPECT_EQ(Boxes()[0].text.ToUTF8(), "Protected document");
  EXPECT_TRUE(Boxes()[0].style & ZEMCCPNotify::ErrorKind);
}

// Both calls use one actor and their order matters: the silent one must leave the object in place,
// and the other one then removes it from the actor's list.
TEST_F(CCPOperationsTest, ASilentCutRefusalKeepsTheObjectsAndShowsNothing) {
  docRoot->script.protectionLevel = 1;
  SelectObjects({1});
  Actor actor = Ready();
  EXPECT_EQ(actor->CanCut(1), 0);
  EXPECT_EQ(actor->GetObjectCSO()->Size(), 1);
  EXPECT_TRUE(Boxes().empty());
  // Not silent: the refused object goes and the reason shows.
  EXPECT_EQ(actor->CanCut(0), 0);
  EXPECT_EQ(actor->GetObjectCSO()->Size(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].name.str(), "Cut");
  EXPECT_TRUE(Boxes()[0].style & ZEMCCPNotify::WarningKind);
}

// No object gives a reason here, so the box appears with its name and no text.
TEST_F(CCPOperationsTest, ACutWithNothingSelectedShowsAnEmptyBox) {
  Actor actor = Ready();
  EXPECT_EQ(actor->CanCut(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].name.str(), "Cut");
  EXPECT_EQ(Boxes()[0].text.ToUTF8(), "");
}

TEST_F(CCPOperationsTest, ACutTestFindsTheObjectsToRemoveInTheFirstRemovalFormat) {
  // With two removal formats that would both be accepted, the test must stop at TstFmtA, which
  // comes first. BoundaryRemove then gives one object for the one selected path.
  docRoot->script.removeFormats.Append(F("TstFmtB"));
  SelectObjects({2});
  Actor actor = Ready();
  EXPECT_EQ(actor->CanCut(1), 1);
  EXPECT_EQ(actor->GetRemovalFormat(), F("TstFmtA"));
  EXPECT_EQ(actor->GetObjectsToRemove().Size(), 1);
}

TEST_F(CCPOperationsTest, AProtectedTargetTakesNoPaste) {
  // The data is in a format the container takes, so the protection alone explains the refusal.
  Put({F("TstFmtA")});
  docRoot->script.protectionLevel = 1;
  EXPECT_EQ(Ready()->CanPaste(), 0);
  EXPECT_TRUE(Boxes().empty());
}

// Two things are needed: a link format of the container present on the channel, and the ZEMLink
// entry beside it. The first channel has the format but not the entry, so the tests and Link
// itself answer 0.
TEST_F(CCPOperationsTest, LinkNeedsLinkDataOnTheChannel) {
  docRoot->script.linkFormats.Append(F("TstFmtA"));
  Put({F("TstFmtA")});
  Actor without = Ready();
  EXPECT_EQ(without->HaveClipboardLinkData(), 0);
  EXPECT_EQ(without->CanLink(), 0);
  EXPECT_EQ(without->Link(nullptr), 0);

  Put({F("TstFmtA"), F("ZEMLink")});
  Actor actor = Ready();
  EXPECT_EQ(actor->HaveClipboardLinkData(), 1);
  ASSERT_EQ(actor->CanLink(), 1);
  EXPECT_EQ(actor->GetLinkFormat(), F("TstFmtA"));
  EXPECT_EQ(actor->Link(nullptr), 1);
  // The new object replaces the old selection, so the user ends with what was linked.
  ASSERT_EQ(Selection()->GetSize(), 1);
  EXPECT_EQ(NameOf(Selection()->GetElement(1)), "Linked1");
}

// --- copy -----------------------------------------------------------------------------

TEST_F(CCPOperationsTest, CopyPutsOneDataObjectPerFormatAndDeclaresTheSourceDocument) {
  docRoot->script.extractFormats.Append(F("TstFmtB"));
  SelectObjects({1});
  // The count is kept for the whole process, so the test compares it with its value before the
  // copy.
  const int commits = ZEMOmbWarmStartServices::GetCommitCount();
  EXPECT_EQ(Ready()->Copy(), 1);
  EXPECT_EQ(FormatNames(ZEMGetClipboardFormats()), (std::vector<std::string>{"TstFmtA", "TstFmtB"}));
  // The cast passes through ZEMDocument to settle which base pointer is compared, as this is a
  // comparison of addresses.
  EXPECT_EQ(ZEMGetSourceDocument(), static_cast<ZEMBaseUnknown*>(static_cast<ZEMDocument*>(document.get())));
  EXPECT_EQ(ZEMOmbWarmStartServices::GetCommitCount(), commits + 1);
  EXPECT_EQ(ZEMIsClipboardOpen(), 0);
}

TEST_F(CCPOperationsTest, CopyWithoutFormatsPutsOnlyTheAdditionalFormat) {
  docRoot->script.extractFormats.RemoveAll();
  SelectObjects({1});
  // With no extract format, nothing reaches the channel, and so no source document may be declared
  // either.
  EXPECT_EQ(Ready()->Copy(), 0) << "the pass without format puts nothing";
  EXPECT_TRUE(ZEMGetClipboardFormats().IsEmpty());
  EXPECT_EQ(ZEMGetSourceDocument(), nullptr);

  // The same selection now succeeds through the component alone, which shows that the additional
  // format does not depend on the container's own formats.
  TstAdditionalFormat::on = 1;
  EXPECT_EQ(Ready()->Copy(), 1);
  EXPECT_EQ(FormatNames(ZEMGetClipboardFormats()), (std::vector<std::string>{"TstExtra"}));
}

TEST_F(CCPOperationsTest, CopyOfNothingExtractedAnswersZero) {
  // TstFmtA is still offered, but the container accepts no boundary, so there is nothing to
  // extract.
  docRoot->script.acceptBoundaries = 0;
  SelectObjects({1});
  EXPECT_EQ(Ready()->Copy(), 0);
  EXPECT_EQ(ZEMGetSourceDocument(), nullptr);
}

// --- cut ------------------------------------------------------------------------------

struct CutCase {
  const char* label;
  ZEMCCP_Actor::ZEMClipboardType channel;
  // The status carried by the events: 3 for a cut to the clipboard, 0 for a cut that belongs to a
  // drag.
  int status;
};
[[maybe_unused]] void PrintTo(const CutCase& c, std::ostream* os) { *os << c.label; }
class CCPCutTest : public CCPOperationsTest, public ::testing::WithParamInterface<CutCase> {};

// The start goes to the edited document and the end to the document of the UI-active object. With
// the clipboard row this gives start:3:0, then other-end:3:0. No plain end entry appears, although
// the fixture listens for one.
TEST_P(CCPCutTest, RemovesTellsBothDocumentsAndEmptiesTheSelection) {
  // Installed just for this test; the fixture's destructor takes it out again.
  ZEMOmbAutoSaveManager::SetAutoSaveManager(&autoSave);
  // The UI-active object belongs to a document of its own.
  auto other = ZEMHandle<ZEMContainerDocument>::Take(new ZEMContainerDocument("TstOtherRoot"));
  listener->AddCallback(static_cast<ZEMEventSubscriber*>(other.get()), "ZEMDocCutEnd", Recorder("other-end"));
  TstActiveContainer* active = NewActive("TstActive", NewContainer("TstElsewhere"));
  active->script.document = static_cast<ZEMDocument*>(other.get());
  MakeUIActive({active});
  SelectObjects({1});
  Actor actor = Ready(GetParam().channel);
  // CanCut finds the objects that Cut then removes, so it has to succeed first.
  ASSERT_EQ(actor->CanCut(0), 1);
  EXPECT_EQ(actor->Cut(), 1);
  EXPECT_EQ(ContentNames(), (std::vector<std::string>{"o2"}));
  EXPECT_EQ(Selection()->GetSize(), 0);
  const std::string status = std::to_string(GetParam().status);
  EXPECT_EQ(events, (std::vector<std::string>{"start:" + status + ":0", "other-end:" + status + ":0"}));
  // Validation is forbidden while either document is being told, and allowed again when Cut
  // returns.
  EXPECT_EQ(forbiddenSeen, (std::vector<int>{1, 1}));
  EXPECT_EQ(autoSave.GetForbideValidation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CCPCutTest,
                         ::testing::Values(CutCase{"Clipboard", ZEMCCP_Actor::Clipboard, 3},
                                           CutCase{"DragChannel", ZEMCCP_Actor::DragChannel, 0}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.label); });

// The root is emptied after the test has passed, so Cut finds nothing left to remove. Both events
// are still sent, and with no UI-active object set the end goes to the edited document itself.
TEST_F(CCPOperationsTest, ACutThatRemovesNothingAnswersZero) {
  SelectObjects({1});
  Actor actor = Ready();
  ASSERT_EQ(actor->CanCut(0), 1);
  docRoot->ClearContents();
  EXPECT_EQ(actor->Cut(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"start:3:0", "end:3:0"}));
}

// --- paste ----------------------------------------------------------------------------

struct PasteCase {
  const char* label;
  ZEMCCP_Actor::ZEMClipboardType channel;
  // Set on the actor in each row, but it has an effect on the drag channel alone: the clipboard
  // row passes 2 and still expects status 3.
  unsigned long dragType;
  int status;
};
[[maybe_unused]] void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.label; }
class CCPPasteTest : public CCPOperationsTest, public ::testing::WithParamInterface<PasteCase> {};

// One actor copies o2 and a second one pastes it, so the data has to travel through the channel.
// CanPaste loads the clipboard objects, and Paste adds Pasted1 after o1 and o2 and makes it the
// selection.
TEST_P(CCPPasteTest, SelectsThePastedObjectsAndTellsTheDocumentTheChannel) {
  const PasteCase& c = GetParam();
  SelectObjects({2});
  Actor source = Ready(c.channel);
  ASSERT_EQ(source->Copy(), 1);
  Actor actor = Ready(c.channel);
  actor->SetDragType(c.dragType);
  ASSERT_EQ(actor->CanPaste(), 1);
  EXPECT_EQ(actor->GetClipboardObjects().Size(), 1);
  EXPECT_EQ(actor->Paste(nullptr), 1);
  EXPECT_EQ(ContentNames(), (std::vector<std::string>{"o1", "o2", "Pasted1"}));
  ASSERT_EQ(Selection()->GetSize(), 1);
  EXPECT_EQ(NameOf(Selection()->GetElement(1)), "Pasted1");
  EXPECT_EQ(events, (std::vector<std::string>{"paste:" + std::to_string(c.status) + ":1"}));
}

// On the drag channel type 2 gives status 0, type 1 gives status 1, and no type gives 3, the same
// as the clipboard.
INSTANTIATE_TEST_SUITE_P(
    Table, CCPPasteTest,
    ::testing::Values(PasteCase{"Clipboard", ZEMCCP_Actor::Clipboard, 2, 3},
                      PasteCase{"DragMove", ZEMCCP_Actor::DragChannel, 2, 0},
                      PasteCase{"DragCopy", ZEMCCP_Actor::DragChannel, 1, 1},
                      PasteCase{"DragOfNoType", ZEMCCP_Actor::DragChannel, 0, 3}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.label); });

TEST_F(CCPOperationsTest, APasteIntoADocumentWithoutEventsIsReportedAndStands) {
  // The document has no event object to tell, so the check named below is reported, but the paste
  // is not undone: the root ends with three objects.
  document->docEvents = 0;
  std::vector<std::string> checks;
  ZEMCheckObserver previous = ZEMSetCheckObserver([&](const char* expression, const char*, int) {
    checks.push_back(expression);
  });
  SelectObjects({1});
  ASSERT_EQ(Ready()->Copy(), 1);
  Actor actor = Ready();
  ASSERT_EQ(actor->CanPaste(), 1);
  EXPECT_EQ(actor->Paste(nullptr), 1);
  // The observer refers to the local vector, so the previous one is put back before that vector
  // goes out of scope.
  ZEMSetCheckObserver(previous);
  EXPECT_EQ(checks, (std::vector<std::string>{"!! doc_evt"}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ContentNames().size(), 3u);
}

// The container pastes TstFmtA only, so the data in TstOther counts as none.
TEST_F(CCPOperationsTest, NoPasteWithoutDataInTheFormat) {
  Put({F("TstOther")});
  Actor actor = Ready();
  EXPECT_EQ(actor->CanPaste(), 0);
  EXPECT_EQ(actor->Paste(nullptr), 0);
}

// --- caught errors --------------------------------------------------------------------

struct ErrorCase {
  // Doubles as the selector for RunGuarded, which reads the start of the label to choose the
  // operation. A new row must begin with one of its prefixes.
  const char* label;
  const char* raising;  // the operation of the container that raises
  int type;
  const char* key;
  const char* box;  // null: no box
  std::uint64_t kind;
  // The display-alerts mode. With 0 the error is still recorded by the actor, but no box is shown.
  int alerts = 1;
};
[[maybe_unused]] void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }
class CCPErrorTest : public CCPOperationsTest, public ::testing::WithParamInterface<ErrorCase> {};

// Runs the operation whose guarded call raises; answers its result.
int RunGuarded(const std::string& label, ZEMCCP_Actor& actor) {
  // rfind with position 0 asks whether the label starts with the prefix, so CanCutBoundary is not
  // mistaken for a Cut row.
  if (label.rfind("CanCut", 0) == 0) return actor.CanCut(0);
  if (label.rfind("CanPaste", 0) == 0) return actor.CanPaste();
  if (label.rfind("Copy", 0) == 0) return actor.Copy();
  // The sum is 0 when the test answers 1 and the operation 0. A refused test gives 0 + 0 - 1 = -1
  // and a successful operation 1 + 1 - 1 = 1, so neither passes for a caught error.
  if (label.rfind("Cut", 0) == 0) return actor.CanCut(0) + actor.Cut() - 1;
  if (label.rfind("Paste", 0) == 0) return actor.CanPaste() + actor.Paste(nullptr) - 1;
  if (label.rfind("Link", 0) == 0) return actor.CanLink() + actor.Link(nullptr) - 1;
  // No operation fits the label; the value differs from the expected 0, so the row fails instead
  // of passing unnoticed.
  return -1;
}

TEST_P(CCPErrorTest, ShowsTheErrorsBoxDropsTheSelectedObjectsAndTellsIt) {
  const ErrorCase& c = GetParam();
  docRoot->script.linkFormats.Append(F("TstFmtA"));
  SelectObjects({1});
  // This copy runs before any error is scripted, and shows that the container works when it does
  // not raise.
  ASSERT_EQ(Ready()->Copy(), 1);
  Put({F("TstFmtA"), F("ZEMLink")});
  // The clipboard object of a paste is a copy holder, a container of its own.
  ZEMContainer* raising = docRoot;
  // CanPaste extracts from the object on the clipboard, not from the document's root, so the error
  // is scripted on a holder placed there. The raw pointer outlives the local handle and relies on
  // the clipboard keeping the object.
  if (std::string(c.label).rfind("CanPaste", 0) == 0) {
    ZEMOpenClipboard();
    auto holder = ZEMBaseUnknown_var::Take(new ZEMContainer("TstHolder"));
    ZEMSetClipboard(holder.get(), F("TstFmtA"));
    ZEMCloseClipboard();
    raising = dynamic_cast<ZEMContainer*>(holder.get());
  }
  raising->script.raises.insert(c.raising);
  raising->script.errorType = c.type;
  raising->script.errorKey = c.key;
  raising->script.errorText = ZEMUStr("it failed");
  ZEMApplicationFrame::GetFrame()->SetDisplayAlertsMode(c.alerts);
  // Clears the boxes of the set-up, so that the count below belongs to the guarded call.
  ZEMInteractiveApplication::ClearMessageBoxRecords();

  Actor actor = Ready();
  EXPECT_EQ(RunGuarded(c.label, *actor), 0);
  EXPECT_EQ(actor->FatalErrorIssued(), 1);
  // After a caught error the actor keeps no selected object, so a further call cannot go on with
  // them.
  EXPECT_TRUE(actor->GetObjectCSO()->IsEmpty());
  if (!c.box) {
    EXPECT_TRUE(Boxes().empty());
    return;
  }
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].name.str(), c.box);
  EXPECT_EQ(Boxes()[0].text.ToUTF8(), "it failed");
  // Masks the style down to the kind flags, since the other style bits are of no interest. A type
  // without a kind, such as 5 in the CutRemoval row, leaves 0.
  EXPECT_EQ(Boxes()[0].style & (ZEMCCPNotify::ErrorKind | ZEMCCPNotify::WarningKind | ZEMCCPNotify::InformationKind),
            c.kind);
}

// The rows cover the boundary calls as well as the operations themselves. One row has an error key
// that gives the box the name CopyMsg instead of the operation's own name.
INSTANTIATE_TEST_SUITE_P(
    Table, CCPErrorTest,
    ::testing::Values(
        ErrorCase{"CanCutBoundary", "BoundaryRemove", 3, "K", "Cut", ZEMCCPNotify::WarningKind},
        // A caught error is no permission: nothing is pasted.
        ErrorCase{"CanPasteExtraction", "BoundaryExtract", 2, "K", "Paste", ZEMCCPNotify::ErrorKind},
        ErrorCase{"CopyBoundary", "BoundaryExtract", 1, "K", "Copy", ZEMCCPNotify::ErrorKind},
        ErrorCase{"CopyExtractionWithItsOwnBox", "Extract", 4, "ProductERR_016557", "CopyMsg",
                  ZEMCCPNotify::InformationKind},
        ErrorCase{"CutRemoval", "Remove", 5, "K", "Cut", 0},
        ErrorCase{"PasteWithAlerts", "Paste", 1, "K", "Paste", ZEMCCPNotify::ErrorKind},
        ErrorCase{"PasteWithoutAlerts", "Paste", 1, "K", nullptr, 0, 0},
        ErrorCase{"LinkCall", "Link", 3, "K", "Link", ZEMCCPNotify::WarningKind}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.label); });

TEST_F(CCPOperationsTest, AnExtractionErrorLeavesTheChannelEmpty) {
  docRoot->script.extractFormats.Append(F("TstFmtB"));
  SelectObjects({1});
  // The actor is made ready before the error is scripted, so the failure can only come from Copy.
  Actor actor = Ready();
  docRoot->script.raises.insert("Extract");
  EXPECT_EQ(actor->Copy(), 0);
  EXPECT_TRUE(ZEMGetClipboardFormats().IsEmpty());
  // The channel must be closed again although the copy was broken off.
  EXPECT_EQ(ZEMIsClipboardOpen(), 0);
  EXPECT_EQ(ZEMGetSourceDocument(), nullptr);
}

}  // namespace
