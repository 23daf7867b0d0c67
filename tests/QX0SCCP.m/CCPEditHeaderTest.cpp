// The six edit headers: their availability from the selection, the
// UI-active object's filter and availability manager, and the object
// clipboard; one event per change; clones; the workbench's own filter.
#include "CCPTestSupport.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCCPEditHeader.h"
#include "ZEMCLE.h"
#include "ZEMClipboard.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMICmdAvailabilityMng.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// TstEditActive answers this identifier only while customFilter is set, and with the same
// ZEMICSOFilter pointer, so whoever asks under it may use the result as an ordinary filter.
const IID kCustomFilter = {0x4b1e2a77, 0x0c3d, 0x4e19, {0x9a, 0x61, 0x5f, 0x02, 0x8d, 0x33, 0xe4, 0x7b}};

// A UI-activable container with a filter (answering only the actions not
// refused), an availability manager, or both; the filter may stand under
// the custom identifier only.
class TstEditActive : public TstActiveContainer, public ZEMICmdAvailabilityMng {
public:
  explicit TstEditActive(ZEMContainer* inner) : TstActiveContainer("TstEditActive") { script.owner = inner; }
  // The order matters: with customFilter set, the standard filter identifier must be refused here,
  // before the base class gets a chance to answer it.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (customFilter && iid == kCustomFilter) {
      // By the COM rule the caller owns the interface it receives, so the reference is added by
      // hand before the pointer is handed out.
      AddRef();
      *out = static_cast<ZEMICSOFilter*>(this);
      return S_OK;
    }
    if (customFilter && iid == IID_ZEMICSOFilter) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    // The class always derives from the manager interface but shows it only from 0 upwards. A
    // manager of 0 is therefore present and refusing, which is a different case from -1.
    if (manager >= 0 && ZEMAnswerInterfaces<ZEMICmdAvailabilityMng>(this, iid, out)) return S_OK;
    return TstActiveContainer::QueryInterface(iid, out);
  }
  // The action is recorded before the answer is chosen, so refused actions appear in asked as
  // well. The selection passed in plays no part.
  HRESULT IsActionAllowed(const ZEMString& action, ZEMCSO*) override {
    asked.push_back(action.str());
    return refused.count(action.str()) ? E_FAIL : S_OK;
  }
  // One answer serves every command, so differences between headers under a manager come from the
  // headers themselves.
  int IsCommandAvailable(ZEMBaseUnknown*, const ZEMString&) override { return manager; }

  int manager = -1;  // -1: no manager, else its answer
  int customFilter = 0;
  std::set<std::string> refused;
  std::vector<std::string> asked;
};

struct Mode {
  const char* id;
  ZEMCCPEditHeader::CCP_MODE mode;
};
// This order is also the order of the headers and of every expected vector. PasteSpecial shares
// the Paste mode, so only its id tells the two apart, and a filter is asked by that id.
constexpr Mode kModes[] = {{"Copy", ZEMCCPEditHeader::Copy},   {"Cut", ZEMCCPEditHeader::Cut},
                           {"Delete", ZEMCCPEditHeader::Delete}, {"Paste", ZEMCCPEditHeader::Paste},
                           {"PasteSpecial", ZEMCCPEditHeader::Paste}, {"Link", ZEMCCPEditHeader::Link}};

class CCPEditHeaderTest : public CCPTest {
protected:
  CCPEditHeaderTest() {
    body = NewContainer("TstBody");
    active = new TstEditActive(body);
    // The handle keeps the object for the life of the fixture, while the tests work through the
    // raw pointer.
    kept = ZEMHandle<TstEditActive>::Take(active);
    inside = NewObject(body, "in");
    outside = NewObject(NewContainer("TstOther"), "out");
    for (const Mode& m : kModes)
      headers.push_back(new ZEMCCPEditHeader(ZEMString(m.id), ZEMString("ZEMFileMenu"), ZEMString("TstCom"), m.mode));
  }
  std::vector<int> Availability() const {
    std::vector<int> values;
    for (ZEMCCPEditHeader* header : headers) values.push_back(header->IsAvailable());
    return values;
  }
  // Without data the clipboard is opened and closed with nothing set, which the table counts as
  // emptied: the three paste kinds then expect 0.
  static void FillClipboard(bool withData) {
    ZEMOpenClipboard();
    if (withData)
      ZEMSetClipboard(ZEMBaseUnknown_var::Take(new ZEMContainer()).get(), ZEMFormat::GetRegisteredFormat("TstAny"));
    ZEMCloseClipboard();
  }

  ZEMContainer* body;
  TstEditActive* active;
  ZEMHandle<TstEditActive> kept;
  TstCCPObject *inside, *outside;
  std::vector<ZEMCCPEditHeader*> headers;
};

TEST_F(CCPEditHeaderTest, NewHeadersAreUnavailableWithNothingSelectedExceptThePasteKinds) {
  EXPECT_EQ(Availability(), (std::vector<int>{0, 0, 0, 1, 1, 1}));
  for (std::size_t i = 0; i < headers.size(); ++i) EXPECT_EQ(headers[i]->IsMode(), kModes[i].mode);
  // Index 0 names the header's own resource file and index 1 that of ZEMCommandHeaderWithCSO.
  EXPECT_EQ(headers[0]->GetResourceFile(0).str(), "ZEMCCPEditHeader");
  EXPECT_EQ(headers[0]->GetResourceFile(1).str(), "ZEMCommandHeaderWithCSO");
}

struct AvailabilityCase {
  const char* label;
  int selected;       // 0 none, 1 inside the UI-active object, 2 outside it
  bool uiActive;
  int filter;         // 0 none, 1 permits all, 2 refuses all, 3 refuses "Copy" and "Link"
  int manager;        // -1 none, else its answer
  int clipboard;      // afterwards: 0 untouched, 1 emptied, 2 given data
  std::vector<int> expected;  // Copy, Cut, Delete, Paste, PasteSpecial, Link
};
// GoogleTest finds this function by argument-dependent lookup and prints the label in place of the
// raw bytes of the case.
[[maybe_unused]] void PrintTo(const AvailabilityCase& c, std::ostream* os) { *os << c.label; }
class CCPEditHeaderTableTest : public CCPEditHeaderTest, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(CCPEditHeaderTableTest, FollowsTheSelectionTheUIActiveObjectAndTheClipboard) {
  const AvailabilityCase& c = GetParam();
  if (c.uiActive) MakeUIActive({active});
  // Filter, refusals and manager must be in place before the selection below, because the check
  // that follows reads them.
  active->filters = c.filter ? 1 : 0;
  if (c.filter == 2) active->refused = {"Copy", "Cut", "Delete", "Paste", "PasteSpecial", "Link"};
  if (c.filter == 3) active->refused = {"Copy", "Link"};
  active->manager = c.manager;
  // Inside or outside is a matter of the path: the first runs through active, the second through
  // body without touching active.
  if (c.selected == 1) Select({MakePath({active, inside}).get()});
  else if (c.selected == 2) Select({MakePath({body, outside}).get()});
  else Select({});
  // An empty selection sends nothing: the UI-active change makes the check.
  Editor()->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr);
  // The clipboard changes last so that its effect shows on top of a finished check. With an object
  // selected and nothing UI-active, {1, 1, 1, 1, 1, 1} becomes {1, 1, 1, 0, 0, 0} once it is
  // emptied.
  if (c.clipboard) FillClipboard(c.clipboard == 2);
  EXPECT_EQ(Availability(), c.expected);
  if (c.filter == 3) {
    // Turning the record into a set drops order and repeats, so an action may be asked more than
    // once.
    const std::set<std::string> asked(active->asked.begin(), active->asked.end());
    EXPECT_EQ(asked, (std::set<std::string>{"Copy", "Cut", "Delete", "Paste", "PasteSpecial", "Link"}));
  }
}

// With the selection outside the UI-active object, Copy stays 1 while Cut and Delete fall to 0; a
// manager answering 0 also takes the paste kinds to 0. A filter outranks both: permitting all, it
// gives six ones with nothing selected and a refusing manager, and refusing all, it gives six
// zeros despite a granting one. Labels become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, CCPEditHeaderTableTest,
    ::testing::Values(
        AvailabilityCase{"NothingSelected", 0, false, 0, -1, 0, {0, 0, 0, 1, 1, 1}},
        AvailabilityCase{"OneSelectedNothingUIActive", 2, false, 0, -1, 0, {1, 1, 1, 1, 1, 1}},
        AvailabilityCase{"InsideTheUIActiveObject", 1, true, 0, -1, 0, {1, 1, 1, 1, 1, 1}},
        AvailabilityCase{"OutsideTheUIActiveObject", 2, true, 0, -1, 0, {1, 0, 0, 1, 1, 1}},
        AvailabilityCase{"AManagerRefusing", 1, true, 0, 0, 0, {1, 0, 0, 0, 0, 0}},
        AvailabilityCase{"AManagerGranting", 1, true, 0, 1, 0, {1, 1, 1, 1, 1, 1}},
        AvailabilityCase{"AManagerNotAskedOutside", 2, true, 0, 0, 0, {1, 0, 0, 0, 0, 0}},
        AvailabilityCase{"AFilterPermittingDecidesAlone", 0, true, 1, 0, 0, {1, 1, 1, 1, 1, 1}},
        AvailabilityCase{"AFilterRefusing", 1, true, 2, 1, 0, {0, 0, 0, 0, 0, 0}},
        AvailabilityCase{"AFilterAskedPerAction", 1, true, 3, -1, 0, {0, 1, 1, 1, 1, 0}},
        AvailabilityCase{"TheClipboardEmptiedAfterwards", 2, false, 0, -1, 1, {1, 1, 1, 0, 0, 0}},
        AvailabilityCase{"TheClipboardFilledAfterwards", 0, false, 0, -1, 2, {0, 0, 0, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<AvailabilityCase>& info) { return std::string(info.param.label); });

TEST_F(CCPEditHeaderTest, EqualAnswersSendOneEvent) {
  ZEMCCPEditHeader* copy = headers[0];
  // The callbacks write to these counters by reference, so they are declared ahead of the listener
  // and outlive it.
  int available = 0, unavailable = 0;
  auto listener = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  listener->AddCallback(copy, ZEMCommandHeader::BecomeAvailableEvent(),
                        [&](const char*, void*, ZEMNotification*, void*, int) { ++available; });
  listener->AddCallback(copy, ZEMCommandHeader::BecomeUnavailableEvent(),
                        [&](const char*, void*, ZEMNotification*, void*, int) { ++unavailable; });
  // Three selections in a row all leave Copy available. Only the first changes the answer, from 0
  // to 1, hence one event.
  Select({MakePath({body, inside}).get()});
  Select({MakePath({body, outside}).get()});
  Select({MakePath({body, inside}).get(), MakePath({body, outside}).get()});
  EXPECT_EQ(available, 1);
  Selection()->Empty(1);
  // The second call finds the selection already empty, so the count of unavailable events must
  // stay at 1.
  Selection()->Empty(1);
  EXPECT_EQ(unavailable, 1);
  // The clipboard check leaves copy alone.
  FillClipboard(true);
  EXPECT_EQ(available + unavailable, 2);
}

TEST_F(CCPEditHeaderTest, AWorkbenchsOwnFilterIdentifierReplacesTheStandardOne) {
  active->customFilter = 1;
  active->filters = 1;
  active->refused = {"Copy"};
  MakeUIActive({active});
  Select({MakePath({active, inside}).get()});
  // Copy is refused, yet the header reads 1: it asks under the standard identifier, gets
  // E_NOINTERFACE and so never hears the refusal.
  EXPECT_EQ(headers[0]->IsAvailable(), 1) << "the standard filter is not answered";

  Frame().Envelope()->SetCurrentWorkshop(ZEMString("TstWsCCP"));
  ZEMCmdWorkshop* workshop = Frame().Letter()->GetWorkshop(ZEMString("TstWsCCP"));
  ASSERT_NE(workshop, nullptr);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("TstWbCCP"), ZEMCmdAccess::Declared);
  const std::vector<const IID*> standard{&IID_ZEMICSOFilter};
  const std::vector<const IID*> replaced{&kCustomFilter};
  // Each list holds one entry, pairing the standard identifier with the custom one. Both are
  // locals passed by address and stay alive to the end of the test.
  workbench->SetIIDList(&standard, &replaced);
  workshop->SetWorkbench(workbench);
  workshop->SetCurrentWorkbench(workbench);
  // A further selection brings a new check with the workbench in place. The refusal now arrives,
  // so Copy drops to 0, while Cut, which is not refused, stays 1.
  Select({MakePath({active, inside}).get(), MakePath({body, inside}).get()});
  EXPECT_EQ(headers[0]->IsAvailable(), 0);
  EXPECT_EQ(headers[1]->IsAvailable(), 1);
}

TEST_F(CCPEditHeaderTest, AClonesKeepsItsSourcesStateUntilTheNextCheck) {
  Select({MakePath({body, inside}).get()});
  ASSERT_EQ(headers[0]->IsAvailable(), 1);
  // The editor is replaced before cloning, so the clone's 1 can only come from its source and not
  // from the new, empty selection.
  UseNewEditor();
  ZEMCommandHeader* clone = headers[0]->Clone();
  auto* edit = dynamic_cast<ZEMCCPEditHeader*>(clone);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->IsMode(), ZEMCCPEditHeader::Copy);
  EXPECT_EQ(edit->GetAvailabilityState(), 1);
  EXPECT_EQ(clone->IsAvailable(), 1) << "the new editor's empty selection is not checked yet";
  // Emptying an already empty selection sends nothing, so something is selected first to make the
  // following Empty a real change.
  Select({MakePath({body, outside}).get()});
  Selection()->Empty(1);
  EXPECT_EQ(clone->IsAvailable(), 0);
  // The clone is not in headers, so the test gives up its reference itself.
  clone->Release();
}

}  // namespace
