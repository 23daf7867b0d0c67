#pragma once
#include <memory>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMHandle.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdRep;
class ZEMFrmEditor;
class ZEMIWorkbenchExit;

// The exit button of a stacked or delegated edit context: library
// "ZEMDialogEngine", command class "ZEMLeaveEditStateCmd", made unavailable.
// It becomes available while an object is stacked in its editor's
// activation context (exit state 1) or while the UI-active object offers a
// workbench exit (state 2); only then do its toolbar buttons exist.
// Menus and contextual menus do not show it.
class ExportedByZEMApplicationFrame ZEMUnstackWorkbenchHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  // One per toolbar representation.
  class ExportedByZEMApplicationFrame RepHandler {
  public:
    RepHandler(ZEMUnstackWorkbenchHeader* header, ZEMDialog* parent, ZEMCmdRep* rep);
    virtual ~RepHandler();
    ZEMUnstackWorkbenchHeader* _header;
    ZEMWeakRef<ZEMDialog> _parent;
    ZEMWeakRef<ZEMCmdRep> _rep;
  };

  explicit ZEMUnstackWorkbenchHeader(const ZEMString& identifier);
  ~ZEMUnstackWorkbenchHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;
  ZEMCommand* StartCommand() override;
  void BecomeAvailable() override;
  void BecomeUnavailable() override;

  // The handler of rep and its position from 1; null and 0 when none.
  RepHandler* LookupHandler(ZEMCmdRep* rep, int* position = nullptr);
  // Releases the held exit, then finds the exit of the editor's UI-active
  // object (through its delegate first).
  void SetWorkbenchExit(ZEMFrmEditor* editor);

  // 0 no exit, 1 an object stacked, 2 the UI-active object offers an exit.
  int GetExitState() const { return _exitState; }
  ZEMIWorkbenchExit* GetWorkbenchExit() const { return _exit.get(); }

  virtual void OnUnstackCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  virtual void OnStackCB(const char* event, void* publisher, ZEMNotification* notification, void* data, int cookie);
  virtual void OnObjectChangedCB(const char* event, void* publisher, ZEMNotification* notification, void* data,
                                 int cookie);
  virtual void OnEditorDeleteCB(const char* event, void* publisher, ZEMNotification* notification, void* data,
                                int cookie);

protected:
  explicit ZEMUnstackWorkbenchHeader(ZEMCommandHeader* source);
  using ZEMCommandHeader::Init;
  void Init();

private:
  void CreateButton(RepHandler& handler);
  void DestroyButton(RepHandler& handler);
  // The exit, held until it is released once.
  void ReleaseExit();
  ZEMFrmEditor* ExitEditor();

  std::vector<std::unique_ptr<RepHandler>> _handlers;
  int _exitState = 0;
  ZEMHandle<ZEMIWorkbenchExit> _exit;
  ZEMWeakRef<ZEMFrmEditor> _followed;
};
