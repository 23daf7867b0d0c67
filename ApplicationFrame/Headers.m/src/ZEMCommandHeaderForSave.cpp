/*
 * Offers a save command only while there is a layout, a current editor and a declared state that
 * allows it. Check first refreshes _layout from the frame services and then calls CheckEditor,
 * which reads it. Calling CheckEditor alone therefore judges the layout taken by the last Check,
 * but the editor of the moment.
 */
#include "ZEMCommandHeaderForSave.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrHeaderDeclaredState.h"

ZEMImplementClass(ZEMCommandHeaderForSave, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMCommandHeaderForSave, ZEMCommandHeader, "ZEMCommandHeaderForSave")

ZEMCommandHeader* ZEMCommandHeaderForSave::Clone() { return new (std::nothrow) ZEMCommandHeaderForSave(this); }

ZEMCommandHeaderForSave::ZEMCommandHeaderForSave(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument)
    : ZEMCommandHeader(identifier, library, className, argument, 1) {
  Check();
}

ZEMCommandHeaderForSave::ZEMCommandHeaderForSave(ZEMCommandHeader* source) : ZEMCommandHeader(source) { Check(); }

ZEMCommandHeaderForSave::~ZEMCommandHeaderForSave() { _layout = ZEMWeakRef<ZEMFrmLayout>(); }

void ZEMCommandHeaderForSave::Check() {
  ZEMAfrFrameServices::Get().TakeCurrentLayout(_layout);
  CheckEditor();
}

void ZEMCommandHeaderForSave::CheckEditor() {
  if (_layout.Get() && ZEMAfrFrameServices::Get().GetCurrentEditor() && ZEMAfrDeclaredAvailable(this)) BecomeAvailable();
  else BecomeUnavailable();
}
