/*
 * Checks how a document name is shortened for display and how the recent-files list is recorded,
 * stored, read back and shown in a menu. A path given to SetMRU goes to the front of a five-entry
 * list, is written to the "MRU" settings and raises a change event, which a menu built from the
 * list follows. The manager, group policy, settings repository and event loop are process-wide, so
 * the fixture resets the manager and policy around a test. A new session is imitated by saving the
 * settings, then dropping both the repository and the manager; if either stayed, a check could be
 * answered from memory instead of the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ZEMAfrShortenDocumentName.h"
#include "ZEMCallbackManager.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMFileMRUHeader.h"
#include "ZEMGroupPolicy.h"
#include "ZEMMRUManager.h"
#include "ZEMMRURep.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestSupport.h"

namespace {
ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// Counts the list's change events.
class ChangeCounter : public ZEMEventSubscriber {
public:
  // The manager is captured by pointer and compared with the sender of an event, so the counter
  // has to be made from the same instance that the test then changes.
  explicit ChangeCounter(ZEMMRUManager* manager) {
    AddCallback(manager, ZEMMRUManager::MRUModified(),
                [this, manager](const char*, void* sender, ZEMNotification*, void*, int) {
                  ++count;
                  // Once false it stays false, so a single check at the end of a test covers the
                  // events before it.
                  fromManager = fromManager && sender == static_cast<void*>(manager);
                });
  }
  int count = 0;
  bool fromManager = true;
};
}  // namespace

// A shortened name is the first 16 characters, "..." and a tail of 16 characters in which the
// extension counts but its dot does not. For the 40-character case that is 16 + 3 + 13 + ".abc" =
// 36; with a 14-character extension just 2 characters of the stem are left in the tail. The rows
// sit on both sides of the limits: 32 characters with the folder stay whole, while 33 lose the
// folder first and are cut only if the file name itself is still too long.
TEST(ShortenDocumentNameTest, LongNamesKeepTheirStartAndEnd) {
  const std::string stem36 = Repeat('a', 16) + Repeat('b', 7) + Repeat('c', 13);  // 36
  const struct {
    const char* what;
    std::string name;
    std::string shortened;
  } cases[] = {
      {"32 characters, folder included", "/dir/" + Repeat('x', 27), "/dir/" + Repeat('x', 27)},
      {"33 characters: the folder goes", "/dir/" + Repeat('x', 28), Repeat('x', 28)},
      {"a file name of 32", "/some/folder/" + Repeat('y', 32), Repeat('y', 32)},
      {"34 with a 3-character extension", Repeat('s', 30) + ".abc", Repeat('s', 30) + ".abc"},
      {"40 with a 3-character extension", stem36 + ".abc", Repeat('a', 16) + "..." + Repeat('c', 13) + ".abc"},
      {"33 with a 14-character extension", Repeat('s', 18) + "." + Repeat('e', 14),
       Repeat('s', 16) + "..." + Repeat('s', 2) + "." + Repeat('e', 14)},
      {"a stem of 32 and an extension of 13", Repeat('s', 32) + "." + Repeat('e', 13),
       Repeat('s', 32) + "." + Repeat('e', 13)},
      {"33 without a dot", Repeat('a', 16) + "B" + Repeat('c', 16), Repeat('a', 16) + "..." + Repeat('c', 16)},
      {"50 without a dot", Repeat('a', 16) + Repeat('b', 18) + Repeat('c', 16), Repeat('a', 16) + "..." + Repeat('c', 16)},
      {"only the last dot splits", "/d/" + Repeat('a', 16) + ".x." + Repeat('b', 20) + ".part",
       Repeat('a', 16) + "..." + Repeat('b', 12) + ".part"},
      {"a backslash folder", "C:\\Users\\me\\" + Repeat('z', 30) + ".CATPart", Repeat('z', 30) + ".CATPart"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZEMAfrShortenDocumentName(U(c.name)).ToUTF8(), c.shortened) << c.what;
  }
  // The result may be longer than 32: the 36-character stem shrinks to 32, and the dot and
  // extension come on top.
  EXPECT_EQ(ZEMAfrShortenDocumentName(U(stem36 + ".abc")).GetLengthInChar(), 36);
}

TEST(ShortenDocumentNameTest, CountsCodePointsAndNeverSplitsAPair) {
  // 15 letters then 20 musical symbols (each a surrogate pair): the cut
  // starts on the second symbol, not inside it.
  std::string symbols;
  for (int i = 0; i < 20; ++i) symbols += "\xF0\x9D\x84\x9E";
  const std::string name = Repeat('a', 15) + symbols;
  // The name has 35 characters, so the head takes the 15 letters and one symbol, the tail takes
  // the last 16 symbols, and 3 symbols drop out. A symbol is 4 bytes in UTF-8 and substr counts
  // bytes, hence 4 * 16.
  EXPECT_EQ(ZEMAfrShortenDocumentName(U(name)).ToUTF8(),
            Repeat('a', 15) + "\xF0\x9D\x84\x9E" + "..." + symbols.substr(0, 4 * 16));
  // 30 symbols are 60 UTF-16 units but only 30 characters: whole.
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "\xF0\x9D\x84\x9E";
  EXPECT_EQ(ZEMAfrShortenDocumentName(U(thirty)).ToUTF8(), thirty);
}

// Gives a test an empty manager and policy, real files to record, and views of the list both in
// memory and as stored.
class RecentFilesTest : public ZEMIsolatedTest {
protected:
  RecentFilesTest() : _files("zem-recent") {
    ZEMMRUManager::ResetForTests();
    ZEMGroupPolicy::ResetForTests();
  }
  ~RecentFilesTest() override {
    // Work still queued runs before the resets, while the manager it may refer to and the
    // temporary files are still there; _files is destroyed after this body.
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMMRUManager::ResetForTests();
    ZEMGroupPolicy::ResetForTests();
  }

  // An existing file of that name.
  std::string File(const std::string& name) {
    const std::string path = _files.path() + "/" + name;
    // The file has to exist because reading the stored list skips paths that lead nowhere. The
    // temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << "x";
    return path;
  }
  static ZEMMRUManager* Manager() { return ZEMMRUManager::GetMRUManager(); }
  static std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    // Unused places are included as empty strings, so a comparison with five expected values also
    // proves that nothing follows the last entry.
    for (int i = 0; i < ZEMMRUManager::Size; ++i) paths.push_back(Manager()->GetMRU(i).ToUTF8());
    return paths;
  }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (int i = 0; i < ZEMMRUManager::Size; ++i) titles.push_back(Manager()->GetMRUTitle(i).ToUTF8());
    return titles;
  }
  static ZEMSettingRepository* Stored() { return ZEMSettingRepository::GetRepository("MRU"); }
  static std::string StoredText(const char* key) {
    ZEMUnicodeString value;
    // The result of the read is not passed on, so a test that must tell a failed read from an
    // empty value has to call ReadSetting itself.
    Stored()->ReadSetting(key, value);
    return value.ToUTF8();
  }
  // The stored list as the next session reads it.
  static void WriteStored(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The old manager goes first so that its list cannot answer later reads, and RemoveAll clears
    // keys left by an earlier case, which could otherwise fill a gap the new case relies on.
    ZEMMRUManager::ResetForTests();
    Stored()->RemoveAll();
    for (const auto& [key, value] : entries) Stored()->WriteSetting(key.c_str(), U(value));
    // A failed assertion leaves this helper but not the test that called it, which then goes on
    // with the repository not reset.
    ASSERT_TRUE(SUCCEEDED(Stored()->SaveRepository()));
    // Dropping the repository after the save makes the next read come from the file.
    ZEMSettingRepository::ResetForTests();
  }

  const std::string& Folder() const { return _files.path(); }

private:
  ZEMScopedTempDir _files;
};

TEST_F(RecentFilesTest, RecordingMovesAndDropsEntriesAndTellsEachChange) {
  std::vector<std::string> f;
  for (const char* name : {"a.model", "b.model", "c.model", "d.model", "e.model", "f.model"}) f.push_back(File(name));
  ChangeCounter changes(Manager());
  const std::vector<std::string> none(5, "");

  // The steps build on one another: a row starts from the list the row before it left, so rows
  // cannot be reordered or removed alone. For example, recording f[1] when the list is e d c b a
  // gives b e d c a, and the new f[5] then pushes a off the end.
  const struct {
    const char* what;
    std::string path;
    std::vector<std::string> paths;  // after the call
    std::vector<std::string> titles;
    int events;
  } steps[] = {
      {"first", f[0], {f[0], "", "", "", ""}, {"a.model", "", "", "", ""}, 1},
      {"second", f[1], {f[1], f[0], "", "", ""}, {"b.model", "a.model", "", "", ""}, 1},
      {"already first: nothing", f[1], {f[1], f[0], "", "", ""}, {"b.model", "a.model", "", "", ""}, 0},
      {"empty: nothing", "", {f[1], f[0], "", "", ""}, {"b.model", "a.model", "", "", ""}, 0},
      {"OLE storage name: nothing", "ISTO:00000000DEADBEEF.Part", {f[1], f[0], "", "", ""},
       {"b.model", "a.model", "", "", ""}, 0},
      {"third", f[2], {f[2], f[1], f[0], "", ""}, {"c.model", "b.model", "a.model", "", ""}, 1},
      {"fourth", f[3], {f[3], f[2], f[1], f[0], ""}, {"d.model", "c.model", "b.model", "a.model", ""}, 1},
      {"fifth", f[4], {f[4], f[3], f[2], f[1], f[0]}, {"e.model", "d.model", "c.model", "b.model", "a.model"}, 1},
      {"entry 3 moves up, entry 4 stays", f[1], {f[1], f[4], f[3], f[2], f[0]},
       {"b.model", "e.model", "d.model", "c.model", "a.model"}, 1},
      {"sixth drops the oldest", f[5], {f[5], f[1], f[4], f[3], f[2]},
       {"f.model", "b.model", "e.model", "d.model", "c.model"}, 1},
  };
  for (const auto& step : steps) {
    // The counter runs through all steps, so the difference is what this one call raised. Calls
    // that change nothing must raise no event.
    const int before = changes.count;
    Manager()->SetMRU(U(step.path));
    EXPECT_EQ(Paths(), step.paths) << step.what;
    EXPECT_EQ(Titles(), step.titles) << step.what;
    EXPECT_EQ(changes.count - before, step.events) << step.what;
  }
  EXPECT_TRUE(changes.fromManager);

  // All five pairs are stored, as the list stands.
  ZEMSettingRepository::ResetForTests();
  // Row 9 is the last step, so its lists are what the file must hold; a row added to the table
  // moves this index. Entry 0 is stored under "0" and "0Title", and so on up to 4.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(StoredText(std::to_string(i).c_str()), steps[9].paths[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(StoredText((std::to_string(i) + "Title").c_str()), steps[9].titles[static_cast<std::size_t>(i)]) << i;
  }
}

TEST_F(RecentFilesTest, AMovedEntryKeepsItsTitleAndALongNameIsShortened) {
  const std::string a = File("a.model");
  const std::string longName = Repeat('l', 40) + ".model";
  const std::string b = File(longName);
  Manager()->SetMRU(U(b));
  // The file name has 46 characters. The tail of 16 is 11 letters plus the 5 of "model", with the
  // dot between them.
  EXPECT_EQ(Manager()->GetMRUTitle(0).ToUTF8(), Repeat('l', 16) + "..." + Repeat('l', 11) + ".model");
  WriteStored({{"0", a}, {"0Title", "kept title"}, {"1", b}, {"1Title", "b title"}});
  // Here b moves from place 1 to place 0 and both entries keep their stored titles. Titles worked
  // out again from the paths would give the shortened name and "a.model" instead.
  Manager()->SetMRU(U(b));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"b title", "kept title", "", "", ""}));
}

TEST_F(RecentFilesTest, TheAdministratorsPolicyTurnsRecordingOff) {
  const std::string a = File("a.model");
  ChangeCounter changes(Manager());
  // The manager already exists at this point, and the value changes again below without a reset,
  // so the policy has to be looked up when SetMRU is called and not remembered from start-up.
  ZEMGroupPolicy::Set(32, 1);
  Manager()->SetMRU(U(a));
  EXPECT_EQ(Manager()->GetMRU(0).ToUTF8(), "");
  EXPECT_EQ(changes.count, 0);
  // The refused path must not reach the settings either, or it would turn up in a later session.
  EXPECT_EQ(Stored()->IsPresent("0"), 0);
  ZEMGroupPolicy::Set(32, 2);  // only 1 turns it off
  Manager()->SetMRU(U(a));
  EXPECT_EQ(Manager()->GetMRU(0).ToUTF8(), a);
}

TEST_F(RecentFilesTest, TheStoredListIsReadBackAsTheNextSessionFindsIt) {
  const std::string a = File("a.model"), b = File("b.model"), c = File("c.model");
  const std::string gone = Folder() + "/gone.model";
  // One path component of 5000 characters, far beyond what common file systems accept, so the
  // existence check fails on it. It must be passed over like a missing file, and the entry after
  // it still read.
  const std::string veryLong = "/" + Repeat('v', 5000);
  // Keys are read from 0 upwards, and an empty or absent one stops the reading, so c under "3" is
  // never reached when "2" is empty. A path that does not exist or is already listed is skipped
  // without stopping, and later entries close up: with "0" gone, b from key "1" lands in place 0
  // but keeps the title "B" from its own key. A title that is not stored stays empty and is not
  // made from the file name.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<std::string> paths;
    std::vector<std::string> titles;
  } cases[] = {
      {"a gap ends the list", {{"0", a}, {"0Title", "A"}, {"1", b}, {"1Title", "B"}, {"2", ""}, {"3", c}},
       {a, b, "", "", ""}, {"A", "B", "", "", ""}},
      {"a missing key ends the list", {{"0", a}, {"2", b}}, {a, "", "", "", ""}, {"", "", "", "", ""}},
      {"a file gone leaves its place, titles by their key", {{"0", gone}, {"0Title", "G"}, {"1", b}, {"1Title", "B"}},
       {b, "", "", "", ""}, {"B", "", "", "", ""}},
      {"a file stored twice is listed once", {{"0", a}, {"0Title", "A"}, {"1", a}, {"1Title", "A2"}, {"2", b}},
       {a, b, "", "", ""}, {"A", "", "", "", ""}},
      {"a very long path of no file", {{"0", veryLong}, {"1", c}, {"1Title", "C"}}, {c, "", "", "", ""},
       {"C", "", "", "", ""}},
      {"a folder exists", {{"0", Folder()}, {"0Title", "F"}}, {Folder(), "", "", "", ""}, {"F", "", "", "", ""}},
      {"nothing stored", {}, {"", "", "", "", ""}, {"", "", "", "", ""}},
  };
  // Inside the loop c is the case and hides the path of the same name; the table has already taken
  // its copy of the path.
  for (const auto& c : cases) {
    WriteStored(c.stored);
    EXPECT_EQ(Paths(), c.paths) << c.what;
    EXPECT_EQ(Titles(), c.titles) << c.what;
  }
  // Reading rewrites nothing: the file gone is still stored.
  WriteStored({{"0", gone}, {"1", b}});
  // Called for its effect: WriteStored left no manager behind, so this one has to be made from the
  // stored list.
  Manager();
  ZEMSettingRepository::ResetForTests();
  EXPECT_EQ(StoredText("0"), gone);
  // Places run from 0 to 4; an index on either side gives an empty string.
  EXPECT_EQ(Manager()->GetMRU(-1).ToUTF8(), "");
  EXPECT_EQ(Manager()->GetMRU(5).ToUTF8(), "");
  EXPECT_EQ(Manager()->GetMRUTitle(5).ToUTF8(), "");
}

TEST_F(RecentFilesTest, BadStoredValuesNeitherCrashNorLoseTheOtherSettings) {
  const std::string a = File("a.model");
  // A path of the wrong type, a title of the wrong type, and bytes that are
  // not UTF-8.
  WriteStored({});
  // WriteStored takes text values, so the wrong type is written directly, followed by the same
  // save and reset that the helper does.
  Stored()->WriteSetting("0", 12);
  Stored()->WriteSetting("Unrelated", ZEMString("kept"));
  ASSERT_TRUE(SUCCEEDED(Stored()->SaveRepository()));
  ZEMSettingRepository::ResetForTests();
  // A path that is not text ends the list as an absent key would.
  EXPECT_EQ(Paths(), std::vector<std::string>(5, ""));

  WriteStored({{"0", a}});
  Stored()->WriteSetting("0Title", 7);
  Stored()->WriteSetting("Unrelated", ZEMString("kept"));
  ASSERT_TRUE(SUCCEEDED(Stored()->SaveRepository()));
  ZEMSettingRepository::ResetForTests();
  // The path is good this time, so the entry must survive with an empty title: a bad title does
  // not cost the file its place.
  ZEMMRUManager::ResetForTests();
  EXPECT_EQ(Paths()[0], a);
  EXPECT_EQ(Titles()[0], "");

  std::string text;
  // The bad bytes are put straight into the saved file, since text passed through U is converted
  // from UTF-8 first.
  ASSERT_TRUE(SUCCEEDED(ZEMReadFile(SettingsFilePath("MRU"), text)));
  const std::size_t at = text.find(a);
  // Needed before the replace, which throws if the path was not found in the file.
  ASSERT_NE(at, std::string::npos);
  // The bytes FF and FE cannot occur in UTF-8, so the value cannot be decoded as a path.
  text.replace(at, a.size(), "/\xff\xfe/x.model");
  WriteSettingsFile("MRU", text);
  ZEMSettingRepository::ResetForTests();
  ZEMMRUManager::ResetForTests();
  EXPECT_EQ(Paths(), std::vector<std::string>(5, ""));

  // Recording afterwards keeps the key that is not the list's.
  Manager()->SetMRU(U(a));
  ZEMSettingRepository::ResetForTests();
  ZEMString unrelated;
  EXPECT_TRUE(SUCCEEDED(Stored()->ReadSetting("Unrelated", unrelated)));
  EXPECT_EQ(unrelated, ZEMString("kept"));
  EXPECT_EQ(StoredText("0"), a);
}

namespace {
// The recent-files header whose start records the path it was given.
class RecordingMRUHeader : public ZEMFileMRUHeader {
public:
  RecordingMRUHeader()
      : ZEMFileMRUHeader(ZEMString("FileMRU"), ZEMString("ZEMFileMenu"), ZEMString("OpenBox"), nullptr, 1) {}
  ZEMCommand* StartCommand() override {
    // The argument is there only while the command starts; the tests find it null afterwards, so
    // it has to be read here.
    const auto* text = static_cast<const ZEMUnicodeString*>(GetPtrArgument());
    started.push_back(text ? text->ToUTF8() : "<none>");
    // The pointers are not owned. They are kept to test that the text behind them outlasts the
    // start, so they may be followed only as long as the header lives.
    kept.push_back(text);
    return nullptr;
  }
  std::vector<std::string> started;
  // What a command would keep of its argument.
  std::vector<const ZEMUnicodeString*> kept;
};

// Writes the menu as one line of "name=title" parts, or the bare name where there is no title, as
// for a separator. An empty menu gives an empty string.
std::string Menu(const ZEMDialog* menu) {
  std::string line;
  for (int i = 1; i <= menu->GetChildCount(); ++i) {
    const ZEMDialog* child = menu->GetChildFromChildNumber(i);
    // Child numbers start at 1, and a destroyed item can still be found under its number, so it is
    // left out here.
    if (!child || child->IsDestroyed()) continue;
    if (!line.empty()) line += " | ";
    line += child->GetName().ConvertToChar() + std::string(child->GetTitle().IsEmpty() ? "" : "=" + child->GetTitle().ToUTF8());
  }
  return line;
}
}  // namespace

TEST_F(RecentFilesTest, TheMenuShowsTheListFollowsItAndOpensTheChosenFile) {
  const std::string a = File("a.model"), b = File("b.model"), c = File("c.model"), d = File("d.model");
  for (const std::string& path : {a, b, c}) Manager()->SetMRU(U(path));
  auto* menu = new ZEMDlgSubMenu(nullptr, ZEMString("FILE"));
  auto* header = new RecordingMRUHeader();
  auto* starter = new ZEMCmdStarter(ZEMString("MRU"), ZEMCmdAccess::Persistence(1));
  ZEMCmdRep* rep = header->CreateMenuRep(starter, menu);
  // The starter holds the representation from here on; DestroyMenuRep is later given just the
  // starter and leaves its GetRep null.
  starter->SetRep(rep);
  // The file recorded last comes first. A title is the place number and the list's title, and the
  // separator closes the group.
  EXPECT_EQ(Menu(menu), "MRU1=1 c.model | MRU2=2 b.model | MRU3=3 a.model | SepMRU");
  ASSERT_NE(menu->GetChildFromChildNumber(1), nullptr);
  // The title shows the bare file name, so the full path is offered as the item's help.
  EXPECT_EQ(menu->GetChildFromChildNumber(1)->GetHelp().ToUTF8(), c);

  // The menu built above is not rebuilt by the test; the change event alone has to bring it up to
  // date, with the separator still last.
  Manager()->SetMRU(U(d));
  EXPECT_EQ(Menu(menu), "MRU1=1 d.model | MRU2=2 c.model | MRU3=3 b.model | MRU4=4 a.model | SepMRU");

  // Looked up after the change: the second item now stands for c, where before it stood for b.
  auto* second = dynamic_cast<ZEMDlgPushItem*>(menu->GetChildFromChildNumber(2));
  ASSERT_NE(second, nullptr);
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(second), S_OK); });
  // The choice is made through the event loop, so what it set going is finished before the header
  // is examined.
  ZEMEventLoop::Get().RunUntilIdle();
  // The command receives the full path behind the prefix "MRU", not the numbered title, and is
  // started once.
  EXPECT_EQ(header->started, std::vector<std::string>{"MRU" + c});
  EXPECT_EQ(header->GetPtrArgument(), nullptr);

  EXPECT_EQ(header->CreateToolbarRep(starter, menu), nullptr) << "menus only";
  EXPECT_EQ(header->CreateCtxMenuRep(starter, menu), nullptr) << "menus only";
  // Destroyed while the menu is still alive, to show that the items are taken out of a menu that
  // stays and that later changes to the list no longer add any.
  header->DestroyMenuRep(starter);
  EXPECT_EQ(Menu(menu), "") << "the items go with the representation";
  EXPECT_EQ(starter->GetRep(), nullptr);
  Manager()->SetMRU(U(a));  // followed no more
  EXPECT_EQ(Menu(menu), "");
  starter->Release();
  header->Release();
  menu->Deletion();
}

TEST_F(RecentFilesTest, TheMenuShowsNothingUnderThePolicyAndGoesInertWithItsMenu) {
  const std::string a = File("a.model");
  Manager()->SetMRU(U(a));
  auto* header = new RecordingMRUHeader();
  auto* starter = new ZEMCmdStarter(ZEMString("MRU"), ZEMCmdAccess::Persistence(1));

  ZEMGroupPolicy::Set(32, 1);
  auto* menu = new ZEMDlgSubMenu(nullptr, ZEMString("FILE"));
  starter->SetRep(header->CreateMenuRep(starter, menu));
  // The list does hold an entry, so the policy alone empties the menu, and the separator goes too.
  EXPECT_EQ(Menu(menu), "");
  header->DestroyMenuRep(starter);
  ZEMGroupPolicy::Set(32, 0);

  // Made anew after the policy is lifted; the representation built under it was destroyed first so
  // that the starter does not carry two.
  starter->SetRep(header->CreateMenuRep(starter, menu));
  EXPECT_EQ(Menu(menu), "MRU1=1 a.model | SepMRU");
  menu->Deletion();  // the items go with it
  // The representation still exists but its items do not. The change event must not touch them,
  // and DestroyMenuRep must still work afterwards.
  Manager()->SetMRU(U(File("b.model")));
  header->DestroyMenuRep(starter);
  starter->Release();
  header->Release();
}

TEST_F(RecentFilesTest, TheChosenFilesArgumentOutlivesTheStartTheMenuAndLaterChoices) {
  const std::string a = File("a.model"), b = File("b.model");
  for (const std::string& path : {a, b}) Manager()->SetMRU(U(path));
  auto* menu = new ZEMDlgSubMenu(nullptr, ZEMString("FILE"));
  auto* header = new RecordingMRUHeader();
  auto* starter = new ZEMCmdStarter(ZEMString("MRU"), ZEMCmdAccess::Persistence(1));
  starter->SetRep(header->CreateMenuRep(starter, menu));
  // With b recorded last, entry 2 is a and entry 1 is b, so the starts are a, b, a. The overridden
  // StartCommand records nothing in the list, so the order holds between choices.
  for (int entry : {2, 1, 2}) {
    auto* item = dynamic_cast<ZEMDlgPushItem*>(menu->GetChildFromChildNumber(entry));
    ASSERT_NE(item, nullptr);
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK); });
    ZEMEventLoop::Get().RunUntilIdle();
  }
  header->DestroyMenuRep(starter);
  menu->Deletion();
  // Runs whatever the deletion left queued, so the pointers are followed when the menu is entirely
  // gone but the header is not yet released.
  ZEMEventLoop::Get().RunUntilIdle();
  ASSERT_EQ(header->kept.size(), 3u);
  EXPECT_EQ(header->kept[0]->ToUTF8(), "MRU" + a);
  EXPECT_EQ(header->kept[1]->ToUTF8(), "MRU" + b);
  // Compares addresses, not text: choosing a again must reuse the first string, so repeated
  // choices do not pile up copies.
  EXPECT_EQ(header->kept[2], header->kept[0]) << "one text per file";
  EXPECT_EQ(header->GetPtrArgument(), nullptr);
  starter->Release();
  header->Release();
}

