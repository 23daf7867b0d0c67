/*
 * Gives headers unusual identifiers and malformed or circular alias catalogues, and checks that
 * they can still be made, found and copied. The identifiers run as table rows through one
 * sequence: declare, set texts, clone, look up, copy the list. The catalogue tests write
 * GlobalAlias first, because a header's alias must be readable when the header is made.
 */
#include <string>

#include "HeadersTestSupport.h"

namespace {

struct BadIdentifier {
  const char* what;
  std::string id;
};

std::ostream& operator<<(std::ostream& out, const BadIdentifier& c) { return out << c.what; }

std::vector<BadIdentifier> BadIdentifiers() {
  // The UTF-8 row splits its literal because the C of "Cmd" is a hexadecimal digit and would
  // otherwise be read as part of the \x80 escape.
  return {
      {"empty", ""},
      {"very long", std::string(100000, 'x')},
      {"invalid UTF-8", "\xff\xfe\x80" "Cmd\xc3"},
      {"control characters", "a\tb\nc\r"},
      {"separators", "../../etc/passwd"},
      {"dots and colons", "ZEMCommandHeader:a.b.Header"},
      {"frame prefix only", "ZEMAfr"},
  };
}

class HeadersBadIdentifierTest : public FrameTest, public ::testing::WithParamInterface<BadIdentifier> {};

TEST_P(HeadersBadIdentifierTest, DeclaredClonedLookedUpAndDestroyedWithoutHarm) {
  const ZEMString id(GetParam().id);
  // The identifier and the origin both end up in catalogue names and keys.
  Frame()->SetAccessUnderConstruction(id);
  auto* header = new ZEMCommandHeader(id, 1);
  EXPECT_EQ(header->GetID(), id);
  EXPECT_EQ(header->GetOrigin(), id) << "the access under construction, whatever it is";
  header->SetTitle(ZEMUStr(GetParam().id));
  header->SetIconName(id);
  ZEMCommandHeader* clone = header->Clone();
  EXPECT_EQ(clone->GetID(), id);
  if (id.IsEmpty()) {
    EXPECT_EQ(Find(GetParam().id.c_str(), 1), nullptr) << "the helpers refuse an empty identifier";
    EXPECT_EQ(Global()->GetHeader(id, 1), header);
  } else {
    EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(id, 1), header);
  }
  ZEMCommandHeaderList copy(*Global(), 1);
  // Two, because the declared header and its clone are both in the list being copied.
  EXPECT_EQ(copy.GetCount(0), 2);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, HeadersBadIdentifierTest, ::testing::ValuesIn(BadIdentifiers()));

class HeadersBadCatalogueTest : public FrameTest {};

TEST_F(HeadersBadCatalogueTest, ABrokenAliasCatalogueIsSkippedLineByLine) {
  // The Good entry follows a malformed line, so reading has to resume after it. The unterminated
  // value must not give Broken another identifier.
  WriteRscCatalog("GlobalAlias",
                  "garbage without equals\n"
                  "Good.Header = \"Fine\";\n"
                  "Broken.Header = \"unterminated\n"
                  "\xff\xfe = \"\xff\";\n"
                  "Self.Header = \"Self\";\n");
  auto* good = new ZEMCommandHeader(ZEMString("Good"), 1);
  auto* broken = new ZEMCommandHeader(ZEMString("Broken"), 1);
  auto* self = new ZEMCommandHeader(ZEMString("Self"), 1);
  EXPECT_EQ(good->GetAlias(), "Fine");
  EXPECT_EQ(Find("Fine"), good);
  EXPECT_EQ(broken->GetID(), "Broken");
  // An identifier that is its own alias stays one header.
  EXPECT_EQ(Find("Self"), self);
}

TEST_F(HeadersBadCatalogueTest, AliasesPointingAtEachOtherResolveOneLevelOnly) {
  WriteRscCatalog("GlobalAlias", "Ping.Header = \"Pong\";\nPong.Header = \"Ping\";\n");
  // Making Ping records Pong as its alias. Pong is then resolved to Ping and takes its data;
  // Pong's own entry, which leads back to Ping, is not followed any further.
  auto* ping = new ZEMCommandHeader(ZEMString("Ping"), ZEMString("Lib"), ZEMString("Cls"), nullptr, 1);
  auto* pong = new ZEMCommandHeader(ZEMString("Pong"), ZEMString("Lib"), ZEMString("Cls"), nullptr, 1);
  EXPECT_EQ(pong->GetLetterObject(), ping->GetLetterObject()) << "Pong is Ping's alias";
  EXPECT_EQ(Find("Ping"), ping);
  EXPECT_NE(Find("Pong"), nullptr);
}

}  // namespace
