/*
 * Keeps the header of an edit command available or unavailable as the selection and the object
 * clipboard change. Follow subscribes a header to the clipboard and to its editor's UI-active
 * object; the callbacks work out a 0 or 1 and hand it to Apply. ValueFromSelection lets the
 * workshop's selection filter decide if there is one, and otherwise goes by the header's mode. The
 * destructor removes the subscriptions again.
 */
#include "ZEMCCPEditHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCCPFilterIID.h"
#include "ZEMCCP_Actor.h"
#include "ZEMCLE.h"
#include "ZEMCSO.h"
#include "ZEMApplicationFrame.h"
#include "ZEMFrmEditor.h"
#include "ZEMICSOFilter.h"
#include "ZEMICmdAvailabilityMng.h"
#include "ZEMICutAndPastable.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMCCPEditHeader, Component, ZEMCommandHeaderWithCSO, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCCPEditHeader, ZEMCommandHeaderWithCSO, "ZEMCCPEditHeader")

namespace {
ZEMBaseUnknown* Leaf(const ZEMPathElement& path) { return path.GetSize() > 0 ? path[path.GetSize() - 1] : nullptr; }

bool IsPasteLike(ZEMCCPEditHeader::CCP_MODE mode) {
  return mode == ZEMCCPEditHeader::Paste || mode == ZEMCCPEditHeader::Link || mode == ZEMCCPEditHeader::PasteLike;
}
}  // namespace

ZEMCCPEditHeader::ZEMCCPEditHeader(ZEMCommandHeader* source) : ZEMCommandHeaderWithCSO(source) {
  // Mode and availability can be copied only from a header of this class; Follow(1) then repeats
  // that availability instead of working it out.
  if (auto* edit = dynamic_cast<ZEMCCPEditHeader*>(source)) {
    _mode = edit->_mode;
    _availability = edit->_availability;
  }
  _editor = ZEMFrmEditor::GetCurrentEditor();
  Follow(1);
}

ZEMCCPEditHeader::ZEMCCPEditHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                                   CCP_MODE mode)
    : ZEMCommandHeaderWithCSO(identifier, library, className, nullptr, 1), _mode(mode) {
  _editor = ZEMFrmEditor::GetCurrentEditor();
  if (IsAvailable()) BecomeUnavailable();
  Follow(0);
}

ZEMCCPEditHeader::~ZEMCCPEditHeader() {
  RemoveSubscriberCallbacks(ZEMGetObjectClipboard());
  // A header made without a current editor is subscribed to the clipboard alone, so the editor has
  // to be tested.
  if (ZEMFrmEditor* editor = _editor.Get()) RemoveSubscriberCallbacks(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
}

ZEMCommandHeader* ZEMCCPEditHeader::Clone() { return new (std::nothrow) ZEMCCPEditHeader(this); }

// Subscribes to the clipboard and the editor, then takes the first state.
void ZEMCCPEditHeader::Follow(int clone) {
  AddCallback(ZEMGetObjectClipboard(), ZEMCLE::IsModifiedEvent(),
              ZEMSubscriberMethodCast(&ZEMCCPEditHeader::CheckClipboardCB));
  if (ZEMFrmEditor* editor = _editor.Get())
    AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                ZEMSubscriberMethodCast(&ZEMCCPEditHeader::CheckCSOCB));
  // The state is set directly because Apply would compare it with the copied _availability, find
  // them equal and do nothing.
  if (clone) {
    if (_availability) BecomeAvailable();
    else BecomeUnavailable();
    return;
  }
  // CheckClipboard acts only for the paste-like modes, so without a selection object the other
  // modes keep the state they have.
  ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor();
  if (current && current->GetCSO()) CheckCSO(current->GetCSO());
  else CheckClipboard();
}

void ZEMCCPEditHeader::CheckCSOCB(const char*, void*, ZEMNotification*, void*, int) {
  if (ZEMFrmEditor* editor = _editor.Get()) CheckCSO(editor->GetCSO());
}

void ZEMCCPEditHeader::CheckClipboardCB(const char*, void*, ZEMNotification*, void*, int) { CheckClipboard(); }

void ZEMCCPEditHeader::Apply(int value) {
  // _availability holds the last state applied, so a repeated value does not touch the header
  // again.
  if (value == _availability) return;
  if (value) BecomeAvailable();
  else BecomeUnavailable();
  _availability = value;
}

void ZEMCCPEditHeader::CheckCSO(ZEMCSO* selection) { Apply(ValueFromSelection(selection)); }

int ZEMCCPEditHeader::ValueFromSelection(ZEMCSO* selection) {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMBaseUnknown* active = editor ? Leaf(editor->GetUIActiveObject()) : nullptr;
  const ZEMString identifier(GetID());
  const int size = selection ? selection->GetSize() : 0;

  if (active) {
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    const ZEMString workshop = frame ? frame->GetCurrentWorkshop() : ZEMString("");
    // The filter's answer is final and the mode rules below are not reached. Only 0 makes the
    // command available; other success codes count as a refusal.
    if (ZEMHandle<ZEMICSOFilter> filter = ZEMHandle<ZEMICSOFilter>::Take(ZEMCCPQueryFilter(active, workshop)))
      return filter->IsActionAllowed(identifier, selection) == 0 ? 1 : 0;
  }

  if (IsPasteLike(_mode)) {
    ZEMICmdAvailabilityMng_var manager(active);
    // With nothing selected, or no manager to ask, pasting counts as available here; the
    // clipboard's content is looked at only in CheckClipboard.
    if (size == 0 || !manager) return 1;
    int value = 1;
    for (int i = 1; i <= size; ++i) {
      auto* path = dynamic_cast<ZEMPathElement*>(selection->GetElement(i));
      ZEMBaseUnknown* leaf = path ? Leaf(*path) : selection->GetElement(i);
      if (!leaf) {
        // An element without a leaf gives 0 only for the moment, since a later element can still
        // answer 1.
        value = 0;
        continue;
      }
      value = manager->IsCommandAvailable(leaf, identifier);
      // One element that answers 1 is enough. Answers 0, 1, 0 stop at the second and return 1; if
      // none is 1, the last element's answer is returned.
      if (value == 1) break;
    }
    return value;
  }

  if (_mode == Cut || _mode == Delete) {
    if (size == 0 || !editor) return 0;
    // Without a UI-active object there is nothing to compare the elements with, so any selection
    // will do.
    if (!active) return 1;
    ZEMICmdAvailabilityMng_var manager(active);
    int value = 0;
    for (int i = 1; i <= size; ++i) {
      ZEMBaseUnknown* element = selection->GetElement(i);
      // Elements outside the UI-active object are passed over; if all of them are, value stays 0.
      if (!ZEMCCP_Actor::IsInUIActiveObject(element, editor)) continue;
      value = 1;
      // Without a manager, the first element inside the UI-active object settles it.
      if (!manager) break;
      auto* path = dynamic_cast<ZEMPathElement*>(element);
      void* found = nullptr;
      ZEMHandle<ZEMICutAndPastable> container;
      if (path && path->Search(ZEMICutAndPastable::ClassId(), &found) >= 0 && found)
        container = ZEMHandle<ZEMICutAndPastable>::Take(static_cast<ZEMICutAndPastable*>(found));
      // The manager is asked about the implementation behind the cut and paste interface found on
      // the path, not about the path's leaf as in the paste-like case.
      ZEMBaseUnknown* impl = container ? container->GetImpl() : nullptr;
      if (!impl) {
        value = 0;
        continue;
      }
      value = manager->IsCommandAvailable(impl, identifier);
      if (value == 1) break;
    }
    return value;
  }

  if (_mode == Copy) return size > 0 ? 1 : 0;
  return 0;
}

void ZEMCCPEditHeader::CheckClipboard() {
  if (!IsPasteLike(_mode)) return;
  ZEMCLE* clipboard = ZEMGetObjectClipboard();
  // Any format at all is enough here; whether the edited object can take it is tested only by the
  // actor's CanPaste.
  Apply(clipboard && !clipboard->GetFormats().IsEmpty() ? 1 : 0);
}
