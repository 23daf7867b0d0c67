/*
 * Keeps a list of distinct trap header identifiers and a default one, both copied when the header
 * is cloned.
 */
#include "ZEMTrapSelectionManagerHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMTrapSelectionManagerHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMTrapSelectionManagerHeader, ZEMCommandHeader, "ZEMTrapSelectionManagerHeader")

ZEMTrapSelectionManagerHeader::ZEMTrapSelectionManagerHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {
  if (auto* manager = dynamic_cast<ZEMTrapSelectionManagerHeader*>(source)) {
    _modes = manager->_modes;
    _defaultMode = manager->_defaultMode;
  }
}

ZEMTrapSelectionManagerHeader::ZEMTrapSelectionManagerHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

HRESULT ZEMTrapSelectionManagerHeader::AddTrapHeader(const ZEMString& identifier) {
  // Locate answers 0 for an absent identifier; a duplicate is refused and the list stays as it
  // was.
  if (_modes.Locate(identifier) != 0) return E_FAIL;
  _modes.Append(identifier);
  return S_OK;
}

HRESULT ZEMTrapSelectionManagerHeader::SetDefaultHeader(const ZEMString& identifier) {
  // Not looked up in _modes, so the default may be set before its header is added.
  _defaultMode = identifier;
  return S_OK;
}
