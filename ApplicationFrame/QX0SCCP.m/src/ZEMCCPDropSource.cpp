/*
 * Runs the source side of a drag of the current selection. StartDrag puts the selection on the
 * drag channel through a ZEMCCP_Actor and keeps that actor in _actor; EndDrop or CancelDrag later
 * ends the drag with it and lets it go. _actor is set only once the toolkit drag has started, so
 * it also serves as the flag that IsDragged reports.
 */
#include "ZEMCCPDropSource.h"

#include "ZEMCCPDropTarget.h"
#include "ZEMCCP_Actor.h"
#include "ZEMCSO.h"
#include "ZEMClipboard.h"
#include "ZEMFrmEditor.h"
#include "ZEMICSOFilter.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMCCPDropSource, Component, ZEMFrmDropSource, "ApplicationFrame");

namespace {
constexpr unsigned long kCopy = 1, kMove = 2, kLink = 4;
constexpr HRESULT kGranted = 0x40100;

bool Permits(ZEMICSOFilter* filter, const char* action, const char* dragAction, ZEMCSO* selection) {
  // Either answer is enough, but each has its own code: the plain action must give exactly 0, the
  // drag action exactly 0x40100. A success code such as 1 from both refuses.
  return filter->IsActionAllowed(ZEMString(action), selection) == 0 ||
         filter->IsActionAllowed(ZEMString(dragAction), selection) == kGranted;
}
}  // namespace

ZEMCCPDropSource::ZEMCCPDropSource(ZEMFrmEditor* editor) : ZEMFrmDropSource(editor) {}

ZEMCCPDropSource::~ZEMCCPDropSource() = default;

void ZEMCCPDropSource::StartDrag() {
  _actor = nullptr;
  ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor();
  auto actor = ZEMHandle<ZEMCCP_Actor>::Take(new ZEMCCP_Actor(ZEMCCP_Actor::DragChannel, current));
  ZEMCCP_Actor::SetCCPType(0x11);
  ZEMSetLastDragDataFormat(0);

  bool move = true, copy = true;
  ZEMFrmEditor* editor = current ? current : GetEditor();
  if (ZEMCSO* selection = editor ? editor->GetCSO() : nullptr) {
    ZEMPathElement active(editor->GetUIActiveObject());
    ZEMBaseUnknown* leaf = active.GetSize() ? active[active.GetSize() - 1] : nullptr;
    if (auto filter = ZEMHandle<ZEMICSOFilter>::Take(ZEMCCPDropTarget::GetGoodCSOFilter(leaf))) {
      move = Permits(filter.get(), "Delete", "DragDropMove", selection);
      copy = Permits(filter.get(), "Copy", "DragDropCopy", selection);
    } else {
      // Without a filter, one element outside the UI-active object is enough to rule out the move;
      // the copy stays possible.
      for (int i = selection->GetSize(); i >= 1 && move; --i)
        move = ZEMCCP_Actor::IsInUIActiveObject(selection->GetElement(i), editor) != 0;
    }
  }
  if (!copy) return;
  if (!actor->Initialization() || !actor->ReadCSO(0) || !actor->CanCopy()) return;
  unsigned long effects = kCopy;
  // The silent test also collects the objects that Cut removes in EndDrop, so it must run before
  // the drag even though nothing is cut yet.
  if (move && actor->CanCut(1)) {
    effects |= kMove;
    ZEMCCP_Actor::SetCCPType(ZEMCCP_Actor::GetCCPType() | 0x02);
  }
  if (actor->HaveClipboardLinkData()) effects |= kLink;
  if (!actor->Copy() || !actor->DoServerDrag(effects)) return;
  _actor = actor;
}

void ZEMCCPDropSource::EndDrop(unsigned long effect) {
  if (!_actor) return;
  // StartDrag set this to 0, so 0 here means that no drop recorded a format, and a move then
  // removes nothing.
  const unsigned short taken = _actor->GetLastDragDataFormat();
  // A move taken as text leaves the objects where they are.
  if (effect == kMove && taken != 0 && taken != 1 && taken != 13) _actor->Cut();
  _actor->EndServerDrag(effect);
  _actor = nullptr;
}

void ZEMCCPDropSource::CancelDrag() {
  if (!_actor) return;
  _actor->EndServerDrag(0);
  _actor = nullptr;
}

int ZEMCCPDropSource::IsDragged() { return _actor ? 1 : 0; }
