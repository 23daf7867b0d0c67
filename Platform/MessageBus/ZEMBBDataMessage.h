#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ZEMMessageBusExport.h"
#include "ZEMResult.h"
#include "ZEMWinTypes.h"
#include "ZEMString.h"

// Writes and reads the typed fields of a bus block. The encoding:
//   an int    is 4 bytes, two's complement, little-endian;
//   a string  is exactly the bytes given, no length and no terminator (the
//             writer puts its length in an int before it when the reader
//             needs one).
// Every read is bounded by the block: a read past its end fails (E_FAIL),
// leaves the target empty and moves nothing, so a reader never looks
// beyond the bytes it was given.
class ExportedByZEMMessageBus ZEMBBDataMessage {
public:
  ZEMBBDataMessage() = default;

  // --- writing ------------------------------------------------------------
  // Starts an empty block (the mode is kept for callers; 0 is the only one).
  void BeginStream(int mode = 0);
  void StreamInt(std::int32_t value);
  void StreamString(const char* text, std::size_t length);
  void StreamString(const ZEMString& text) { StreamString(text.ConvertToChar(), text.size()); }
  // Hands out the block (malloc'd, freed with FreeBlock) and its length.
  HRESULT EndStream(void** data, unsigned int* length);
  static void FreeBlock(void* data);

  // --- reading ------------------------------------------------------------
  // Copies the block: the caller's memory may go once this returns.
  void BeginUnstream(const void* data, unsigned int length);
  HRESULT UnstreamInt(std::int32_t& value);
  // Exactly length bytes; E_FAIL (and an empty text) when fewer remain or
  // length is negative.
  HRESULT UnstreamString(int length, ZEMString& text);
  std::size_t RemainingBytes() const { return _block.size() - _at; }
  // Forgets the block being read or written.
  void ResetStreamData();

private:
  std::vector<unsigned char> _block;
  std::size_t _at = 0;
};
