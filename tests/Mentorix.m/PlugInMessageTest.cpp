// The plug-in record and the block it travels in: what a record streams,
// what the reader makes of any block, and the stream message around it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ZEMBBDataMessage.h"
#include "ZEMICommMsg.h"
#include "ZEMSrvPlugInMessage.h"
#include "ZEMSrvPlugInStream.h"

namespace {

// A block as the other side writes it: ints (4 bytes, little-endian) and
// strings (their bytes as they stand).
struct Piece {
  // Selects which of the two fields below counts; Block ignores the other.
  bool isInt;
  std::int32_t value;
  std::string text;
};
Piece I(std::int32_t value) { return {true, value, ""}; }
Piece S(std::string text) { return {false, 0, std::move(text)}; }

// Joins the pieces with no separators and adds no lengths, so a test writes each length itself and
// can make it wrong. I(1), S("a") gives the five bytes 01 00 00 00 61.
std::vector<unsigned char> Block(const std::vector<Piece>& pieces) {
  std::vector<unsigned char> bytes;
  for (const Piece& piece : pieces) {
    if (piece.isInt) {
      // Made unsigned so that the shifts take plain bits from negative values: -2 becomes FE FF FF
      // FF.
      const auto bits = static_cast<std::uint32_t>(piece.value);
      for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(bits >> (8 * k)));
    } else {
      bytes.insert(bytes.end(), piece.text.begin(), piece.text.end());
    }
  }
  return bytes;
}

std::vector<std::string> Arguments(const ZEMSrvPlugInMessage& record) {
  std::vector<std::string> arguments;
  for (int i = 1; i <= record.GetNbArguments(); ++i) arguments.push_back(record.GetArgument(i).str());
  return arguments;
}

// Takes a record to bytes and back. The block must match byte for byte, and both the record read
// from it and a copy of that one must equal the original.
TEST(PlugInMessage, ARecordStreamsItsTypeCountAndCountedArguments) {
  ZEMSrvPlugInMessage record(3);
  record.AddArgument(ZEMString("a"));
  record.AddArgument(ZEMString(""));
  record.AddArgument(ZEMString("b"));
  EXPECT_EQ(record.GetNbArguments(), 2) << "an empty argument is not added";
  // Arguments are numbered from 1 to the count. An index outside that range, here 0 and 3 with two
  // arguments, gives an empty string.
  EXPECT_EQ(record.GetArgument(0), "");
  EXPECT_EQ(record.GetArgument(3), "");
  void* data = nullptr;
  unsigned int length = 0;
  ASSERT_EQ(record.GetFullStream(&data, &length), 0);
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Type, count, then a length before each text: 4 + 4 + (4 + 1) + (4 + 1) = 18 bytes. The count
  // is 2 because the empty argument was never added.
  EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + length), Block({I(3), I(2), I(1), S("a"), I(1), S("b")}));
  const ZEMSrvPlugInMessage back(data, length);
  // Freed before back is looked at, so the record must hold its own copy of the texts.
  ZEMSrvPlugInMessage::FreeFullStream(data);
  EXPECT_TRUE(back.IsValid());
  EXPECT_TRUE(back.IsSameAs(record));
  const ZEMSrvPlugInMessage copy = back;
  EXPECT_TRUE(copy.IsSameAs(record));
}

struct ReadCase {
  const char* label;
  std::vector<Piece> block;
  // When false, the expected type is 0 and there are no arguments: a block that breaks off midway
  // leaves nothing of what was already read.
  bool valid;
  int type;
  std::vector<std::string> arguments;
};

TEST(PlugInMessage, TheReaderTakesOnlyWhatTheBlockHolds) {
  // An entry of zero or negative length uses up its place in the count but adds no argument: in
  // "first of length 0" the count is 2 and one argument results. Lengths are checked against the
  // bytes left, so 5 with three bytes remaining makes the whole record invalid. In "length cut
  // short" fewer than four bytes remain for the second length.
  const ReadCase cases[] = {
      {"presence", {I(1), I(0)}, true, 1, {}},
      {"two arguments", {I(3), I(2), I(4), S("a.fx"), I(6), S("SINGLE")}, true, 3, {"a.fx", "SINGLE"}},
      {"first of length 0", {I(3), I(2), I(0), I(1), S("b")}, true, 3, {"b"}},
      {"a negative length adds nothing", {I(4), I(2), I(-7), I(1), S("n")}, true, 4, {"n"}},
      {"trailing bytes are left", {I(4), I(1), I(1), S("n"), S("rest")}, true, 4, {"n"}},
      {"non-UTF-8 bytes stay bytes", {I(4), I(1), I(2), S("\xff\xfe")}, true, 4, {"\xff\xfe"}},
      {"a negative count reads no entry", {I(3), I(-1)}, true, 3, {}},
      {"empty block", {}, false, 0, {}},
      {"type alone", {I(3)}, false, 0, {}},
      {"count beyond the block", {I(3), I(INT_MAX)}, false, 0, {}},
      {"length beyond the block", {I(3), I(1), I(INT_MAX), S("abc")}, false, 0, {}},
      {"text cut short", {I(3), I(1), I(5), S("abc")}, false, 0, {}},
      {"length cut short", {I(3), I(2), I(1), S("a"), S("\x01\x00")}, false, 0, {}},
  };
  for (const ReadCase& c : cases) {
    const std::vector<unsigned char> bytes = Block(c.block);
    const ZEMSrvPlugInMessage record(bytes.data(), static_cast<unsigned int>(bytes.size()));
    EXPECT_EQ(record.IsValid(), c.valid) << c.label;
    EXPECT_EQ(record.GetCommandType(), c.type) << c.label;
    EXPECT_EQ(Arguments(record), c.arguments) << c.label;
  }
}

TEST(PlugInMessage, EveryDataMessageReadStaysInsideTheBlock) {
  // Seven bytes: four for the integer and three for the text, so after the first read no further
  // integer fits.
  const std::vector<unsigned char> bytes = Block({I(-2), S("xyz")});
  ZEMBBDataMessage reader;
  reader.BeginUnstream(bytes.data(), static_cast<unsigned int>(bytes.size()));
  std::int32_t value = 0;
  ASSERT_EQ(reader.UnstreamInt(value), S_OK);
  EXPECT_EQ(value, -2);
  ZEMString text;
  // Four bytes are asked for and three are left; the next line asks for a negative length. Neither
  // may move the position, or the read of "xyz" further down would fail.
  EXPECT_EQ(reader.UnstreamString(4, text), E_FAIL);
  EXPECT_EQ(reader.UnstreamString(-1, text), E_FAIL);
  EXPECT_EQ(reader.RemainingBytes(), 3u) << "a refused read moves nothing";
  EXPECT_EQ(reader.UnstreamInt(value), E_FAIL);
  ASSERT_EQ(reader.UnstreamString(3, text), S_OK);
  EXPECT_EQ(text, "xyz");
  // The block is used up by now, yet a read of length 0 succeeds, as it needs no bytes.
  EXPECT_EQ(reader.UnstreamString(0, text), S_OK);
}

TEST(PlugInStream, CarriesItsRecordAndNamesItsPeer) {
  auto* record = new ZEMSrvPlugInMessage(1);
  auto* stream = new ZEMSrvPlugInStream(record, ZEMUnicodeString::FromUTF8("MENTORIX_DESKTOP"));
  ASSERT_EQ(stream->SetMessageAttributes(), S_OK);
  EXPECT_EQ(stream->GetAddressee(), "MENTORIX_DESKTOP");
  EXPECT_EQ(stream->GetMessageClass(), "ZEMSrvPlugInStream");
  void* data = nullptr;
  unsigned int length = 0;
  ASSERT_EQ(stream->StreamData(&data, &length), S_OK);
  auto* received = new ZEMSrvPlugInStream;
  // A non-null start value, never dereferenced, shows that a stream without a record writes null
  // and still returns S_OK.
  ZEMSrvPlugInMessage* carried = reinterpret_cast<ZEMSrvPlugInMessage*>(1);
  ASSERT_EQ(received->GetMessage(&carried), S_OK);
  EXPECT_EQ(carried, nullptr);
  received->UnstreamData(data, length);
  stream->FreeStreamData(data, length);  // the received record is its own copy
  ASSERT_EQ(received->GetMessage(&carried), S_OK);
  ASSERT_NE(carried, nullptr);
  // The original record is compared while its stream is still alive. The stream has charge of it,
  // so record is not to be used after the release below.
  EXPECT_TRUE(carried->IsSameAs(*record));
  stream->Release();
  received->Release();

  auto* empty = new ZEMSrvPlugInStream;
  // The variables last described a block of eight bytes, type and count, so the length of 0 has to
  // come from this call.
  ASSERT_EQ(empty->StreamData(&data, &length), S_OK);
  EXPECT_EQ(length, 0u) << "no record, an empty block";
  empty->FreeStreamData(data, length);
  empty->Release();
}

}  // namespace
