#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// One shot: makes path (a copy) the editor's active path, with undo
// management, when the command selector activates it, then asks for its own
// destruction. Activated during its own construction (the selector answered
// at once), it hands over to a fresh command, which does the change once
// its construction is over; without an editor it only ends. Made with new;
// the command tree owns it.
class ExportedByZEMApplicationFrame ZEMSetActiveObjectCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMSetActiveObjectCmd(ZEMFrmEditor* editor, const ZEMPathElement& path);
  ~ZEMSetActiveObjectCmd() override;

  // Always 0.
  int Activate(ZEMCommand* from, ZEMNotification* notification) override;

private:
  ZEMSetActiveObjectCmd(ZEMFrmEditor* editor, const ZEMPathElement& path, bool retry);
  void SetPath();

  int _constructing = 0;
  ZEMPathElement _path;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  // The fresh command of a synchronous activation: it does not hand over again.
  bool _retry = false;
  bool _activatedWhileConstructing = false;
};
