/*
 * Keeps a header available only while its editor has a deactivation site other than the document.
 * Both constructors bind the header to the editor current at that moment, subscribe to UI-active
 * changes through the layout's callback manager and check once; each later notification repeats
 * the same check.
 */
#include "ZEMFrmDeactivateHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCallbackManager.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMInPlaceSite.h"

ZEMAfrImplementHeaderClass(ZEMFrmDeactivateHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMFrmDeactivateHeader, ZEMCommandHeader, "ZEMFrmDeactivateHeader")

ZEMFrmDeactivateHeader::ZEMFrmDeactivateHeader(const ZEMString& identifier, const ZEMString& library,
                                               const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {
  FollowCurrentEditor();
}

ZEMFrmDeactivateHeader::ZEMFrmDeactivateHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  FollowCurrentEditor();
}

void ZEMFrmDeactivateHeader::FollowCurrentEditor() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  // Later checks use this editor, not whichever one is current by then.
  _editor = editor;
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (!editor || !layout) {
    // Nothing to leave, ever.
    BecomeUnavailable();
    return;
  }
  if (ZEMCallbackManager* manager = layout->GetCallbackManager())
    AddCallback(manager, ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(),
                ZEMSubscriberMethodCast(&ZEMFrmDeactivateHeader::CheckDeactivateCB));
  // The callback only brings later changes, so the state at construction has to be worked out
  // here.
  CheckDeactivate();
}

void ZEMFrmDeactivateHeader::CheckDeactivate() {
  ZEMFrmEditor* editor = _editor.Get();
  // An editor that has gone gives a null site, and so an unavailable header.
  ZEMInPlaceSite_var site = editor ? editor->GetDeactivationSite() : nullptr;
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  ZEMBaseUnknown* documentImpl = document ? static_cast<ZEMBaseUnknown*>(document)->GetImpl(0) : nullptr;
  if (site && site->GetImpl(0) != documentImpl) BecomeAvailable();
  else BecomeUnavailable();
}

void ZEMFrmDeactivateHeader::CheckDeactivateCB(const char*, void*, ZEMNotification*, void*, int) { CheckDeactivate(); }
