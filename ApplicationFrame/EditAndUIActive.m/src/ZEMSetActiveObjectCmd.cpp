#include "ZEMSetActiveObjectCmd.h"

#include "ZEMFrmEditor.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMSetActiveObjectCmd, Component, ZEMCommand, "ApplicationFrame");

ZEMSetActiveObjectCmd::ZEMSetActiveObjectCmd(ZEMFrmEditor* editor, ZEMPathElement* path)
    : ZEMCommand(ZEMString("ZEMSetActiveObjectCmd")) {
  if (editor && path) editor->SetActivePath(*path);
  RequestDelayedDestruction();
}

ZEMSetActiveObjectCmd::~ZEMSetActiveObjectCmd() = default;
