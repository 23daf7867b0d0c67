/*
 * Implements a command header that adds a separator value to its base and carries it along when
 * copied; a null source gives 0.
 */
#include "ZEMPaletteOptionHeader.h"

#include <new>

ZEMImplementClass(ZEMPaletteOptionHeader, Component, ZEMCommandHeader, "ApplicationFrame");

ZEMPaletteOptionHeader::ZEMPaletteOptionHeader(const ZEMString& identifier, int state)
    : ZEMCommandHeader(identifier, static_cast<ZEMFrmState>(state)) {}

ZEMPaletteOptionHeader::ZEMPaletteOptionHeader() = default;

ZEMPaletteOptionHeader::ZEMPaletteOptionHeader(ZEMPaletteOptionHeader* source)
    : ZEMCommandHeader(source), _separator(source ? source->_separator : 0) {}

ZEMPaletteOptionHeader::~ZEMPaletteOptionHeader() = default;

// Answers null, instead of throwing, when memory runs out.
ZEMCommandHeader* ZEMPaletteOptionHeader::Clone() { return new (std::nothrow) ZEMPaletteOptionHeader(this); }
