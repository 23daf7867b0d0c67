/*
 * Allocates, measures and frees BSTRs, whose pointer addresses the text 4 bytes into the malloc
 * block; they must therefore be freed by SysFreeString and not by free.
 */
#include "ZEMOleAutomation.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// The length lives in the 4 bytes before the text, as on Windows.
BSTR SysAllocStringLen(const char16_t* text, unsigned int length) {
  auto* block = static_cast<unsigned char*>(std::malloc(4 + (static_cast<std::size_t>(length) + 1) * sizeof(char16_t)));
  if (!block) return nullptr;
  // The prefix counts bytes without the terminator: "abc" stores 6 in a block of 4 + 8 bytes.
  const std::uint32_t bytes = length * sizeof(char16_t);
  std::memcpy(block, &bytes, 4);
  auto* chars = reinterpret_cast<char16_t*>(block + 4);
  // With null text the characters stay uninitialised for the caller to fill; only the terminator
  // is set.
  if (text && length) std::memcpy(chars, text, length * sizeof(char16_t));
  chars[length] = 0;
  return chars;
}

BSTR SysAllocString(const char16_t* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<unsigned int>(std::char_traits<char16_t>::length(text)));
}

void SysFreeString(BSTR text) {
  if (text) std::free(reinterpret_cast<unsigned char*>(text) - 4);
}

unsigned int SysStringLen(BSTR text) {
  if (!text) return 0;
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - 4, 4);
  return bytes / sizeof(char16_t);
}
