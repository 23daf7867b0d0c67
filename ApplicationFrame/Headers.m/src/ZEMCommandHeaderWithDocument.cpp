/*
 * Offers a command only while there is a layout, a current document and a declared state that
 * allows it. Check takes the current layout into _layout and then calls CheckEditor. CheckEditor
 * alone reuses that stored layout, but asks for the document anew.
 */
#include "ZEMCommandHeaderWithDocument.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"

ZEMImplementClass(ZEMCommandHeaderWithDocument, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithDocument, ZEMCommandHeader, "ZEMCommandHeaderWithDocument")

ZEMCommandHeader* ZEMCommandHeaderWithDocument::Clone() { return new (std::nothrow) ZEMCommandHeaderWithDocument(this); }

ZEMAfrImplementHeaderFormsThen(ZEMCommandHeaderWithDocument, ZEMCommandHeader, Check)

ZEMCommandHeaderWithDocument::~ZEMCommandHeaderWithDocument() { _layout = ZEMWeakRef<ZEMFrmLayout>(); }

void ZEMCommandHeaderWithDocument::Check() {
  ZEMAfrFrameServices::Get().TakeCurrentLayout(_layout);
  CheckEditor();
}

void ZEMCommandHeaderWithDocument::CheckEditor() {
  if (_layout.Get() && ZEMAfrFrameServices::Get().GetCurrentDocument() && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
