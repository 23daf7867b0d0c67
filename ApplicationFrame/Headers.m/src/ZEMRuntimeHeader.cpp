/*
 * Gives the frame a header family of its own on top of the plain command header. The macros supply
 * the class and its pointer form, and both constructors hand their arguments to the base
 * unchanged.
 */
#include "ZEMRuntimeHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMDefineIID(ZEMRuntimeHeader, 0x5a454d02, 0x4846, 0x0001, 0x8a, 0x46, 0x72, 0x48, 0x64, 0x72, 0x00, 0x02);

ZEMAfrImplementHeaderFamily(ZEMRuntimeHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMRuntimeHeader, ZEMCommandHeader)

ZEMRuntimeHeader::ZEMRuntimeHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                                   ZEMFrmState state)
    : ZEMCommandHeader(identifier, className, argument, state) {}

ZEMRuntimeHeader::ZEMRuntimeHeader(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, state) {}
