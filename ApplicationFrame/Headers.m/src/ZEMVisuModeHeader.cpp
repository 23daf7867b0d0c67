#include "ZEMVisuModeHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMRecord.h"

namespace {
int customItem = 7;
}

ZEMAfrImplementHeaderClass(ZEMVisuModeHeader, ZEMFrmRadioHeader)
ZEMAfrImplementHeaderResourceFile(ZEMVisuModeHeader, ZEMFrmRadioHeader, "ZEMVisuModeHeader")

ZEMVisuModeHeader::ZEMVisuModeHeader(const ZEMString& identifier) : ZEMFrmRadioHeader(identifier) {
  ZEMRecord* record = ZEMRecord::GetMain();
  customItem = record && record->IsReplay() && record->GetSoftwareRecordLevel("IADRecordLevel") < 13 ? 6 : 7;
}

ZEMVisuModeHeader::ZEMVisuModeHeader(ZEMVisuModeHeader* source) : ZEMFrmRadioHeader(source) {}

int ZEMVisuModeHeader::GetCustomItem() { return customItem; }
