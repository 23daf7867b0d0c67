/*
 * Pins the values ZEMHashFrmString gives for short texts through a parameterised table, then
 * checks that the hash stored for a header is that same function applied to its identifier. The
 * table cases work on plain texts, while the last test uses the HeadersTest fixture because it
 * makes real headers.
 */
#include <string>

#include "HeadersTestSupport.h"
#include "ZEMHashFrmString.h"

namespace {

struct HashCase {
  std::string text;
  unsigned int hash;
};

class HeadersHashFrmStringTest : public ::testing::TestWithParam<HashCase> {};

// Four bytes form one word with the first byte lowest, and the words are XORed together. For
// "abcde" the first word is 0x64636261 and the leftover "e" counts as 0x65, which gives
// 0x64636204.
TEST_P(HeadersHashFrmStringTest, XorOfLittleEndianWords) {
  EXPECT_EQ(ZEMHashFrmString(GetParam().text.c_str()), GetParam().hash) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, HeadersHashFrmStringTest,
    ::testing::Values(HashCase{"", 0u}, HashCase{"a", 0x61u}, HashCase{"ab", 0x6261u}, HashCase{"abc", 0x00636261u},
                      HashCase{"abcd", 0x64636261u},
                      // The fifth byte folds into the low byte.
                      HashCase{"abcde", 0x64636261u ^ 0x65u}, HashCase{"abcdabcd", 0u},
                      HashCase{"abcdab", 0x64636261u ^ 0x6261u},
                      // Bytes above 0x7F count as unsigned.
                      HashCase{"\xff", 0xFFu}, HashCase{"\xff\xff\xff\xff", 0xFFFFFFFFu},
                      HashCase{"\x80\x80\x80\x80\x80", 0x80808080u ^ 0x80u}));

TEST(HeadersHashFrmString, NullTextHashesToZero) { EXPECT_EQ(ZEMHashFrmString(nullptr), 0u); }

TEST(HeadersHashFrmString, AlignedBlocksInAnyOrderCollide) {
  // The weakness the tables live with: their buckets must still spread.
  EXPECT_EQ(ZEMHashFrmString("abcdefgh"), ZEMHashFrmString("efghabcd"));
  // Swapping two bytes inside a block changes the word itself, 0x64636162 against 0x64636261, so
  // the result differs.
  EXPECT_NE(ZEMHashFrmString("abcdefgh"), ZEMHashFrmString("bacdefgh"));
}

class HeadersHashTest : public HeadersTest {};

TEST_F(HeadersHashTest, HeaderAndCloneShareTheStoredHash) {
  auto* header = new ZEMCommandHeader(ZEMString("FileOpen"), 1);
  ZEMCommandHeader* clone = header->Clone();
  EXPECT_EQ(ZEMHashCommandHeader(header), ZEMHashFrmString("FileOpen"));
  EXPECT_EQ(ZEMHashCommandHeader(clone), ZEMHashCommandHeader(header));
  EXPECT_EQ(ZEMHashHeaderData(header->GetLetterObject()), ZEMHashFrmString("FileOpen"));
  EXPECT_EQ(ZEMHashCommandHeader(nullptr), 0u);
  EXPECT_EQ(ZEMHashHeaderData(nullptr), 0u);
}

}  // namespace
