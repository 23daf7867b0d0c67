#include "ZEMCmdStarterRep.h"

#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"

ZEMImplementClass(ZEMCmdStarterRep, Component, ZEMCmdRep, "ApplicationFrame");

ZEMCmdStarterRep::ZEMCmdStarterRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header)
    : ZEMCmdRep(starter, parent), _header(header) {}

ZEMCmdStarterRep::~ZEMCmdStarterRep() = default;

void ZEMCmdStarterRep::SetHeader(ZEMCommandHeader* header) { _header = header; }

ZEMCommandHeader* ZEMCmdStarterRep::GetHeader() { return _header.Get(); }
