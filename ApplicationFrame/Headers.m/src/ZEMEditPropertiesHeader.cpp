/*
 * Makes the header unavailable if no editor is current when it is constructed, whether from an
 * identifier or from another header.
 */
#include "ZEMEditPropertiesHeader.h"

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMEditPropertiesHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMEditPropertiesHeader, ZEMCommandHeader, "ZEMEditPropertiesHeader")

ZEMEditPropertiesHeader::ZEMEditPropertiesHeader(const ZEMString& identifier, const ZEMString& library,
                                                 const ZEMString& className, void* argument, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, className, argument, state) {
  CheckEditor();
}

ZEMEditPropertiesHeader::ZEMEditPropertiesHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) { CheckEditor(); }

// Only ever lowers availability: with an editor present, the state stays as it was, so a later
// call does not re-enable the header.
void ZEMEditPropertiesHeader::CheckEditor() {
  if (!ZEMAfrFrameServices::Get().GetCurrentEditor()) BecomeUnavailable();
}
