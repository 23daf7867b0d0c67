#include "ZEMCommandHeaderForSave.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"

ZEMImplementClass(ZEMCommandHeaderForSave, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderForSave, ZEMCommandHeader, "ZEMCommandHeaderForSave")

ZEMCommandHeader* ZEMCommandHeaderForSave::Clone() { return new (std::nothrow) ZEMCommandHeaderForSave(this); }

ZEMCommandHeaderForSave::ZEMCommandHeaderForSave(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {
  Check();
}

ZEMCommandHeaderForSave::ZEMCommandHeaderForSave(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Check(); }

ZEMCommandHeaderForSave::~ZEMCommandHeaderForSave() { _layout = nullptr; }

void ZEMCommandHeaderForSave::Check() {
  _layout = ZEMFrmLayout::GetCurrentLayout();
  CheckEditor();
}

void ZEMCommandHeaderForSave::CheckEditor() {
  if (_layout.Get() && ZEMFrmEditor::GetCurrentEditor() && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
