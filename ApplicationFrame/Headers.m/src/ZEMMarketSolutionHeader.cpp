/*
 * Command header with its own resource file name; both constructors simply forward to
 * ZEMCommandHeader, and no start behaviour is added here.
 */
#include "ZEMMarketSolutionHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMMarketSolutionHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMMarketSolutionHeader, ZEMCommandHeader, "ZEMMarketSolutionHeader")

ZEMMarketSolutionHeader::ZEMMarketSolutionHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMMarketSolutionHeader::ZEMMarketSolutionHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
