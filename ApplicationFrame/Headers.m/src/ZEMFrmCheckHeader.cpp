/*
 * Check header that hands its work to one of two other headers, found by identifier. Starting it
 * flips the check first, then starts the header that matches the new state.
 */
#include "ZEMFrmCheckHeader.h"

#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMFrmCheckHeader, Component, ZEMCheckHeader, "ApplicationFrame");

ZEMFrmCheckHeader::ZEMFrmCheckHeader(const ZEMString& identifier)
    : ZEMCheckHeader(identifier, ZEMString("")),
      _checkCommand(""),
      _uncheckCommand(""),
      _resourceFile("ZEMFrmCheckHeader") {}

ZEMFrmCheckHeader::ZEMFrmCheckHeader(ZEMCommandHeader* source)
    : ZEMCheckHeader(source), _checkCommand(""), _uncheckCommand(""), _resourceFile("ZEMFrmCheckHeader") {
  if (auto* frame = dynamic_cast<ZEMFrmCheckHeader*>(source)) {
    _checkCommand = frame->_checkCommand;
    _uncheckCommand = frame->_uncheckCommand;
  }
  // Level 1 is asked because a source of this class ignores the level and returns its stored
  // _resourceFile.
  if (source) _resourceFile = source->GetResourceFile(1);
}

ZEMFrmCheckHeader::~ZEMFrmCheckHeader() = default;

ZEMCommandHeader* ZEMFrmCheckHeader::Clone() { return new ZEMFrmCheckHeader(this); }

ZEMString ZEMFrmCheckHeader::GetResourceFile(int) { return _resourceFile; }

ZEMCommand* ZEMFrmCheckHeader::StartCommand() {
  // The started header may drop the last reference to this one, so it is held until the return.
  ZEMKeepAlive hold(this);
  const bool wasChecked = IsChecked() != 0;
  SetCheck(wasChecked ? 0 : 1, 0);
  // Going from unchecked to checked picks _checkCommand, the reverse _uncheckCommand.
  const ZEMString identifier = wasChecked ? _uncheckCommand : _checkCommand;
  if (ZEMCommandHeader* header = GetHeaderFromList(identifier, 1)) {
    ZEMKeepAlive holdHeader(header);
    header->StartCommand();
  }
  return nullptr;
}
