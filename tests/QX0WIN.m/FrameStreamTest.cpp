// The frame stream's bytes as other records rely on them, and reads that
// never go past the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ZEMFrmStream.h"

namespace {

// Copies just the first GetLength() bytes, so spare capacity never shows up in a comparison.
std::vector<unsigned char> Bytes(const ZEMFrmStream& s) {
  return std::vector<unsigned char>(s.GetBuffer(), s.GetBuffer() + s.GetLength());
}

// ReadString hands over an array that the caller must free with delete[]; the unique_ptr does that
// once the text is copied. The result must not be null, even for a failed read, because a
// std::string cannot be built from null.
std::string Text(ZEMFrmStream& s) {
  std::unique_ptr<char[]> text(s.ReadString());
  return text.get();
}

TEST(FrameStreamTest, ValuesAreLittleEndianWithoutPadding) {
  ZEMFrmStream s;
  s.WriteString("abc");
  s.WriteULong(1);
  s.WriteShort(-2);
  s.WriteUShort(0x1234);
  s.WriteLong(-1);
  s.WriteUChar(0xAB);
  s.WriteDouble(1.0);
  s.WriteString(nullptr);  // nothing at all
  // The text's count is 4 because it includes the final zero. Low bytes come first: -2 is 0xFFFE
  // and lands as FE FF, and 1.0 is 0x3FF0000000000000, so its F0 3F comes last.
  EXPECT_EQ(Bytes(s), (std::vector<unsigned char>{4, 0, 0, 0, 'a', 'b', 'c', 0, 1, 0, 0, 0, 0xFE, 0xFF, 0x34, 0x12,
                                                  0xFF, 0xFF, 0xFF, 0xFF, 0xAB, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(s.GetVersion(), 0);

  // The bytes carry no type marks, so the reads must repeat the order of the writes.
  EXPECT_EQ(Text(s), "abc");
  EXPECT_EQ(s.ReadULong(), 1u);
  EXPECT_EQ(s.ReadShort(), -2);
  EXPECT_EQ(s.ReadUShort(), 0x1234);
  EXPECT_EQ(s.ReadLong(), -1);
  EXPECT_EQ(s.ReadUChar(), 0xAB);
  EXPECT_EQ(s.ReadDouble(), 1.0);
  EXPECT_FALSE(s.HasFailed());
  // The reads above used up all 29 bytes; one more answers 0, and only the flag tells that from a
  // stored zero.
  EXPECT_EQ(s.ReadUChar(), 0);
  EXPECT_TRUE(s.HasFailed());
}

TEST(FrameStreamTest, GrowthIsExact) {
  ZEMFrmStream s(100);
  EXPECT_EQ(s.GetCapacity(), 100);
  // The 101st byte exceeds the capacity of 100 and grows it by one, not by a step or a factor.
  // Each byte holds its own index, which the last check relies on.
  for (int i = 0; i < 101; ++i) s.WriteUChar(static_cast<unsigned char>(i));
  EXPECT_EQ(s.GetCapacity(), 101);
  EXPECT_EQ(s.GetLength(), 101);

  s.SetLength(10);
  EXPECT_EQ(s.GetLength(), 10);
  EXPECT_EQ(s.GetCapacity(), 101);
  s.SetLength(-1);  // refused
  EXPECT_EQ(s.GetLength(), 10);
  // Growing from length 10 to 200 has to carry the old bytes along; index 9 is the last of them.
  s.SetLength(200);
  EXPECT_EQ(s.GetCapacity(), 200);
  EXPECT_EQ(s.GetBuffer()[9], 9);
}

TEST(FrameStreamTest, ShortReadAnswersZeroAndKeepsTheCursor) {
  const unsigned char three[] = {7, 8, 9};
  ZEMFrmStream s(three, 3);
  // A long needs four bytes and three are there. None is consumed, so the next one-byte read still
  // gets 7.
  EXPECT_EQ(s.ReadLong(), 0);
  EXPECT_EQ(s.GetReadPosition(), 0);
  EXPECT_TRUE(s.HasFailed());
  EXPECT_EQ(s.ReadUChar(), 7);
  EXPECT_EQ(s.ReadDouble(), 0.0);
  // Reset both clears the failure and rewinds, so 7 is read a second time.
  s.Reset();
  EXPECT_FALSE(s.HasFailed());
  EXPECT_EQ(s.ReadUChar(), 7);

  ZEMFrmStream empty(nullptr, 0);
  EXPECT_EQ(empty.GetBuffer(), nullptr);
  EXPECT_EQ(empty.ReadULong(), 0u);
  EXPECT_EQ(empty.ReadUShort(), 0);
  EXPECT_EQ(Text(empty), "");
}

TEST(FrameStreamTest, ReadStreamAppendsAfterTheTargetsData) {
  ZEMFrmStream source;
  for (unsigned char c : {1, 2, 3, 4, 5}) source.WriteUChar(c);
  // Moves the source's cursor past the 1, so the copy below starts at 2.
  source.ReadUChar();
  ZEMFrmStream target(2);
  target.WriteUShort(0xFFFF);
  source.ReadStream(target, 3);
  EXPECT_EQ(Bytes(target), (std::vector<unsigned char>{0xFF, 0xFF, 2, 3, 4}));
  // Two bytes held plus three appended: the growth is exact here too.
  EXPECT_EQ(target.GetCapacity(), 5);
  EXPECT_EQ(source.GetReadPosition(), 4);

  // Too few left: the target stays as it was.
  source.ReadStream(target, 2);
  // One byte is left after the cursor and two were asked for; neither stream moves.
  EXPECT_TRUE(source.HasFailed());
  EXPECT_EQ(target.GetLength(), 5);
  EXPECT_EQ(source.GetReadPosition(), 4);

  // WriteStream takes the other's data from its start, at most its length.
  ZEMFrmStream copy;
  // The 1000 is cut to the source's five bytes, and neither its cursor at 4 nor its failed state
  // matters.
  copy.WriteStream(source, 1000);
  EXPECT_EQ(Bytes(copy), Bytes(source));
  EXPECT_EQ(source.GetReadPosition(), 4);
}

struct BadString {
  const char* name;
  std::vector<unsigned char> bytes;
  // 0 when the count itself cannot be read, 4 when the count was read but the text after it was
  // refused.
  int cursorAfter;  // where the cursor stays
};

TEST(FrameStreamTest, BadStringCountsGiveAnEmptyTextWithoutAllocating) {
  const std::vector<BadString> cases = {
      {"count unreadable", {3, 0, 0}, 0},
      {"count zero", {0, 0, 0, 0, 'a'}, 4},
      {"count past the end", {5, 0, 0, 0, 'a', 'b', 0}, 4},
      {"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}, 4},
      {"count at 2^31", {0, 0, 0, 0x80, 'a', 0}, 4},
      {"no final zero", {2, 0, 0, 0, 'a', 'b'}, 4},
  };
  for (const BadString& c : cases) {
    ZEMFrmStream s(c.bytes.data(), static_cast<unsigned int>(c.bytes.size()));
    EXPECT_EQ(Text(s), "") << c.name;
    EXPECT_TRUE(s.HasFailed()) << c.name;
    EXPECT_EQ(s.GetReadPosition(), c.cursorAfter) << c.name;
  }
  // An inner zero is kept; the text ends at it.
  const unsigned char inner[] = {3, 0, 0, 0, 'a', 0, 0};
  ZEMFrmStream s(inner, sizeof inner);
  // The count of 3 covers 'a' and both zeros, so the cursor ends at 4 + 3 = 7 although the text is
  // one character long.
  EXPECT_EQ(Text(s), "a");
  EXPECT_FALSE(s.HasFailed());
  EXPECT_EQ(s.GetReadPosition(), 7);
}

TEST(FrameStreamTest, DoublesKeepTheirBits) {
  ZEMFrmStream s;
  for (double d : {-0.0, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) s.WriteDouble(d);
  // -0.0 equals 0.0 and a NaN equals nothing, so a plain comparison would miss a lost sign and
  // reject a correct NaN.
  EXPECT_TRUE(std::signbit(s.ReadDouble()));
  EXPECT_EQ(s.ReadDouble(), 1e300);
  EXPECT_TRUE(std::isinf(s.ReadDouble()));
  EXPECT_TRUE(std::isnan(s.ReadDouble()));
}

}  // namespace
