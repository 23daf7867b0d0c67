/*
 * Reads the system clock and formats moments in local time.
 */
#include "ZEMTime.h"

#include <ctime>

ZEMTime ZEMTime::GetCurrentLocalTime() { return ZEMTime(static_cast<long long>(std::time(nullptr))); }

std::string ZEMTime::Format(const char* format) const {
  if (!format || !*format) return "";
  const std::time_t when = static_cast<std::time_t>(_seconds);
  std::tm local{};
  if (!::localtime_r(&when, &local)) return "";
  char text[256];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  const std::size_t n = std::strftime(text, sizeof text, format, &local);
  return std::string(text, n);
}
