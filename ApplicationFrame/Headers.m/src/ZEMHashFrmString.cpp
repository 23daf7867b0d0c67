/*
 * Hash and compare functions for command headers and their strings. Text is folded by XOR in
 * four-byte words, headers and their data return a hash they already hold, and null gives 0.
 */
#include "ZEMHashFrmString.h"

#include <cstddef>
#include <cstring>

#include "ZEMCommandHeader.h"
#include "l_ZEMCommandHeader.h"

unsigned int ZEMHashFrmString(const char* text) {
  if (!text) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::size_t length = std::strlen(text);
  const std::size_t whole = length - length % 4;
  unsigned int hash = 0;
  for (std::size_t i = 0; i < whole; i += 4) {
    // Assembled byte by byte: the words are little-endian whatever the host.
    hash ^= static_cast<unsigned int>(bytes[i]) | static_cast<unsigned int>(bytes[i + 1]) << 8 |
            static_cast<unsigned int>(bytes[i + 2]) << 16 | static_cast<unsigned int>(bytes[i + 3]) << 24;
  }
  // The one to three bytes left over fill a word from its low end. For "abcde" the word 0x64636261
  // is XORed with 0x65, giving 0x64636204.
  for (std::size_t i = whole; i < length; ++i) hash ^= static_cast<unsigned int>(bytes[i]) << (8 * (i - whole));
  return hash;
}

unsigned int ZEMHashCommandHeader(const ZEMCommandHeader* header) {
  return header ? header->GetStoredHash() : 0;
}

unsigned int ZEMHashHeaderData(const l_ZEMCommandHeader* data) { return data ? data->GetHash() : 0; }

// Compares identity, not content: 0 for the same pointer, 1 otherwise.
int ZEMCompareCommandHeader(const void* a, const void* b) { return a == b ? 0 : 1; }
