#include "ZEMCommandHeaderWithDocument.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"

ZEMImplementClass(ZEMCommandHeaderWithDocument, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithDocument, ZEMCommandHeader, "ZEMCommandHeaderWithDocument")

ZEMCommandHeader* ZEMCommandHeaderWithDocument::Clone() { return new (std::nothrow) ZEMCommandHeaderWithDocument(this); }

ZEMAfrImplementHeaderFormsThen(ZEMCommandHeaderWithDocument, ZEMCommandHeader, Check)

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
