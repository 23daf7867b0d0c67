/*
 * Creates and drops the representations of a command header in menus, toolbars and context menus.
 * The three Create methods differ only in the build step they hand to MakeRep, which attaches a
 * new ZEMAfrDialogHeaderRep to the starter. The three Destroy methods share DestroyRep, which
 * detaches whatever representation the starter holds. The constructors only pass their arguments
 * on to the base.
 */
#include "ZEMAfrDialogCommandHeader.h"

#include <new>

#include "ZEMAfrDialogHeaderRep.h"
#include "ZEMCmdStarter.h"

ZEMImplementClass(ZEMAfrDialogCommandHeader, Component, ZEMCommandHeader, "ApplicationFrame");

ZEMAfrDialogCommandHeader::ZEMAfrDialogCommandHeader(const ZEMString& identifier, const ZEMString& library,
                                                     const ZEMString& className, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, nullptr, state) {}

ZEMAfrDialogCommandHeader::ZEMAfrDialogCommandHeader(const ZEMString& identifier, const ZEMString& library,
                                                     const ZEMString& className, void* argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, argument, state) {}

ZEMAfrDialogCommandHeader::ZEMAfrDialogCommandHeader(const ZEMString& identifier, const ZEMString& library,
                                                     ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, state) {}

ZEMAfrDialogCommandHeader::ZEMAfrDialogCommandHeader(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}

ZEMAfrDialogCommandHeader::ZEMAfrDialogCommandHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMAfrDialogCommandHeader::~ZEMAfrDialogCommandHeader() = default;

// With nothrow, a failed allocation gives a null clone instead of an exception.
ZEMCommandHeader* ZEMAfrDialogCommandHeader::Clone() { return new (std::nothrow) ZEMAfrDialogCommandHeader(this); }

namespace {
// The build parameter is a pointer to a member function: CreateMenuRep passes BuildMenuRep, for
// example, and it is run on the new representation.
ZEMCmdRep* MakeRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header,
                   void (ZEMAfrDialogHeaderRep::*build)()) {
  // Without a starter there is nothing to attach to, so nothing is allocated and the caller gets
  // null.
  if (!starter) return nullptr;
  auto* rep = new ZEMAfrDialogHeaderRep(starter, parent, header);
  // Attached before it is built, so the starter already answers this representation while the
  // build step runs.
  starter->SetRep(rep);
  (rep->*build)();
  return rep;
}
}  // namespace

ZEMCmdRep* ZEMAfrDialogCommandHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  return MakeRep(starter, parent, this, &ZEMAfrDialogHeaderRep::BuildMenuRep);
}

ZEMCmdRep* ZEMAfrDialogCommandHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  return MakeRep(starter, parent, this, &ZEMAfrDialogHeaderRep::BuildToolbarRep);
}

ZEMCmdRep* ZEMAfrDialogCommandHeader::CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  return MakeRep(starter, parent, this, &ZEMAfrDialogHeaderRep::BuildCtxMenuRep);
}

void ZEMAfrDialogCommandHeader::DestroyRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  // A starter without a representation is left as it is, which makes a repeated call harmless.
  if (ZEMCmdRep* rep = starter->GetRep()) {
    // The destruction is only requested, so the representation may outlive this call; clearing the
    // starter's pointer next keeps GetRep from handing it out meanwhile.
    rep->RequestDelayedDestruction();
    starter->SetRep(nullptr);
  }
}

// The kind of representation plays no part in its removal, since each starter is asked for its one
// current representation.
void ZEMAfrDialogCommandHeader::DestroyMenuRep(ZEMCmdStarter* starter) { DestroyRep(starter); }
void ZEMAfrDialogCommandHeader::DestroyToolbarRep(ZEMCmdStarter* starter) { DestroyRep(starter); }
void ZEMAfrDialogCommandHeader::DestroyCtxMenuRep(ZEMCmdStarter* starter) { DestroyRep(starter); }
