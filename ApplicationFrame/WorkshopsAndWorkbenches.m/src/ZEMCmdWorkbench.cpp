#include "ZEMCmdWorkbench.h"

#include "ZEMCmdWorkbenchLoader.h"

ZEMImplementClass(ZEMCmdWorkbench, Component, ZEMCmdContainer, "ApplicationFrame");

ZEMCmdWorkbench::ZEMCmdWorkbench(const ZEMString& name, Persistence persistence) : ZEMCmdContainer(name, persistence) {}

ZEMCmdWorkbench::ZEMCmdWorkbench(const ZEMString& name, ZEMCmdWorkshop* workshop)
    : ZEMCmdContainer(name, Dynamic), _loader(new ZEMCmdWorkbenchLoader(name, workshop)) {}

ZEMCmdWorkbench::~ZEMCmdWorkbench() { delete _loader; }
