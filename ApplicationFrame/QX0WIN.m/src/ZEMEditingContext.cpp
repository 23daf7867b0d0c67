/*
 * Looks up command headers by identifier in a shared global list, which the constructor takes only
 * when no editor is given, and announces the context's destruction through its callback manager.
 */
#include "ZEMEditingContext.h"

#include "ZEMCommandHeaderList.h"
#include "ZEMFrmEditor.h"

ZEMImplementClass(ZEMEditingContext, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMEditingContext::ZEMEditingContext(ZEMFrmEditor* editor) : _editor(editor) {
  if (!editor) {
    // Created by the first context without an editor and shared by later ones.
    if (!ZEMFrmHeaderList) ZEMFrmHeaderList = new ZEMCommandHeaderList(1);
    _headerList = ZEMFrmHeaderList;
  }
}

ZEMEditingContext::~ZEMEditingContext() {
  if (ZEMCallbackManager* manager = GetExistingCallbackManager()) manager->DispatchCallbacks(DestroyEvent(), nullptr);
}

const char* ZEMEditingContext::DestroyEvent() { return "ZEMEditingContextDestroyEventEvt"; }

ZEMCommandHeader* ZEMEditingContext::GetHeaderFromList(const ZEMString& identifier, unsigned char load) {
  // The global list may have gone since.
  if (!_headerList || _headerList != ZEMFrmHeaderList) return nullptr;
  return _headerList->GetHeader(identifier, load);
}
