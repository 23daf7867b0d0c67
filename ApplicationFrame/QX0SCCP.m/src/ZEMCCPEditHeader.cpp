#include "ZEMCCPEditHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMCCPEditHeader, ZEMCommandHeaderWithCSO)
ZEMAfrImplementHeaderResourceFile(ZEMCCPEditHeader, ZEMCommandHeaderWithCSO, "ZEMCCPEditHeader")

ZEMCCPEditHeader::ZEMCCPEditHeader(ZEMCommandHeader* source) : ZEMCommandHeaderWithCSO(source) {
  if (auto* edit = dynamic_cast<ZEMCCPEditHeader*>(source)) _mode = edit->_mode;
}

ZEMCCPEditHeader::ZEMCCPEditHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                                   CCP_MODE mode)
    : ZEMCommandHeaderWithCSO(identifier, library, className, nullptr, 1), _mode(mode) {
  if (IsAvailable()) BecomeUnavailable();
}
