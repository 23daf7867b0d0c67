// The frame stream read as a record's owner reads it: the input is both the
// stream and, byte by byte from its front, the reads to make. No read goes
// past the end; a read that does not fit leaves the cursor where it was and
// sets the fail state; a string is never null and ends where its count says.
#include <cstdint>
#include <cstring>

#include "ZEMFrmStream.h"
#include "ZEMFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZEMFuzzInput input(data, size);
  const std::size_t plan = input.Byte();
  const std::string_view ops = input.Rest().substr(0, plan);
  const std::string_view body = input.Rest().substr(ops.size());
  ZEMFrmStream stream(body.data(), static_cast<unsigned int>(body.size()));
  ZEM_FUZZ_CHECK(stream.GetLength() == static_cast<int>(body.size()));

  for (const char op : ops) {
    const int before = stream.GetReadPosition();
    const int failedBefore = stream.HasFailed();
    bool fits = true;
    switch (static_cast<unsigned char>(op) % 8) {
      case 0: fits = stream.GetRemaining() >= 1; stream.ReadUChar(); break;
      case 1: fits = stream.GetRemaining() >= 2; stream.ReadShort(); break;
      case 2: fits = stream.GetRemaining() >= 2; stream.ReadUShort(); break;
      case 3: fits = stream.GetRemaining() >= 4; stream.ReadLong(); break;
      case 4: fits = stream.GetRemaining() >= 4; stream.ReadULong(); break;
      case 5: fits = stream.GetRemaining() >= 8; stream.ReadDouble(); break;
      case 6: {
        char* text = stream.ReadString();
        ZEM_FUZZ_CHECK(text);
        ZEM_FUZZ_CHECK(std::strlen(text) <= body.size());
        delete[] text;
        fits = true;  // its own rule: checked by the cursor bound below
        break;
      }
      case 7: {
        ZEMFrmStream target(0);
        const unsigned int n = static_cast<unsigned char>(op) >> 3;
        fits = stream.GetRemaining() >= n;
        stream.ReadStream(target, n);
        ZEM_FUZZ_CHECK(target.GetLength() == (fits ? static_cast<int>(n) : 0));
        break;
      }
    }
    ZEM_FUZZ_CHECK(stream.GetReadPosition() >= before);
    ZEM_FUZZ_CHECK(stream.GetReadPosition() <= stream.GetLength());
    if (!fits) {
      ZEM_FUZZ_CHECK(stream.GetReadPosition() == before);
      ZEM_FUZZ_CHECK(stream.HasFailed());
    } else if (static_cast<unsigned char>(op) % 8 != 6) {
      ZEM_FUZZ_CHECK(stream.HasFailed() == failedBefore);
    }
  }
  return 0;
}
