#include "ZEMAfrStatusHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMAfrStatusHeader, ZEMFrameHeader)
ZEMAfrImplementHeaderResourceFile(ZEMAfrStatusHeader, ZEMFrameHeader, "ZEMAfrStatusHeader")

ZEMAfrStatusHeader::ZEMAfrStatusHeader(ZEMCommandHeader* source) : ZEMFrameHeader(source) {
  if (auto* status = dynamic_cast<ZEMAfrStatusHeader*>(source)) _kind = status->_kind;
}

ZEMAfrStatusHeader::ZEMAfrStatusHeader(const ZEMString& identifier, const ZEMString& library,
                                       const ZEMString& className, void* argument, ZEMFrmState state, int kind)
    : ZEMFrameHeader(identifier, library, className, argument, state), _kind(kind) {}
