#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"
#include "ZEMViewer.h"

class ZEMDlgFrame;
class ZEMFrmEditor;
class ZEMFrmAuxWindow;
class ZEMFrmLayout;

// A document window: an MDI child of the main document window that shows
// one editor's viewer, arranged by the current layout. It announces its
// life and its MDI changes on the layout's callback manager, with itself as
// data (static_cast<ZEMEventSubscriber*>), the viewer events with the
// viewer. It ends in two steps: DeleteWindow (the editor may refuse) hides
// it and sends WINDOW_DELETED, and it is destroyed at the end of the turn.
class ExportedByZEMApplicationFrame ZEMFrmWindow : public ZEMDlgMDIChild {
  ZEMDeclareClass;

public:
  // name gives the base name (its file-name part, "Untitled Window" when
  // empty), not the widget name, which is "ZEMFrmWindow" + a new window
  // number. The window belongs to editor (none when null).
  explicit ZEMFrmWindow(const ZEMString& name = ZEMString(""), ZEMFrmEditor* editor = nullptr);
  ~ZEMFrmWindow() override;

  // "ZEMFrmWindow" + name + "Evt".
  static const char* WINDOW_CREATED();
  static const char* WINDOW_ACTIVATED();
  static const char* WINDOW_DEACTIVATED();
  static const char* WINDOW_DELETED();
  static const char* WINDOW_MAXIMIZED();
  static const char* WINDOW_MINIMIZED();
  static const char* WINDOW_MOVED();
  static const char* WINDOW_RESIZED();
  static const char* WINDOW_RESTORED();
  static const char* VIEWER_ACTIVATED();
  static const char* VIEWER_SELECTED();
  static const char* VIEWPOINT_CHANGED();
  static const char* VIEWER_SHOW();
  static const char* VIEWER_NO_SHOW();

  // A new window of the same editor completed by InitDuplicatedWindow; the
  // caller makes it current.
  virtual ZEMFrmWindow* DuplicateWindow();
  // Asks the editor (which may keep the window: its last one closes the
  // document instead), then detaches, hides and announces the window, which
  // is destroyed at the end of the turn. Later calls do nothing.
  virtual void DeleteWindow();
  virtual void* PrintWindow() { return nullptr; }
  // The view items and view commands of the window.
  virtual void InitViewCommand() {}
  virtual void AddCommand() {}
  virtual void RemoveCommand() {}
  // A view command name, run on the window's viewer
  // (ZEMFrmMenuManager::ExecuteCommand).
  virtual void ExecuteCommand(const ZEMString& name);
  // Not owned; null once the viewer is gone. A new viewer takes the render
  // style stored for the document type ("FrameGeneral", "RenderingStyle." +
  // the document's class name); on the active window it is announced
  // (VIEWER_ACTIVATED).
  virtual ZEMViewer* GetViewer() const { return _viewer.Get(); }
  virtual void SetViewer(ZEMViewer* viewer);
  virtual void SetViewerSelectable(ZEMViewer*) {}
  virtual void UnsetViewerSelectable(ZEMViewer*) {}
  virtual ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  // Without layout nothing; else the name, and the layout's titles follow.
  virtual void SetBaseName(const ZEMUnicodeString& name);
  // The view settings of the window's document type ("FrameGeneral":
  // "WindowMode", "ProjectionType." + the document's class name, "Default"
  // without document), saved at once; nothing without a viewer.
  virtual void WriteSettings();
  virtual int IsLowlightModeOn() { return 0; }
  virtual void Dump(const ZEMString&) {}

  // 0 "ZEMFrmLayout" (the layout's texts), i > 0 the base's file i - 1.
  ZEMString GetResourceFilename(int index) const override;

  const ZEMUnicodeString& GetBaseName() const { return _baseName; }
  // 0 minimised, 1 normal, 2 maximised, as the layout last set it.
  int GetWindowMDIState() const { return _mdiState; }
  // The window counter's value at the last activation (0 before).
  int GetWindowOrder() const { return _windowOrder; }
  int IsActive() const { return _active; }
  int IsImmersiveUIGranted() const { return _immersiveUIGranted; }
  void SetImmersiveUIGranted(int granted) { _immersiveUIGranted = granted ? 1 : 0; }
  // 1 once DeleteWindow went through.
  int IsDeleted() const { return _deleted; }

  // Its auxiliary windows, in the order they were made (a copy), and the
  // active one (null when none).
  std::vector<ZEMFrmAuxWindow*> GetAuxWindowList() const;
  ZEMFrmAuxWindow* GetActiveAuxWindow() const;

  // The MDI notifications, with their code as data.
  void MDICB(ZEMCommand* from, ZEMNotification* notification, void* data);

  using ZEMDlgMDIChild::Activate;

  // Leaves the layout's list (a window destroyed with its father command
  // is never listed as a dead one).
  int LogicalDeath() override;

protected:
  virtual void InitDuplicatedWindow(ZEMFrmWindow* target);
  void SetWindowMDIState(int state);
  // How many windows are maximised (state 2) now: with none, restoring the
  // maximised ones of a layout has nothing to walk.
  static int GetMaximizedCount();

private:
  friend class ZEMFrmLayout;
  friend class ZEMFrmAuxWindow;
  // S_OK, or E_FAIL for null or (adding) a window already listed, (removing)
  // one not listed, (making active) one not listed or none already.
  HRESULT AddAuxWindow(ZEMFrmAuxWindow* window);
  HRESULT RemoveAuxWindow(ZEMFrmAuxWindow* window);
  HRESULT SetActiveAuxWindow(ZEMFrmAuxWindow* window);
  // When the layout makes the window current, and when it stops being so.
  void Activate();
  void Deactivate();
  // The orderly close: -1 while closing already, the editor's non-zero
  // answer when it keeps the window, else 0 after DeleteWindow.
  int CloseWindow();
  void Send(const char* event, ZEMEventSubscriber* data);

  ZEMWeakRef<ZEMFrmLayout> _layout;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMWeakRef<ZEMViewer> _viewer;
  ZEMUnicodeString _baseName;
  int _mdiState = 1;
  int _windowOrder = 0;
  int _active = 0;
  int _closing = 0;
  int _deleted = 0;
  int _immersiveUIGranted = 1;
  std::vector<ZEMWeakRef<ZEMFrmAuxWindow>> _auxWindows;
  ZEMWeakRef<ZEMFrmAuxWindow> _activeAuxWindow;
};
