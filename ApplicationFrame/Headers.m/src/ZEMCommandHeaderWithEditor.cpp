/*
 * Offers a command only while there is a layout, a current editor and a declared state that allows
 * it. Check must refresh _layout before CheckEditor tests it. CheckEditor run alone sees a new
 * editor but not a new layout.
 */
#include "ZEMCommandHeaderWithEditor.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"

ZEMImplementClass(ZEMCommandHeaderWithEditor, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderWithEditor, ZEMCommandHeader, "ZEMCommandHeaderWithEditor")

ZEMCommandHeader* ZEMCommandHeaderWithEditor::Clone() { return new (std::nothrow) ZEMCommandHeaderWithEditor(this); }

ZEMAfrImplementHeaderFormsThen(ZEMCommandHeaderWithEditor, ZEMCommandHeader, Check)

ZEMCommandHeaderWithEditor::~ZEMCommandHeaderWithEditor() { _layout = ZEMWeakRef<ZEMFrmLayout>(); }

void ZEMCommandHeaderWithEditor::Check() {
  ZEMAfrFrameServices::Get().TakeCurrentLayout(_layout);
  CheckEditor();
}

void ZEMCommandHeaderWithEditor::CheckEditor() {
  if (_layout.Get() && ZEMAfrFrameServices::Get().GetCurrentEditor() && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
