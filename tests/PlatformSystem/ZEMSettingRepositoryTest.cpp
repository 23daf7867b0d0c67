/*
 * Checks a typed key/value store that keeps its values in memory and writes them as line-based
 * text, by writing values, saving, dropping the in-memory copies and reading back. Plain
 * repository objects are values that go through Serialize and Parse, while named ones come from
 * GetRepository, share one instance per name and own a file in the settings folder. ResetForTests
 * marks the boundary between two sessions: what was not saved before it is gone after it. Files
 * that fail to parse must be moved aside under a numbered name, and a failed save must leave the
 * old file as it was. The saves that might block run in a forked child whose answer comes back
 * through a pipe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>

#include "ZEMSettingRepository.h"
#include "ZEMTestSupport.h"

namespace {
// Texts that a line-based format could lose: separators, quotes, escapes,
// control bytes, invalid UTF-8, words of the format itself.
const std::vector<std::string>& AwkwardTexts() {
  // The callers use each text both as a value and as part of a key, passed with c_str(), so no
  // entry may contain a zero byte: the key would end there.
  static const std::vector<std::string> texts = {
      "",
      "plain",
      "tab\there",
      "new\nline",
      "carriage\rreturn",
      "quote\"inside",
      "back\\slash\\",
      "\\x41 not an escape",
      " leading and trailing ",
      "\x01\x02\x1f\x7f",
      "\xff\xfe invalid \xc3",
      "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
      "\xed\xa0\x80 encoded surrogate",
      "end",
      "repo \"x\" 5",
      "-",
      "=",
      "a.b:c|d",
      std::string(5000, 'L'),
  };
  return texts;
}

// Judges by a round trip: a text that does not come back byte for byte from the conversion to
// UTF-16 and back counts as invalid.
bool IsValidUtf8(std::string_view s) {
  return ZEMUnicodeString::FromUTF8(s).ToUTF8() == s;
}

class ZEMSettingRepositoryTest : public ZEMIsolatedTest {
protected:
  // Saves, forgets every open repository and opens it again from its file.
  ZEMSettingRepository* Reopen(const char* name) {
    // GetRepository gives the cached instance, so this saves the very object the caller has been
    // writing to, and the caller need not pass it.
    ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(name);
    // An ASSERT cannot be used here because it returns without a value, and this method has to
    // return a pointer.
    EXPECT_EQ(repository->SaveRepository(), S_OK);
    // After this, use only the pointer returned below; the one the caller held belongs to the
    // forgotten set.
    ZEMSettingRepository::ResetForTests();
    return ZEMSettingRepository::GetRepository(name);
  }
};
}  // namespace

TEST_F(ZEMSettingRepositoryTest, EveryTypeRoundTripsThroughTheFile) {
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  ASSERT_NE(r, nullptr);
  // Nested repositories are built from the inside out because a write stores a copy: "depth" must
  // be in deeper before deeper goes into titles, and titles must be complete before it goes into
  // r.
  ZEMSettingRepository titles;
  titles.WriteSetting("ZEMFileOpenHdr", ZEMUStr("Ouvrir\xe2\x80\xa6"));
  ZEMSettingRepository deeper;
  deeper.WriteSetting("depth", 2);
  titles.WriteSetting("Deeper", deeper);
  std::vector<std::uint8_t> archive;
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
  // The archive holds each byte value once, zero and line breaks included.
  for (int b = 0; b < 256; ++b) archive.push_back(static_cast<std::uint8_t>(b));

  EXPECT_EQ(r->WriteSetting("Version", 12), S_OK);
  EXPECT_EQ(r->WriteSetting("Extremes", std::vector<int>{INT32_MIN, -1, 0, INT32_MAX}), S_OK);
  EXPECT_EQ(r->WriteSetting("NoInts", std::vector<int>{}), S_OK);
  EXPECT_EQ(r->WriteSetting("IconSize", "small"), S_OK);
  // A null string and an empty one are different values, so the file must tell them apart; the
  // read below expects entry 1 null and entry 2 not null.
  EXPECT_EQ(r->WriteSetting("Names", std::vector<ZEMString>{ZEMString("a"), ZEMString(), ZEMString("")}), S_OK);
  EXPECT_EQ(r->WriteSetting("Null", ZEMString()), S_OK);
  // Surrogates without their partner have no valid UTF-8 form. They must be escaped in the file
  // and still come back unit for unit.
  EXPECT_EQ(r->WriteSetting("Lone", ZEMUnicodeString(std::u16string{u'x', 0xD800, u'y', 0xDC01})), S_OK);
  EXPECT_EQ(r->WriteSetting("Titles", titles), S_OK);
  EXPECT_EQ(r->WriteMarshalled("FrameConfiguration", "ZEMCmdWorkshop", archive), S_OK);
  EXPECT_EQ(r->WriteMarshalled("EmptyObject", "ZEMHeaderAttributes", {}), S_OK);
  // The index keeps the keys apart and the letter separates the two string types: entry 2 gives
  // the keys "s2tab\there" and "u2tab\there". Having the text in the key as well puts the quoting
  // of keys to the same test as that of values.
  for (std::size_t i = 0; i < AwkwardTexts().size(); ++i) {
    const std::string& t = AwkwardTexts()[i];
    std::string n = std::to_string(i);
    EXPECT_EQ(r->WriteSetting(("s" + n + t).c_str(), ZEMString(t)), S_OK);
    EXPECT_EQ(r->WriteSetting(("u" + n + t).c_str(), ZEMUnicodeString::FromUTF8(t)), S_OK);
  }
  // Taken before Reopen, which forgets the repository behind r.
  std::vector<ZEMString> keysBefore = r->ListKeys();

  ZEMSettingRepository* back = Reopen("FrameGeneral");
  ASSERT_NE(back, nullptr);
  // The raw file is checked too, since a round trip alone would also succeed with a format that
  // writer and reader merely agree on.
  std::string file = ZEMReadTestFile(SettingsFilePath("FrameGeneral"));
  EXPECT_TRUE(file.starts_with("ZEMSettingRepository 1\n"));
  EXPECT_TRUE(IsValidUtf8(file)) << "invalid bytes must be escaped";
  EXPECT_EQ(back->ListKeys(), keysBefore);

  int version = 0;
  EXPECT_EQ(back->ReadSetting("Version", version), S_OK);
  EXPECT_EQ(version, 12);
  std::vector<int> ints;
  EXPECT_EQ(back->ReadSetting("Extremes", ints), S_OK);
  EXPECT_EQ(ints, (std::vector<int>{INT32_MIN, -1, 0, INT32_MAX}));
  // Starts with an element so that the read has to clear the vector; an empty one would pass even
  // if the read did nothing. The "x" in null and the {1} in bytes below serve the same end.
  ints = {7};
  EXPECT_EQ(back->ReadSetting("NoInts", ints), S_OK);
  EXPECT_TRUE(ints.empty());
  ZEMString size;
  EXPECT_EQ(back->ReadSetting("IconSize", size), S_OK);
  EXPECT_EQ(size, "small");
  std::vector<ZEMString> names;
  EXPECT_EQ(back->ReadSetting("Names", names), S_OK);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "a");
  EXPECT_TRUE(names[1].IsNull());
  EXPECT_FALSE(names[2].IsNull());
  ZEMString null("x");
  EXPECT_EQ(back->ReadSetting("Null", null), S_OK);
  EXPECT_TRUE(null.IsNull());
  ZEMUnicodeString lone;
  EXPECT_EQ(back->ReadSetting("Lone", lone), S_OK);
  EXPECT_EQ(lone.u16(), (std::u16string{u'x', 0xD800, u'y', 0xDC01}));

  ZEMSettingRepository titlesBack;
  ASSERT_EQ(back->ReadSetting("Titles", titlesBack), S_OK);
  ZEMUnicodeString title;
  EXPECT_EQ(titlesBack.ReadSetting("ZEMFileOpenHdr", title), S_OK);
  EXPECT_EQ(title, ZEMUStr("Ouvrir\xe2\x80\xa6"));
  ZEMSettingRepository deeperBack;
  ASSERT_EQ(titlesBack.ReadSetting("Deeper", deeperBack), S_OK);
  // version still holds 12 from above, so the 2 can only come from the innermost repository.
  EXPECT_EQ(deeperBack.ReadSetting("depth", version), S_OK);
  EXPECT_EQ(version, 2);

  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(back->ReadMarshalled("FrameConfiguration", "ZEMCmdWorkshop", bytes), S_OK);
  EXPECT_EQ(bytes, archive);
  bytes = {1};
  EXPECT_EQ(back->ReadMarshalled("EmptyObject", "ZEMHeaderAttributes", bytes), S_OK);
  EXPECT_TRUE(bytes.empty());

  for (std::size_t i = 0; i < AwkwardTexts().size(); ++i) {
    const std::string& t = AwkwardTexts()[i];
    std::string n = std::to_string(i);
    ZEMString s;
    EXPECT_EQ(back->ReadSetting(("s" + n + t).c_str(), s), S_OK) << i;
    EXPECT_EQ(s.str(), t) << i;
    ZEMUnicodeString u;
    EXPECT_EQ(back->ReadSetting(("u" + n + t).c_str(), u), S_OK) << i;
    EXPECT_EQ(u, ZEMUnicodeString::FromUTF8(t)) << i;
  }
}

TEST_F(ZEMSettingRepositoryTest, DoublesRoundTripExactlyAndAreTheirOwnType) {
  // The edges of the type: both zeros, a fraction with no exact binary form, the largest finite
  // value, the smallest positive one and the infinities. NaN is not among them, as it would not
  // compare equal to itself below.
  const std::vector<double> values = {0.0, -0.0, 0.1, -1e-300, 1.7976931348623157e308, 5e-324,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity()};
  ZEMSettingRepository r;
  ASSERT_EQ(r.WriteSetting("Axis", values), S_OK);
  ASSERT_EQ(r.WriteSetting("One", 2.5), S_OK);
  ASSERT_EQ(r.WriteSetting("Count", 3), S_OK);
  ZEMSettingRepository back;
  // Parse takes the output of Serialize directly, so this covers the text format without a file.
  ASSERT_EQ(back.Parse(r.Serialize()), S_OK) << r.Serialize();
  std::vector<double> read;
  ASSERT_EQ(back.ReadSetting("Axis", read), S_OK);
  ASSERT_EQ(read.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(read[i], values[i]) << i;
    // 0.0 == -0.0 is true, so the comparison above cannot notice a lost minus sign; only the sign
    // bit can.
    EXPECT_EQ(std::signbit(read[i]), std::signbit(values[i])) << i;
  }
  double one = 0;
  EXPECT_EQ(back.ReadSetting("One", one), S_OK);
  EXPECT_EQ(one, 2.5);
  EXPECT_EQ(back.IsPresent("One", "double"), 1);
  EXPECT_EQ(back.IsPresent("Count", "double"), 0) << "an int is no double";
  int count = 0;
  EXPECT_EQ(back.ReadSetting("One", count), E_FAIL);
  EXPECT_EQ(back.ReadSetting("Count", one), E_FAIL);
  EXPECT_EQ(one, 2.5) << "left untouched";
  // A word that is no number spoils its line only.
  ZEMSettingRepository bad;
  // The line for x is dropped whole, its good 1.5 included, instead of leaving a shorter array.
  // Parse answers E_FAIL even though y was kept, so a failure does not mean an empty repository.
  EXPECT_EQ(bad.Parse("ZEMSettingRepository 1\ndbl \"x\" 1.5 pi\ndbl \"y\" 2\nend\n"), E_FAIL);
  EXPECT_EQ(bad.ListKeys(), std::vector<ZEMString>{"y"});
}

TEST_F(ZEMSettingRepositoryTest, IsPresentAndReadsGoByType) {
  ZEMSettingRepository r;
  ZEMSettingRepository nested;
  r.WriteSetting("i", 1);
  r.WriteSetting("s", "text");
  r.WriteSetting("u", ZEMUStr("text"));
  r.WriteSetting("n", nested);
  r.WriteMarshalled("o", "ZEMCmdWorkshop", {1, 2});
  struct Case {
    const char* key;
    const char* type;
  } held[] = {{"i", "int"}, {"s", "ZEMString"}, {"u", "ZEMUnicodeString"}, {"n", "ZEMSettingRepository"},
              {"o", "ZEMCmdWorkshop"}};
  for (const auto& h : held) {
    EXPECT_EQ(r.GetTypeName(h.key), h.type);
    EXPECT_EQ(r.IsPresent(h.key), 1) << h.key;
    // Comparing the pointers is enough here: both sides come from held, where each type name
    // stands once, so they are equal just when h and other are the same entry.
    for (const auto& other : held) EXPECT_EQ(r.IsPresent(h.key, other.type), h.type == other.type ? 1 : 0) << h.key;
  }
  EXPECT_EQ(r.IsPresent("missing"), 0);
  EXPECT_EQ(r.IsPresent(nullptr, "int"), 0);
  EXPECT_TRUE(r.GetTypeName("missing").IsNull());

  // A read of another type or of a missing key fails and leaves the value.
  int i = 42;
  ZEMString s("keep");
  ZEMUnicodeString u = ZEMUStr("keep");
  std::vector<std::uint8_t> bytes{9};
  ZEMSettingRepository into;
  into.WriteSetting("kept", 1);
  // Each of these lists leaves out the one key that the target's type could read: "i" is absent
  // here, "s" in the next line, and so on.
  for (const char* key : {"s", "u", "n", "o", "missing"}) EXPECT_EQ(r.ReadSetting(key, i), E_FAIL) << key;
  for (const char* key : {"i", "u", "n", "o", "missing"}) EXPECT_EQ(r.ReadSetting(key, s), E_FAIL) << key;
  for (const char* key : {"i", "s", "n", "o", "missing"}) EXPECT_EQ(r.ReadSetting(key, u), E_FAIL) << key;
  for (const char* key : {"i", "s", "u", "o", "missing"}) EXPECT_EQ(r.ReadSetting(key, into), E_FAIL) << key;
  EXPECT_EQ(r.ReadMarshalled("o", "ZEMHeaderAttributes", bytes), E_FAIL) << "another class";
  EXPECT_EQ(r.ReadMarshalled("o", nullptr, bytes), E_FAIL);
  // The stored type name does match "int", yet the read fails: ReadMarshalled serves stored
  // objects only, not built-in values.
  EXPECT_EQ(r.ReadMarshalled("i", "int", bytes), E_FAIL);
  EXPECT_EQ(i, 42);
  EXPECT_EQ(s, "keep");
  EXPECT_EQ(u, ZEMUStr("keep"));
  EXPECT_EQ(bytes, std::vector<std::uint8_t>{9});
  EXPECT_EQ(into.IsPresent("kept", "int"), 1);
}

// A single value is an array of length one. Reading one value from an array gives its first
// element, and reading an array from a single value gives one element.
TEST_F(ZEMSettingRepositoryTest, OneValueAndArraysAreTheSameType) {
  ZEMSettingRepository r;
  r.WriteSetting("three", std::vector<int>{5, 6, 7});
  r.WriteSetting("none", std::vector<int>{});
  r.WriteSetting("one", 4);
  int v = 0;
  EXPECT_EQ(r.ReadSetting("three", v), S_OK);
  EXPECT_EQ(v, 5);
  // An empty array has no first element to give, so the read fails and v keeps the 5 from before.
  // The key still exists with type int, as the last check shows.
  EXPECT_EQ(r.ReadSetting("none", v), E_FAIL);
  EXPECT_EQ(v, 5);
  std::vector<int> all;
  EXPECT_EQ(r.ReadSetting("one", all), S_OK);
  EXPECT_EQ(all, std::vector<int>{4});
  EXPECT_EQ(r.IsPresent("none", "int"), 1);
}

TEST_F(ZEMSettingRepositoryTest, KeysKeepTheirOrderAndCanBeRemoved) {
  ZEMSettingRepository r;
  r.WriteSetting("b", 1);
  r.WriteSetting("a", 2);
  r.WriteSetting("c", 3);
  // Writing to an existing key replaces value and type but keeps its place, so "b" stays first in
  // the list instead of moving behind "c".
  r.WriteSetting("b", "now a string");
  EXPECT_EQ(r.ListKeys(), (std::vector<ZEMString>{"b", "a", "c"}));
  EXPECT_EQ(r.RemoveSetting("a"), S_OK);
  // S_FALSE is a success code in HRESULT terms: removing a key that is not there is no error, but
  // the caller can tell that nothing happened.
  EXPECT_EQ(r.RemoveSetting("a"), S_FALSE);
  EXPECT_EQ(r.RemoveSetting(nullptr), E_POINTER);
  EXPECT_EQ(r.ListKeys(), (std::vector<ZEMString>{"b", "c"}));
  int c = 0;
  EXPECT_EQ(r.ReadSetting("c", c), S_OK) << "lookups still work after a removal";
  EXPECT_EQ(c, 3);
  EXPECT_EQ(r.IsPresent("b", "ZEMString"), 1);
  r.RemoveAll();
  EXPECT_EQ(r.GetSize(), 0);
}

TEST_F(ZEMSettingRepositoryTest, BadWritesAreRefused) {
  ZEMSettingRepository r;
  EXPECT_EQ(r.WriteSetting(nullptr, 1), E_POINTER);
  EXPECT_EQ(r.WriteMarshalled("k", nullptr, {}), E_POINTER);
  // The type name is what IsPresent and GetTypeName go by, so an object stored under a built-in
  // name would pass for a value of that type.
  for (const char* builtIn : {"", "int", "ZEMString", "ZEMUnicodeString", "ZEMSettingRepository"})
    EXPECT_EQ(r.WriteMarshalled("k", builtIn, {1}), E_INVALIDARG) << builtIn;
  // A refused write must not leave an empty entry behind under its key.
  EXPECT_EQ(r.GetSize(), 0);
}

TEST_F(ZEMSettingRepositoryTest, NestingIsBoundedSoThatWhatIsWrittenReadsBack) {
  // 32 levels of repositories below a file's repository read back; a 33rd
  // is refused at the write.
  ZEMSettingRepository level;
  // This innermost repository is level 1. The loop wraps it 31 times, so level ends as a chain of
  // 32 repositories, which the file's repository then holds under "top".
  level.WriteSetting("leaf", 1);
  for (int i = 0; i < 31; ++i) {
    ZEMSettingRepository parent;
    ASSERT_EQ(parent.WriteSetting("child", level), S_OK) << i;
    level = parent;
  }
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("Deep");
  ASSERT_EQ(r->WriteSetting("top", level), S_OK);
  ZEMSettingRepository tooDeep;
  // r has 32 levels below it, so as a child it would bring tooDeep to 33. The refusal has to come
  // at the write, because a file nested that deep would not read back whole.
  EXPECT_EQ(tooDeep.WriteSetting("child", *r), E_INVALIDARG);
  EXPECT_EQ(tooDeep.GetSize(), 0);

  ZEMSettingRepository* back = Reopen("Deep");
  ZEMSettingRepository walk;
  ASSERT_EQ(back->ReadSetting("top", walk), S_OK);
  // "top" is the outermost of the 32, so 31 steps down lead to the one that holds "leaf".
  for (int i = 0; i < 31; ++i) {
    ZEMSettingRepository next;
    ASSERT_EQ(walk.ReadSetting("child", next), S_OK) << i;
    walk = next;
  }
  EXPECT_EQ(walk.IsPresent("leaf", "int"), 1);
}

TEST_F(ZEMSettingRepositoryTest, ARepositoryCanHoldAndReadACopyOfItself) {
  ZEMSettingRepository r;
  r.WriteSetting("x", 1);
  // The value is copied as it was before the write, so the stored copy holds only "x" and no
  // "self" of its own; otherwise the nesting would have no end.
  ASSERT_EQ(r.WriteSetting("self", r), S_OK);
  ZEMSettingRepository inner;
  ASSERT_EQ(r.ReadSetting("self", inner), S_OK);
  EXPECT_EQ(inner.ListKeys(), std::vector<ZEMString>{"x"});
  // The source of this read lives inside the object it overwrites. The copy has to be complete
  // before the old content is dropped, or the value would be destroyed while it is being read.
  ASSERT_EQ(r.ReadSetting("self", r), S_OK);
  EXPECT_EQ(r.ListKeys(), std::vector<ZEMString>{"x"});
}

TEST_F(ZEMSettingRepositoryTest, RepositoriesAreCachedByName) {
  ZEMSettingRepository* a = ZEMSettingRepository::GetRepository("FrameGeneral");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, ZEMSettingRepository::GetRepository("FrameGeneral"));
  EXPECT_NE(a, ZEMSettingRepository::GetRepository("FrameConfig"));
  EXPECT_EQ(a->GetName(), "FrameGeneral");
  EXPECT_EQ(a->GetFilePath(), SettingsDir() + "/FrameGeneral.ZEMSettings");
  a->WriteSetting("unsaved", 1);
  // Whoever asks for the name gets the same instance, so values not yet saved are visible through
  // it.
  EXPECT_EQ(ZEMSettingRepository::GetRepository("FrameGeneral")->IsPresent("unsaved"), 1);
  EXPECT_FALSE(ZEMFileExists(a->GetFilePath())) << "nothing is written before SaveRepository";
  ZEMSettingRepository::ResetForTests();
  EXPECT_EQ(ZEMSettingRepository::GetRepository("FrameGeneral")->IsPresent("unsaved"), 0);

  // The name becomes part of a file name in the settings folder, so names that would hide the file
  // or lead out of the folder get no repository.
  for (const char* bad : {"", ".hidden", "..", "../escape", "a/b", "a\\b", "tab\tname"})
    EXPECT_EQ(ZEMSettingRepository::GetRepository(bad), nullptr) << bad;
  EXPECT_EQ(ZEMSettingRepository::GetRepository(nullptr), nullptr);
}

TEST_F(ZEMSettingRepositoryTest, FindAnswersOnlyExistingRepositories) {
  // Asked before the file exists, and again after it was written below: the first miss must not be
  // remembered as the answer for that name.
  EXPECT_EQ(ZEMSettingRepository::FindRepository("ZEMDisplaySharing"), nullptr);
  WriteSettingsFile("ZEMDisplaySharing", "ZEMSettingRepository 1\nustr \"HostName\" \"host\"\nend\n");
  ZEMSettingRepository* found = ZEMSettingRepository::FindRepository("ZEMDisplaySharing");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->IsPresent("HostName", "ZEMUnicodeString"), 1);
  ZEMSettingRepository* opened = ZEMSettingRepository::GetRepository("OnlyInMemory");
  // A repository opened in this session counts as existing even though it has no file yet.
  EXPECT_EQ(ZEMSettingRepository::FindRepository("OnlyInMemory"), opened);
  EXPECT_EQ(ZEMSettingRepository::FindRepository("../x"), nullptr);
}

TEST_F(ZEMSettingRepositoryTest, TheSettingsFolderIsCreatedPrivate) {
  // Two levels are missing, so the save has to create the parent folder as well.
  std::string folder = SettingsDir() + "/not/yet";
  ZEMScopedEnv env("ZEM_SETTINGS_DIR", folder);
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  r->WriteSetting("k", 1);
  ASSERT_EQ(r->SaveRepository(), S_OK);
  struct stat st;
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries. Only the owner may enter the
  // folder, and the file below is readable and writable by the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(r->GetFilePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The folder is taken from ZEM_SETTINGS_DIR, then from XDG_CONFIG_HOME, then from .config below
// HOME. The later sources count only once the earlier ones are unset or unusable.
TEST_F(ZEMSettingRepositoryTest, SettingsFolderFallbacks) {
  ZEMScopedEnv noDir("ZEM_SETTINGS_DIR", nullptr);
  {
    ZEMScopedEnv xdg("XDG_CONFIG_HOME", "/x/config");
    EXPECT_EQ(ZEMSettingRepository::GetSettingsDirectory(), "/x/config/Orvix");
  }
  ZEMScopedEnv home("HOME", "/home/someone");
  // An empty or relative XDG_CONFIG_HOME is passed over. A relative one would make the folder
  // depend on where the program was started.
  for (const char* ignored : {"", "relative/config"}) {
    ZEMScopedEnv xdg("XDG_CONFIG_HOME", ignored);
    EXPECT_EQ(ZEMSettingRepository::GetSettingsDirectory(), "/home/someone/.config/Orvix") << ignored;
  }
  // An empty value counts as unset here too, so the result is the same as without the variable.
  ZEMScopedEnv emptyDir("ZEM_SETTINGS_DIR", "");
  ZEMScopedEnv noXdg("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(ZEMSettingRepository::GetSettingsDirectory(), "/home/someone/.config/Orvix");
}

// Run as root, so the failure is made with a directory where the lock file
// must go (see ZEMFile's test).
TEST_F(ZEMSettingRepositoryTest, AFailedSaveAnswersFailureAndKeepsTheOldFile) {
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  r->WriteSetting("k", 1);
  ASSERT_EQ(r->SaveRepository(), S_OK);
  std::string old = ZEMReadTestFile(r->GetFilePath());
  r->WriteSetting("k", 2);
  // The first save left its lock file behind, so it has to go before a folder can take its name.
  ASSERT_EQ(::unlink((r->GetFilePath() + ".lock").c_str()), 0);
  ASSERT_EQ(ZEMCreateDirectory(r->GetFilePath() + ".lock", 0700), S_OK);
  EXPECT_EQ(r->SaveRepository(), E_FAIL);
  EXPECT_EQ(ZEMReadTestFile(r->GetFilePath()), old);

  // A folder cannot be made below a plain file, whatever rights the process has, so this failure
  // also works for root.
  ZEMWriteTestFile(SettingsDir() + "/plainfile", "x");
  ZEMScopedEnv env("ZEM_SETTINGS_DIR", SettingsDir() + "/plainfile/sub");
  ZEMSettingRepository* elsewhere = ZEMSettingRepository::GetRepository("Elsewhere");
  elsewhere->WriteSetting("k", 1);
  EXPECT_EQ(elsewhere->SaveRepository(), E_FAIL) << "the folder cannot be created";

  ZEMSettingRepository plain;
  EXPECT_EQ(plain.SaveRepository(), E_FAIL) << "a plain value has no file";
}

namespace {
// Collects what the save failure reporter is told.
class ScopedSaveFailures {
public:
  // Installing the reporter returns the one before it, which is kept for the destructor. told is
  // declared before _previous and so is already constructed when the reporter is installed.
  ScopedSaveFailures()
      : _previous(ZEMSettingRepository::SetSaveFailureReporter(
            [this](const ZEMSettingRepository::SaveFailure& failure) { told.push_back(failure); })) {}
  // The old reporter goes back before told is destroyed, so no failure can be written to a dead
  // vector.
  ~ScopedSaveFailures() { ZEMSettingRepository::SetSaveFailureReporter(std::move(_previous)); }
  // The installed reporter holds a pointer to this object, so a copy would never receive anything
  // and would restore the old reporter a second time.
  ScopedSaveFailures(const ScopedSaveFailures&) = delete;
  ScopedSaveFailures& operator=(const ScopedSaveFailures&) = delete;

  std::vector<ZEMSettingRepository::SaveFailure> told;

private:
  ZEMSettingRepository::SaveFailureReporter _previous;
};
}  // namespace

// Each repository that could not be saved is told once a session, with its
// file and why; it stays among the unsaved ones until a save succeeds.
TEST_F(ZEMSettingRepositoryTest, AFailedSaveIsToldOnceAndRemembered) {
  ScopedSaveFailures failures;
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  // The folder is in place before the first save, so no lock file has to be removed first, unlike
  // further down after a save that worked.
  ASSERT_EQ(ZEMCreateDirectory(general->GetFilePath() + ".lock", 0700), S_OK);
  EXPECT_EQ(general->SaveRepository(), E_FAIL);
  EXPECT_EQ(general->SaveRepository(), E_FAIL);
  EXPECT_EQ(config->SaveRepository(), S_OK);
  // Two failures of one repository and one success give a single report: the second failure is
  // silent for the user but still returned to the caller.
  ASSERT_EQ(failures.told.size(), 1u);
  EXPECT_EQ(failures.told[0].name, "FrameGeneral");
  EXPECT_EQ(failures.told[0].path, general->GetFilePath());
  EXPECT_EQ(failures.told[0].reason, "cannot lock it: Is a directory");
  EXPECT_EQ(ZEMSettingRepository::DescribeSaveFailure(failures.told[0]),
            "The settings \"FrameGeneral\" could not be saved to " + general->GetFilePath() +
                ": cannot lock it: Is a directory. The file there is left as it was.");
  EXPECT_EQ(ZEMSettingRepository::GetUnsavedRepositories(), std::vector<std::string>{"FrameGeneral"});

  ASSERT_EQ(::rmdir((general->GetFilePath() + ".lock").c_str()), 0);
  // A success takes the name off the unsaved list but does not reset the once-a-session rule: the
  // failure below puts it back on the list without another report.
  EXPECT_EQ(general->SaveRepository(), S_OK);
  EXPECT_TRUE(ZEMSettingRepository::GetUnsavedRepositories().empty());
  ASSERT_EQ(::unlink((general->GetFilePath() + ".lock").c_str()), 0);
  ASSERT_EQ(ZEMCreateDirectory(general->GetFilePath() + ".lock", 0700), S_OK);
  EXPECT_EQ(general->SaveRepository(), E_FAIL);
  EXPECT_EQ(failures.told.size(), 1u) << "told once a session";
  EXPECT_EQ(ZEMSettingRepository::GetUnsavedRepositories(), std::vector<std::string>{"FrameGeneral"});

  // A folder that cannot be made.
  ZEMWriteTestFile(SettingsDir() + "/plainfile", "x");
  {
    ZEMScopedEnv env("ZEM_SETTINGS_DIR", SettingsDir() + "/plainfile/sub");
    // Both the lookup and the save happen while the variable points below the plain file. This is
    // another repository, so it gets a report of its own.
    EXPECT_EQ(ZEMSettingRepository::GetRepository("Elsewhere")->SaveRepository(), E_FAIL);
  }
  ASSERT_EQ(failures.told.size(), 2u);
  EXPECT_EQ(failures.told[1].reason, "the settings folder " + SettingsDir() + "/plainfile/sub cannot be made");
  EXPECT_EQ(ZEMSettingRepository::GetUnsavedRepositories(), (std::vector<std::string>{"Elsewhere", "FrameGeneral"}));
  ZEMSettingRepository::ResetForTests();
  EXPECT_TRUE(ZEMSettingRepository::GetUnsavedRepositories().empty());
}

// Another process may save the same repository at any moment: what it
// wrote is not lost to a saver of this one (see ZEMFile's interleaving test).
TEST_F(ZEMSettingRepositoryTest, ASaveLeavesNoTemporaryBehind) {
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  r->WriteSetting("k", 1);
  ASSERT_EQ(r->SaveRepository(), S_OK);
  // A leftover is planted under the prefix that temporary files share, and the next save of the
  // same repository has to clear it away.
  ZEMWriteTestFile(ZEMAtomicTempPrefix(r->GetFilePath()) + "999999-1", "half written by a saver that died");
  ASSERT_EQ(r->SaveRepository(), S_OK);
  EXPECT_FALSE(ZEMFileExists(ZEMAtomicTempPrefix(r->GetFilePath()) + "999999-1"));
}

TEST_F(ZEMSettingRepositoryTest, ASettingsFileThatIsAPipeIsSetAsideNotWaitedOn) {
  const std::string path = ZEMSettingRepository::GetRepositoryPath("FrameGeneral");
  // Opening a named pipe for reading normally waits until someone writes to it, so loading has to
  // look at the kind of file before it opens it.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetSize(), 0);
  EXPECT_FALSE(ZEMFileExists(path));
  struct stat st;
  // lstat looks at the entry without opening it. The pipe itself was moved, which leaves the name
  // free for the regular file that the save below creates.
  ASSERT_EQ(::lstat((SettingsDir() + "/FrameGeneral.corrupt-1").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  r->WriteSetting("k", 1);
  EXPECT_EQ(r->SaveRepository(), S_OK);
  EXPECT_TRUE(ZEMIsRegularFile(path));
}

// ---------------------------------------------------------------------------
// Saves that fail or must not replace what is there, each run in a child
// process with a deadline: a save that would wait for ever fails its case
// instead of holding the suite.

namespace {
constexpr const char* kGoodText = "ZEMSettingRepository 1\nint \"k\" 1\nend\n";
// Differs from the good text by one bad line: k still reads as 1, but the file as a whole counts
// as broken and gets set aside.
constexpr const char* kBrokenText = "ZEMSettingRepository 1\nint \"k\" 1\njunk\nend\n";

// What the child answers: the save's result and what the reporter was told.
std::string OpenWriteAndSave() {
  std::string told;
  ZEMSettingRepository::SetSaveFailureReporter(
      [&told](const ZEMSettingRepository::SaveFailure& failure) { told += failure.reason; });
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  int k = 0;
  r->ReadSetting("k", k);
  r->WriteSetting("k", 2);
  const HRESULT saved = r->SaveRepository();
  return "read " + std::to_string(k) + ", " + (saved == S_OK ? "saved" : "not saved: " + told);
}

// As root, without the rights that let it read every file.
bool DropFileAccessOverride() {
  // A process id of 0 means the caller. Version 3 of the interface spreads the capabilities over
  // two 32-bit words, hence the array of two.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  // Both capabilities have numbers below 32, so their bits are in the first word. Without this
  // step a file with mode 0 would still open for root. It changes the whole process, so it must
  // run in the child.
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) data[0].effective &= ~(1u << cap);
  return ::syscall(SYS_capset, &header, data) == 0;
}

// The other session's acknowledged save lands while this one waits for the
// lock to set the broken file aside.
int SaveOfAnotherSession(ZEMAtomicWriteStep step, const std::string& path) {
  // Acts at one moment only, when the settings file is about to be locked. For other steps and
  // paths it returns 0, which lets the write go on; anything else is an error number.
  if (step != ZEMAtomicWriteStep::Locking || !path.ends_with("FrameGeneral.ZEMSettings")) return 0;
  // As that session's save does: a whole file renamed over the path.
  std::ofstream(path + ".other") << "ZEMSettingRepository 1\nint \"k\" 7\nend\n";
  // The stream above is a temporary, so it is flushed and closed at the end of its statement and
  // the rename moves a complete file.
  return ::rename((path + ".other").c_str(), path.c_str()) == 0 ? 0 : errno;
}

// One row of the table. arrange and check run in the test process, before and after the child; act
// runs in the child, so what it changes in memory or in rights is gone afterwards.
struct SaveCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits.
  const char* label;
  std::function<void(const std::string& dir, const std::string& file)> arrange;
  std::function<std::string()> act;  // in the child
  // Compared as a whole with what act returned, so "hung" and "died" show up as a mismatch.
  std::string answer;
  std::string told;  // a part of the child's standard error, when not empty
  std::function<void(const std::string& dir, const std::string& file)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; otherwise it would dump
// the bytes of the struct.
[[maybe_unused]] void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.label; }

// act's answer, "hung" when it did not end within the deadline, "died" when
// it did not end by itself; its standard error goes to errFile.
std::string RunInChild(const std::function<std::string()>& act, const std::string& errFile, int seconds = 10) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid < 0) return "no child";
  // The child must leave through _exit and never return from here, or it would carry on with the
  // remaining tests and flush output buffers copied from the parent.
  if (pid == 0) {
    ::close(fds[0]);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptor 2 is standard error, so whatever act reports there ends up in errFile, where the
    // parent reads it.
    if (err >= 0) ::dup2(err, 2);
    const std::string answer = act();
    (void)!::write(fds[1], answer.data(), answer.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  // The parent has just closed its own write end; while it was open, read could never report the
  // end of the pipe when the child is gone.
  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool ended = false;
  while (!ended) {
    // Worked out anew in each round, so a child that sends its answer in pieces does not gain
    // time: with 10 seconds, if 3 have passed, poll waits 7000 ms at most.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    // The check for zero comes first because poll takes a negative timeout as waiting without
    // limit. A poll result of 0 means the time ran out; ended then stays false.
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) == 0) break;
    char buffer[4096];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    // A read may bring only part of the answer, so the pieces are joined until read returns 0, the
    // end of the pipe. An interrupted read is tried again, and any other error ends the loop.
    if (n > 0) answer.append(buffer, static_cast<std::size_t>(n));
    else if (n == 0 || errno != EINTR) ended = true;
  }
  ::close(fds[0]);
  // The kill has to come before waitpid, which would otherwise wait for the stuck child and defeat
  // the deadline. Reaping it in either case leaves no zombie.
  if (!ended) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Tested before the status, since a child killed above would otherwise be reported as "died".
  if (!ended) return "hung";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "died";
}

class FailedSaveTest : public ZEMSettingRepositoryTest, public ::testing::WithParamInterface<SaveCase> {};

// The order matters: the row's files are laid out before the fork, and the child's error output is
// read and removed before check looks at the folder.
TEST_P(FailedSaveTest, EndsInTimeAndKeepsWhatIsThere) {
  const SaveCase& c = GetParam();
  const std::string file = SettingsFilePath("FrameGeneral");
  c.arrange(SettingsDir(), file);
  const std::string errFile = SettingsDir() + "/child.stderr";
  EXPECT_EQ(RunInChild(c.act, errFile), c.answer);
  const std::string err = ZEMReadTestFile(errFile);
  ::unlink(errFile.c_str());
  if (!c.told.empty()) {
    EXPECT_NE(err.find(c.told), std::string::npos) << err;
  }
  c.check(SettingsDir(), file);
}

void WriteGood(const std::string&, const std::string& file) {
  ZEMWriteTestFile(file, kGoodText);
  ::unlink((file + ".lock").c_str());  // what the writing left
}
// The file is unchanged byte for byte, and nothing was set aside: a save that fails for its lock
// must not treat a good file as broken.
void StaysGood(const std::string& dir, const std::string& file) {
  EXPECT_EQ(ZEMReadTestFile(file), kGoodText);
  EXPECT_FALSE(ZEMFileExists(dir + "/FrameGeneral.corrupt-1"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedSaveTest,
    ::testing::Values(
        SaveCase{"ALockThatIsAFolder",
                 [](const std::string& dir, const std::string& file) {
                   WriteGood(dir, file);
                   ASSERT_EQ(::mkdir((file + ".lock").c_str(), 0700), 0);
                 },
                 OpenWriteAndSave, "read 1, not saved: cannot lock it: Is a directory", "", StaysGood},
        SaveCase{"ALockThatIsANamedPipe",
                 [](const std::string& dir, const std::string& file) {
                   WriteGood(dir, file);
                   // Opening a named pipe can wait for its other end, so the lock must be
                   // recognised as no regular file instead of being waited on.
                   ASSERT_EQ(::mkfifo((file + ".lock").c_str(), 0600), 0);
                 },
                 OpenWriteAndSave, "read 1, not saved: cannot lock it: not a regular file", "", StaysGood},
        SaveCase{"AFileTheUserCannotRead",
                 [](const std::string& dir, const std::string& file) {
                   WriteGood(dir, file);
                   // Replacing a file by a rename needs rights on the folder only, so the system
                   // would not prevent the save. The refusal has to come from the repository,
                   // which knows that it could not read what is there.
                   ASSERT_EQ(::chmod(file.c_str(), 0), 0);
                 },
                 [] { return DropFileAccessOverride() ? OpenWriteAndSave() : std::string("rights kept"); },
                 "read 0, not saved: an unreadable file is kept there",
                 "FrameGeneral.ZEMSettings cannot be read: Permission denied; it is left in place",
                 [](const std::string& dir, const std::string& file) {
                   struct stat st;
                   ASSERT_EQ(::stat(file.c_str(), &st), 0);
                   EXPECT_EQ(st.st_mode & 0777, 0u);
                   // The test process kept its rights, so it can read the file although its mode
                   // is 0.
                   StaysGood(dir, file);
                 }},
        SaveCase{"ASettingsFileThatIsALink",
                 [](const std::string& dir, const std::string& file) {
                   ASSERT_EQ(ZEMCreateDirectory(dir + "/real", 0700), S_OK);
                   ZEMWriteTestFile(dir + "/real/general", kGoodText);
                   // A relative target is resolved from the folder that holds the link, so this
                   // leads to the real/general written above.
                   ASSERT_EQ(::symlink("real/general", file.c_str()), 0);
                 },
                 OpenWriteAndSave, "read 1, saved", "",
                 [](const std::string& dir, const std::string& file) {
                   struct stat st;
                   ASSERT_EQ(::lstat(file.c_str(), &st), 0);
                   EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
                   // A rename over the link itself would replace it with a file and leave the
                   // target at 1. The save has to follow the link, and its lock does not appear
                   // beside the link.
                   EXPECT_EQ(ZEMReadTestFile(dir + "/real/general"), "ZEMSettingRepository 1\nint \"k\" 2\nend\n");
                   EXPECT_FALSE(ZEMFileExists(dir + "/FrameGeneral.ZEMSettings.lock"));
                 }},
        SaveCase{"TwoSessionsStartingOnOneBrokenFile",
                 [](const std::string&, const std::string& file) { ZEMWriteTestFile(file, kBrokenText); },
                 [] {
                   // The seam is active only while the repository is opened. Opening finds the
                   // broken text and goes for the lock, at which point the other session's good
                   // file lands, so the content has to be read again once the lock is held: the
                   // answer is 7, not the 1 of the broken text.
                   ZEMSetAtomicWriteSeam(SaveOfAnotherSession);
                   int k = 0;
                   ZEMSettingRepository::GetRepository("FrameGeneral")->ReadSetting("k", k);
                   ZEMSetAtomicWriteSeam(nullptr);
                   return "read " + std::to_string(k);
                 },
                 "read 7", "",
                 [](const std::string& dir, const std::string& file) {
                   EXPECT_EQ(ZEMReadTestFile(file), "ZEMSettingRepository 1\nint \"k\" 7\nend\n")
                       << "the other session's save stays in place";
                   // Moving the file aside on the strength of the first read would have taken away
                   // the other session's good file.
                   EXPECT_FALSE(ZEMFileExists(dir + "/FrameGeneral.corrupt-1"));
                 }},
        SaveCase{"OneSessionOnABrokenFile",
                 [](const std::string&, const std::string& file) { ZEMWriteTestFile(file, kBrokenText); },
                 OpenWriteAndSave, "read 1, saved", "kept as ",
                 [](const std::string& dir, const std::string& file) {
                   // With no other session in play the broken text is kept unchanged under the
                   // numbered name, and the save writes a new file with the 1 it had read replaced
                   // by 2.
                   EXPECT_EQ(ZEMReadTestFile(dir + "/FrameGeneral.corrupt-1"), kBrokenText);
                   EXPECT_EQ(ZEMReadTestFile(file), "ZEMSettingRepository 1\nint \"k\" 2\nend\n");
                 }}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.label); });
}  // namespace

// The option counts in any letter case, after a dash or a slash, and only as a whole word in a
// position after the program name.
TEST_F(ZEMSettingRepositoryTest, AdminModeComesFromTheCommandLine) {
  EXPECT_EQ(ZEMSettingRepository::GetMode(), 'u');
  struct Case {
    std::vector<const char*> args;
    char mode;
  } cases[] = {
      {{"orvix", "file.txt", "-admin"}, 'a'},
      {{"orvix", "-ADMIN"}, 'a'},
      {{"orvix", "-Admin"}, 'a'},
      {{"orvix", "/admin"}, 'a'},
      {{"orvix", "/AdMiN", "x"}, 'a'},
      {{"orvix", "admin"}, 'u'},
      {{"orvix", "--admin"}, 'u'},
      {{"orvix", "-admins"}, 'u'},
      {{"orvix", "-admi"}, 'u'},
      {{"orvix", "-"}, 'u'},
      {{"-admin"}, 'u'},  // the program itself is no option
  };
  for (const Case& c : cases) {
    // Each call decides the mode afresh, so the rows after the matching ones also show that an
    // earlier 'a' does not stick.
    ZEMSettingRepository::SetCommandLine(static_cast<int>(c.args.size()), c.args.data());
    EXPECT_EQ(ZEMSettingRepository::GetMode(), c.mode) << c.args.back();
  }
  ZEMSettingRepository::SetAdminMode(true);
  // The reset has to drop the admin mode too, or it would leak into the next test.
  ZEMSettingRepository::ResetForTests();
  EXPECT_EQ(ZEMSettingRepository::GetMode(), 'u');
}

// ---------------------------------------------------------------------------
// Files that do not read whole

namespace {
struct BadFile {
  const char* what;
  std::string text;
  // The top-level keys expected to survive, in file order; entries inside nested repositories are
  // not listed.
  std::vector<ZEMString> keptKeys;
};

// Each "repo" line announces one entry, which is the next line, so every line goes one level
// deeper: Deep(2) is the header, two "repo" lines and "end". With 100000 levels a reader that
// recursed without a limit would run out of stack.
std::string Deep(int levels) {
  std::string text = "ZEMSettingRepository 1\n";
  for (int i = 0; i < levels; ++i) text += "repo \"n\" 1\n";
  return text + "end\n";
}

const std::vector<BadFile>& BadFiles() {
  // A bad line costs only itself, and reading goes on after it. Numbers must fit: 4294967296 is
  // 2^32 and must not wrap to 0. The count 18446744073709551615 still fits 64 bits, so "n" is kept
  // and takes in "x", while a longer one drops the line and leaves "a" at the top level. The
  // garbage text gives its length of 13 because it starts with a zero byte, which would otherwise
  // end it at once.
  static const std::vector<BadFile> files = {
      {"empty file", "", {}},
      {"garbage", std::string("\x00\xff\x13garbage\n\n\x7f", 13), {}},
      {"header only", "ZEMSettingRepository 1\n", {}},
      {"other format", "[section]\nkey=value\n", {}},
      {"newer version", "ZEMSettingRepository 2\nint \"a\" 1\nend\n", {"a"}},
      {"header lost", "int \"a\" 1\nend\n", {"a"}},
      {"no end line", "ZEMSettingRepository 1\nint \"a\" 1\nstr \"b\" \"x\"\n", {"a", "b"}},
      {"cut in a string", "ZEMSettingRepository 1\nint \"a\" 1\nstr \"b\" \"unterminated", {"a"}},
      {"cut in an escape", "ZEMSettingRepository 1\nstr \"b\" \"x\\", {}},
      {"cut in a hex escape", "ZEMSettingRepository 1\nint \"a\" 1\nstr \"b\" \"x\\x4", {"a"}},
      {"nested block cut short", "ZEMSettingRepository 1\nrepo \"n\" 3\n  int \"x\" 1\nend\n", {"n"}},
      {"huge nested count", "ZEMSettingRepository 1\nrepo \"n\" 18446744073709551615\nint \"x\" 1\nend\n", {"n"}},
      {"count beyond 64 bits", "ZEMSettingRepository 1\nrepo \"n\" 99999999999999999999999\nint \"a\" 1\nend\n",
       {"a"}},
      {"negative count", "ZEMSettingRepository 1\nrepo \"n\" -1\nint \"a\" 1\nend\n", {"a"}},
      {"bad base64", "ZEMSettingRepository 1\nobj \"o\" \"C\" \"abc\"\nobj \"p\" \"C\" \"ab=c\"\nint \"a\" 1\nend\n",
       {"a"}},
      {"object of a built-in type", "ZEMSettingRepository 1\nobj \"o\" \"int\" \"\"\nint \"a\" 1\nend\n", {"a"}},
      {"int beyond 32 bits", "ZEMSettingRepository 1\nint \"i\" 4294967296\nint \"a\" 1\nend\n", {"a"}},
      {"int with junk", "ZEMSettingRepository 1\nint \"i\" 12abc\nint \"a\" 1\nend\n", {"a"}},
      {"unknown kind", "ZEMSettingRepository 1\nfloat \"f\" 1.5\nint \"a\" 1\nend\n", {"a"}},
      {"unknown escape", "ZEMSettingRepository 1\nstr \"s\" \"\\q\"\nint \"a\" 1\nend\n", {"a"}},
      {"unquoted key", "ZEMSettingRepository 1\nint key 1\nint \"a\" 1\nend\n", {"a"}},
      {"text after end", "ZEMSettingRepository 1\nint \"a\" 1\nend\nint \"b\" 2\n", {"a"}},
      {"nesting beyond the limit", Deep(100000), {"n"}},
  };
  return files;
}
}  // namespace

TEST_F(ZEMSettingRepositoryTest, UnreadableFilesAreKeptAsideWithWhatParsed) {
  for (const auto& bad : BadFiles()) {
    SCOPED_TRACE(bad.what);
    // The name would otherwise still be cached from the previous round and the new file would not
    // be read.
    ZEMSettingRepository::ResetForTests();
    std::string path = WriteSettingsFile("FrameGeneral", bad.text);
    ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ListKeys(), bad.keptKeys);
    // The original name is free again, so a later save creates a new file instead of overwriting
    // the only copy of the damaged one.
    EXPECT_FALSE(ZEMFileExists(path));
    std::string kept = SettingsDir() + "/FrameGeneral.corrupt-1";
    EXPECT_EQ(ZEMReadTestFile(kept), bad.text);
    // Frees number 1 for the next round, which expects to find its own copy there.
    ASSERT_EQ(::unlink(kept.c_str()), 0);
  }
}

TEST_F(ZEMSettingRepositoryTest, ParseReportsBadTextButKeepsWhatItCould) {
  for (const auto& bad : BadFiles()) {
    ZEMSettingRepository r;
    // Parse replaces the content even when it fails: this key is in none of the expected lists.
    r.WriteSetting("replaced", 1);
    EXPECT_EQ(r.Parse(bad.text), E_FAIL) << bad.what;
    EXPECT_EQ(r.ListKeys(), bad.keptKeys) << bad.what;
  }
  ZEMSettingRepository good;
  EXPECT_EQ(good.Parse("ZEMSettingRepository 1\r\n\r\n  int \"a\" 1 \r\nend\r\n"), S_OK) << "CRLF and blanks";
  EXPECT_EQ(good.ListKeys(), std::vector<ZEMString>{"a"});
}

TEST_F(ZEMSettingRepositoryTest, NestedValuesCutShortKeepTheirParsedEntries) {
  // "Titles" announces three entries but gets one good line, one bad one and then the end. The
  // nested repository is stored with "A" instead of being thrown away for the wrong count.
  WriteSettingsFile("FrameGeneral",
                    "ZEMSettingRepository 1\nrepo \"Titles\" 3\n  ustr \"A\" \"a\"\n  junk\nend\n");
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  ZEMSettingRepository titles;
  ASSERT_EQ(r->ReadSetting("Titles", titles), S_OK);
  EXPECT_EQ(titles.ListKeys(), std::vector<ZEMString>{"A"});
}

TEST_F(ZEMSettingRepositoryTest, EachUnreadableFileGetsTheNextFreeNumber) {
  std::string corrupt1 = SettingsDir() + "/FrameGeneral.corrupt-1";
  std::string corrupt2 = SettingsDir() + "/FrameGeneral.corrupt-2";
  WriteSettingsFile("FrameGeneral", "first bad");
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  r->WriteSetting("k", 1);
  ASSERT_EQ(r->SaveRepository(), S_OK) << "a fresh file replaces the one moved aside";
  EXPECT_EQ(r->IsPresent("k", "int"), 1);

  ZEMSettingRepository::ResetForTests();
  WriteSettingsFile("FrameGeneral", "second bad");
  // Called for its effect alone: opening the repository reads the file and moves it aside. Number
  // 1 is taken by the first copy, which must not be overwritten, so this one gets number 2.
  ZEMSettingRepository::GetRepository("FrameGeneral");
  EXPECT_EQ(ZEMReadTestFile(corrupt1), "first bad");
  EXPECT_EQ(ZEMReadTestFile(corrupt2), "second bad");
}

// When the file cannot be moved aside (here: every copy name is taken), it
// must not be overwritten either.
TEST_F(ZEMSettingRepositoryTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
  for (int n = 1; n <= 1000; ++n)
    std::ofstream(SettingsDir() + "/FrameGeneral.corrupt-" + std::to_string(n)) << "taken";
  std::string path = WriteSettingsFile("FrameGeneral", "ZEMSettingRepository 1\nint \"a\" 1\njunk\nend\n");
  ZEMSettingRepository* r = ZEMSettingRepository::GetRepository("FrameGeneral");
  // The values that parsed can be used in memory even though the file is stuck in its place.
  EXPECT_EQ(r->IsPresent("a", "int"), 1);
  r->WriteSetting("b", 2);
  EXPECT_EQ(r->SaveRepository(), E_FAIL);
  EXPECT_EQ(ZEMReadTestFile(path), "ZEMSettingRepository 1\nint \"a\" 1\njunk\nend\n");
  // Once the user has taken the file away, saving works again.
  ASSERT_EQ(::unlink(path.c_str()), 0);
  // The refusal depends on the file still being there and is not a lasting state. The repository
  // kept both the "a" it had read and the "b" written since, so both reach the new file.
  EXPECT_EQ(r->SaveRepository(), S_OK);
  ZEMSettingRepository::ResetForTests();
  EXPECT_EQ(ZEMSettingRepository::GetRepository("FrameGeneral")->ListKeys(), (std::vector<ZEMString>{"a", "b"}));
}

// The counterpart to the broken files: opening a file that reads whole must leave its bytes and
// its name alone.
TEST_F(ZEMSettingRepositoryTest, AGoodFileIsNeitherMovedNorReported) {
  std::string text = "ZEMSettingRepository 1\nint \"a\" 1\nend\n";
  std::string path = WriteSettingsFile("FrameGeneral", text);
  EXPECT_EQ(ZEMSettingRepository::GetRepository("FrameGeneral")->GetSize(), 1);
  EXPECT_EQ(ZEMReadTestFile(path), text);
  EXPECT_FALSE(ZEMFileExists(SettingsDir() + "/FrameGeneral.corrupt-1"));
}
