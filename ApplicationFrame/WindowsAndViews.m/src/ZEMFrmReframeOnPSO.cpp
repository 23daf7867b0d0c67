/*
 * Does its whole work in the constructor: reframes the current viewer on the contextual selection,
 * then requests its own destruction. Without a viewer or a selection it starts the ReframeOnHSO
 * command instead, and asks for a forced draw if the viewer has a support.
 */
#include "ZEMFrmReframeOnPSO.h"

#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmMenuManager.h"
#include "ZEMFrmWindow.h"
#include "ZEMGraphicWindow.h"
#include "ZEMHSO.h"
#include "ZEMHandle.h"
#include "ZEMPathElement.h"
#include "ZEMVisContextualManager.h"

ZEMImplementClass(ZEMFrmReframeOnPSO, Component, ZEMCommand, "ApplicationFrame");

namespace {
ZEMBaseUnknown* fctCreateZEMFrmReframeOnPSO(void*) { return new ZEMFrmReframeOnPSO(); }

// Exists for its initialiser, which registers the factory during static initialisation.
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMFrmReframeOnPSO", &fctCreateZEMFrmReframeOnPSO);
}  // namespace

ZEMFrmReframeOnPSO::ZEMFrmReframeOnPSO() : ZEMCommand(ZEMString("ZEMFrmReframeOnPSO"), ZEMCommandModeBackground) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ZEMViewer* viewer = window ? window->GetViewer() : nullptr;
  // Stays null when nothing is selected, which leads to the fallback below.
  ZEMHandle<ZEMHSO> set;
  if (auto path = ZEMHandle<ZEMPathElement>::Take(ZEMVisContextualManager::GetContextualManager()->GetSelection())) {
    set = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
    set->AddElement(path.get());
  }
  if (viewer && set) {
    ZEMFrmMenuManager::ReframeOnCommands(viewer, set.get());
  } else {
    if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ReframeOnHSO"), 1))
      header->StartCommand();
    if (viewer && viewer->GetSupport()) viewer->GetSupport()->SetForcedDraw();
  }
  if (set) set->Empty();
  // Delayed because the constructor is still running; an immediate delete would hand the creator a
  // dead pointer.
  RequestDelayedDestruction();
}

ZEMFrmReframeOnPSO::~ZEMFrmReframeOnPSO() = default;
