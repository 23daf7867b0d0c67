/*
 * The separator entry of a menu, context menu or toolbar. It carries no command and leaves the
 * making and destroying of its widget to ZEMCmdSeparatorRep, where the last argument of Make tells
 * a toolbar (1) from the two menus (0). The other methods trace their call, copy the entry or name
 * its variable in generated source.
 */
#include "ZEMCmdSeparator.h"

#include <cstdio>
#include <cstdlib>

#include "ZEMCmdSeparatorRep.h"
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

// The unknown base is built afresh; what is copied comes from the ZEMCmdAccess part.
ZEMCmdSeparator::ZEMCmdSeparator(ZEMCmdSeparator& source) : ZEMBaseUnknown(), ZEMCmdAccess(source) {}

ZEMCmdSeparator::~ZEMCmdSeparator() = default;

ZEMCmdRep* ZEMCmdSeparator::CreateMenuRep(ZEMDialog* parent) {
  RepTrace(" ZEMCmdSeparator::CreateMenuRep for : ", GetName());
  return ZEMCmdSeparatorRep::Make(this, parent, 0);
}

ZEMCmdRep* ZEMCmdSeparator::CreateCtxMenuRep(ZEMDialog* parent) {
  RepTrace(" ZEMCmdSeparator::CreateCtxMenuRep for : ", GetName());
  return ZEMCmdSeparatorRep::Make(this, parent, 0);
}

ZEMCmdRep* ZEMCmdSeparator::CreateToolbarRep(ZEMDialog* parent) {
  RepTrace(" ZEMCmdSeparator::CreateToolbarRep for : ", GetName());
  return ZEMCmdSeparatorRep::Make(this, parent, 1);
}

// The three destroy methods do the same work, since a separator has one representation at a time,
// whichever way it was made.
void ZEMCmdSeparator::DestroyMenuRep() {
  RepTrace(" ZEMCmdSeparator::DestroyMenuRep for : ", GetName());
  ZEMCmdSeparatorRep::Unmake(this);
}

void ZEMCmdSeparator::DestroyCtxMenuRep() {
  RepTrace(" ZEMCmdSeparator::DestroyCtxMenuRep for : ", GetName());
  ZEMCmdSeparatorRep::Unmake(this);
}

void ZEMCmdSeparator::DestroyToolbarRep() {
  RepTrace(" ZEMCmdSeparator::DestroyToolBarRep for : ", GetName());
  ZEMCmdSeparatorRep::Unmake(this);
}

// A caller may pass an object it has already made; a new separator is created only when there is
// none, and the base class does the rest.
ZEMCmdAccess* ZEMCmdSeparator::Clone(int onlyThis, ZEMCmdAccess* into) {
  if (!into) into = new ZEMCmdSeparator(*this);
  return ZEMCmdAccess::Clone(onlyThis, into);
}

char* ZEMCmdSeparator::GenerateVariableName(const char* prefix) {
  // Counted here, apart from the starters' own counter.
  static int counter = 0;
  return NumberedVariable(prefix, counter);
}
