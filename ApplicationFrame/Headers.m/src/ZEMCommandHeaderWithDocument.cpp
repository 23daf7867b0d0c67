#include "ZEMCommandHeaderWithDocument.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"

ZEMImplementClass(ZEMCommandHeaderWithDocument, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithDocument, ZEMCommandHeader, "ZEMCommandHeaderWithDocument")

ZEMCommandHeader* ZEMCommandHeaderWithDocument::Clone() { return new (std::nothrow) ZEMCommandHeaderWithDocument(this); }

ZEMCommandHeaderWithDocument::ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, argument, state) {
  Check();
}

ZEMCommandHeaderWithDocument::ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, className, argument, state) {
  Check();
}

ZEMCommandHeaderWithDocument::ZEMCommandHeaderWithDocument(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, state) {
  Check();
}

ZEMCommandHeaderWithDocument::ZEMCommandHeaderWithDocument(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {
  Check();
}

ZEMCommandHeaderWithDocument::ZEMCommandHeaderWithDocument(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Check(); }

ZEMCommandHeaderWithDocument::~ZEMCommandHeaderWithDocument() { _layout = nullptr; }

void ZEMCommandHeaderWithDocument::Check() {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  CheckEditor();
}

void ZEMCommandHeaderWithDocument::CheckEditor() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (_layout.Get() && editor && editor->GetDocument() && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
