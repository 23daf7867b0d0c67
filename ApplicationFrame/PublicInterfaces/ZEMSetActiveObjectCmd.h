#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

class ZEMFrmEditor;
class ZEMPathElement;

// One shot: makes the path the editor's active path, then asks for its own
// destruction. Made with new; the command tree owns it.
class ExportedByZEMApplicationFrame ZEMSetActiveObjectCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMSetActiveObjectCmd(ZEMFrmEditor* editor, ZEMPathElement* path);
  ~ZEMSetActiveObjectCmd() override;
};
