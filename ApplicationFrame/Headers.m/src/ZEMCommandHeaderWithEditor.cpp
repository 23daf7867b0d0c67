#include "ZEMCommandHeaderWithEditor.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"

ZEMImplementClass(ZEMCommandHeaderWithEditor, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithEditor, ZEMCommandHeader, "ZEMCommandHeaderWithEditor")

ZEMCommandHeader* ZEMCommandHeaderWithEditor::Clone() { return new (std::nothrow) ZEMCommandHeaderWithEditor(this); }

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, argument, state) {
  Check();
}

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, className, argument, state) {
  Check();
}

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, state) {
  Check();
}

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {
  Check();
}

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Check(); }

ZEMCommandHeaderWithEditor::~ZEMCommandHeaderWithEditor() { _layout = nullptr; }

void ZEMCommandHeaderWithEditor::Check() {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  CheckEditor();
}

void ZEMCommandHeaderWithEditor::CheckEditor() {
  if (_layout.Get() && ZEMFrmEditor::GetCurrentEditor() && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
