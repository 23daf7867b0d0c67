// Stored trees that are not what the writer made: cut short, garbage, huge
// counts, classes no link expects, back-references, endless nesting and
// repeated workshops. Nothing crashes, a bad record ends its chain, and the
// other settings stay as they were.
#include <cstdio>
#include <cstring>

#include "StoredTreesTestSupport.h"

namespace {

using Access = ZEMCmdAccess;

// The caller takes over the returned reference. The names matter as bytes too: the damage cases
// below search the stream for "TstShop" and for the item of "B".
ZEMCmdWorkshop* SmallWorkshop() {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("TstShop"), Access::User);
  auto* bar = new ZEMCmdContainer(ZEMString("TstBar"), Access::User);
  bar->AddView(1, ZEMCmdContainer::Top);
  bar->AddChild(new ZEMCmdStarter(ZEMString("A"), Access::User));
  bar->AddChild(new ZEMCmdStarter(ZEMString("B"), Access::User));
  workshop->AddChild(bar);
  workshop->SetWorkbench(new ZEMCmdWorkbench(ZEMString("Wb"), Access::User));
  return workshop;
}

Bytes SmallStream() {
  ZEMHandle<ZEMCmdWorkshop> workshop = ZEMHandle<ZEMCmdWorkshop>::Take(SmallWorkshop());
  ZEMMarshal archive;
  archive.WriteObject(workshop.get());
  return archive.GetBytes();
}

// The offset of the first occurrence of what in bytes.
std::size_t Find(const Bytes& bytes, const std::string& what) {
  // The sum is compared, not a difference, because the sizes are unsigned: a text longer than the
  // bytes would make the difference wrap to a huge bound.
  for (std::size_t i = 0; i + what.size() <= bytes.size(); ++i)
    if (std::memcmp(bytes.data() + i, what.data(), what.size()) == 0) return i;
  // No match answers the size, which is one past the last valid offset.
  return bytes.size();
}

// Writes the lowest byte first, so 0x7FFFFFFF becomes FF FF FF 7F. Bytes that would fall past the
// end are left out, and the stream never grows.
void PatchU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int shift = 0; shift < 32 && at + shift / 8 < bytes.size(); shift += 8)
    bytes[at + shift / 8] = static_cast<std::uint8_t>(value >> shift);
}

TEST_F(StoredTreesTest, EveryCutOfAStreamReadsWithoutHarm) {
  const Bytes whole = SmallStream();
  // The whole stream has to read, or the refusals below would prove nothing about the cuts.
  ASSERT_TRUE(ReadWorkshop(whole));
  // Runs from the empty stream to the one lacking just its last byte.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    ZEMHandle<ZEMCmdWorkshop> read = ReadWorkshop(cut);
    EXPECT_FALSE(read) << "a record cut short does not read through to its end, at " << size;
  }
}

TEST_F(StoredTreesTest, DamagedStreamsEndTheChainAtTheBadRecord) {
  struct Case {
    const char* what;
    void (*damage)(Bytes&);
    bool read;
    const char* bar;  // the toolbar's children read, when the workshop reads
  };
  // The length of a string is patched in the four bytes before its characters. The last case looks
  // for "S", the length 1 as 01 00 00 00, and "B"; the explicit size 6 is needed because the text
  // holds zero bytes. Overwriting that "S" loses only B, so the workshop still reads and its
  // toolbar keeps A.
  const Case cases[] = {
      {"garbage", [](Bytes& b) { b.assign(300, 0xA5); }, false, ""},
      {"a huge string length", [](Bytes& b) { PatchU32(b, Find(b, "TstShop") - 4, 0xFFFFFFF0u); }, false, ""},
      {"a huge record length at the first child",
       [](Bytes& b) {
         // The size 2 cuts the literal down to "RL", so the zeros after it are not searched for.
         // The length patched next starts right behind these two letters.
         const std::size_t at = Find(b, std::string("RL\0\0", 2));
         PatchU32(b, at + 2, 0x7FFFFFFFu);
       },
       false, ""},
      {"a damaged item in B", [](Bytes& b) { b[Find(b, std::string("S\x01\0\0\0B", 6))] = 'X'; }, true, "A"},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh stream, so no damage carries over to the next.
    Bytes bytes = SmallStream();
    c.damage(bytes);
    ZEMHandle<ZEMCmdWorkshop> read = ReadWorkshop(bytes);
    EXPECT_EQ(static_cast<bool>(read), c.read) << c.what;
    if (read && read->GetChild()) {
      EXPECT_EQ(Names(read->GetChild()->GetChild()), c.bar) << c.what;
    }
  }
}

// A starter whose next link holds a header record, or refers back to the
// starter itself, inside a toolbar: the starter answers null, so the
// toolbar keeps no children.
void OddStarter(int stream, HandRecord* self) {
  // Writes by hand the parts of a starter in the order a reader takes them: access part, command,
  // origin, end. The odd link goes out with the access part, from self->next.
  ZEMMakeMarshalIdent(stream, 0, "ZEMCmdStarter", self);
  AccessPart(stream, self, "Odd");
  Text(stream, "NoCommand");
  Text(stream, " ");
  ZEMMakeMarshalEnd("ZEMCmdStarter", self, stream);
}

void ToolbarOf(int stream, HandRecord* self) {
  ZEMMakeMarshalIdent(stream, 0, "ZEMCmdContainer", self);
  // The record has a single link field, and AccessPart would write it as the toolbar's next
  // sibling. It is therefore emptied for that call and put back, then written further down as the
  // child.
  ZEMBaseUnknown* child = self->next;
  self->next = nullptr;
  AccessPart(stream, self, "Bar");
  self->next = child;
  ExportMarshalBuffer(stream, std::int32_t{1});
  ExportMarshalBuffer(stream, std::int32_t{0});
  ZEMMarshalReference(child, stream);
  ZEMMakeMarshalEnd("ZEMCmdContainer", self, stream);
}

TEST_F(StoredTreesTest, ALinkRefusesClassesItDoesNotExpectAndBackReferences) {
  for (const bool backReference : {false, true}) {
    ZEMHandle<HandRecord> odd = ZEMHandle<HandRecord>::Take(new HandRecord(&OddStarter));
    ZEMHandle<ZEMHeaderAttributes> record = ZEMHandle<ZEMHeaderAttributes>::Take(new ZEMHeaderAttributes());
    // The first run links a header record, the second links the starter to itself. The cast gives
    // both branches one pointer type.
    odd->next = backReference ? static_cast<ZEMBaseUnknown*>(odd.get()) : record.get();
    ZEMHandle<HandRecord> bar = ZEMHandle<HandRecord>::Take(new HandRecord(&ToolbarOf));
    bar->next = odd.get();
    // The refusal is told on standard output, so the capture has to begin before the read.
    testing::internal::CaptureStdout();
    ZEMHandle<ZEMCmdContainer> read =
        Read<ZEMCmdContainer>(Write(bar.get()), [] { return new ZEMCmdContainer(ZEMString("x"), ZEMCmdAccess::User); });
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(read) << backReference;
    EXPECT_EQ(read->GetName(), "Bar");
    EXPECT_EQ(read->GetChild(), nullptr) << "the starter holding the link goes";
    // The two lines have to follow one another directly, and they are the same for both kinds of
    // link.
    EXPECT_NE(out.find("UnmarshalReference NULL Unmarshal Pointer\nUnmarshalReference Unknown Interface: ZEMCmdAccess\n"),
              std::string::npos)
        << out;
  }
}

TEST_F(StoredTreesTest, NestingPastTheLimitStopsThere) {
  ZEMHandle<ZEMCmdWorkshop> written = ZEMHandle<ZEMCmdWorkshop>::Take(new ZEMCmdWorkshop(ZEMString("W"), Access::User));
  ZEMCmdContainer* holder = written.get();
  // Each container becomes the only child of the one before, from L0 down to L199. The 200 levels
  // have to stay above the reader's limit, or nothing would be cut.
  for (int level = 0; level < 200; ++level) {
    auto* inner = new ZEMCmdContainer(ZEMString("L" + std::to_string(level)), Access::User);
    holder->SetChild(inner);
    holder = inner;
  }
  std::vector<ZEMMarshal::Error> errors;
  ZEMHandle<ZEMCmdWorkshop> read = ReadWorkshop(Write(written.get()), &errors);
  ASSERT_TRUE(read);
  int depth = 0;
  // Counting starts at the workshop's child, so L0 is depth 1 and the workshop itself is not
  // counted.
  for (ZEMCmdAccess* node = read->GetChild(); node; node = node->GetChild()) ++depth;
  EXPECT_EQ(depth, ZEMMarshal::Limits().maxDepth);
  // Stops the test here when there is no error, since back() on an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back().message, "too deep");
}

TEST_F(StoredTreesTest, AWorkshopRepeatedPastTheGuardEndsTheChainThere) {
  ZEMHandle<ZEMCmdWorkshop> written = ZEMHandle<ZEMCmdWorkshop>::Take(new ZEMCmdWorkshop(ZEMString("Head"), Access::User));
  ZEMCmdAccess* last = written.get();
  // Makes one "Other" and 599 "Same" behind the head, 601 workshops in all. The 502 expected below
  // are the head, "Other" and 500 of the "Same", so the last 99 are dropped.
  for (int i = 0; i < 600; ++i) {
    auto* same = new ZEMCmdWorkshop(ZEMString(i == 0 ? "Other" : "Same"), Access::User);
    last->SetNext(same);
    last = same;
  }
  ZEMHandle<ZEMCmdWorkshop> read = ReadWorkshop(Write(written.get()));
  ASSERT_TRUE(read);
  // Head, Other, then "Same" until the 500th repeat of a name.
  EXPECT_EQ(Count(read.get()), 2 + 500);
}

// The frame's settings around a damaged stored configuration are not lost.
TEST_F(StoredTreesTest, ADamagedConfigurationLeavesTheOtherSettingsAsTheyWere) {
  Bytes cut = SmallStream();
  // Half a stream does not read, as the test of the cuts shows for each shorter length.
  cut.resize(cut.size() / 2);
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  config->WriteMarshalled("FrameConfiguration", "ZEMCmdWorkshop", cut);
  config->WriteMarshalled("FrameCommands", "ZEMHeaderAttributes", Bytes(cut.begin(), cut.begin() + 20));
  config->WriteSetting("nb_fav", 3);
  ASSERT_EQ(config->SaveRepository(), S_OK);
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
  general->WriteSetting("Balloons", 0);
  general->WriteSetting("TstKey", ZEMString("kept"));
  ASSERT_EQ(general->SaveRepository(), S_OK);
  // The text is taken before the restart, so that the end of the test can show that neither the
  // start nor the save changed the file.
  const std::string configText = config->Serialize(), generalText = general->Serialize();

  ::testing::internal::CaptureStderr();
  UseVersion(12);
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Letter()->GetChild(), nullptr) << "nothing read: the built tree stays";
  EXPECT_EQ(Letter()->GetUserHeaders(), nullptr);
  // The file as it was read is kept aside, once for both, before a
  // customisation replaces what could not be read.
  const std::string keptAs = SettingsDir() + "/FrameConfig.corrupt-1";
  EXPECT_EQ(ZEMReadTestFile(keptAs), ZEMSettingRepository::GetRepository("FrameConfig")->Serialize());
  EXPECT_FALSE(ZEMFileExists(SettingsDir() + "/FrameConfig.corrupt-2"));
  const std::string line = "\"FrameConfiguration\" and \"FrameCommands\" of " + SettingsFilePath("FrameConfig") +
                           " cannot be read; the file is kept as " + keptAs + "\n";
  EXPECT_NE(told.find(line), std::string::npos) << told;
  // The first and the last place of the phrase are the same only when it occurs once; the check
  // before has shown that it occurs.
  EXPECT_EQ(told.find("cannot be read"), told.rfind("cannot be read")) << "told once\n" << told;
  // With both flags at 0 the save has no change of the configuration to store, so the unreadable
  // entries have to stay as written.
  l_ZEMApplicationFrame::ConfigurationModified = 0;
  l_ZEMApplicationFrame::TlbVisHasChanged = 0;
  ASSERT_EQ(Letter()->SavePreferences(), S_OK);
  // Drops the repositories held in memory, so that the comparisons below see what was saved.
  ResetPlatformCaches();
  EXPECT_EQ(ZEMSettingRepository::GetRepository("FrameConfig")->Serialize(), configText);
  ZEMSettingRepository* after = ZEMSettingRepository::GetRepository("FrameGeneral");
  ZEMString kept;
  // Starts at 1 so that the 0 expected below can only come from the stored setting.
  int balloons = 1;
  EXPECT_EQ(after->ReadSetting("TstKey", kept), S_OK);
  EXPECT_EQ(kept, "kept");
  EXPECT_EQ(after->ReadSetting("Balloons", balloons), S_OK);
  EXPECT_EQ(balloons, 0);
  (void)generalText;
}

}  // namespace
