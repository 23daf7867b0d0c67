/*
 * Defines a command header with an interface identifier of its own, using the family macros and
 * two further constructors.
 */
#include "ZEMFrameHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMDefineIID(ZEMFrameHeader, 0x5a454d01, 0x4846, 0x0001, 0x8a, 0x46, 0x72, 0x48, 0x64, 0x72, 0x00, 0x01);

ZEMAfrImplementHeaderFamily(ZEMFrameHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMFrameHeader, ZEMCommandHeader)

ZEMFrameHeader::ZEMFrameHeader(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                               ZEMFrmState state)
    : ZEMCommandHeader(identifier, className, argument, state) {}

// Without a class name or argument, the values go unchanged to the matching base constructor.
ZEMFrameHeader::ZEMFrameHeader(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state)
    : ZEMCommandHeader(identifier, library, state) {}
