/*
 * Checks the data that headers of one identifier share and the table that holds it together with
 * the alias pairs. A new header joins the data already stored for its identifier, or follows an
 * alias to the data of another one, so a title set through one header is read through the others.
 * The table goes with the last header, which is why a test about remembered data keeps a second
 * header alive. Alias catalogues are written before the headers that read them are made.
 */
#include <memory>
#include <string>

#include "HeadersTestSupport.h"
#include "ZEMHashFrmString.h"
#include "l_ZEMCommandHeader.h"

namespace {

// A header family with a resource file of its own, as the variants have.
class TestFamilyHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  TestFamilyHeader(const ZEMString& id, ZEMFrmState state) : ZEMCommandHeader(id, state) {}
  // An index of 0 or below names the family's own file and higher ones the base class's file, so
  // the family's texts are looked up first.
  ZEMString GetResourceFile(int index) override {
    return index <= 0 ? ZEMString("TestFamily") : ZEMString("ZEMCommandHeader");
  }
};
ZEMImplementClass(TestFamilyHeader, Component, ZEMCommandHeader, "ApplicationFrameTests");

// Asks again at each call, because the table is null once the last header has gone and a later
// header makes a new one. A pointer kept across that moment would dangle.
l_ZEMCommandHeaderTable* Table() { return l_ZEMCommandHeaderTable::GetTable(); }

class HeadersDataTest : public HeadersTest {};

TEST_F(HeadersDataTest, HeadersOfOneIdentifierShareOneData) {
  auto* first = new ZEMCommandHeader(ZEMString("Copy"), 1);
  auto* second = new ZEMCommandHeader(ZEMString("Copy"), 1);
  EXPECT_EQ(first->GetLetterObject(), second->GetLetterObject());
  EXPECT_NE(first->GetCmdLetterObject(), second->GetCmdLetterObject()) << "two declarations, two letters";
  first->SetTitle(ZEMUStr("Copier"));
  EXPECT_EQ(second->GetTitle(), ZEMUStr("Copier"));
  EXPECT_EQ(first->GetLetterObject()->GetHeaders().Size(), 2);
  // Two headers exist and the count is still 1, so it cannot be read as the number of headers.
  EXPECT_EQ(Table()->GetReferenceCount(), 1u);
}

TEST_F(HeadersDataTest, LastHeaderGoneReleasesTheTableAndANewHeaderStartsFresh) {
  auto* header = new ZEMCommandHeader(ZEMString("Fresh"), 1);
  header->SetTitle(ZEMUStr("Changed"));
  // Deleting the global list releases the headers it holds, and the table goes with the last of
  // them. The title "Changed" is lost with it, so the next header falls back to its identifier as
  // title.
  delete ZEMFrmHeaderList;
  EXPECT_EQ(Table(), nullptr);

  auto* again = new ZEMCommandHeader(ZEMString("Fresh"), 1);
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(again->GetTitle(), ZEMUStr("Fresh"));
  EXPECT_EQ(again->GetLetterObject()->GetCustomized(), 0);
}

TEST_F(HeadersDataTest, DataWithoutHeadersStaysUntilTheTableGoes) {
  // Holds the table while Lonely is gone. Without this header, releasing Lonely would take the
  // table and the remembered title along.
  auto* kept = new ZEMCommandHeader(ZEMString("Kept"), 1);
  auto* header = new ZEMCommandHeader(ZEMString("Lonely"), 1);
  header->SetTitle(ZEMUStr("Remembered"));
  Global()->Unsubscribe(header);
  header->Release();
  EXPECT_EQ(Table()->GetReferenceCount(), 1u);

  auto* back = new ZEMCommandHeader(ZEMString("Lonely"), 1);
  EXPECT_EQ(back->GetTitle(), ZEMUStr("Remembered"));
  (void)kept;
}

TEST_F(HeadersDataTest, TablesGrowByOneHundredWhenFullAndKeepEveryEntry) {
  struct Step {
    int headers;
    unsigned int buckets;
  };
  int made = 0;
  // The entry that fills the table makes it grow: 399 entries leave 400 buckets and the 400th
  // brings 500. The counter made carries over between steps, so the second step adds a single
  // header and the last one ends after seven growths.
  for (Step step : {Step{399, 400u}, Step{400, 500u}, Step{499, 500u}, Step{500, 600u}, Step{1000, 1100u}}) {
    for (; made < step.headers; ++made)
      new ZEMCommandHeader(ZEMString("ZEMGrowth" + std::to_string(made) + "Hdr"), 1);
    EXPECT_EQ(Table()->GetDataTableSize(), step.buckets) << step.headers << " headers";
    EXPECT_EQ(Table()->GetDataCount(), step.headers);
  }
  for (int n = 0; n < made; ++n) {
    const std::string id = "ZEMGrowth" + std::to_string(n) + "Hdr";
    // The lookup takes the hash from the caller, so it must be computed from the same text.
    // Finding all 1000 entries shows that growing the table lost none of them.
    l_ZEMCommandHeader* data = Table()->FindData(ZEMString(id), ZEMHashFrmString(id.c_str()));
    ASSERT_NE(data, nullptr) << id;
    EXPECT_EQ(data->GetID(), id.c_str());
  }
}

TEST_F(HeadersDataTest, APlainHeaderGivesWayToAVariantOfItsIdentifier) {
  WriteMsgCatalog("TestFamily", "TestFamily.Plain.Title = \"Variant title\";\n");
  auto* plain = new ZEMCommandHeader(ZEMString("Plain"), 1);
  l_ZEMCommandHeader* data = plain->GetLetterObject();
  // Marks the texts as read, so that the reset to 0 caused by the variant below can be seen.
  data->SetResourcesRead(1);
  ZEMUnicodeString title;
  // The result is 1 when no value is found and 0 when title has been filled.
  EXPECT_EQ(data->GetNLSValue("Title", title), 1) << "a plain header's chain has no file";

  // The variant moves to the front of the data's headers, and the first header decides which
  // resource files are searched. The title that was missing above is therefore found in
  // TestFamily.
  auto* variant = new TestFamilyHeader(ZEMString("Plain"), 1);
  EXPECT_EQ(data->GetFirstHeader(), variant);
  EXPECT_EQ(data->GetResourcesRead(), 0) << "texts are read again through the variant's files";
  ASSERT_EQ(data->GetNLSValue("Title", title), 0);
  EXPECT_EQ(title, ZEMUStr("Variant title"));

  // A later plain header is not put first.
  auto* later = new ZEMCommandHeader(ZEMString("Plain"), 1);
  EXPECT_EQ(data->GetFirstHeader(), variant);
  EXPECT_EQ(data->GetHeaders().Size(), 3);
  (void)later;
}

class HeadersAliasTest : public FrameTest {};

TEST_F(HeadersAliasTest, AliasReadFromTheOriginCatalogueIsSharedByTheAliasHeaders) {
  // The catalogue's name is the origin followed by "Alias", so the access under construction set
  // on the next line decides which file the header reads.
  WriteRscCatalog("WksAAlias", "Original.Header = \"Nickname\";\n");
  Frame()->SetAccessUnderConstruction(ZEMString("WksA"));
  auto* original = new ZEMCommandHeader(ZEMString("Original"), ZEMString("Lib"), ZEMString("Cls"), nullptr, 1);
  EXPECT_EQ(original->GetOrigin(), "WksA");
  EXPECT_EQ(original->GetAlias(), "Nickname");

  // Nickname is declared outside WksA, so its link to Original has to come from the pair already
  // in the table.
  Frame()->SetAccessUnderConstruction(ZEMString("undef"));
  // Same command: the header of the identifier stays beside it.
  auto* nickname = new ZEMCommandHeader(ZEMString("Nickname"), ZEMString("Lib"), ZEMString("Cls"), nullptr, 1);
  EXPECT_EQ(nickname->GetLetterObject(), original->GetLetterObject());
  // The identifier is read from the shared data, so the alias header reports the identifier of its
  // target and not the text it was made with.
  EXPECT_EQ(nickname->GetID(), "Original");
  original->SetTitle(ZEMUStr("Shared"));
  EXPECT_EQ(nickname->GetTitle(), ZEMUStr("Shared"));

  ZEMString target;
  EXPECT_EQ(Table()->FindAliasTarget(ZEMString("Nickname"), target), S_OK);
  EXPECT_EQ(target, "Original");
  EXPECT_EQ(Table()->FindAliasTarget(ZEMString("Unknown"), target), E_FAIL);
}

TEST_F(HeadersAliasTest, NoCatalogueOrNoKeyLeavesTheAliasAsTheIdentifier) {
  WriteRscCatalog("GlobalAlias", "Other.Header = \"Else\";\n");
  auto* header = new ZEMCommandHeader(ZEMString("NoAlias"), 1);
  EXPECT_EQ(header->GetAlias(), "NoAlias");
  // The second way to have no alias: the origin has no catalogue at all. The entry for Other in
  // GlobalAlias is not used as a substitute.
  Frame()->SetAccessUnderConstruction(ZEMString("NoSuchWorkshop"));
  auto* other = new ZEMCommandHeader(ZEMString("Other"), 1);
  EXPECT_EQ(other->GetAlias(), "Other");
  EXPECT_EQ(Table()->GetAliasCount(), 0);
}

TEST_F(HeadersAliasTest, EachAliasPairEntersTheTableOnceWhateverTheClonesAndCopies) {
  WriteRscCatalog("GlobalAlias", "Counted.Header = \"Cnt\";\n");
  auto* header = new ZEMCommandHeader(ZEMString("Counted"), 1);
  // This declaration, the five clones and the two list copies all meet the pair that the first
  // header entered, and none may add it again.
  new ZEMCommandHeader(ZEMString("Counted"), 1);
  for (int i = 0; i < 5; ++i) header->Clone();
  ZEMCommandHeaderList first(*Global(), 1);
  ZEMCommandHeaderList second(*Global(), 1);
  EXPECT_EQ(Table()->GetAliasCount(), 1);
}

TEST_F(HeadersAliasTest, AliasTableGrowsByOneHundredWhenFull) {
  std::string catalogue;
  for (int n = 0; n < 501; ++n)
    catalogue += "Hdr" + std::to_string(n) + ".Header = \"Alias" + std::to_string(n) + "\";\n";
  WriteRscCatalog("GlobalAlias", catalogue);
  // The alias table follows the same rule as the data table: 399 pairs fit in 400 places, the
  // 400th pair, from Hdr399, brings 500, and the 500th, from Hdr499, brings 600.
  for (int n = 0; n < 399; ++n) new ZEMCommandHeader(ZEMString("Hdr" + std::to_string(n)), 1);
  EXPECT_EQ(Table()->GetAliasTableSize(), 400u);
  new ZEMCommandHeader(ZEMString("Hdr399"), 1);
  EXPECT_EQ(Table()->GetAliasTableSize(), 500u);
  for (int n = 400; n < 501; ++n) new ZEMCommandHeader(ZEMString("Hdr" + std::to_string(n)), 1);
  EXPECT_EQ(Table()->GetAliasTableSize(), 600u);
  for (int n = 0; n < 501; ++n) {
    ZEMString target;
    ASSERT_EQ(Table()->FindAliasTarget(ZEMString("Alias" + std::to_string(n)), target), S_OK) << n;
    EXPECT_EQ(target, ("Hdr" + std::to_string(n)).c_str());
  }
}

TEST_F(HeadersAliasTest, AHeaderWhoseAliasTargetHasNoDataStaysWithout) {
  // A clone reads its alias with an empty identifier: the key ".Header".
  WriteRscCatalog("GlobalAlias", ".Header = \"Orphan\";\n");
  // The order matters. Cloning Source records Orphan as an alias of the empty identifier;
  // declaring Orphan then resolves to that identifier, for which the table has no data.
  auto* header = new ZEMCommandHeader(ZEMString("Source"), 1);
  header->Clone();
  auto* orphan = new ZEMCommandHeader(ZEMString("Orphan"), 1);
  EXPECT_EQ(orphan->GetLetterObject(), nullptr);
  EXPECT_EQ(orphan->GetID(), "<null letter>");
  EXPECT_TRUE(orphan->GetAlias().IsNull());
  EXPECT_TRUE(orphan->GetTitle().IsEmpty());
  EXPECT_EQ(orphan->GetStoredHash(), 0u);
  // With no data behind the header the setters change nothing and send nothing, and the getters
  // above return a placeholder, null or empty values.
  EventRecorder recorder;
  recorder.Listen(orphan, ZEMCommandHeader::SetTitleEvent());
  orphan->SetTitle(ZEMUStr("ignored"));
  orphan->SetIconName(ZEMString("I_ignored"));
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(Find("Orphan"), nullptr) << "registered under no identifier";
}

}  // namespace
