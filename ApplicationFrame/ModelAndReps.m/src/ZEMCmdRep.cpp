#include "ZEMCmdRep.h"

#include "ZEMCmdAccess.h"

ZEMImplementClass(ZEMCmdRep, Component, ZEMCommand, "ApplicationFrame");

ZEMCmdRep::ZEMCmdRep(ZEMCmdAccess* access, ZEMDialog*)
    : ZEMCommand(access ? ZEMString("CmdButton_") + access->GetName() : ZEMString("CmdButton_")), _access(access) {}

ZEMCmdRep::~ZEMCmdRep() = default;

ZEMCmdAccess* ZEMCmdRep::GetAccess() { return _access.Get(); }
