#include "ZEMCommandOptionsHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMHandle.h"

ZEMAfrImplementHeaderClass(ZEMCommandOptionsHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMCommandOptionsHeader, ZEMCommandHeader, "ZEMCommandOptionsHeader")

ZEMCommandOptionsHeader::ZEMCommandOptionsHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMCommandOptionsHeader::ZEMCommandOptionsHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMCommand* ZEMCommandOptionsHeader::StartCommand() {
  if (_optionPage.IsEmpty()) return nullptr;
  ZEMCommandHeader* settings = GetHeaderFromList(ZEMString("OpenSettings"), 0);
  if (!settings) return nullptr;
  ZEMHandle<ZEMCommandHeader> hold(settings);
  // The header's own page, not a copy: a command that reads its argument
  // after the start still finds the page, until the next setter call.
  settings->SetArgument(&_optionPage);
  settings->StartCommand();
  settings->SetArgument(static_cast<void*>(nullptr));
  return nullptr;
}
