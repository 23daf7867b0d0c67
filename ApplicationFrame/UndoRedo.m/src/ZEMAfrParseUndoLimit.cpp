/*
 * Accepts text only when the number uses it up entirely: "12" gives 12, while "12a", "+5", " 5"
 * and "-1" are refused.
 */
#include "ZEMAfrParseUndoLimit.h"

#include <charconv>
#include <cstring>

bool ZEMAfrParseUndoLimit(const char* text, int& limit) {
  if (!text || !*text) return false;
  const char* end = text + std::strlen(text);
  int value = 0;
  auto [stop, error] = std::from_chars(text, end, value);
  if (error != std::errc() || stop != end || value < 0) return false;
  limit = value;
  return true;
}
