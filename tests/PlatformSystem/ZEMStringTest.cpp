/*
 * Checks the two string classes through their public calls: null against empty, searching,
 * replacing and cutting in ZEMString, then UTF-8 conversion and case folding in ZEMUnicodeString.
 * Each test builds its own values, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "ZEMString.h"
#include "ZEMUnicodeString.h"

TEST(ZEMString, NullAndEmptyDiffer) {
  ZEMString null;
  ZEMString empty("");
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_TRUE(null.IsEmpty());
  EXPECT_STREQ(null.ConvertToChar(), "");
  EXPECT_TRUE(ZEMString(static_cast<const char*>(nullptr)).IsNull());
  ZEMString grown;
  grown += "x";
  EXPECT_FALSE(grown.IsNull());
}

TEST(ZEMString, SearchReplaceAndSub) {
  ZEMString icon("I_Open");
  EXPECT_EQ(icon.SearchSubString("I_"), 0);
  EXPECT_TRUE(icon.ReplaceSubString("I_", "IP_"));
  EXPECT_EQ(icon, "IP_Open");
  EXPECT_FALSE(icon.ReplaceSubString("", "x"));
  // The count is cut at the end of the string: from index 3 of "IP_Open" only four characters
  // remain, so 100 gives "Open".
  EXPECT_EQ(icon.SubString(3, 100), "Open");
  EXPECT_EQ(icon.SubString(-1, 2), "");
  EXPECT_EQ(icon.SubString(50, 2), "");
  EXPECT_EQ(ZEMString::BuildFromNum(-12), "-12");
}

TEST(ZEMUnicodeString, RoundTripsAndRepairsUTF8) {
  // Each byte that fits no valid sequence gives its own U+FFFD (EF BF BD): the cut E2 82 gives
  // two, the encoded surrogate ED A0 80 three.
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "plain"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"bad\xFF", "bad\xEF\xBF\xBD"},
      {"cut\xE2\x82", "cut\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZEMUnicodeString::FromUTF8(c.in).ToUTF8(), c.out) << c.in;
  // The length counts UTF-16 units: U+1F600 lies above U+FFFF and takes a surrogate pair, hence 2.
  EXPECT_EQ(ZEMUStr("\xF0\x9F\x98\x80").GetLengthInChar(), 2);
}

TEST(ZEMUnicodeString, CaseFoldingIsAsciiOnly) {
  EXPECT_TRUE(ZEMUStr("File Open").EqualsNoCase(ZEMUStr("FILE open")));
  EXPECT_FALSE(ZEMUStr("File").EqualsNoCase(ZEMUStr("Files")));
}
