#include "ZEMSelectBoxHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMSelectBoxHeader, ZEMRadioHeader)
ZEMAfrImplementHeaderResourceFile(ZEMSelectBoxHeader, ZEMRadioHeader, "ZEMSelectBoxHeader")

ZEMSelectBoxHeader::ZEMSelectBoxHeader(ZEMCommandHeader* source) : ZEMRadioHeader(source) {}

ZEMSelectBoxHeader::ZEMSelectBoxHeader(const ZEMString& identifier) : ZEMRadioHeader(identifier, 7) {}
