/*
 * Declares each manipulator event class at the first call of its getter and answers its name from
 * then on.
 */
#include "ZEMManipulator.h"

#include "ZEMMetaClass.h"

namespace {
// The name comes from the declared meta class, not from the argument. Callers keep it in a
// function static, so each event is declared once and later calls return the same pointer.
const char* Event(const char* name) { return ZEMMetaClass::DeclareEvent(name, nullptr, "Visualization")->GetName(); }
}  // namespace

const char* ZEMManipulator::GetZEMPreactivate() {
  static const char* const name = Event("ZEMPreactivate");
  return name;
}
const char* ZEMManipulator::GetZEMEndPreactivate() {
  static const char* const name = Event("ZEMEndPreactivate");
  return name;
}
const char* ZEMManipulator::GetZEMActivate() {
  static const char* const name = Event("ZEMActivate");
  return name;
}
const char* ZEMManipulator::GetZEMBeginManipulate() {
  static const char* const name = Event("ZEMBeginManipulate");
  return name;
}
const char* ZEMManipulator::GetZEMManipulate() {
  static const char* const name = Event("ZEMManipulate");
  return name;
}
const char* ZEMManipulator::GetZEMEndManipulate() {
  static const char* const name = Event("ZEMEndManipulate");
  return name;
}
