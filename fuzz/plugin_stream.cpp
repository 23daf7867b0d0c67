// The plug-in server's message blocks as another program may send them:
// the reader never reads past the block nor keeps more than it holds, a
// block that does not hold what it announces gives no record, and a record
// read back streams to the same record.
#include <cstdint>
#include <cstring>

#include "ZEMFuzzSupport.h"
#include "ZEMSrvPlugInMessage.h"
#include "ZEMSrvPlugInStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ZEMSrvPlugInMessage record(data, static_cast<unsigned int>(size));
  // Each argument took 4 bytes of length and at least one of text.
  const auto count = static_cast<std::size_t>(record.GetNbArguments());
  ZEM_FUZZ_CHECK(count == 0 || 8 + 5 * count <= size);
  std::size_t text = 0;
  for (int i = 1; i <= record.GetNbArguments(); ++i) {
    ZEM_FUZZ_CHECK(!record.GetArgument(i).IsEmpty());
    text += record.GetArgument(i).size();
  }
  ZEM_FUZZ_CHECK(text <= size);
  ZEM_FUZZ_CHECK(record.GetArgument(0).IsEmpty() && record.GetArgument(record.GetNbArguments() + 1).IsEmpty());
  if (!record.IsValid()) {
    ZEM_FUZZ_CHECK(record.GetCommandType() == 0 && record.GetNbArguments() == 0);
  }

  void* block = nullptr;
  unsigned int length = 0;
  ZEM_FUZZ_CHECK(record.GetFullStream(&block, &length) == 0);
  const ZEMSrvPlugInMessage again(block, length);
  ZEM_FUZZ_CHECK(again.IsValid() && again.IsSameAs(record));
  void* second = nullptr;
  unsigned int secondLength = 0;
  ZEM_FUZZ_CHECK(again.GetFullStream(&second, &secondLength) == 0);
  ZEM_FUZZ_CHECK(secondLength == length && std::memcmp(second, block, length) == 0);
  ZEMSrvPlugInMessage::FreeFullStream(second);
  ZEMSrvPlugInMessage::FreeFullStream(block);

  // As the bus hands a block to a received stream.
  auto* stream = new ZEMSrvPlugInStream;
  ZEM_FUZZ_CHECK(stream->UnstreamData(const_cast<std::uint8_t*>(data), static_cast<unsigned int>(size)) == S_OK);
  ZEMSrvPlugInMessage* carried = nullptr;
  ZEM_FUZZ_CHECK(stream->GetMessage(&carried) == S_OK && carried && carried->IsSameAs(record));
  stream->Release();
  return 0;
}
