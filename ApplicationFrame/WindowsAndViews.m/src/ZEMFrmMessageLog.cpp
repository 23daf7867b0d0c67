/*
 * Keeps one process-wide flag, 0 or 1, for the message log and mirrors each change onto the check
 * header named MessageLog, if found.
 */
#include "ZEMFrmMessageLog.h"

#include "ZEMCheckHeader.h"
#include "ZEMCommandHeader.h"

namespace {
int visibleLog = 0;
}  // namespace

int ZEMFrmMessageLog::IsVisible() { return visibleLog; }

void ZEMFrmMessageLog::SetVisible(int visible) {
  visibleLog = visible ? 1 : 0;
  if (auto* header = dynamic_cast<ZEMCheckHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("MessageLog"), 0)))
    header->SetCheck(visibleLog, 0);
}

void ZEMFrmMessageLog::Toggle() { SetVisible(!visibleLog); }
