#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCommandHeader;
class ZEMFrmEditor;

// A one-shot command that starts an editor's default (or repeatable)
// command from inside its selector's activation cycle. It asks for the
// focus when built; on activation it starts the command (through the header
// when it has one, else by identifier) and ends. With the once-deferred
// flag its first activation hands the work to a second initializer.
class ExportedByZEMApplicationFrame ZEMFrmDefaultCommandInitializer : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMFrmDefaultCommandInitializer(ZEMCommand* father, const ZEMString& identifier, int onceDeferred,
                                  ZEMCommandHeader* header, ZEMFrmEditor* editor);
  ~ZEMFrmDefaultCommandInitializer() override;

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;

  const ZEMString& GetIdentifier() const { return _identifier; }
  int GetOnceDeferred() const { return _onceDeferred; }
  // 1 until its activation has done its work.
  int IsPending() const { return _done || IsDestroyed() ? 0 : 1; }

private:
  ZEMString _identifier;
  int _onceDeferred;
  ZEMWeakRef<ZEMCommandHeader> _header;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  bool _done = false;
};
