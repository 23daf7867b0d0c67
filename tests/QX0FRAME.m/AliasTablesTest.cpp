// The frame's alias tables: access names and their aliases, both ways.
#include <gtest/gtest.h>

#include <string>

#include "ZEMFrameLetterSupport.h"
#include "ZEMHashFrmString.h"
#include "ZEMTestSupport.h"

namespace {

// Enters access names into the frame's alias tables with UpdateTables and reads them back both
// ways. Each test first writes catalogues, since an alias is the value of the name's ".Access"
// resource: in GlobalAlias at the start, in WksAlias once "Wks" is under construction. The lookup
// helpers preset their output and put any failure into the returned text, so one comparison checks
// both the result and that a failed lookup left the output alone. Entries add up in one frame
// during a test.
class AliasTablesTest : public ZEMIsolatedTest {
protected:
  l_ZEMApplicationFrame* Frame() const { return _letter.get(); }
  std::string Alias(const char* name) const {
    ZEMString out("unchanged");
    return SUCCEEDED(Frame()->GetAliasId(ZEMString(name), out)) ? out.str() : "E_FAIL:" + out.str();
  }
  std::string Name(const char* alias) const {
    ZEMString out("unchanged");
    return SUCCEEDED(Frame()->GetNameId(ZEMString(alias), out)) ? out.str() : "E_FAIL:" + out.str();
  }

private:
  ZEMScopedFrameLetter _letter;
};

TEST_F(AliasTablesTest, AnAliasComesFromTheCatalogueOfTheAccessUnderConstruction) {
  WriteRscCatalog("GlobalAlias", "FileMenu.Access = \"File\";\nEditMenu.Other = \"Edit\";\n");
  EXPECT_EQ(Frame()->UpdateTables(ZEMString("FileMenu")), S_OK);
  EXPECT_EQ(Alias("FileMenu"), "File");
  EXPECT_EQ(Name("File"), "FileMenu");
  EXPECT_EQ(Frame()->UpdateTables(ZEMString("EditMenu")), E_FAIL) << "no \".Access\" resource";
  EXPECT_EQ(Alias("EditMenu"), "E_FAIL:unchanged");
  EXPECT_EQ(Name("FileMenu"), "E_FAIL:unchanged") << "an access name is not an alias";
  EXPECT_EQ(Alias(""), "E_FAIL:unchanged");

  Frame()->SetAccessUnderConstruction(ZEMString("NoSuchWorkshop"));
  EXPECT_EQ(Frame()->UpdateTables(ZEMString("FileMenu")), E_FAIL) << "no catalogue";
  // Only "FileMenu" was entered; the two failed updates added nothing.
  EXPECT_EQ(Frame()->GetAliasCount(), 1);
}

TEST_F(AliasTablesTest, TwoAliasesOfOneAccessAnswerTheFirstEntered) {
  WriteRscCatalog("GlobalAlias", "Part.Access = \"First\";\n");
  WriteRscCatalog("WksAlias", "Part.Access = \"Second\";\n");
  ASSERT_EQ(Frame()->UpdateTables(ZEMString("Part")), S_OK);
  Frame()->SetAccessUnderConstruction(ZEMString("Wks"));
  ASSERT_EQ(Frame()->UpdateTables(ZEMString("Part")), S_OK);
  // The second update adds an entry beside the first instead of replacing it, so both aliases
  // still lead back to "Part".
  EXPECT_EQ(Frame()->GetAliasCount(), 2);
  EXPECT_EQ(Alias("Part"), "First");
  EXPECT_EQ(Name("First"), "Part");
  EXPECT_EQ(Name("Second"), "Part");
}

TEST_F(AliasTablesTest, NamesOfTheSameHashAreToldApart) {
  // The hash combines 4-byte words by exclusive or: swapped words collide.
  ASSERT_EQ(ZEMHashFrmString("abcdwxyz"), ZEMHashFrmString("wxyzabcd"));
  // A second colliding pair serves as aliases, so both directions of lookup meet a collision. The
  // assertions stop the test if the hash changes and the names no longer collide.
  ASSERT_EQ(ZEMHashFrmString("pqrsefgh"), ZEMHashFrmString("efghpqrs"));
  WriteRscCatalog("GlobalAlias",
                  "abcdwxyz.Access = \"pqrsefgh\";\nwxyzabcd.Access = \"efghpqrs\";\nlone.Access = \"abcdwxyz\";\n");
  for (const char* name : {"abcdwxyz", "wxyzabcd", "lone"}) ASSERT_EQ(Frame()->UpdateTables(ZEMString(name)), S_OK);
  EXPECT_EQ(Alias("abcdwxyz"), "pqrsefgh");
  EXPECT_EQ(Alias("wxyzabcd"), "efghpqrs");
  EXPECT_EQ(Name("pqrsefgh"), "abcdwxyz");
  EXPECT_EQ(Name("efghpqrs"), "wxyzabcd");
  EXPECT_EQ(Name("abcdwxyz"), "lone") << "an alias equal to another entry's access name";
  // This name has the same hash as the alias "abcdwxyz" but is itself no alias, so a match on the
  // hash alone would wrongly answer "lone".
  EXPECT_EQ(Name("wxyzabcd"), "E_FAIL:unchanged");
}

TEST_F(AliasTablesTest, TheFourHundredthAliasGrowsBothTablesByOneHundred) {
  std::string catalogue;
  for (int i = 1; i <= 450; ++i)
    catalogue += "N" + std::to_string(i) + ".Access = \"A" + std::to_string(i) + "\";\n";
  WriteRscCatalog("GlobalAlias", catalogue);
  EXPECT_EQ(Frame()->GetAliasBucketCount(), 400);
  auto enter = [this](int i) { return Frame()->UpdateTables(ZEMString(("N" + std::to_string(i)).c_str())); };
  for (int i = 1; i <= 399; ++i) ASSERT_EQ(enter(i), S_OK) << i;
  EXPECT_EQ(Frame()->GetAliasBucketCount(), 400);
  EXPECT_EQ(Alias("N17"), "A17");
  // With 399 entries there are still 400 buckets; the 400th entry brings them to 500, where they
  // stay up to 450.
  ASSERT_EQ(enter(400), S_OK);
  EXPECT_EQ(Frame()->GetAliasBucketCount(), 500);
  for (int i = 401; i <= 450; ++i) ASSERT_EQ(enter(i), S_OK) << i;
  EXPECT_EQ(Frame()->GetAliasBucketCount(), 500);
  EXPECT_EQ(Frame()->GetAliasCount(), 450);
  // Entries from before the growth, the one that caused it and the last one after it must all be
  // found both ways.
  for (int i : {1, 17, 399, 400, 450}) {
    EXPECT_EQ(Alias(("N" + std::to_string(i)).c_str()), "A" + std::to_string(i));
    EXPECT_EQ(Name(("A" + std::to_string(i)).c_str()), "N" + std::to_string(i));
  }
}

}  // namespace
