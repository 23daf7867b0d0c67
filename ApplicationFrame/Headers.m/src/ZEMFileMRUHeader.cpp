#include "ZEMFileMRUHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMFileMRUHeader, ZEMFileHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMFileMRUHeader, ZEMFileHeader)

// The frame keeps no list of recent files yet: no item to show. A plain
// item would start the file opening with no file.
ZEMCmdRep* ZEMFileMRUHeader::CreateMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }

ZEMCmdRep* ZEMFileMRUHeader::CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }

ZEMCmdRep* ZEMFileMRUHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
