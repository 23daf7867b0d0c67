/*
 * Marks one light workshop node as chosen across the navigation trees and announces a new choice.
 * ProcessAfterSelect moves the mark from the former node to this one and then dispatches the
 * workshop's name to listeners. UpdateElem sets the initial mark from the settings at the first
 * display, without announcing it. Both share one record of the node chosen last.
 */
#include "ZEMLtWorkshopNavigModifyImpl.h"

#include "ZEMHandle.h"
#include "ZEMIGraphNode.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMLtNotification.h"
#include "ZEMLtWorkshop.h"
#include "ZEMNavigInstance.h"
#include "ZEMSettingRepository.h"
#include "ZEMSysWeakRef.h"

ZEMImplementExtension(ZEMLtWorkshopNavigModifyImpl, DataExtension, ZEMNodeExtension, ZEMLtWorkshop_node,
                      "ApplicationFrame");
ZEMImplementTIE(ZEMINavigElement, ZEMLtWorkshop_node, ZEMLtWorkshopNavigModifyImpl);
ZEMImplementTIE(ZEMINavigModify, ZEMLtWorkshop_node, ZEMLtWorkshopNavigModifyImpl);

namespace {
// The extension goes with its node: the node is what is watched.
struct ChosenLast {
  ZEMSysWeakRef node;
  // A plain pointer that holds no reference, to be used only after the node beside it was found
  // alive.
  ZEMLtWorkshopNavigModifyImpl* extension = nullptr;
};

ChosenLast& Chosen() {
  static ChosenLast chosen;
  return chosen;
}

ZEMHandle<ZEMIGraphNode> GraphNodeOf(ZEMBaseUnknown* element) {
  void* out = nullptr;
  if (!element || element->QueryInterface(ZEMIGraphNode::ClassId(), &out) != S_OK || !out)
    return ZEMHandle<ZEMIGraphNode>();
  return ZEMHandle<ZEMIGraphNode>::Take(static_cast<ZEMIGraphNode*>(out));
}

// Node and extension are set together, since the life of the first vouches for the second.
void SetChosenLast(ZEMLtWorkshopNavigModifyImpl* extension) {
  Chosen().node = extension->GetComponent();
  Chosen().extension = extension;
}

ZEMString ChosenWorkshopName() {
  ZEMString name("General");
  if (ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("SettingsDialog")) {
    // Read into a separate string, so a failed read leaves "General" in place.
    ZEMString stored;
    if (SUCCEEDED(settings->ReadSetting("Workshop", stored))) name = stored;
  }
  return name;
}

ZEMLtWorkshop* WorkshopOf(ZEMNavigInstance* instance) {
  ZEMBaseUnknown* object = instance ? instance->GetReference() : nullptr;
  return object ? dynamic_cast<ZEMLtWorkshop*>(object->GetImpl(0)) : nullptr;
}
}  // namespace

ZEMLtWorkshopNavigModifyImpl::ZEMLtWorkshopNavigModifyImpl() = default;

ZEMLtWorkshopNavigModifyImpl::~ZEMLtWorkshopNavigModifyImpl() {
  // Only the extension on record clears it; another node may have been chosen since.
  if (Chosen().extension == this) Chosen() = ChosenLast();
}

ZEMLtWorkshopNavigModifyImpl* ZEMLtWorkshopNavigModifyImpl::GetChosenLast() {
  return Chosen().node.IsAlive() ? Chosen().extension : nullptr;
}

HRESULT ZEMLtWorkshopNavigModifyImpl::ProcessAfterSelect() {
  ZEMLtWorkshopNavigModifyImpl* last = GetChosenLast();
  // Choosing the same node again changes nothing and sends no second notification.
  if (last == this) return S_OK;
  if (last)
    if (ZEMHandle<ZEMIGraphNode> graph = GraphNodeOf(last)) graph->SetChosen(0);
  // Recorded before the dispatch, so a listener that calls GetChosenLast already gets the new
  // node.
  SetChosenLast(this);
  if (ZEMHandle<ZEMIGraphNode> graph = GraphNodeOf(this)) graph->SetChosen(1);
  ZEMLtWorkshop* workshop = WorkshopOf(GetAssociatedInstance());
  ZEMLtWorkshop* first = workshop ? ZEMLtWorkshop::GetFirstWorkshop() : nullptr;
  if (!first) return S_OK;
  // Keeps the head alive through the dispatch, in case a callback releases it.
  ZEMHandle<ZEMLtWorkshop> holdFirst(first);
  auto notification = ZEMHandle<ZEMLtNotification>::Take(new ZEMLtNotification(workshop->GetName()));
  // Sent from the head of the chain whichever workshop was chosen, so listeners need to subscribe
  // to that one object; the notification carries the name.
  first->DispatchCallbacks(ZEMLtWorkshop::WorkshopSelected(), notification.get(), nullptr);
  return S_OK;
}

HRESULT ZEMLtWorkshopNavigModifyImpl::UpdateElem(ZEMNavigInstance* instance) {
  // The flag is cleared only at the end, so an update that lacks a graph node or an instance
  // leaves the setup to a later one.
  if (!_firstUpdate) return S_OK;
  ZEMHandle<ZEMIGraphNode> graph = GraphNodeOf(this);
  if (!graph) return S_OK;
  graph->SetExpansion(0);
  if (!instance) return S_OK;
  ZEMLtWorkshop* workshop = WorkshopOf(instance);
  // Records the node as chosen last, so that the next selection knows which mark to remove.
  if (workshop && workshop->GetName() == ChosenWorkshopName()) {
    SetChosenLast(this);
    graph->SetChosen(1);
  } else {
    graph->SetChosen(0);
  }
  graph->SetDisplayMode(6);
  _firstUpdate = 0;
  return S_OK;
}
