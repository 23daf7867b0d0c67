/*
 * Checks message and resource catalogues through real files: where they are searched for, how
 * their entries are parsed, how parameters are put into messages, and what is answered when
 * something is missing. The tests write small .ZEMNls and .ZEMRsc files into temporary folders,
 * point environment variables at those folders, then look a catalogue up by its bare name and
 * compare the values. A lookup by name is remembered, whether it found a file or not, until
 * ResetForTests. A test that changes folders or files for a name it has already looked up must
 * therefore reset before it can see the change.
 */
#include <gtest/gtest.h>

#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"
#include "ZEMTestSupport.h"

namespace {
class ZEMCatalogTest : public ZEMIsolatedTest {
protected:
  // The message of key "K" in catalogue "C", or "<none>".
  static std::string MessageOfC() {
    ZEMMsgCatalog* c = ZEMMsgCatalog::Get("C");
    ZEMUnicodeString text = ZEMUStr("<none>");
    if (c) c->GetMessage("K", text);
    return text.ToUTF8();
  }
  // The first text replaces /p1, the second /p2, and so on.
  static std::vector<ZEMUnicodeString> Params(std::initializer_list<const char*> texts) {
    std::vector<ZEMUnicodeString> params;
    for (const char* t : texts) params.push_back(ZEMUStr(t));
    return params;
  }
};

void WriteFile(const std::string& path, std::string_view text) { ZEMWriteTestFile(path, text); }
}  // namespace

TEST_F(ZEMCatalogTest, MessagesAreSearchedFolderByFolderLanguageFirst) {
  struct Case {
    const char* what;
    std::vector<const char*> files;  // relative to the folders, value = the file's place
    // With nullptr no language is chosen, and the cases then expect the English folder to come
    // first. A chosen language with no file falls back to the plain folder and not to English,
    // while a value that is not a usable folder name, such as "../English", counts as English.
    const char* language;
    const char* expected;
  } cases[] = {
      {"language folder first", {"a/msgcatalog/English", "a/msgcatalog"}, nullptr, "a/msgcatalog/English"},
      {"plain folder when no language file", {"a/msgcatalog", "b/msgcatalog/English"}, nullptr, "a/msgcatalog"},
      {"later folder", {"b/msgcatalog"}, nullptr, "b/msgcatalog"},
      {"chosen language only", {"a/msgcatalog/English", "a/msgcatalog/French"}, "French", "a/msgcatalog/French"},
      {"chosen language missing", {"a/msgcatalog/English", "b/msgcatalog"}, "French", "b/msgcatalog"},
      {"unusable language is English", {"a/msgcatalog/English", "a/msgcatalog"}, "../English", "a/msgcatalog/English"},
      {"nowhere", {"a/resources"}, nullptr, "<none>"},
      {"module folder after the resource folders", {"m/msgcatalog", "b/msgcatalog"}, nullptr, "b/msgcatalog"},
      {"module folder carries its modules' catalogues", {"m/msgcatalog/English"}, nullptr, "m/msgcatalog/English"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZEMScopedTempDir fa("zem-a"), fb("zem-b"), fm("zem-m");
    for (std::string place : c.files) {
      // The first letter of a place picks the root folder and the rest is the path below it. The
      // place is also the value of K, so the message read back tells which file was used:
      // "b/msgcatalog" becomes msgcatalog/C.ZEMNls under fb, with K = "b/msgcatalog".
      const ZEMScopedTempDir& root = place[0] == 'a' ? fa : place[0] == 'b' ? fb : fm;
      WriteFile(root.path() + place.substr(1) + "/C.ZEMNls", "K = \"" + place + "\";\n");
    }
    ZEMScopedEnv path("ZEM_RESOURCE_PATH", fa.path() + ":" + fb.path());
    ZEMScopedEnv modules("ZEM_MODULE_PATH", fm.path());
    ZEMScopedEnv language("ZEM_LANGUAGE", c.language);
    // Without this, the catalogue C found for the previous case, or its absence, would be answered
    // again in spite of the new folders.
    ZEMMsgCatalog::ResetForTests();
    EXPECT_EQ(MessageOfC(), c.expected);
  }
}

TEST_F(ZEMCatalogTest, PathListsTakeColonsAndSemicolonsAndSkipEmptyEntries) {
  ZEMScopedTempDir a("zem-a"), b("zem-b");
  WriteFile(b / "resources/R.ZEMRsc", "Icon = \"I_B\";\n");
  WriteFile(b / "msgcatalog/C.ZEMNls", "K = \"from b\";\n");
  // The first folder holds no catalogue, so a value can be found just when the list is split
  // correctly and the search goes past the empty entries at the start, in the middle and at the
  // end.
  for (std::string list : {":" + a.path() + "::" + b.path() + ":", a.path() + ";" + b.path() + ";"}) {
    ZEMScopedEnv path("ZEM_RESOURCE_PATH", list);
    ZEMRscCatalog::ResetForTests();
    ZEMMsgCatalog::ResetForTests();
    EXPECT_EQ(ZEMGetCatalogResource("R", "Icon"), "I_B") << list;
    EXPECT_EQ(MessageOfC(), "from b") << list;
  }
}

TEST_F(ZEMCatalogTest, ResourcesComeFromTheResourcesFolderInPathOrder) {
  ZEMScopedTempDir second("zem-b");
  // The same file name exists in both folders with different values. "I_First" shows that the
  // first folder on the path wins, while OnlySecond shows that the search goes on when the first
  // has no such file.
  WriteRscCatalog("ZEMFrameHeader", "ZEMFrameHeader.Icon.Normal = \"I_First\";\n");
  WriteFile(second / "resources/ZEMFrameHeader.ZEMRsc", "ZEMFrameHeader.Icon.Normal = \"I_Second\";\n");
  WriteFile(second / "resources/OnlySecond.ZEMRsc", "Accelerator = \"Ctrl+O\";\n");
  // Written as a message catalogue, so a resource lookup of the same name must answer null.
  WriteMsgCatalog("NotAResource", "K = \"v\";\n");
  ZEMScopedEnv path("ZEM_RESOURCE_PATH", ResourceDir() + ":" + second.path());
  ZEMString icon;
  ASSERT_NE(ZEMRscCatalog::Get("ZEMFrameHeader"), nullptr);
  EXPECT_EQ(ZEMRscCatalog::Get("ZEMFrameHeader")->GetResource("ZEMFrameHeader.Icon.Normal", icon), 0);
  EXPECT_EQ(icon, "I_First");
  EXPECT_EQ(ZEMGetCatalogResource("OnlySecond", "Accelerator"), "Ctrl+O");
  EXPECT_EQ(ZEMRscCatalog::Get("NotAResource"), nullptr) << "message catalogues are not resources";
}

TEST_F(ZEMCatalogTest, ValuesTakeCEscapes) {
  struct Case {
    const char* source;  // the text between '=' and ';'
    // A std::string and not a C string, because one case contains a zero byte: \101 is 'A', \60 is
    // '0' and \0 is the zero byte before the 'x', so its length of 4 is given explicitly.
    std::string bytes;
  } cases[] = {
      {R"("plain")", "plain"},
      {R"("")", ""},
      {R"("a\nb\tc\rd")", "a\nb\tc\rd"},
      {R"("\\ \" \' \?")", "\\ \" ' ?"},
      {R"("\a\b\f\v")", "\a\b\f\v"},
      {R"("\x41\x4a\x4B")", "AJK"},
      {R"("\x4G")", "\x04G"},
      {R"("\101\60\0x")", std::string("A0\0x", 4)},
      {R"("\u00e9\U0001F600")", "\xc3\xa9\xf0\x9f\x98\x80"},
      {R"("semi;colon = and // not a comment")", "semi;colon = and // not a comment"},
      {R"("joined " "from "   "three")", "joined from three"},
      {"\"raw \xc3\xa9 and invalid \xff\"", "raw \xc3\xa9 and invalid \xff"},
  };
  // The cases share one file under the keys Key0, Key1 and so on, so a value that ended in the
  // wrong place would also show as a malformed line or as a wrong neighbour.
  std::string text;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    text += "Key" + std::to_string(i) + " = " + cases[i].source + ";\n";
  WriteRscCatalog("Escapes", text);
  ZEMRscCatalog* c = ZEMRscCatalog::Get("Escapes");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetMalformedLineCount(), 0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ZEMString value;
    EXPECT_EQ(c->GetResource(("Key" + std::to_string(i)).c_str(), value), 0) << cases[i].source;
    EXPECT_EQ(value.str(), cases[i].bytes) << cases[i].source;
  }
}

TEST_F(ZEMCatalogTest, MalformedLinesAreSkippedAndTheRestIsUsed) {
  const char* bad[] = {
      "NoEquals \"v\";",
      "NoValue = ;",
      "NoSemicolon = \"v\"",
      "Unterminated = \"v;",
      "Unquoted = v;",
      "UnknownEscape = \"\\q\";",
      "EmptyHex = \"\\x\";",
      "Surrogate = \"\\ud800\";",
      "BeyondUnicode = \"\\U00110000\";",
      "OctalOverflow = \"\\777\";",
      "Trailing = \"v\"; junk",
      "= \"no key\";",
      "\"\" = \"empty quoted key\";",
      "Cut = \"v\\",
  };
  std::string text = "// header comment\n\nFirst = \"1\";\n";
  for (const char* line : bad) text += std::string(line) + "\n";
  // Blanks before the key, a blank before the semicolon and a comment after it are accepted. As
  // the last line, this entry also shows that the unfinished ones above did not swallow what
  // follows them.
  text += "  Last = \"2\" ; // comment after the entry\n";
  WriteMsgCatalog("Mixed", text);
  ZEMMsgCatalog* c = ZEMMsgCatalog::Get("Mixed");
  ASSERT_NE(c, nullptr);
  // One count per bad line. The comment and the blank line at the top are not counted as
  // malformed.
  EXPECT_EQ(c->GetMalformedLineCount(), static_cast<int>(std::size(bad)));
  EXPECT_EQ(c->GetSize(), 2);
  EXPECT_EQ(c->BuildMessage("First"), ZEMUStr("1"));
  EXPECT_EQ(c->BuildMessage("Last"), ZEMUStr("2"));
}

TEST_F(ZEMCatalogTest, KeysAreArbitraryBytes) {
  // Mixes CRLF and LF line ends, and keys with dots, colons, UTF-8 bytes and, when quoted, blanks,
  // an equals sign and escaped quotes. A key given twice keeps the later value.
  WriteMsgCatalog("Keys",
                  "\xEF\xBB\xBF"  // a byte order mark is ignored
                  "ZEMFrameHeader.ZEMHelpOnCurrentCommand.PartialTitle = \"dots\";\r\n"
                  "ZEMCommandHeader:Open = \"colon\";\r\n"
                  "Caf\xc3\xa9.Title = \"non-ASCII\";\n"
                  "\"with blanks = and \\\"quotes\\\"\" = \"quoted\";\n"
                  "Twice = \"first\";\n"
                  "Twice = \"second\";\n");
  ZEMMsgCatalog* c = ZEMMsgCatalog::Get("Keys");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetMalformedLineCount(), 0);
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"ZEMFrameHeader.ZEMHelpOnCurrentCommand.PartialTitle", "dots"},
      {"ZEMCommandHeader:Open", "colon"},
      {"Caf\xc3\xa9.Title", "non-ASCII"},
      {"with blanks = and \"quotes\"", "quoted"},
      {"Twice", "second"},
  };
  for (const auto& k : cases) EXPECT_EQ(c->BuildMessage(k.key), ZEMUStr(k.text)) << k.key;
}

TEST_F(ZEMCatalogTest, ParametersAreReplacedInOnePass) {
  // Parameters are /p1 to /p8, read with a single digit, so "/p10" with "one" gives "one0". A
  // parameter that was not supplied becomes empty, while /p9, /p0 and /P1 stay as plain text.
  // Inserted text is not searched again, so a parameter "/p2" appears as it is.
  struct Case {
    const char* message;
    std::vector<const char*> params;
    const char* built;
  } cases[] = {
      {"Open /p1", {"file.txt"}, "Open file.txt"},
      {"/p2 before /p1", {"one", "two"}, "two before one"},
      {"missing [/p2]", {"one"}, "missing []"},
      {"none [/p1]", {}, "none []"},
      {"/p8 is the last", {"1", "2", "3", "4", "5", "6", "7", "8"}, "8 is the last"},
      {"/p9 and /p0 stay", {"x"}, "/p9 and /p0 stay"},
      {"/p10", {"one"}, "one0"},
      {"/p1/p1", {"ab"}, "abab"},
      {"not re-expanded: /p1", {"/p2"}, "not re-expanded: /p2"},
      {"ends with /p", {"x"}, "ends with /p"},
      {"/P1 is not a parameter", {"x"}, "/P1 is not a parameter"},
  };
  std::string text;
  for (std::size_t i = 0; i < std::size(cases); ++i) text += "M" + std::to_string(i) + " = \"" + cases[i].message + "\";\n";
  WriteMsgCatalog("Params", text);
  ZEMMsgCatalog* c = ZEMMsgCatalog::Get("Params");
  ASSERT_NE(c, nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::vector<ZEMUnicodeString> params;
    for (const char* p : cases[i].params) params.push_back(ZEMUStr(p));
    EXPECT_EQ(c->BuildMessage(("M" + std::to_string(i)).c_str(), params).ToUTF8(), cases[i].built)
        << cases[i].message;
  }
  ZEMUnicodeString raw;
  EXPECT_EQ(c->GetMessage("M0", raw), 0);
  EXPECT_EQ(raw, ZEMUStr("Open /p1")) << "GetMessage answers the text as stored";
}

TEST_F(ZEMCatalogTest, MissingCataloguesAndKeysAnswerTheDefault) {
  WriteMsgCatalog("ZEMCommandHeader", "unaccessible = \" is an unaccessible command\";\nEmpty = \"\";\n");
  WriteRscCatalog("KeyboardInput", "Other = \"x\";\n");
  ZEMMsgCatalog* c = ZEMMsgCatalog::Get("ZEMCommandHeader");
  ASSERT_NE(c, nullptr);

  ZEMUnicodeString out = ZEMUStr("untouched");
  // The result is 1 for a missing or null key and 0 for a key that was found. A failed lookup
  // leaves the output alone, so a caller can set its default beforehand.
  EXPECT_EQ(c->GetMessage("missing", out), 1);
  EXPECT_EQ(c->GetMessage(nullptr, out), 1);
  EXPECT_EQ(out, ZEMUStr("untouched"));
  // An entry with an empty value counts as found, and it overwrites the output.
  EXPECT_EQ(c->GetMessage("Empty", out), 0);
  EXPECT_TRUE(out.IsEmpty());
  // The default goes through the same parameter replacement as a stored message.
  EXPECT_EQ(c->BuildMessage("missing", Params({"X"}), ZEMUStr("default /p1")), ZEMUStr("default X"));

  EXPECT_EQ(ZEMMsgCatalog::Get("NoSuchCatalogue"), nullptr);
  EXPECT_EQ(ZEMGetCatalogMessage("ZEMCommandHeader", "unaccessible"), ZEMUStr(" is an unaccessible command"));
  EXPECT_EQ(ZEMGetCatalogMessage("ZEMCommandHeader", "missing", ZEMUStr("d")), ZEMUStr("d"));
  // Unlike GetMessage, this function treats an empty message as missing and answers the default.
  EXPECT_EQ(ZEMGetCatalogMessage("ZEMCommandHeader", "Empty", ZEMUStr("d")), ZEMUStr("d"));
  EXPECT_EQ(ZEMGetCatalogMessage("NoSuchCatalogue", "unaccessible", ZEMUStr("d")), ZEMUStr("d"));
  EXPECT_TRUE(ZEMGetCatalogMessage("NoSuchCatalogue", "unaccessible").IsEmpty());
  EXPECT_EQ(ZEMBuildCatalogMessage("NoSuchCatalogue", "k", Params({"1"}), ZEMUStr("[/p1]")), ZEMUStr("[1]"));

  ZEMString value("untouched");
  ASSERT_NE(ZEMRscCatalog::Get("KeyboardInput"), nullptr);
  EXPECT_EQ(ZEMRscCatalog::Get("KeyboardInput")->GetResource("CommandShortcut", value), 1);
  EXPECT_EQ(value, "untouched");
  EXPECT_EQ(ZEMGetCatalogResource("KeyboardInput", "CommandShortcut", "c"), "c");
  EXPECT_EQ(ZEMGetCatalogResource("NoSuchCatalogue", "CommandShortcut", "c"), "c");
  EXPECT_EQ(ZEMRscCatalog::Get("NoSuchCatalogue"), nullptr);
}

TEST_F(ZEMCatalogTest, NamesThatAreNotBareFileNamesAreRefused) {
  WriteMsgCatalog("Inside", "K = \"v\";\n");
  // This file really exists one level above the msgcatalog folder, so "../Outside" would reach it
  // if the name were used as a path. A null answer therefore means that the name was refused, not
  // that there was no file.
  WriteFile(ResourceDir() + "/Outside.ZEMNls", "K = \"v\";\n");
  ASSERT_NE(ZEMMsgCatalog::Get("Inside"), nullptr);
  for (const char* name : {"../Outside", "English/../../Outside", "a\\b", "", ".Inside"})
    EXPECT_EQ(ZEMMsgCatalog::Get(name), nullptr) << name;
  EXPECT_EQ(ZEMMsgCatalog::Get(nullptr), nullptr);
  EXPECT_EQ(ZEMRscCatalog::Get("../resources/x"), nullptr);
}

TEST_F(ZEMCatalogTest, CataloguesAreReadOncePerName) {
  std::string path = WriteMsgCatalog("General", "General.Title = \"General\";\n");
  ZEMMsgCatalog* first = ZEMMsgCatalog::Get("General");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetFilePath(), path);
  EXPECT_EQ(first->GetName(), "General");
  WriteMsgCatalog("General", "General.Title = \"Changed\";\n");
  // The file has been rewritten at the same path, but the second lookup answers the same object,
  // still with the old text.
  EXPECT_EQ(ZEMMsgCatalog::Get("General"), first);
  EXPECT_EQ(ZEMGetCatalogMessage("General", "General.Title"), ZEMUStr("General"));

  // A miss is remembered too, so repeated lookups of absent catalogues stay cheap.
  EXPECT_EQ(ZEMMsgCatalog::Get("Late"), nullptr);
  EXPECT_EQ(ZEMRscCatalog::Get("Late"), nullptr);
  // The files exist from here on, but both lookups still answer null because the earlier misses
  // are remembered, separately for messages and resources.
  WriteMsgCatalog("Late", "K = \"now\";\n");
  WriteRscCatalog("Late", "K = \"now\";\n");
  EXPECT_EQ(ZEMMsgCatalog::Get("Late"), nullptr);
  EXPECT_EQ(ZEMRscCatalog::Get("Late"), nullptr);

  // The reset forgets hits and misses alike: General is read again with its changed title, and
  // Late is now found.
  ZEMMsgCatalog::ResetForTests();
  ZEMRscCatalog::ResetForTests();
  EXPECT_EQ(ZEMGetCatalogMessage("General", "General.Title"), ZEMUStr("Changed"));
  EXPECT_NE(ZEMMsgCatalog::Get("Late"), nullptr);
  EXPECT_EQ(ZEMGetCatalogResource("Late", "K"), "now");
}

TEST_F(ZEMCatalogTest, BadFilesNeverStopTheLookup) {
  // Binary junk, a huge line and a file cut in the middle of an entry.
  std::string junk;
  // 37 is odd, so the product modulo 256 runs through the 256 byte values before repeating, 16
  // times over. The junk therefore contains zero bytes, quotes, backslashes and line ends.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37) & 0xFF);
  // The line break in front of Good closes whatever line the junk left open, so the entry starts
  // on a line of its own.
  WriteMsgCatalog("Junk", junk + "\nGood = \"yes\";\n");
  // A value of 1048576 characters must come back whole, while the string left open at the end of
  // the file gives no entry.
  WriteMsgCatalog("Huge", "Big = \"" + std::string(1 << 20, 'x') + "\";\nUnclosed = \"" + std::string(1 << 16, 'y'));
  WriteMsgCatalog("Cut", "A = \"a\";\nB = \"b");
  EXPECT_EQ(ZEMGetCatalogMessage("Junk", "Good"), ZEMUStr("yes"));
  EXPECT_EQ(ZEMGetCatalogMessage("Huge", "Big").GetLengthInChar(), 1 << 20);
  EXPECT_TRUE(ZEMGetCatalogMessage("Huge", "Unclosed").IsEmpty());
  EXPECT_EQ(ZEMGetCatalogMessage("Cut", "A"), ZEMUStr("a"));
  // The entry B is cut off inside its string by the end of the file and counts as the one
  // malformed line, while A before it is kept.
  EXPECT_EQ(ZEMMsgCatalog::Get("Cut")->GetMalformedLineCount(), 1);
  // A folder where the file should be is no catalogue; the next folder is used.
  ZEMScopedTempDir other("zem-b");
  ASSERT_EQ(ZEMCreateDirectory(ResourceDir() + "/msgcatalog/Dir.ZEMNls", 0700), S_OK);
  WriteFile(other / "msgcatalog/Dir.ZEMNls", "K = \"next\";\n");
  // Dir has not been looked up before this point, so the new path takes effect without a reset.
  ZEMScopedEnv path("ZEM_RESOURCE_PATH", ResourceDir() + ":" + other.path());
  EXPECT_EQ(ZEMGetCatalogMessage("Dir", "K"), ZEMUStr("next"));
}
