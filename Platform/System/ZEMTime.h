#pragma once
#include <string>

#include "ZEMSystemExport.h"

// A span of time in whole seconds.
class ExportedByZEMSystem ZEMTimeSpan {
public:
  ZEMTimeSpan() = default;
  ZEMTimeSpan(long long days, int hours, int minutes, int seconds)
      : _seconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds) {}
  long long GetTotalSeconds() const { return _seconds; }

private:
  long long _seconds = 0;
};

// A moment, in seconds from an origin; default-constructed it is the origin.
class ExportedByZEMSystem ZEMTime {
public:
  ZEMTime() = default;
  explicit ZEMTime(long long seconds) : _seconds(seconds) {}
  long long GetSeconds() const { return _seconds; }
  // Now, in seconds since the epoch (the origin); Format shows it in local time.
  static ZEMTime GetCurrentLocalTime();
  // strftime's format of the moment in local time, e.g. "%H%M%S"; "" for a
  // null format or a text that does not fit.
  std::string Format(const char* format) const;
  friend ZEMTime operator+(const ZEMTime& t, const ZEMTimeSpan& span) { return ZEMTime(t._seconds + span.GetTotalSeconds()); }
  friend bool operator==(const ZEMTime&, const ZEMTime&) = default;

private:
  long long _seconds = 0;
};
