#include "ZEMCommandHeaderWithEditor.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"

ZEMImplementClass(ZEMCommandHeaderWithEditor, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithEditor, ZEMCommandHeader, "ZEMCommandHeaderWithEditor")

ZEMCommandHeader* ZEMCommandHeaderWithEditor::Clone() { return new (std::nothrow) ZEMCommandHeaderWithEditor(this); }

ZEMAfrImplementHeaderFormsThen(ZEMCommandHeaderWithEditor, ZEMCommandHeader, Check)

ZEMCommandHeaderWithEditor::~ZEMCommandHeaderWithEditor() { _layout = nullptr; }

void ZEMCommandHeaderWithEditor::Check() {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  CheckEditor();
}

void ZEMCommandHeaderWithEditor::CheckEditor() {
  if (_layout.Get() && ZEMFrmEditor::GetCurrentEditor() && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
