#include "ZEMCommandHeaderWithEditor.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMCommandHeaderWithEditor, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMCommandHeaderWithEditor, ZEMCommandHeader)

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& className,
                                                       const ZEMString& argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, className, argument, state) {}

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& library,
                                                       ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, state) {}

ZEMCommandHeaderWithEditor::ZEMCommandHeaderWithEditor(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}
