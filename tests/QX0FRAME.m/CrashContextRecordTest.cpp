// The crash-context record: what it keeps of the commands started, the
// selection, the document and the workshop, and the text it prepares for
// the crash handler.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "ZEMAbendInfo.h"
#include "ZEMCSO.h"
#include "ZEMDocument.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMHandle.h"
#include "ZEMIAlias.h"
#include "ZEMTestPath.h"

namespace {

// An object a user named.
class TstAliased : public ZEMIAlias {
public:
  explicit TstAliased(const char* alias) : _alias(ZEMUnicodeString::FromUTF8(alias)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // ZEMIAlias is answered here and other requests go to the base class, so a plain
    // ZEMBaseUnknown serves the tests as the object without an alias.
    if (ZEMAnswerInterfaces<ZEMIAlias>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  ZEMUnicodeString GetAlias() override { return _alias; }

private:
  ZEMUnicodeString _alias;
};

// Dump returns null until the first refresh, and a std::string must not be built from null, so
// null becomes a visible "<null>". An empty text stays "", which lets a test tell "refreshed
// without entries" from "not refreshed".
std::string Text() {
  const char* text = ZEMFrmAbendInfo::Get().Dump();
  return text ? text : "<null>";
}

// Counts from 1 as the text does: Name(1) reads element 0. i must lie between 1 and the number of
// entries.
std::string Name(int i) { return ZEMFrmAbendInfo::GetEntries()[static_cast<std::size_t>(i - 1)].name.ToUTF8(); }

// Made-up addresses where no object lives, so the tests hold only if the record compares keys and
// does not read through them. Key(3) is address 120, and Key(0) would be null.
const void* Key(int i) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i * 40)); }

// A current editor whose selection the test fills.
class CrashContextRecordTest : public FrameTest {
protected:
  // The record is static state shared by the tests of a process, so it is cleared here and again
  // in the destructor. The catalogue supplies the " on " and " objects" wording that the expected
  // names contain.
  CrashContextRecordTest() {
    ZEMFrmAbendInfo::Clear();
    WriteMsgCatalog("ZEMFrmAbendInfo", "Selection = \" on \";\nObjects = \" objects\";\n");
  }
  ~CrashContextRecordTest() override {
    // The context lets go of the editor before it closes. The checks cover a test that never asked
    // for an editor and one whose editor has already ended. This runs in the destructor body,
    // while _document is still held.
    Context()->SetEditor(nullptr);
    if (_editor.Get() && !_editor->IsDestroyed()) _editor->Close();
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMFrmAbendInfo::Clear();
  }
  // The first call makes the editor and sets it current; later calls return the same one without
  // setting it again.
  ZEMFrmEditor* CurrentEditor() {
    if (!_editor.Get()) {
      _editor = new ZEMFrmEditor(_document.get());
      Context()->SetEditor(_editor.Get());
    }
    return _editor.Get();
  }
  // Emptied first, so that one case's selection replaces the last one's. Even an empty list makes
  // an editor current. The elements are plain pointers, so the caller's handles must outlive the
  // selection.
  void Select(const std::vector<ZEMBaseUnknown*>& elements) {
    ZEMCSO* selection = CurrentEditor()->GetCSO();
    selection->Empty(0);
    for (ZEMBaseUnknown* element : elements) selection->AddElement(element, 0);
  }

  ZEMHandle<ZEMDocument> _document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMWeakRef<ZEMFrmEditor> _editor;
};

TEST_F(CrashContextRecordTest, ACommandsNameIsItsTitleIdentifierAndTheSelectionOfTheCurrentEditor) {
  auto a = ZEMHandle<TstAliased>::Take(new TstAliased("A"));
  auto b = ZEMHandle<TstAliased>::Take(new TstAliased("B"));
  auto plain = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  ZEMHandle<ZEMPathElement> aliased = ZEMMakeTestPath({a.get(), b.get()});
  // plain offers no alias interface, so its class name takes its place in the path text.
  ZEMHandle<ZEMPathElement> unnamed = ZEMMakeTestPath({a.get(), plain.get()});
  struct Case {
    const char* label;
    // Once Select has made an editor current, no later case takes it away, so the row without an
    // editor has to stay first.
    bool editor;
    std::vector<ZEMBaseUnknown*> selection;
    const char* identifier;
    const char* name;
  };
  // A path lists its objects with a slash after each, as in "A/B/"; several objects give only
  // their number; a single object that is no path leaves nothing after " on ". An empty identifier
  // drops the whole "(ID=...)" part.
  const Case cases[] = {
      {"no current editor", false, {}, "Id", "Title(ID=Id)"},
      {"no identifier", true, {}, "", "Title"},
      {"nothing selected", true, {}, "Id", "Title(ID=Id)"},
      {"one path of two aliased objects", true, {aliased.get()}, "Id", "Title(ID=Id) on A/B/"},
      {"an object without alias: its class", true, {unnamed.get()}, "Id", "Title(ID=Id) on A/ZEMBaseUnknown/"},
      {"one object that is no path", true, {plain.get()}, "Id", "Title(ID=Id) on "},
      {"two objects", true, {a.get(), b.get()}, "Id", "Title(ID=Id) on 2 objects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.editor) Select(c.selection);
    ZEMFrmAbendInfo::SetCommand(ZEMUStr("Title"), ZEMString(c.identifier), ZEMString(""), ZEMString(""));
    // The newest entry is the last. The seven cases stay below the limit of ten, so the size is
    // also the newest entry's number.
    EXPECT_EQ(Name(static_cast<int>(ZEMFrmAbendInfo::GetEntries().size())), c.name);
  }
  // The selected objects end with this test's handles, before the fixture closes the editor, so
  // the selection drops them first.
  Select({});
}

TEST_F(CrashContextRecordTest, KeepsTheLastTenEntriesWithKeysNamesAndStatesAligned) {
  // Below the limit, exactly at it, one past it, and far enough past it that none of the first ten
  // entries remain.
  for (int calls : {1, 10, 11, 25}) {
    SCOPED_TRACE(calls);
    ZEMFrmAbendInfo::Clear();
    for (int i = 1; i <= calls; ++i) {
      // Odd ones are commands (a class), even ones pseudo-commands.
      const bool command = i % 2 == 1;
      ZEMFrmAbendInfo::SetCommand(ZEMUStr("C" + std::to_string(i)), ZEMString(""),
                                  ZEMString(command ? "TstClass" : ""), ZEMString(command ? "TstModule" : ""));
      // Only i = 3, 9, 15 and 21 report a key. The other odd calls stand for commands that were
      // recorded but never came to exist.
      if (command && i % 3 == 0) ZEMFrmAbendInfo::UpdateCurrentCommand(Key(i));
    }
    const std::vector<ZEMFrmAbendInfo::Entry> entries = ZEMFrmAbendInfo::GetEntries();
    const int kept = calls < 10 ? calls : 10;
    ASSERT_EQ(static_cast<int>(entries.size()), kept);
    for (int k = 1; k <= kept; ++k) {
      // With 25 calls and 10 kept, entry 1 comes from call 16 and entry 10 from call 25.
      const int i = calls - kept + k;  // the call that made entry k
      const ZEMFrmAbendInfo::Entry& entry = entries[static_cast<std::size_t>(k - 1)];
      const bool command = i % 2 == 1, current = command && i % 3 == 0;
      EXPECT_EQ(entry.name.ToUTF8(), "C" + std::to_string(i));
      EXPECT_EQ(entry.key, current ? Key(i) : nullptr) << i;
      // A command starts as CREATION_FAILED and turns ON when UpdateCurrentCommand reports its
      // key. A pseudo-command, having no class, has no state.
      EXPECT_EQ(entry.state.str(), current ? "ON" : command ? "CREATION_FAILED" : "") << i;
      EXPECT_EQ(entry.className.str(), command ? "TstClass" : "") << i;
      // The text holds the same entries, numbered from 1.
      const std::string field = "?cmdName[" + std::to_string(k) + "]=C" + std::to_string(i) + "?";
      // The closing "?" keeps "C1" from matching "C10". It is added to the text as well, because a
      // pseudo-command in last place ends the text with its name.
      EXPECT_NE((Text() + "?").find(field), std::string::npos) << field << " in " << Text();
    }
    EXPECT_EQ(Text().find("?cmdName[" + std::to_string(kept + 1) + "]"), std::string::npos);
  }
}

TEST_F(CrashContextRecordTest, StatesFollowTheirKeyAndReachTheTextAtTheNextRefresh) {
  EXPECT_EQ(ZEMFrmAbendInfo::Get().Dump(), nullptr) << "no text before the first refresh";
  // Without an entry both updates are ignored, and neither of them builds a text.
  ZEMFrmAbendInfo::UpdateCurrentCommand(Key(1));
  ZEMFrmAbendInfo::UpdateCommandState(Key(1), ZEMFrmAbendInfo::Off);
  EXPECT_TRUE(ZEMFrmAbendInfo::GetEntries().empty()) << "nothing to update yet";
  EXPECT_EQ(ZEMFrmAbendInfo::Get().Dump(), nullptr);

  // Two entries share one key: a change reaches the older.
  for (const char* title : {"Older", "Newer"}) {
    ZEMFrmAbendInfo::SetCommand(ZEMUStr(title), ZEMString("Id"), ZEMString("K"), ZEMString("M"));
    // This follows the refresh made by SetCommand, so the text lags one step behind. Recording
    // "Newer" writes "Older" as ON and "Newer" as CREATION_FAILED; the ON that "Newer" gets here
    // waits for the next refresh.
    ZEMFrmAbendInfo::UpdateCurrentCommand(Key(7));
  }
  ZEMFrmAbendInfo::UpdateCommandState(Key(7), ZEMFrmAbendInfo::Deactivated);
  ZEMFrmAbendInfo::UpdateCommandState(Key(8), ZEMFrmAbendInfo::Off);
  // Key(8), which no entry has, and a null key both change nothing.
  ZEMFrmAbendInfo::UpdateCommandState(nullptr, ZEMFrmAbendInfo::Off);
  EXPECT_STREQ(ZEMFrmAbendInfo::GetEntries()[0].state.ConvertToChar(), "DEACTIVATED");
  EXPECT_STREQ(ZEMFrmAbendInfo::GetEntries()[1].state.ConvertToChar(), "ON");
  // The text still shows the states of the last refresh, the second
  // recording.
  EXPECT_NE(Text().find("?cmdState[1]=ON"), std::string::npos) << Text();
  EXPECT_NE(Text().find("?cmdState[2]=CREATION_FAILED"), std::string::npos) << Text();
  // Setting the document rebuilds the text, which picks up the pending states, but it leaves the
  // documents of recorded entries as they were.
  ZEMFrmAbendInfo::SetDocument(ZEMUStr("/models/a.model"));
  EXPECT_NE(Text().find("?cmdState[1]=DEACTIVATED"), std::string::npos) << Text();
  EXPECT_NE(Text().find("?cmdState[2]=ON"), std::string::npos) << Text();
  EXPECT_EQ(Text().find("?currentDoc[1]=/models/a.model"), std::string::npos)
      << "an entry keeps the document current when it was recorded";

  // A command made at an ended command's address does not change the
  // ended one's state.
  ZEMFrmAbendInfo::UpdateCommandState(Key(7), ZEMFrmAbendInfo::Off);
  ZEMFrmAbendInfo::SetCommand(ZEMUStr("Third"), ZEMString("Id"), ZEMString("K"), ZEMString("M"));
  ZEMFrmAbendInfo::UpdateCurrentCommand(Key(7));
  // The first entry is already OFF and is passed over. The second is then the oldest one still
  // open under Key(7) and takes the change, while the third stays ON.
  ZEMFrmAbendInfo::UpdateCommandState(Key(7), ZEMFrmAbendInfo::Deactivated);
  EXPECT_STREQ(ZEMFrmAbendInfo::GetEntries()[0].state.ConvertToChar(), "OFF");
  EXPECT_STREQ(ZEMFrmAbendInfo::GetEntries()[1].state.ConvertToChar(), "DEACTIVATED");
  EXPECT_STREQ(ZEMFrmAbendInfo::GetEntries()[2].state.ConvertToChar(), "ON");
}

TEST_F(CrashContextRecordTest, TheTextIsTheFieldsOfEveryEntryInOrder) {
  // Document and workshop come before the commands, because an entry copies the values current at
  // its recording.
  ZEMFrmAbendInfo::SetDocument(ZEMUStr("D"));
  ZEMFrmAbendInfo::SetWorkshop("Ws", "Wb");
  ZEMFrmAbendInfo::SetCommand(ZEMUStr("T"), ZEMString("I"), ZEMString("K"), ZEMString("M"));
  // An entry without a class has no class, module or state field, and without an identifier its
  // name carries no "(ID=...)".
  ZEMFrmAbendInfo::SetCommand(ZEMUStr("Start P"), ZEMString(""), ZEMString(""), ZEMString(""));
  EXPECT_EQ(Text(),
            "?currentDoc[1]=D?currentWs/Wb[1]=Ws/(ID=Wb)?cmdName[1]=T(ID=I)?cmdClass[1]=K?cmdModul[1]=M"
            "?cmdState[1]=CREATION_FAILED"
            "?currentDoc[2]=D?currentWs/Wb[2]=Ws/(ID=Wb)?cmdName[2]=Start P");
}

TEST_F(CrashContextRecordTest, TheWorkshopTextNamesTheWorkbenchTitledFromItsCatalogue) {
  WriteMsgCatalog("TstAbdBench", "TstAbdBench.Title = \"Bench Title\";\n");
  WriteMsgCatalog("TstAbdShop", "TstAbdShop.Title = \"Shop Title\";\n");
  struct Case {
    const char* workshop;
    const char* workbench;
    const char* text;
  };
  // The title is the workbench's when one is named, even if it has none: "NoCatalogue" gives an
  // empty title and not the workshop's. Only a null or empty workbench falls back to the
  // workshop's title.
  const Case cases[] = {
      {nullptr, nullptr, "/(ID=)"},
      {"TstAbdShop", nullptr, "TstAbdShop/Shop Title(ID=)"},
      {"TstAbdShop", "", "TstAbdShop/Shop Title(ID=)"},
      {"TstAbdShop", "TstAbdBench", "TstAbdShop/Bench Title(ID=TstAbdBench)"},
      {"TstAbdShop", "NoCatalogue", "TstAbdShop/(ID=NoCatalogue)"},
      {nullptr, "TstAbdBench", "/Bench Title(ID=TstAbdBench)"},
  };
  for (const Case& c : cases) {
    ZEMFrmAbendInfo::SetWorkshop(c.workshop, c.workbench);
    EXPECT_EQ(ZEMFrmAbendInfo::GetWorkshopText().ToUTF8(), c.text);
    // Text() would give "<null>" if SetWorkshop had not refreshed.
    EXPECT_EQ(Text(), "") << "refreshed, no entry yet";
  }
  ZEMFrmAbendInfo::SetWorkshop(ZEMString(), ZEMString());
  EXPECT_EQ(ZEMFrmAbendInfo::GetWorkshopText().ToUTF8(), "/(ID=)");
}

TEST_F(CrashContextRecordTest, LongNonAsciiAndKeyLikeTextsComeOutWhole) {
  // Looks like the record's own field markers; the expected text holds it unchanged, without any
  // escaping.
  const std::string keyLike = "?cmdName[1]=]?=[?cmdState[";
  std::string nonAscii;
  // Mixes characters of one to four UTF-8 bytes, so a length counted in characters would fall
  // short of the bytes needed.
  for (int i = 0; i < 300; ++i) nonAscii += "Ünïcødé ✓ 𝄞 ";
  struct Case {
    const char* label;
    std::string title;
    std::string document;
  };
  const Case cases[] = {
      {"short", "A", "d"},
      {"4096 characters", std::string(4096, 'x'), std::string(2000, 'y')},
      {"non-ASCII", nonAscii, nonAscii},
      {"the keys' own characters", keyLike, keyLike},
      {"shorter again: the buffer is reused", "B", "e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ZEMFrmAbendInfo::Clear();
    ZEMFrmAbendInfo::SetDocument(ZEMUnicodeString::FromUTF8(c.document));
    // Fills the record to its limit. In the 4096-character case titles and documents alone come to
    // 10 * (4096 + 2000) = 60960 bytes.
    for (int i = 1; i <= 10; ++i)
      ZEMFrmAbendInfo::SetCommand(ZEMUnicodeString::FromUTF8(c.title), ZEMString(""), ZEMString("K"), ZEMString(""));
    std::string expected;
    for (int i = 1; i <= 10; ++i) {
      const std::string n = std::to_string(i);
      // After Clear no workshop has been set, so that field is present but empty, unlike the
      // "/(ID=)" that SetWorkshop gives for null names. The empty module leaves out its field.
      expected += "?currentDoc[" + n + "]=" + c.document + "?currentWs/Wb[" + n + "]=?cmdName[" + n + "]=" + c.title +
                  "?cmdClass[" + n + "]=K?cmdState[" + n + "]=CREATION_FAILED";
    }
    EXPECT_EQ(Text(), expected);
    EXPECT_EQ(std::strlen(ZEMFrmAbendInfo::Get().Dump()), expected.size());
  }
  // A smaller text after a larger one, in the same buffer.
  ZEMFrmAbendInfo::SetDocument(ZEMUnicodeString::FromUTF8(std::string(3000, 'z')));
  ZEMFrmAbendInfo::SetDocument(ZEMUStr("f"));
  EXPECT_EQ(Text().find('z'), std::string::npos) << "no tail of the larger text left";
}

TEST_F(CrashContextRecordTest, TheRecordIsTheProviderAndTheCrashHandlerReadsItsText) {
  EXPECT_EQ(ZEMAbendInfo::GetAbendInfo(0), &ZEMFrmAbendInfo::Get()) << "registered when the library was loaded";
  {
    // Constructing a second record takes over the provider's place. Its destruction empties the
    // place and does not bring the former provider back.
    ZEMFrmAbendInfo other;
    EXPECT_EQ(ZEMAbendInfo::GetAbendInfo(0), &other);
  }
  EXPECT_EQ(ZEMAbendInfo::GetAbendInfo(0), nullptr) << "the provider that went registers none";
  ZEMFrmAbendInfo::SetCommand(ZEMUStr("T"), ZEMString(""), ZEMString(""), ZEMString(""));
  EXPECT_EQ(ZEMAbendInfo::GetAbendInfo(0), &ZEMFrmAbendInfo::Get()) << "a refresh registers the record again";

  ZEMAbendInfo::ClearRecordedAbends();
  // HandleAbend asks the registered provider for its text, so the record has to be registered
  // again before this call. The list is cleared around it to hold this one text only.
  ZEMAbendInfo::HandleAbend();
  ASSERT_EQ(ZEMAbendInfo::GetRecordedAbends().size(), 1u);
  EXPECT_EQ(ZEMAbendInfo::GetRecordedAbends()[0], Text());
  ZEMAbendInfo::ClearRecordedAbends();
}

}  // namespace
