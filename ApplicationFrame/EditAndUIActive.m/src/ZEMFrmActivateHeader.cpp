#include "ZEMFrmActivateHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMFrmActivateHeader, ZEMCommandHeaderWithCSO)
ZEMAfrImplementHeaderResourceFile(ZEMFrmActivateHeader, ZEMCommandHeaderWithCSO, "ZEMFrmActivateHeader")

ZEMFrmActivateHeader::ZEMFrmActivateHeader(ZEMCommandHeader* source) : ZEMCommandHeaderWithCSO(source) {}

ZEMFrmActivateHeader::ZEMFrmActivateHeader(const ZEMString& identifier)
    : ZEMCommandHeaderWithCSO(identifier, ZEMString("ZEMApplicationFrame"), ZEMString("ZEMFrmActivateCommand"), nullptr,
                              1) {}
