/*
 * Answers the level from an installed source if there is one, otherwise by parsing the version
 * text compiled in.
 */
#include "ZEMIALevelInfo.h"

#include <cstdio>

#ifndef ZEM_BUILD_VERSION
#define ZEM_BUILD_VERSION ""
#endif

namespace {
ZEMLevelInfoSource& Source() {
  static ZEMLevelInfoSource source;
  return source;
}
}  // namespace

int ZEMGetZEMIALevelInfo(ZEMIALevelInfo& info) {
  info = ZEMIALevelInfo{};
  if (Source()) {
    const int answer = Source()(info);
    // Drops whatever a failing source had already filled in.
    if (answer != 0) info = ZEMIALevelInfo{};
    return answer;
  }
  ZEMIALevelInfo read;
  char rest = 0;
  if (std::sscanf(ZEM_BUILD_VERSION, "%d.%d.%d.%d%c", &read.release, &read.buildNumber, &read.servicePack,
                  &read.hotFix, &rest) != 4)
    return -1;
  info = read;
  return 0;
}

ZEMString ZEMGetBuildLevel() { return ZEMString(ZEM_BUILD_VERSION); }

ZEMLevelInfoSource ZEMSetLevelInfoSource(ZEMLevelInfoSource source) {
  ZEMLevelInfoSource previous = std::move(Source());
  Source() = std::move(source);
  return previous;
}
