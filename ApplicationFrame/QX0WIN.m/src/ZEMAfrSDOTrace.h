/*
 * Helpers that write object lifetimes, method calls, values and plain text to one shared trace
 * channel. Each writer asks On() first, so outside the development stage, or with the channel
 * inactive, it writes nothing.
 */
#pragma once
// The trace channel of the sets of dialog objects and of the headers and
// representations over them; written in a development stage only.
#include <cstdint>

#include "ZEMEnvironment.h"
#include "ZEMTrace.h"

namespace ZEMAfrSDOTrace {
inline const ZEMTrace& Channel() {
  static const ZEMTrace trace("AfrSDO", "ApplicationFrame Set of Dialog Objects", ZEMTrace::Stdout, 1024);
  return trace;
}
inline bool On() { return ZEMDevelopmentStage(0) && Channel().IsActive(); }
// Keeps the low 32 bits so that the value fits the %x conversions; in a 64-bit process two objects
// can therefore print the same address.
inline unsigned Address(const void* object) {
  return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(object) & 0xffffffffu);
}
// Writes no line break, unlike the other writers, so the next trace output continues on the same
// line.
inline void Created(const char* className, const void* object) {
  if (On()) Channel().Trace("#%s[%.8x]", className, Address(object));
}
inline void Destroyed(const char* className, const void* object) {
  if (On()) Channel().Trace("~%s[%.8x]\n", className, Address(object));
}
inline void Method(const char* className, const void* object, const char* method) {
  if (On()) Channel().Trace(" %s[%.8x]::%s\n", className, Address(object), method);
}
inline void Method(const char* className, const void* object, const char* name, const char* method) {
  if (On()) Channel().Trace(" %s[%.8x][%s]::%s\n", className, Address(object), name, method);
}
inline void Value(const char* text, int value) {
  if (On()) Channel().Trace(" %s[%d]\n", text, value);
}
inline void Text(const char* text) {
  if (On()) Channel().Trace("%s\n", text);
}
}  // namespace ZEMAfrSDOTrace
