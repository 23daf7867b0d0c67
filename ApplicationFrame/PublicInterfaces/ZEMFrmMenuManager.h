#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMApplicationFrame;
class ZEMCallbackManager;
class ZEMFrmLayout;
class ZEMFrmWindow;
class ZEMViewer;
class ZEMXSO;

// The view commands of the frame and the states of its view headers.
//
// ExecuteCommand does to a viewer what a view command name says (reframe,
// zoom, pan, rotate, walk and fly, render styles, projection, ground,
// standard views, previous and next view ...), UpdateCommand sets the view
// headers' availability, check and selected item from a viewer, and
// ReframeOnCommands fits a viewer around a set. Headers are looked up by
// identifier in the current header list; a missing one is skipped.
//
// The layout makes one manager: it runs the frame's "AutoInit" header once
// (leaving the last command as it was), refreshes the view headers for the
// viewer that becomes current, puts them back as before any viewer (and the
// fly entry off "VIEW") once the last editor has closed, and has the
// "WindowList" headers rebuild their items and move their check mark.
class ExportedByZEMApplicationFrame ZEMFrmMenuManager : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMFrmMenuManager();
  ~ZEMFrmMenuManager() override;

  static void ExecuteCommand(ZEMViewer* viewer, const ZEMString& name);
  static void ReframeOnCommands(ZEMViewer* viewer, ZEMXSO* set);
  static void UpdateCommand(ZEMViewer* viewer);

  // Nothing when no "WindowList" header exists.
  virtual void SetWindowList();
  virtual void UpdateWindowList(ZEMFrmWindow* window);

  void AddCB();
  void RemoveCB();
  // VIEWER_ACTIVATED: its viewer; any other event: the layout's current
  // window's viewer. UpdateCommand for it.
  void WindowCB(const char* event, void* from, ZEMNotification* notification, void* data, int cookie);

  ZEMFrmWindow* GetCurrentWindow() const { return _window.Get(); }

private:
  // A workshop change: WindowCB, for the header list it made current.
  void AccessChangedCB(const char* event, void* from, ZEMNotification* notification, void* data, int cookie);

  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMWeakRef<ZEMFrmWindow> _window;
  ZEMApplicationFrame* _frame = nullptr;
  ZEMCallbackManager* _callbackManager = nullptr;
};
