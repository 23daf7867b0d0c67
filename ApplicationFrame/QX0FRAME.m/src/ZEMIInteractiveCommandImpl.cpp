/*
 * Data extension that stores two mode bits for a command and answers questions about them.
 */
#include "ZEMIInteractiveCommandImpl.h"

#include "ZEMCommand.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMIInteractiveCommandImpl, DataExtension, ZEMExtension, ZEMCommand, "ApplicationFrame");
ZEMImplementTIE(ZEMIInteractiveCommand, ZEMCommand, ZEMIInteractiveCommandImpl);

HRESULT ZEMIInteractiveCommandImpl::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIInteractiveCommand>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

void ZEMIInteractiveCommandImpl::SetModes(unsigned char flags) {
  // Bit 1 governs: without it everything is cleared, so flags 2 give 0. With it bits only add up:
  // 3 followed by 1 leaves 3.
  if (!(flags & 1)) {
    _modes = 0;
    return;
  }
  _modes |= 1;
  if (flags & 2) _modes |= 2;
}

unsigned char ZEMIInteractiveCommandImpl::HasMode(int mask) {
  // Mask 0 asks whether no mode is set; a mask of several bits is met by any one of them.
  if (mask == 0) return _modes == 0 ? 1 : 0;
  return (_modes & mask) ? 1 : 0;
}
