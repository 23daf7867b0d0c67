/*
 * Ends the process through a replaceable handler kept in a function-local static, built on first
 * use.
 */
#include "ZEMExit.h"

#include <cstdlib>

namespace {
ZEMExitHandler& TheHandler() {
  static ZEMExitHandler handler;
  return handler;
}
}  // namespace

void ZEMExit(int code) {
  // A copy is called, so the handler may install another one while it runs.
  if (ZEMExitHandler handler = TheHandler()) {
    handler(code);
    return;
  }
  std::exit(code);
}

ZEMExitHandler ZEMSetExitHandler(ZEMExitHandler handler) {
  ZEMExitHandler previous = std::move(TheHandler());
  TheHandler() = std::move(handler);
  return previous;
}
