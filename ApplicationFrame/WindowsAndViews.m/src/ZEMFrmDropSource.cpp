/*
 * Follows the editor it was made for until the layout reports that editor closed, then drops both
 * the reference and its subscriptions; the drag methods only write to the CCP trace when it is
 * active.
 */
#include "ZEMFrmDropSource.h"

#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMFrmDropSource, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
const ZEMTrace& CCPTrace() {
  static const ZEMTrace trace("CCP");
  return trace;
}
}  // namespace

ZEMFrmDropSource::ZEMFrmDropSource(ZEMFrmEditor* editor) : _editor(editor) {
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
    AddCallback(layout, ZEMFrmEditor::EDITOR_CLOSE_ENDED(), ZEMSubscriberMethodCast(&ZEMFrmDropSource::EditorClosed));
}

ZEMFrmDropSource::~ZEMFrmDropSource() = default;

// The layout's event can concern another editor, which is passed over. The sender is compared as a
// ZEMEventSubscriber*, the type ZEMFrmEditor::Close sends it as, since the addresses of two bases
// may differ.
void ZEMFrmDropSource::EditorClosed(const char*, void* sender, ZEMNotification*, void*, int) {
  ZEMFrmEditor* editor = _editor.Get();
  if (!editor || sender != static_cast<ZEMEventSubscriber*>(editor)) return;
  _editor = nullptr;
  RemoveAllSubscriptions();
}

void ZEMFrmDropSource::StartDrag() {
  if (CCPTrace().IsActive()) CCPTrace().Trace("ZEMFrmDropSource::StartDrag %p\n", (void*)this);
}

void ZEMFrmDropSource::EndDrop(unsigned long) {
  if (CCPTrace().IsActive()) CCPTrace().Trace("ZEMFrmDropSource::EndDrop %p\n", (void*)this);
}

void ZEMFrmDropSource::CancelDrag() {
  if (CCPTrace().IsActive()) CCPTrace().Trace("ZEMFrmDropSource::CancelDrag %p\n", (void*)this);
}

int ZEMFrmDropSource::IsDragged() {
  if (CCPTrace().IsActive()) CCPTrace().Trace("ZEMFrmDropSource::IsDragged %p\n", (void*)this);
  return 0;
}
