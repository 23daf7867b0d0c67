// The free functions of the command model: availability bits for a whole
// session, the editor of a document, the UI-activation mode, and the
// available command sets with their headers.
#include "CommandSetsTestSupport.h"
#include "ZEMAfrCommandModelFunctions.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDocument.h"
#include "ZEMEventSubscriber.h"

#include <algorithm>
#include <functional>

namespace {

class CommandModelFunctionsTest : public CommandSetsTest {
protected:
  // The workshop outlives the single test. Bits 8 and 16 are the ones these tests withdraw, so
  // both are granted again here, unless there is no workshop.
  ~CommandModelFunctionsTest() override {
    // The status belongs to the workshop the test changed: give it back.
    if (ZEMCmdWorkshop* workshop = Workshop()) workshop->SetAvailabilityStatus(8 | 16, 0);
  }
  // Asks the context on each call instead of keeping a pointer, so it follows a change of
  // workshop.
  static ZEMCmdWorkshop* Workshop() { return ZEMFrmContext::GetContext()->GetWorkshop(); }
  std::vector<std::string> Ids(const ZEMListPtrZEMCommandHeader& headers) {
    std::vector<std::string> ids;
    for (ZEMCommandHeader* header : headers) ids.push_back(header->GetID().str());
    return ids;
  }
};

// Counts the availability announcements of the headers it listens to.
class Announcements : public ZEMEventSubscriber {
public:
  // Both callbacks capture this, so the object has to stay where it is while it listens. One
  // object may listen to several headers, and the counters then add up over all of them.
  void Listen(ZEMCommandHeader* header) {
    AddCallback(header, ZEMCommandHeader::BecomeUnavailableEvent(),
                [this](const char*, void*, ZEMNotification*, void*, int) {
                  // Counted before the hook runs, so a nested call made from onEach already finds
                  // this announcement included.
                  ++unavailable;
                  if (onEach) onEach();
                });
    AddCallback(header, ZEMCommandHeader::BecomeAvailableEvent(),
                [this](const char*, void*, ZEMNotification*, void*, int) { ++available; });
  }
  int unavailable = 0;
  int available = 0;
  // Optional: an empty function tests false and is skipped.
  std::function<void()> onEach;
};

TEST_F(CommandModelFunctionsTest, WithdrawingABitGreysTheHeadersThatLackItAndLeavesTheOthersSilent) {
  ZEMCommandHeader* plain = Header("Other");
  ZEMCommandHeader* carrier = Header("WsCmd");
  // Gives the header bits 4, 8 and 16 of its own, so that withdrawing 8 from the session leaves it
  // available.
  for (unsigned int bit : {4u, 8u, 16u}) carrier->SetAvailability(bit, 1);
  Announcements onPlain, onCarrier;
  onPlain.Listen(plain);
  onCarrier.Listen(carrier);
  // The starting point matters: a header that was already unavailable would have no change to
  // announce.
  ASSERT_EQ(plain->IsAvailable(), 1);

  // The null editor makes the call cover the whole session: the workshop's status changes and the
  // headers are walked.
  ZEMAfrApplyHeaderAvailability(8, 1, nullptr);
  EXPECT_EQ(Workshop()->GetAvailabilitiesStatus() & 8u, 0u) << "value 1 takes the bit out of the status";
  EXPECT_EQ(plain->IsAvailable(), 0);
  EXPECT_EQ(onPlain.unavailable, 1);
  EXPECT_EQ(carrier->IsAvailable(), 1);
  // Adding both counters catches an announcement in either direction with one check.
  EXPECT_EQ(onCarrier.unavailable + onCarrier.available, 0) << "a header carrying the bit hears nothing";

  ZEMAfrApplyHeaderAvailability(8, 0, nullptr);
  EXPECT_EQ(plain->IsAvailable(), 1) << "value 0 grants the bit to every header again";
  EXPECT_EQ(onPlain.available, 1);
}

// Two ways in which the headers are not walked: with the variable set, the status stays as it was
// too; in a nested call, the status still changes.
TEST_F(CommandModelFunctionsTest, TheEnvironmentSwitchAndReentryStopTheWalk) {
  ZEMCommandHeader* plain = Header("Other");
  Announcements heard;
  heard.Listen(plain);
  {
    // In force only inside this block. It is undone at the closing brace, so the calls after it
    // walk the headers again.
    ZEMScopedEnv off("ExtremeScale_InactivateIconDisabling", "");
    ZEMAfrApplyHeaderAvailability(8, 1, nullptr);
    EXPECT_EQ(Workshop()->GetAvailabilitiesStatus() & 8u, 8u) << "the status is left alone";
    EXPECT_EQ(heard.unavailable, 0);
  }
  // Called again from inside a header's announcement during the walk.
  int calls = 0;
  // Only the first announcement calls back in; the counter keeps any later one from doing so
  // again. The inner call uses bit 16 and the outer one bit 8, so their effects on the status can
  // be told apart.
  heard.onEach = [&calls] {
    if (calls++ == 0) ZEMAfrApplyHeaderAvailability(16, 1, nullptr);
  };
  ZEMAfrApplyHeaderAvailability(8, 1, nullptr);
  EXPECT_EQ(Workshop()->GetAvailabilitiesStatus() & 16u, 0u) << "the inner call changes the status";
  // The single announcement comes from the outer walk. A second walk for bit 16 could only have
  // added to it.
  EXPECT_EQ(heard.unavailable, 1) << "but walks no list again";
}

TEST_F(CommandModelFunctionsTest, WithAnEditorOnlyTheListOfItsUIActiveObjectIsWalked) {
  Announcements heard;
  heard.Listen(Header("Other"));
  // Read beforehand, because with an editor given the workshop's status must come out exactly as
  // it went in.
  const unsigned int status = Workshop()->GetAvailabilitiesStatus();
  ZEMAfrApplyHeaderAvailability(8, 1, editor);
  EXPECT_EQ(Workshop()->GetAvailabilitiesStatus(), status);
  EXPECT_EQ(heard.unavailable + heard.available, 0) << "no UI-active object: no list";
}

TEST_F(CommandModelFunctionsTest, TheEditorOfADocumentAndTheUIActivationMode) {
  // Starts out non-null, so the null seen after the failed call was written by that call.
  ZEMFrmEditor* found = editor;
  EXPECT_EQ(ZEMAfrGetEditorFromDocument(nullptr, found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  ASSERT_NE(editor->GetDocument(), nullptr);
  EXPECT_EQ(ZEMAfrGetEditorFromDocument(editor->GetDocument(), found), S_OK);
  EXPECT_EQ(found, editor);
  ZEMHandle<ZEMDocument> stranger = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  // A document without an editor is no error: 1 is S_FALSE, which SUCCEEDED accepts. Callers
  // therefore have to look at the pointer and not just at the result.
  EXPECT_EQ(ZEMAfrGetEditorFromDocument(stranger.get(), found), 1);
  EXPECT_EQ(found, nullptr);

  EXPECT_EQ(ZEMAfrGetUIActivationContext(), ZEMDiaNoEngine::NoUndoRedo);
  // Ends on NoUndoRedo, the mode found at the start, so nothing is left changed for later tests.
  for (ZEMDiaNoEngine::UndoRedoMode mode :
       {ZEMDiaNoEngine::UndoRunning, ZEMDiaNoEngine::RedoRunning, ZEMDiaNoEngine::NoUndoRedo}) {
    ZEMAfrSetUIActivationContext(mode);
    EXPECT_EQ(ZEMAfrGetUIActivationContext(), mode);
  }
}

TEST_F(CommandModelFunctionsTest, TheAvailableCommandSetsComeInTheirOrder) {
  // Add-ins are looked up by the name of their interface, and the list counts from 1. An unknown
  // name and a null one both give an empty list.
  const ZEMListValZEMUnicodeString addins = GetAddinNames("ZEMITstCsWsAddin");
  ASSERT_EQ(addins.Size(), 1);
  EXPECT_EQ(addins[1].ToUTF8(), "TstCsWsAddin");
  EXPECT_EQ(GetAddinNames("ZEMINobody").Size(), 0);
  EXPECT_EQ(GetAddinNames(nullptr).Size(), 0);

  std::vector<std::string> sets;
  for (const ZEMUnicodeString& set : GetAvailableCommandSets()) sets.push_back(set.ToUTF8());
  const std::string global = ZEMCmdWorkshop::GetGlobal()->GetTitle().ToUTF8();
  const std::string workshop = Workshop()->GetTitle().ToUTF8();
  const std::string workbench = ZEMFrmContext::GetContext()->GetWorkbench()->GetTitle().ToUTF8();
  // Each entry is a title, a bar and the kind of set. The order runs from the general to the
  // particular: global workshop, current workshop, its add-ins, workbench, its add-ins.
  EXPECT_EQ(sets, (std::vector<std::string>{global + "|Global Workshop", workshop + "|Current Workshop",
                                            "TstCsWsAddin|Workshop Addin", workbench + "|Current Workbench",
                                            "TstCsWbAddin|Workbench Addin"}));

  // Without a current workbench the list ends with the workshop's add-ins.
  ZEMFrmContext::GetContext()->SetWorkbench(nullptr);
  ASSERT_EQ(ZEMFrmContext::GetContext()->GetWorkbench(), nullptr);
  // The loop below appends, so the earlier entries have to go first.
  sets.clear();
  for (const ZEMUnicodeString& set : GetAvailableCommandSets()) sets.push_back(set.ToUTF8());
  EXPECT_EQ(sets, (std::vector<std::string>{global + "|Global Workshop", workshop + "|Current Workshop",
                                            "TstCsWsAddin|Workshop Addin"}));
}

TEST_F(CommandModelFunctionsTest, TheHeadersOfADescription) {
  struct Case {
    const char* description;
    std::vector<std::string> some;  // expected among the result
    std::vector<std::string> none;  // expected absent
    // Checked in one direction only: true demands an empty result, while false demands nothing and
    // leaves the check to the two lists above.
    bool empty;
    // The complete standard output expected of the call, including the error line for an unknown
    // type.
    const char* printed;
  };
  // The description splits at its last bar: "A|B|Global Workshop" gives the name "A|B" and the
  // type "Global Workshop". Without a bar, the whole text is the name and the type is empty. The
  // name does not matter for the global workshop, where "Anything" and an empty name both find
  // Undo, but it does for add-ins, where "Nobody" finds nothing.
  const Case cases[] = {
      {"Anything|Global Workshop", {"Undo", "Other"}, {"TstCsWbACmd"}, false,
       " Name, Type = Anything, Global Workshop\n"},
      {"|Global Workshop", {"Undo"}, {}, false, " Name, Type = , Global Workshop\n"},
      {"A|B|Global Workshop", {"Undo"}, {}, false, " Name, Type = A|B, Global Workshop\n"},
      {"TstCsWbAFactory|Workbench Addin", {"TstCsWbACmd"}, {"Undo"}, false,
       " Name, Type = TstCsWbAFactory, Workbench Addin\n"},
      {"Nobody|Workshop Addin", {}, {}, true, " Name, Type = Nobody, Workshop Addin\n"},
      {"X|Nope", {}, {"Undo", "TstCsWbACmd"}, false,
       " Name, Type = X, Nope\nERROR in GetAccessCommandHeaders : type Nope is unknown (ignored).\n"},
      {"no bar at all", {}, {}, true,
       " Name, Type = no bar at all, \nERROR in GetAccessCommandHeaders : type  is unknown (ignored).\n"},
  };
  for (const Case& c : cases) {
    // Capturing starts afresh for each case and must end before the next one starts;
    // GetCapturedStdout does that and returns the text. Only the call under test runs in between.
    testing::internal::CaptureStdout();
    const std::vector<std::string> ids = Ids(GetAccessCommandHeaders(ZEMUStr(c.description)));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.description;
    if (c.empty) {
      EXPECT_TRUE(ids.empty()) << c.description;
    }
    for (const std::string& id : c.some)
      EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << c.description << " has " << id;
    for (const std::string& id : c.none)
      EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << c.description << " lacks " << id;
  }
}

}  // namespace
