#include "ZEMCmdSeparator.h"

#include "ZEMTrace.h"

ZEMImplementClass(ZEMCmdSeparator, Component, ZEMCmdAccess, "ApplicationFrame");

namespace {
void RepTrace(const char* what, const ZEMString& name) {
  static const ZEMTrace trace("MOREFRAME");
  trace.Trace("%s%s\n", what, name.ConvertToChar());
}
}  // namespace

ZEMCmdSeparator::ZEMCmdSeparator(Persistence persistence) : ZEMCmdAccess(ZEMString("Separator"), persistence, 0) {
  SetTypeField(ZEMString("Separator"));
}

ZEMCmdSeparator::ZEMCmdSeparator(const ZEMString& name, Persistence persistence) : ZEMCmdAccess(name, persistence, 0) {
  SetTypeField(ZEMString("Separator"));
}

ZEMCmdSeparator::ZEMCmdSeparator(ZEMCmdSeparator& source) : ZEMBaseUnknown(), ZEMCmdAccess(source) {}

ZEMCmdSeparator::~ZEMCmdSeparator() = default;

ZEMCmdRep* ZEMCmdSeparator::CreateMenuRep(ZEMDialog*) {
  RepTrace(" ZEMCmdSeparator::CreateMenuRep for : ", GetName());
  return nullptr;
}

ZEMCmdRep* ZEMCmdSeparator::CreateCtxMenuRep(ZEMDialog*) {
  RepTrace(" ZEMCmdSeparator::CreateCtxMenuRep for : ", GetName());
  return nullptr;
}

ZEMCmdRep* ZEMCmdSeparator::CreateToolbarRep(ZEMDialog*) {
  RepTrace(" ZEMCmdSeparator::CreateToolbarRep for : ", GetName());
  return nullptr;
}

void ZEMCmdSeparator::DestroyMenuRep() {
  RepTrace(" ZEMCmdSeparator::DestroyMenuRep for : ", GetName());
  SetRep(nullptr);
}

void ZEMCmdSeparator::DestroyCtxMenuRep() {
  RepTrace(" ZEMCmdSeparator::DestroyCtxMenuRep for : ", GetName());
  SetRep(nullptr);
}

void ZEMCmdSeparator::DestroyToolbarRep() {
  RepTrace(" ZEMCmdSeparator::DestroyToolBarRep for : ", GetName());
  SetRep(nullptr);
}

ZEMCmdAccess* ZEMCmdSeparator::Clone(int onlyThis, ZEMCmdAccess* into) {
  if (!into) into = new ZEMCmdSeparator(*this);
  return ZEMCmdAccess::Clone(onlyThis, into);
}
