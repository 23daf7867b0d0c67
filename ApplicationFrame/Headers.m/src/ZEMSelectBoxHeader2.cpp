#include "ZEMSelectBoxHeader2.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMSelectBoxHeader2, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMSelectBoxHeader2, ZEMCommandHeader, "ZEMSelectBoxHeader2")

ZEMSelectBoxHeader2::ZEMSelectBoxHeader2(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMSelectBoxHeader2::ZEMSelectBoxHeader2(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
