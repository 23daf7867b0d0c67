/*
 * Check header for showing and hiding the message log. On first construction it takes its state
 * from the frame services, and starting it asks them to toggle the log.
 */
#include "ZEMMessageLogHeader.h"

#include "ZEMAfrFrameServices.h"

ZEMImplementClass(ZEMMessageLogHeader, Component, ZEMCheckHeader, "ApplicationFrame");

ZEMMessageLogHeader::ZEMMessageLogHeader(const ZEMString& identifier)
    : ZEMCheckHeader(identifier, ZEMString("")) {
  // The log is the frame letter's; without one the header stays unchecked.
  ZEMAfrFrameServices& services = ZEMAfrFrameServices::Get();
  if (services.GetGlobalWorkshop()) SetCheck(services.IsMessageLogVisible() ? 1 : 0, 0);
}

ZEMMessageLogHeader::ZEMMessageLogHeader(ZEMMessageLogHeader* source)
    : ZEMCheckHeader(source) {}

ZEMMessageLogHeader::~ZEMMessageLogHeader() = default;

ZEMCommandHeader* ZEMMessageLogHeader::Clone() { return new ZEMMessageLogHeader(this); }

ZEMCommand* ZEMMessageLogHeader::StartCommand() {
  ZEMAfrFrameServices::Get().ToggleMessageLog();
  return nullptr;
}

ZEMString ZEMMessageLogHeader::GetResourceFile(int level) {
  // Level 0 is this class; level 1 becomes level 0 of ZEMCheckHeader.
  if (level <= 0) return ZEMString("ZEMMessageLogHeader");
  return ZEMCheckHeader::GetResourceFile(level - 1);
}
