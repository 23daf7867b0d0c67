/*
 * Packs ints and strings into one growing byte vector and reads them back through a cursor. A
 * writer calls BeginStream, the Stream calls, then EndStream, which hands out a copy and empties
 * the object; a reader calls BeginUnstream, then the Unstream calls in the order of writing. Both
 * directions share the vector and the cursor, so one object does one of them at a time.
 */
#include "ZEMBBDataMessage.h"

#include <cstdlib>
#include <cstring>

void ZEMBBDataMessage::BeginStream(int) {
  _block.clear();
  _at = 0;
}

void ZEMBBDataMessage::StreamInt(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Low byte first whatever the host's order: 258 is stored as 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) _block.push_back(static_cast<unsigned char>(bits >> shift));
}

void ZEMBBDataMessage::StreamString(const char* text, std::size_t length) {
  if (text && length) _block.insert(_block.end(), text, text + length);
}

HRESULT ZEMBBDataMessage::EndStream(void** data, unsigned int* length) {
  if (!data || !length) return E_POINTER;
  *data = nullptr;
  *length = 0;
  // One byte at least, so that an empty block is still a block to free.
  void* copy = std::malloc(_block.empty() ? 1 : _block.size());
  if (!copy) return E_OUTOFMEMORY;
  if (!_block.empty()) std::memcpy(copy, _block.data(), _block.size());
  *data = copy;
  *length = static_cast<unsigned int>(_block.size());
  // Reached only on success: after E_OUTOFMEMORY the block is still held.
  ResetStreamData();
  return S_OK;
}

void ZEMBBDataMessage::FreeBlock(void* data) { std::free(data); }

void ZEMBBDataMessage::BeginUnstream(const void* data, unsigned int length) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (bytes && length)
    _block.assign(bytes, bytes + length);
  else
    _block.clear();
  _at = 0;
}

HRESULT ZEMBBDataMessage::UnstreamInt(std::int32_t& value) {
  value = 0;
  if (RemainingBytes() < 4) return E_FAIL;
  std::uint32_t bits = 0;
  for (int k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(_block[_at + k]) << (8 * k);
  _at += 4;
  value = static_cast<std::int32_t>(bits);
  return S_OK;
}

HRESULT ZEMBBDataMessage::UnstreamString(int length, ZEMString& text) {
  text = ZEMString("");
  // The sign is tested before the cast, which would turn -1 into a huge size.
  if (length < 0 || static_cast<std::size_t>(length) > RemainingBytes()) return E_FAIL;
  text = ZEMString(reinterpret_cast<const char*>(_block.data() + _at), static_cast<std::size_t>(length));
  _at += static_cast<std::size_t>(length);
  return S_OK;
}

void ZEMBBDataMessage::ResetStreamData() {
  _block.clear();
  _block.shrink_to_fit();
  _at = 0;
}
