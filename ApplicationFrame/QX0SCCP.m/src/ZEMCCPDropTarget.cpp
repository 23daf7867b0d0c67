/*
 * Chooses the effect of a drag over an editor and pastes what is dropped there. The four drag and
 * drop methods let the base class answer first and act only if it left the effect at 0 and a copy
 * is allowed. The two drop methods then paste through PasteOn, which makes the target path the
 * selection, runs an actor on the drag channel and returns the effect. The recorded drag format
 * tells the source side what was taken.
 */
#include "ZEMCCPDropTarget.h"

#include "ZEMCCPFilterIID.h"
#include "ZEMCCP_Actor.h"
#include "ZEMCSO.h"
#include "ZEMClipboard.h"
#include "ZEMFrmEditor.h"
#include "ZEMICSOFilter.h"
#include "ZEMIUIActivate.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMCCPDropTarget, Component, ZEMFrmDropTarget, "ApplicationFrame");

namespace {
constexpr unsigned long kCopy = 1, kMove = 2, kCtrl = 8;

ZEMBaseUnknown* Leaf(const ZEMPathElement* path) {
  return path && path->GetSize() ? (*path)[path->GetSize() - 1] : nullptr;
}

// Null equals nothing here, so two missing objects do not pass as the same.
bool Same(ZEMBaseUnknown* a, ZEMBaseUnknown* b) { return a && b && a->IsEqual(b); }

// The UI-active object of editor, or null.
ZEMBaseUnknown* ActiveOf(ZEMFrmEditor* editor) { return editor ? Leaf(&editor->GetUIActiveObject()) : nullptr; }
}  // namespace

ZEMCCPDropTarget::ZEMCCPDropTarget(ZEMFrmEditor* editor) : ZEMFrmDropTarget(editor) {}

ZEMCCPDropTarget::~ZEMCCPDropTarget() = default;

ZEMICSOFilter* ZEMCCPDropTarget::GetGoodCSOFilter(ZEMBaseUnknown* object) {
  ZEMIUIActivate_var activable(object);
  // The caller gets a reference to release, hence the ZEMHandle Take around each call. An object
  // without ZEMIUIActivate has no workshop to ask for, and so no filter.
  if (!activable) return nullptr;
  return ZEMCCPQueryFilter(activable.get(), activable->GetWorkshop());
}

void ZEMCCPDropTarget::DragOver(ZEMDialog* widget, unsigned long keyState, const POINTL* point, unsigned long allowed,
                                unsigned long& effect) {
  ZEMFrmDropTarget::DragOver(widget, keyState, point, allowed, effect);
  if (!GetHoveredPath() || effect != 0 || !(allowed & kCopy)) return;
  // With allowed 3 and no Ctrl this gives 2; with Ctrl held, or with allowed 1, it gives 1.
  effect = !(keyState & kCtrl) && (allowed & kMove) ? kMove : kCopy;
}

void ZEMCCPDropTarget::DragOverRep(ZEMDialog* widget, unsigned long keyState, ZEMPathElement* path,
                                   unsigned long allowed, unsigned long& effect) {
  ZEMFrmDropTarget::DragOverRep(widget, keyState, path, allowed, effect);
  ZEMFrmEditor* editor = GetEditor();
  if (GetHeaderDragFlag() || !editor) return;
  ZEMPathElement* hovered = GetHoveredPath();
  if (!hovered || effect != 0 || !(allowed & kCopy)) return;
  // Copy is the fallback: each return below leaves it in place, and only a successful move test
  // replaces it.
  effect = kCopy;
  if ((keyState & kCtrl) || !(allowed & kMove)) return;
  ZEMBaseUnknown* active = ActiveOf(editor);
  bool move = Same(Leaf(hovered), active);
  if (!move) {
    if (auto filter = ZEMHandle<ZEMICSOFilter>::Take(GetGoodCSOFilter(active))) {
      // The filter is asked about a temporary selection that holds just the hovered path, so
      // hovering does not disturb the editor's own selection.
      auto alone = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(nullptr));
      alone->AddElement(hovered, 0);
      move = filter->IsActionAllowed(ZEMString("Delete"), alone.get()) >= 0;
      alone->Empty(0);
    } else {
      move = ZEMCCP_Actor::IsInUIActiveObject(hovered, editor) != 0;
    }
  }
  if (move) effect = kMove;
}

unsigned long ZEMCCPDropTarget::PasteOn(ZEMPathElement* path, unsigned long keyState, unsigned long allowed,
                                        bool onObject, bool& failed) {
  // A result of 0 means that nothing was pasted; failed is set only when the tests passed and
  // Paste itself gave nothing.
  failed = false;
  ZEMFrmEditor* editor = GetEditor();
  if (!editor && (editor = ZEMFrmEditor::GetCurrentEditor())) SetEditor(editor);
  ZEMCSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) return 0;
  // Keeps the path alive while the selection is emptied and the hovered path is cleared below.
  ZEMHandle<ZEMPathElement> target(path);
  // The actor's Initialization finds the container to paste into from the editor's selection, so
  // the target must be selected before it runs.
  selection->Empty(1);
  selection->AddElement(target.get(), 1);
  auto actor = ZEMHandle<ZEMCCP_Actor>::Take(new ZEMCCP_Actor(ZEMCCP_Actor::DragChannel, editor));
  // What another process dragged reaches the channel through its bounded reader.
  actor->UpgradeClipboard(nullptr);
  // Initialization sets the edited object whose paste formats CanPaste matches against the
  // channel, so neither this order nor the import before it can be changed.
  if (!actor->Initialization() || !actor->CanPaste()) return 0;
  ZEMListValZEMBaseUnknown_var targets;
  targets.Append(ZEMBaseUnknown_var(target.get()));
  bool permitted = true;
  // Only a drop on an object has to earn the move. It passes inside the UI-active object, or else
  // by a filter that answers "Delete" with a success code.
  if (onObject) {
    ZEMBaseUnknown* active = ActiveOf(editor);
    permitted = Same(Leaf(target.get()), active) || ZEMCCP_Actor::IsInUIActiveObject(target.get(), editor);
    if (!permitted)
      if (auto filter = ZEMHandle<ZEMICSOFilter>::Take(GetGoodCSOFilter(active)))
        permitted = filter->IsActionAllowed(ZEMString("Delete"), selection) >= 0;
  }
  const bool move = !(keyState & kCtrl) && (allowed & kMove) && permitted;
  // Paste derives the status of its notification from this type, so it must be set first.
  actor->SetDragType(move ? kMove : kCopy);
  const unsigned long type = ZEMCCP_Actor::GetCCPType();
  // Only bit 0x02 changes: 0x11 becomes 0x13 for a move, and 0x13 goes back to 0x11 for a copy.
  ZEMCCP_Actor::SetCCPType(move ? (type | 0x02) : (type & ~0x02ul));
  if (!onObject) SetHoveredPath(nullptr);
  if (!actor->Paste(&targets)) {
    failed = true;
    return 0;
  }
  // EndDrop on the source side reads this number to decide whether a move removes the dragged
  // objects.
  ZEMSetLastDragDataFormat(kObjectsFormatNumber);
  return move ? kMove : kCopy;
}

void ZEMCCPDropTarget::Drop(ZEMDialog* widget, unsigned long keyState, const POINTL* point, unsigned long allowed,
                            unsigned long& effect) {
  ZEMFrmDropTarget::Drop(widget, keyState, point, allowed, effect);
  // PasteOn clears the hovered path for this kind of drop, so a reference is held here for the
  // length of the call.
  ZEMHandle<ZEMPathElement> hovered(GetHoveredPath());
  if (!hovered || effect != 0 || !(allowed & kCopy)) return;
  bool failed = false;
  effect = PasteOn(hovered.get(), keyState, allowed, false, failed);
}

void ZEMCCPDropTarget::DropOverRep(ZEMDialog* widget, unsigned long keyState, ZEMPathElement* path,
                                   unsigned long allowed, unsigned long& effect) {
  ZEMHandle<ZEMPathElement> dropped(path);
  ZEMFrmDropTarget::DropOverRep(widget, keyState, path, allowed, effect);
  if (!dropped || effect != 0 || !(allowed & kCopy)) return;
  bool failed = false;
  effect = PasteOn(dropped.get(), keyState, allowed, true, failed);
  if (failed) SetFatalError();
}
