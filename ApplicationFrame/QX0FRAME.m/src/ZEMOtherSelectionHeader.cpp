/*
 * Offers an extra item in the contextual menu of a 3D viewer while something is selected. At
 * construction the header subscribes to the current editor's ISO and follows its 3D viewers, and
 * viewers added or removed later come in through ViewerListCB. A context event on a followed
 * viewer leads to ContextCB, which builds the item and an OtherSelectionItem command as its
 * father. Choosing the item goes back through that command to ChooseItem, which starts the
 * "OtherSelections" header. The flag itemShown is shared by all instances in the process and is
 * lowered when the item is deleted.
 */
#include "ZEMOtherSelectionHeader.h"

#include <algorithm>

#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMCSO.h"
#include "ZEMCommand.h"
#include "ZEMContext.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgPushItem.h"
#include "ZEMFrmEditor.h"
#include "ZEMISO.h"
#include "ZEMISOAdd3DViewer.h"
#include "ZEMISORemove3DViewer.h"
#include "ZEMKeepAlive.h"
#include "ZEMPSO.h"
#include "ZEMViewerEvent.h"

ZEMImplementClass(ZEMOtherSelectionHeader, Component, ZEMFrameHeader, "ApplicationFrame");

namespace {
// One flag for the process, not one per header: when several headers receive the same context
// event, the first one adds the item and the others find 1 here and leave the menu alone.
int itemShown = 0;

// The father of one "OtherSelection" item: hands the choice to its header
// and clears the process's flag when the item goes with its menu.
class OtherSelectionItem : public ZEMCommand {
public:
  OtherSelectionItem(ZEMOtherSelectionHeader* header, ZEMDlgPushItem* item)
      : ZEMCommand(ZEMString("OtherSelectionItem"), ZEMCommandModeBackground), _header(header) {
    item->SetFather(this);
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                             ZEMCommandMethodCast(&OtherSelectionItem::ChosenCB));
    // The deletion of the item ends this command too, so whoever creates one keeps no pointer and
    // deletes nothing.
    AddCallback(item, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&OtherSelectionItem::ItemGoneCB));
  }
  void ChosenCB(ZEMCommand*, ZEMNotification*, void*) {
    if (ZEMOtherSelectionHeader* header = _header.Get()) header->ChooseItem();
  }
  void ItemGoneCB(const char*, void*, ZEMNotification*, void*, int) {
    itemShown = 0;
    // Delayed because this method still runs inside a callback of the object that is to go.
    RequestDelayedDestruction();
  }

private:
  // Weak, since the header may be destroyed while the menu is open; the choice then does nothing.
  ZEMWeakRef<ZEMOtherSelectionHeader> _header;
};

int SizeOf(ZEMXSO* set) { return set ? set->GetSize() : 0; }
}  // namespace

// A copy subscribes afresh to the editor current now; it does not take over the source's set or
// viewers.
ZEMOtherSelectionHeader::ZEMOtherSelectionHeader(ZEMCommandHeader* source) : ZEMFrameHeader(source) { Bind(); }

ZEMOtherSelectionHeader::ZEMOtherSelectionHeader(const ZEMString& identifier, const ZEMString& library,
                                                 const ZEMString& className, void* argument)
    : ZEMFrameHeader(identifier, library, className, argument, 1) {
  Bind();
}

// Everything it subscribed to, whichever editor is current now.
ZEMOtherSelectionHeader::~ZEMOtherSelectionHeader() {
  // The weak references tell which senders still exist; a destroyed one reads as null and is
  // skipped.
  if (ZEMISO* set = _set.Get()) RemoveSubscriberCallbacks(set);
  for (const ZEMWeakRef<ZEMViewer>& viewer : _viewers)
    if (ZEMViewer* alive = viewer.Get()) RemoveSubscriberCallbacks(alive);
  _viewers.clear();
}

ZEMCommandHeader* ZEMOtherSelectionHeader::Clone() { return new (std::nothrow) ZEMOtherSelectionHeader(this); }

// Starting this header yields no command: its work is done from ContextCB and ChooseItem.
ZEMCommand* ZEMOtherSelectionHeader::StartCommand() { return nullptr; }

int ZEMOtherSelectionHeader::IsItemShown() { return itemShown; }

// Counts living viewers, not entries: with three entries of which one viewer is destroyed, the
// result is 2 until Follow or Unfollow drops the dead entry.
int ZEMOtherSelectionHeader::GetFollowedViewerCount() const {
  return static_cast<int>(std::count_if(_viewers.begin(), _viewers.end(),
                                        [](const ZEMWeakRef<ZEMViewer>& viewer) { return viewer.Get() != nullptr; }));
}

// Without a current editor or without an ISO, this returns before any subscription and _set stays
// empty.
void ZEMOtherSelectionHeader::Bind() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMISO* set = editor ? editor->GetISO() : nullptr;
  if (!set) return;
  _set = set;
  AddCallback(set, ZEMISOAdd3DViewer::ClassName(), ZEMSubscriberMethodCast(&ZEMOtherSelectionHeader::ViewerListCB));
  AddCallback(set, ZEMISORemove3DViewer::ClassName(), ZEMSubscriberMethodCast(&ZEMOtherSelectionHeader::ViewerListCB));
  // Viewers that exist already send no add event, so they are walked once here, from a restarted
  // list until null.
  set->Init3DViewerList();
  while (ZEMViewer* viewer = set->GetNext3DViewer()) Follow(viewer);
}

// Following a viewer twice would call ContextCB twice per event, hence the search before the
// subscription. Viewers that are not 3D are ignored.
void ZEMOtherSelectionHeader::Follow(ZEMViewer* viewer) {
  if (!dynamic_cast<ZEM3DViewer*>(viewer)) return;
  for (const ZEMWeakRef<ZEMViewer>& followed : _viewers)
    if (followed.Get() == viewer) return;
  // Entries of destroyed viewers are dropped before each append, so that the list does not grow as
  // viewers come and go.
  std::erase_if(_viewers, [](const ZEMWeakRef<ZEMViewer>& followed) { return !followed.Get(); });
  _viewers.emplace_back(viewer);
  AddCallback(viewer, ZEMContext::ClassName(), ZEMSubscriberMethodCast(&ZEMOtherSelectionHeader::ContextCB));
}

void ZEMOtherSelectionHeader::Unfollow(ZEMViewer* viewer) {
  if (!dynamic_cast<ZEM3DViewer*>(viewer)) return;
  RemoveSubscriberCallbacks(viewer);
  std::erase_if(_viewers, [viewer](const ZEMWeakRef<ZEMViewer>& followed) {
    return !followed.Get() || followed.Get() == viewer;
  });
}

void ZEMOtherSelectionHeader::ViewerListCB(const char*, void*, ZEMNotification* notification, void*, int) {
  if (auto* added = dynamic_cast<ZEMISOAdd3DViewer*>(notification)) Follow(added->_viewer);
  else if (auto* removed = dynamic_cast<ZEMISORemove3DViewer*>(notification)) Unfollow(removed->_viewer);
}

void ZEMOtherSelectionHeader::ContextCB(const char*, void* sender, ZEMNotification* notification, void*, int) {
  // A void pointer carries no type for dynamic_cast to test, so the sender is first taken as the
  // ZEMEventSubscriber it was passed as.
  auto* viewer = dynamic_cast<ZEM3DViewer*>(static_cast<ZEMEventSubscriber*>(sender));
  auto* context = dynamic_cast<ZEMContext*>(notification);
  auto* event = context ? dynamic_cast<ZEMViewerEvent*>(context->GetNotification()) : nullptr;
  ZEMPickPath* pick = event ? event->GetPickPathUnder() : nullptr;
  // The event must come from a 3D viewer and hold a pick path in a 3D viewpoint; a null at any
  // step above ends here as well.
  if (!viewer || !pick || !dynamic_cast<ZEM3DViewpoint*>(pick->GetViewpoint())) return;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor) return;
  ZEMCSO* selection = editor->GetCSO();
  // One non-empty set is enough: a CSO of 0 with a PSO of 2 gives the item, 0 and 0 gives none. A
  // null set counts as empty.
  if ((selection ? selection->GetSize() : 0) == 0 && SizeOf(editor->GetPSO()) == 0) return;
  ZEMDlgContextualMenu* menu = viewer->GetContextualMenu();
  if (!menu || itemShown) return;
  auto* item = new ZEMDlgPushItem(menu, ZEMString("OtherSelection"));
  // Raised together with the creation of the command below, whose ItemGoneCB is what lowers it; an
  // item without that command would block all later ones.
  itemShown = 1;
  new OtherSelectionItem(this, item);
  item->SetTitle(GetTitle());
}

// Both headers are held because the started command may release them before this method has
// finished using them.
void ZEMOtherSelectionHeader::ChooseItem() {
  ZEMKeepAlive hold(this);
  ZEMCommandHeader* other = GetHeaderFromList(ZEMString("OtherSelections"), 1);
  if (!other) return;
  ZEMKeepAlive holdOther(other);
  // Its own state only: a lock (a command set) still refuses the start.
  const bool wasAvailable = other->GetAvailability(1) != 0;
  // Availability is lent for this start: a header that was unavailable becomes so again
  // afterwards, one that was available is left as it is.
  other->BecomeAvailable();
  other->StartCommand();
  if (!wasAvailable) other->BecomeUnavailable();
}
