// The command and header adapters seen as a module sees them: plain texts,
// wchar_t texts and result codes. One table per interface: the operation,
// with or without a header behind it, null addresses, null or empty texts,
// truth values 0, 1 and 2, against the result, the caller's pointer, the
// header's state and the events the header sends to its representations.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "ZEMCallbackManager.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMECmdArg.h"
#include "ZEMECommandHeader.h"
#include "ZEMEventLoop.h"
#include "ZEMHandle.h"
#include "ZEMICmdArg.h"
#include "ZEMICmdHeader.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"

namespace {

// The adapter on a component that is no header: nothing behind it.
[[maybe_unused]] const int notAHeader = ZEMInterfaceDictionary::Register(
    "TstNotAHeader", ZEMICmdHeader::ClassId(), "ZEMICmdHeader", &ZEMMakeExtension<ZEMECommandHeader>);

// A counted IUnknown object, for the argument operations.
class TstArgument : public IUnknown {
public:
  // Refuses every interface and clears the caller's pointer, so an adapter can do no more with
  // this object than hold and count it.
  HRESULT QueryInterface(const IID&, void** out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++count; }
  // Only counts down and never deletes: the objects live on the stack or inside a Probe, and a
  // test still reads the count after the last release.
  ULONG Release() override { return --count; }
  // The 1 stands for the test's own reference, so an object held by one adapter shows 2.
  ULONG count = 1;
};

// What a case sees: sentinel out-pointers, so that "unchanged" shows.
char kSentinelText[] = "unchanged";
wchar_t kSentinelWide[] = L"unchanged";
// An address that is only ever compared. It points at no object, so it must not be dereferenced or
// released.
IUnknown* const kSentinelObject = reinterpret_cast<IUnknown*>(0x1);

// What is expected of the caller's pointers: None checks nothing, Unchanged wants each slot of the
// Probe still at its starting value, Null wants a null written, and Text wants a value in
// whichever slot the call changed.
enum class Out { None, Unchanged, Null, Text };

// One row of the table. The rows fill these fields by position, so a change in their order has to
// be made in each row too.
struct HeaderCase {
  const char* label;
  bool header;                 // an adapter with a header behind it
  // Gets the adapter picked by the field above and a fresh Probe for its out-pointers. It may make
  // several calls; only the result of the last one is returned and compared.
  std::function<HRESULT(ZEMICmdHeader*, struct Probe&)> call;
  HRESULT result;
  Out out;
  std::string text;            // the text handed out, for Out::Text
  std::string state;           // the header afterwards (see State), "" to skip
  std::string events;          // header events sent, in order
};

// One slot for each kind of out-pointer the interface has. A row uses the slot that fits its
// operation, and the others keep their starting values.
struct Probe {
  char* text = kSentinelText;
  wchar_t* wide = kSentinelWide;
  IUnknown* object = kSentinelObject;
  // Neither 0 nor 1, so a truth value written by the adapter can be told from an untouched flag.
  unsigned char flag = 7;
  TstArgument argument;
};

// Gives one char for each wchar_t, with '?' for anything beyond ASCII, so the length is kept and a
// foreign character shows up as a mismatch. The text must not be null.
std::string Narrow(const wchar_t* wide) {
  std::string text;
  for (const wchar_t* p = wide; *p; ++p) text += *p < 0x80 ? static_cast<char>(*p) : '?';
  return text;
}

// The header's state in one line.
std::string State(ZEMCommandHeader* h) {
  // The fields are compared as one string, so a row also catches an operation that changes
  // something it should leave alone. Only icon kind 1 is shown.
  return "available=" + std::to_string(h->IsAvailable() ? 1 : 0) + " repeat=" + std::to_string(h->GetRepeatability()) +
         " visible=" + std::to_string(h->GetVisibility()) + " title=" + h->GetTitle().ToUTF8() +
         " accel=" + h->GetAccelerator().ToUTF8() + " icon=" + std::string(h->GetIconName(1).view()) +
         " arg=" + std::string(h->GetCharArgument().view());
}

// The state the test loop restores before each row. It has to agree with the values set there; a
// row that expects it says that the call changed nothing shown by State.
const std::string kStart = "available=1 repeat=0 visible=1 title=Adapted accel=Ctrl+A icon=I_Adapted arg=";

// Builds the rows in the order label, header, call, result, out, text, state, events. Without a
// header the calls give E_FAIL and leave the caller's pointer alone; SetIconName is the exception
// and gives S_OK. An empty state is not compared at all, whereas an empty events text on a row
// with a header means that no event may be sent.
std::vector<HeaderCase> HeaderCases() {
  using P = Probe;
  // Truth values differ by operation: SetAvailable(2) makes the header unavailable, while 2 counts
  // as true for SetRepeatability and SetVisibility, which then read back 1. Empty values differ as
  // well, though all give E_FAIL: GetCharArgument and GetArgument write null, while GetIconName
  // and GetAccelerator leave the pointer as it was. SetVisibility(0) sends the accelerator event,
  // and going back to visible with 2 adds no second one.
  return {
      {"GetID", true, [](ZEMICmdHeader* a, P& p) { return a->GetID(&p.text); }, S_OK, Out::Text, "TstAdapted", kStart, ""},
      {"GetID null address", true, [](ZEMICmdHeader* a, P&) { return a->GetID(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"GetID no header", false, [](ZEMICmdHeader* a, P& p) { return a->GetID(&p.text); }, E_FAIL, Out::Unchanged, "", "", ""},
      {"SetCharArgument", true, [](ZEMICmdHeader* a, P&) { return a->SetCharArgument("abc"); }, S_OK, Out::None, "",
       "available=1 repeat=0 visible=1 title=Adapted accel=Ctrl+A icon=I_Adapted arg=abc", ""},
      {"SetCharArgument null", true, [](ZEMICmdHeader* a, P&) { return a->SetCharArgument(nullptr); }, S_OK, Out::None, "", kStart, ""},
      {"SetCharArgument no header", false, [](ZEMICmdHeader* a, P&) { return a->SetCharArgument("abc"); }, E_FAIL, Out::None, "", "", ""},
      {"GetCharArgument empty", true, [](ZEMICmdHeader* a, P& p) { return a->GetCharArgument(&p.text); }, E_FAIL, Out::Null, "", kStart, ""},
      {"GetCharArgument set", true,
       [](ZEMICmdHeader* a, P& p) { a->SetCharArgument("xyz"); return a->GetCharArgument(&p.text); }, S_OK, Out::Text, "xyz", "", ""},
      {"GetCharArgument null address", true, [](ZEMICmdHeader* a, P&) { return a->GetCharArgument(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"GetCharArgument no header", false, [](ZEMICmdHeader* a, P& p) { return a->GetCharArgument(&p.text); }, E_FAIL, Out::Unchanged, "", "", ""},
      {"GetArgument none held", true, [](ZEMICmdHeader* a, P& p) { return a->GetArgument(&p.object); }, E_FAIL, Out::Null, "", kStart, ""},
      {"GetArgument no header", false, [](ZEMICmdHeader* a, P& p) { return a->GetArgument(&p.object); }, E_FAIL, Out::Unchanged, "", "", ""},
      {"SetArgument no header", false, [](ZEMICmdHeader* a, P& p) { return a->SetArgument(&p.argument); }, E_FAIL, Out::None, "", "", ""},
      {"Reserved", true, [](ZEMICmdHeader* a, P&) { return a->Reserved(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"Reserved no header", false, [](ZEMICmdHeader* a, P& p) { return a->Reserved(&p); }, E_FAIL, Out::None, "", "", ""},
      {"SetAvailable 0", true, [](ZEMICmdHeader* a, P&) { return a->SetAvailable(0); }, S_OK, Out::None, "",
       "available=0 repeat=0 visible=1 title=Adapted accel=Ctrl+A icon=I_Adapted arg=", "unavailable"},
      {"SetAvailable 2", true, [](ZEMICmdHeader* a, P&) { return a->SetAvailable(2); }, S_OK, Out::None, "",
       "available=0 repeat=0 visible=1 title=Adapted accel=Ctrl+A icon=I_Adapted arg=", "unavailable"},
      {"SetAvailable 1 after 0", true, [](ZEMICmdHeader* a, P&) { a->SetAvailable(0); return a->SetAvailable(1); }, S_OK, Out::None, "",
       kStart, "unavailable available"},
      {"SetAvailable no header", false, [](ZEMICmdHeader* a, P&) { return a->SetAvailable(1); }, E_FAIL, Out::None, "", "", ""},
      {"IsAvailable", true, [](ZEMICmdHeader* a, P& p) { a->SetAvailable(0); return a->IsAvailable(&p.flag); }, S_OK, Out::Text, "0", "", "unavailable"},
      {"IsAvailable null address", true, [](ZEMICmdHeader* a, P&) { return a->IsAvailable(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"IsAvailable no header", false, [](ZEMICmdHeader* a, P& p) { return a->IsAvailable(&p.flag); }, E_FAIL, Out::Unchanged, "", "", ""},
      {"SetRepeatability 2", true, [](ZEMICmdHeader* a, P&) { return a->SetRepeatability(2); }, S_OK, Out::None, "",
       "available=1 repeat=1 visible=1 title=Adapted accel=Ctrl+A icon=I_Adapted arg=", ""},
      {"SetRepeatability no header", false, [](ZEMICmdHeader* a, P&) { return a->SetRepeatability(1); }, E_FAIL, Out::None, "", "", ""},
      {"GetRepeatability", true, [](ZEMICmdHeader* a, P& p) { a->SetRepeatability(1); return a->GetRepeatability(&p.flag); }, S_OK, Out::Text, "1", "", ""},
      {"GetRepeatability null address", true, [](ZEMICmdHeader* a, P&) { return a->GetRepeatability(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"SetVisibility 0", true, [](ZEMICmdHeader* a, P&) { return a->SetVisibility(0); }, S_OK, Out::None, "", "", "accelerator"},
      {"SetVisibility 2", true, [](ZEMICmdHeader* a, P& p) { a->SetVisibility(0); a->SetVisibility(2); return a->GetVisibility(&p.flag); },
       S_OK, Out::Text, "1", "", "accelerator"},
      {"GetVisibility no header", false, [](ZEMICmdHeader* a, P& p) { return a->GetVisibility(&p.flag); }, E_FAIL, Out::Unchanged, "", "", ""},
      {"GetVisibility null address", true, [](ZEMICmdHeader* a, P&) { return a->GetVisibility(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"SetIconName", true, [](ZEMICmdHeader* a, P&) { return a->SetIconName("I_Other", 1); }, S_OK, Out::None, "",
       "available=1 repeat=0 visible=1 title=Adapted accel=Ctrl+A icon=I_Other arg=", "icon"},
      {"SetIconName no header", false, [](ZEMICmdHeader* a, P&) { return a->SetIconName("I_Other", 1); }, S_OK, Out::None, "", "", ""},
      {"GetIconName", true, [](ZEMICmdHeader* a, P& p) { return a->GetIconName(&p.text, 1); }, S_OK, Out::Text, "I_Adapted", kStart, ""},
      {"GetIconName empty kind", true, [](ZEMICmdHeader* a, P& p) { return a->GetIconName(&p.text, 2); }, E_FAIL, Out::Unchanged, "", kStart, ""},
      {"GetIconName null address", true, [](ZEMICmdHeader* a, P&) { return a->GetIconName(nullptr, 1); }, E_FAIL, Out::None, "", kStart, ""},
      {"GetIconName no header", false, [](ZEMICmdHeader* a, P& p) { return a->GetIconName(&p.text, 1); }, E_FAIL, Out::Unchanged, "", "", ""},
      {"SetAccelerator", true, [](ZEMICmdHeader* a, P&) { return a->SetAccelerator(L"Ctrl+B"); }, S_OK, Out::None, "",
       "available=1 repeat=0 visible=1 title=Adapted accel=Ctrl+B icon=I_Adapted arg=", "accelerator"},
      {"SetAccelerator null clears", true, [](ZEMICmdHeader* a, P&) { return a->SetAccelerator(nullptr); }, S_OK, Out::None, "",
       "available=1 repeat=0 visible=1 title=Adapted accel= icon=I_Adapted arg=", "accelerator"},
      {"SetAccelerator invalid code point", true, [](ZEMICmdHeader* a, P&) {
         // 0xD800 is half of a surrogate pair and no character by itself. The valid 'A' before it
         // shows that the text is refused as a whole: the accelerator stays Ctrl+A and no event is
         // sent.
         const wchar_t bad[] = {L'A', static_cast<wchar_t>(0xD800), 0};
         return a->SetAccelerator(bad); }, E_FAIL, Out::None, "", kStart, ""},
      {"SetAccelerator no header", false, [](ZEMICmdHeader* a, P&) { return a->SetAccelerator(L"Ctrl+B"); }, E_FAIL, Out::None, "", "", ""},
      {"GetAccelerator", true, [](ZEMICmdHeader* a, P& p) { return a->GetAccelerator(&p.wide); }, S_OK, Out::Text, "Ctrl+A", kStart, ""},
      {"GetAccelerator empty", true, [](ZEMICmdHeader* a, P& p) { a->SetAccelerator(L""); return a->GetAccelerator(&p.wide); },
       E_FAIL, Out::Unchanged, "", "", "accelerator"},
      {"GetAccelerator null address", true, [](ZEMICmdHeader* a, P&) { return a->GetAccelerator(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"SetTitle", true, [](ZEMICmdHeader* a, P&) { return a->SetTitle(L"Renamed"); }, S_OK, Out::None, "",
       "available=1 repeat=0 visible=1 title=Renamed accel=Ctrl+A icon=I_Adapted arg=", "title"},
      {"SetTitle null", true, [](ZEMICmdHeader* a, P&) { return a->SetTitle(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"SetTitle beyond Unicode", true, [](ZEMICmdHeader* a, P&) {
         // One past the last Unicode code point, 0x10FFFF.
         const wchar_t bad[] = {static_cast<wchar_t>(0x110000), 0};
         return a->SetTitle(bad); }, E_FAIL, Out::None, "", kStart, ""},
      {"SetTitle negative", true, [](ZEMICmdHeader* a, P&) {
         // Where wchar_t is signed, a check against the upper limit alone would let this value
         // through.
         const wchar_t bad[] = {static_cast<wchar_t>(-5), 0};
         return a->SetTitle(bad); }, E_FAIL, Out::None, "", kStart, ""},
      {"SetTitle no header", false, [](ZEMICmdHeader* a, P&) { return a->SetTitle(L"Renamed"); }, E_FAIL, Out::None, "", "", ""},
      {"GetTitle", true, [](ZEMICmdHeader* a, P& p) { return a->GetTitle(&p.wide); }, S_OK, Out::Text, "Adapted", kStart, ""},
      {"GetTitle null address", true, [](ZEMICmdHeader* a, P&) { return a->GetTitle(nullptr); }, E_FAIL, Out::None, "", kStart, ""},
      {"GetTitle no header", false, [](ZEMICmdHeader* a, P& p) { return a->GetTitle(&p.wide); }, E_FAIL, Out::Unchanged, "", "", ""},
  };
}

class CmdHeaderAdapterTest : public ::testing::Test {
protected:
  // Makes one header with known texts, then two adapters: one on that header and one on a
  // component that is no header. The texts are set before the callbacks are attached, so setting
  // them leaves no trace in events.
  CmdHeaderAdapterTest() {
    header = new ZEMCommandHeader(ZEMString("TstAdapted"), 1);
    // The grants a current workshop would give: availability is its own.
    for (unsigned int grant : {0x4u, 0x8u, 0x10u}) header->SetAvailability(grant, 1);
    header->SetTitle(ZEMUStr("Adapted"));
    header->SetAccelerator(ZEMUStr("Ctrl+A"));
    header->SetIconName(ZEMString("I_Adapted"), 1);
    header->SetRepeatability(0);
    ZEMCallbackManager* manager = header->GetCallbackManager();
    const std::pair<const char*, const char*> watched[] = {
        {ZEMCommandHeader::BecomeAvailableEvent(), "available"},
        {ZEMCommandHeader::BecomeUnavailableEvent(), "unavailable"},
        {ZEMCommandHeader::SetTitleEvent(), "title"},
        {ZEMCommandHeader::SetAcceleratorEvent(), "accelerator"},
        {ZEMCommandHeader::SetIconEvent(), "icon"}};
    // Each callback holds its own copy of the word, since the loop variable is gone by the time an
    // event arrives. It also holds this, so the fixture must outlive the header's events.
    for (const auto& [event, word] : watched)
      manager->AddCallback(event, nullptr, [this, word = std::string(word)](const char*, void*, ZEMNotification*, void*, int) {
        events += (events.empty() ? "" : " ") + word;
      });
    // A successful query hands out a reference, which the destructor gives back.
    EXPECT_EQ(header->QueryInterface(ZEMICmdHeader::ClassId(), reinterpret_cast<void**>(&adapter)), S_OK);
    auto bare = ZEMBaseUnknown_var::Take(new ZEMObject("TstNotAHeader"));
    EXPECT_EQ(bare->QueryInterface(ZEMICmdHeader::ClassId(), reinterpret_cast<void**>(&headless)), S_OK);
    // The local handle ends with the constructor, so the member takes over keeping the component
    // alive while headless is in use.
    headlessOwner = bare;
  }
  // The adapters' references go before the header's. The null checks matter because one test
  // releases adapter and header itself and then clears both pointers.
  ~CmdHeaderAdapterTest() override {
    if (adapter) adapter->Release();
    if (headless) headless->Release();
    if (header) header->Release();
  }
  ZEMCommandHeader* header;
  ZEMICmdHeader* adapter = nullptr;
  // Answers the same interface but has no header, so it serves the rows marked false.
  ZEMICmdHeader* headless = nullptr;
  ZEMBaseUnknown_var headlessOwner;
  // The words of the events received so far, separated by single spaces, for example "unavailable
  // available".
  std::string events;
};

// The rows share one header, so each begins by undoing what the row before may have changed. The
// call then runs on a new Probe, and result, out-pointer, header state and events are compared in
// turn.
TEST_F(CmdHeaderAdapterTest, OperationsAsTheTableSays) {
  for (const HeaderCase& c : HeaderCases()) {
    SCOPED_TRACE(c.label);
    // Each case starts from the fixture's header as it was made.
    header->BecomeAvailable();
    header->SetTitle(ZEMUStr("Adapted"));
    header->SetAccelerator(ZEMUStr("Ctrl+A"));
    header->SetIconName(ZEMString("I_Adapted"), 1);
    header->SetRepeatability(0);
    header->SetVisibility(1);
    header->SetCharArgument(ZEMString(""));
    // Lets go of an argument object a row may have left, so that "GetArgument none held" does not
    // depend on its place in the table.
    adapter->SetArgument(nullptr);
    // Cleared last, because restoring the header can send events itself and these would be counted
    // against the row.
    events.clear();

    Probe probe;
    const HRESULT hr = c.call(c.header ? adapter : headless, probe);
    EXPECT_EQ(hr, c.result);
    switch (c.out) {
      case Out::None:
        break;
      case Out::Unchanged:
        // The four slots are checked together, so a value written through the wrong kind of
        // pointer would show as well.
        EXPECT_EQ(probe.text, kSentinelText);
        EXPECT_EQ(probe.wide, kSentinelWide);
        EXPECT_EQ(probe.object, kSentinelObject);
        EXPECT_EQ(probe.flag, 7);
        break;
      case Out::Null:
        // Both slots start at a sentinel that is not null, so a null in either one must have been
        // written by the call.
        EXPECT_TRUE(probe.text == nullptr || probe.object == nullptr);
        break;
      case Out::Text:
        // The slot that no longer holds its sentinel is the one the row used. If neither text slot
        // has changed, the row is about the flag, which is compared as a decimal number:
        // availability 0 must match "0", and an untouched flag would give "7".
        if (probe.text != kSentinelText) {
          ASSERT_NE(probe.text, nullptr);
          EXPECT_EQ(std::strlen(probe.text), c.text.size());
          EXPECT_EQ(std::string(probe.text), c.text);
          // The text is an array made for the caller, who has to free it with delete[].
          delete[] probe.text;
        } else if (probe.wide != kSentinelWide) {
          ASSERT_NE(probe.wide, nullptr);
          EXPECT_EQ(std::wcslen(probe.wide), c.text.size());
          EXPECT_EQ(Narrow(probe.wide), c.text);
          delete[] probe.wide;
        } else {
          EXPECT_EQ(std::to_string(probe.flag), c.text);
        }
        break;
    }
    if (!c.state.empty()) {
      EXPECT_EQ(State(header), c.state);
    }
    if (c.header) {
      EXPECT_EQ(events, c.events);
    }
  }
}

// Follows the counts through taking, handing out, replacing and dropping. The first object goes 1,
// 2 when held, 3 when handed out, 2 when the caller gives that back, and 1 when the second object
// replaces it.
TEST_F(CmdHeaderAdapterTest, TheArgumentObjectIsHeldAndHandedOutWithAReference) {
  TstArgument first, second;
  ASSERT_EQ(adapter->SetArgument(&first), S_OK);
  EXPECT_EQ(first.count, 2u);
  ASSERT_EQ(adapter->SetArgument(&first), S_OK) << "the object already held stays alive";
  // Setting the held object again must leave the count as it was: a reference taken without
  // dropping the old one would give 3.
  EXPECT_EQ(first.count, 2u);
  IUnknown* got = nullptr;
  ASSERT_EQ(adapter->GetArgument(&got), S_OK);
  EXPECT_EQ(got, &first);
  EXPECT_EQ(first.count, 3u);
  // Gives back the reference GetArgument added; without this the later check for 1 would see 2.
  got->Release();
  ASSERT_EQ(adapter->SetArgument(&second), S_OK);
  EXPECT_EQ(first.count, 1u) << "released when replaced";
  EXPECT_EQ(second.count, 2u);
  ASSERT_EQ(adapter->SetArgument(nullptr), S_OK);
  EXPECT_EQ(second.count, 1u);
  // Starts from the sentinel, so the null found afterwards was written by the failing call and not
  // left over from before.
  got = kSentinelObject;
  EXPECT_EQ(adapter->GetArgument(&got), E_FAIL);
  EXPECT_EQ(got, nullptr);

  // The adapter goes with its header and lets the object go.
  ASSERT_EQ(adapter->SetArgument(&first), S_OK);
  EXPECT_EQ(first.count, 2u);
  // Both references are dropped and both pointers cleared, so the destructor does not release them
  // a second time. The argument's count falling to 1 shows that the adapter let go of it when the
  // header went.
  adapter->Release();
  adapter = nullptr;
  header->Release();
  header = nullptr;
  EXPECT_EQ(first.count, 1u);
}

TEST_F(CmdHeaderAdapterTest, TheAdapterIsOnePerHeaderAndAnswersTheHeaderBehindIt) {
  ZEMICmdHeader* again = nullptr;
  ASSERT_EQ(header->QueryInterface(ZEMICmdHeader::ClassId(), reinterpret_cast<void**>(&again)), S_OK);
  // A second query must give the same object, because the adapter holds the argument: with a new
  // adapter each time, an argument set through one pointer would be missing through another.
  EXPECT_EQ(again, adapter);
  ZEMBaseUnknown* root = nullptr;
  ASSERT_EQ(again->QueryInterface(IID_ZEMBaseUnknown, reinterpret_cast<void**>(&root)), S_OK);
  // Asking the adapter for the base interface leads back to the header itself, not to a separate
  // identity of the adapter.
  EXPECT_EQ(root, static_cast<ZEMBaseUnknown*>(header));
  // Both successful queries added a reference, and both have to be given back for the header to
  // end with the fixture.
  root->Release();
  again->Release();
  // GetHeader is called on the implementing class, so the interface pointer is cast to it by way
  // of IUnknown. The second adapter answers null, which is the condition behind the table's "no
  // header" rows.
  EXPECT_EQ(dynamic_cast<ZEMECommandHeader*>(static_cast<IUnknown*>(adapter))->GetHeader(), header);
  EXPECT_EQ(dynamic_cast<ZEMECommandHeader*>(static_cast<IUnknown*>(headless))->GetHeader(), nullptr);
}

// The cases run in order on one command and build on each other: "abc" is still held during "null
// address", and "null text empties" then shows that it is gone. Moving a row can change what the
// following ones prove.
TEST(CmdArgAdapter, EveryCommandCarriesATextArgument) {
  auto* command = new ZEMCommand(ZEMString("TstWithArgument"));
  ZEMICmdArg* argument = nullptr;
  ASSERT_EQ(command->QueryInterface(ZEMICmdArg::ClassId(), reinterpret_cast<void**>(&argument)), S_OK);
  struct Case {
    const char* label;
    const char* set;  // nullptr: SetArgument(nullptr); "-": not called
    bool nullAddress;
    HRESULT result;
    const char* got;  // nullptr: the pointer is null afterwards
  };
  const Case cases[] = {
      {"right after creation", "-", false, E_FAIL, nullptr},
      {"three characters", "abc", false, S_OK, "abc"},
      {"null address", "-", true, E_FAIL, nullptr},
      {"null text empties", nullptr, false, E_FAIL, nullptr},
      {"empty text", "", false, E_FAIL, nullptr},
      {"again", "again", false, S_OK, "again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Null is tested first, because a std::string must not be built from a null pointer.
    if (!c.set || std::string(c.set) != "-") {
      // Setting succeeds for null and empty texts too; it is the later read that reports E_FAIL
      // for them.
      EXPECT_EQ(argument->SetArgument(c.set), S_OK);
    }
    char* text = kSentinelText;
    EXPECT_EQ(argument->GetArgument(c.nullAddress ? nullptr : &text), c.result);
    // Leaves before the pointer checks, as text still points at the sentinel array, which must not
    // be freed.
    if (c.nullAddress) continue;
    if (c.got) {
      ASSERT_NE(text, nullptr);
      ASSERT_NE(text, kSentinelText);
      EXPECT_STREQ(text, c.got);
      EXPECT_EQ(std::strlen(text) + 1, std::strlen(c.got) + 1);
      // As with the header adapter, the caller owns the text it receives.
      delete[] text;
    } else {
      // An empty argument gives null in place of an empty string, so the sentinel has to be
      // overwritten even though the call fails.
      EXPECT_EQ(text, nullptr);
    }
  }
  // The adapter's reference is dropped before the command is asked to go.
  argument->Release();
  command->RequestDelayedDestruction();
  // The destruction is only requested above; running the loop until it is idle lets it take place
  // before the test ends.
  ZEMEventLoop::Get().RunUntilIdle();
}

}  // namespace
