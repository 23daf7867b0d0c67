/*
 * Shows a command header in a menu, toolbar or contextual menu by asking the header itself for the
 * representation. The three public build methods lead to Build, which calls the matching maker
 * method and then builds what came back. The result is kept, and the destructor asks for its
 * deletion.
 */
#include "ZEMAfrDialogHeaderRep.h"

#include "ZEMAfrCommandHeaderRep.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMCommandHeader.h"
#include "ZEMHandle.h"
#include "ZEMIAfrCommandHeaderRep.h"

ZEMImplementClass(ZEMAfrDialogHeaderRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

ZEMAfrDialogHeaderRep::ZEMAfrDialogHeaderRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parent, header) {}

ZEMAfrDialogHeaderRep::~ZEMAfrDialogHeaderRep() {
  if (ZEMAfrCommandHeaderRep* built = _built.Get()) {
    // Cleared first, so that _built no longer names the object when its deletion is requested.
    _built.Reset();
    built->RequestDelayedDestruction();
  }
}

void ZEMAfrDialogHeaderRep::BuildMenuRep() { Build(Kind::Menu); }
void ZEMAfrDialogHeaderRep::BuildToolbarRep() { Build(Kind::Toolbar); }
void ZEMAfrDialogHeaderRep::BuildCtxMenuRep() { Build(Kind::CtxMenu); }

void ZEMAfrDialogHeaderRep::Build(Kind kind) {
  ZEMHandle<ZEMIAfrCommandHeaderRep> maker(GetHeader());
  // A header without the interface, or a second call, builds nothing.
  if (!maker || _built) return;
  ZEMAfrCommandHeaderRep* built = nullptr;
  const ZEMDialog* parent = GetParent();
  const HRESULT answer = kind == Kind::Menu      ? maker->CreateMenuRep(parent, built)
                         : kind == Kind::Toolbar ? maker->CreateToolbarRep(parent, built)
                                                 : maker->CreateCtxMenuRep(parent, built);
  if (answer != 0 || !built) return;
  _built = built;
  built->Build();
}

int ZEMAfrDialogHeaderRep::ContextCanChange() {
  // The lowest bit of the context transaction forces a yes.
  return (ZEMAfrFrameServices::Get().GetContextTransaction() & 1) ? 1 : ZEMCmdStarterRep::ContextCanChange();
}
