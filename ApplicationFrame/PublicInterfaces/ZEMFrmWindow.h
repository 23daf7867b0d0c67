#pragma once
#include <memory>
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
class ZEMFrmWindowCommand;
class ZEMICamera;
class ZEMISO;
class ZEMMagnifierPanel;
class ZEMVisibilityPanel;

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
  // The window's view entries for the VIEW menu and toolbar, made for
  // its viewer (a navigation 3D viewer has more); nothing without viewer.
  // Then a document's first window applies the document's default camera.
  virtual void InitViewCommand();
  // Puts the entries in the menus, takes them out again.
  virtual void AddCommand();
  virtual void RemoveCommand();
  // A view command name, run on the viewer of the window's active
  // auxiliary window, else on its own (ZEMFrmMenuManager::ExecuteCommand);
  // "DepthEffect" and "Magnifier" open their panels, a second "Magnifier"
  // closes it. Nothing without viewer.
  virtual void ExecuteCommand(const ZEMString& name);
  // The frame that holds the viewer, made on first call and filling the
  // window; a null frame is ignored.
  virtual ZEMDlgFrame* GetViewerFrame();
  virtual void SetViewerFrame(ZEMDlgFrame* frame);
  // Not owned; null once the viewer is gone. A new viewer takes the render
  // style stored for the document type ("FrameGeneral", "RenderingStyle." +
  // the document's class name); on the current window it is announced
  // (VIEWER_ACTIVATED). The window follows its end of animation, its
  // destruction and its core viewer's change of transformation mode.
  virtual ZEMViewer* GetViewer() const { return _viewer.Get(); }
  virtual void SetViewer(ZEMViewer* viewer);
  // A viewer whose selection makes the window current and whose main
  // viewpoint changes the window announces (VIEWPOINT_CHANGED); it becomes
  // the window's viewer, without announcement. Unset ends the two
  // subscriptions only.
  virtual void SetViewerSelectable(ZEMViewer* viewer);
  virtual void UnsetViewerSelectable(ZEMViewer* viewer);
  // A new camera of the viewer's view (the caller's), null without viewer;
  // the camera applied to the viewer (nothing without either).
  virtual ZEMICamera* GetCurrentCamera();
  virtual void SetCurrentCamera(ZEMICamera* camera);
  virtual ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  // Without layout nothing; else the name, and the layout's titles follow.
  virtual void SetBaseName(const ZEMUnicodeString& name);
  // The view settings of the window's document type ("FrameGeneral":
  // "ProjectionType." and "RenderingStyle." + the document's class name,
  // "Default" without document) and the session's visualization defaults,
  // given to the viewer; nothing without viewer or layout.
  virtual void ReadSettings();
  // The same settings and "WindowMode" from the viewer and the window,
  // saved at once; nothing without a viewer.
  virtual void WriteSettings();
  // A plain background of that colour (components clamped to 0..1),
  // redrawn; nothing without viewer.
  virtual void SetBackgroundColor(float red, float green, float blue);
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
  // The viewer's events (data: the viewer subscribed).
  void SetCurWindowCB(const char* event, void* from, ZEMNotification* notification, void* data, int cookie);
  void ChangeMainViewpointCB(const char* event, void* from, ZEMNotification* notification, void* data, int cookie);

  // The view entries InitViewCommand made, in order.
  int GetViewCommandCount() const { return static_cast<int>(_viewItems.size()); }
  ZEMFrmWindowCommand* GetViewCommand(int index) const;
  // The open panels, null when closed.
  ZEMVisibilityPanel* GetDepthEffectPanel() const;
  ZEMMagnifierPanel* GetMagnifierPanel() const;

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
  // The document's default camera, on an editor's first window.
  void InitViewer();

private:
  friend class ZEMFrmLayout;
  friend class ZEMFrmAuxWindow;
  // The tests' view of the auxiliary windows' result codes.
  friend struct ZEMFrmAuxWindowCodes;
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
  // The destruction, end-of-animation and transformation-mode
  // subscriptions of SetViewer.
  void Track(ZEMViewer* viewer);
  void Untrack(ZEMViewer* viewer);
  void PrepareNavigSwitch();
  void MagnifierPanelDestroyed(ZEMCommand* from = nullptr, ZEMNotification* notification = nullptr,
                               void* data = nullptr);
  void DepthEffectPanelDestroyed(ZEMCommand* from, ZEMNotification* notification, void* data);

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
  std::vector<std::unique_ptr<ZEMFrmWindowCommand>> _viewItems;
  std::unique_ptr<ZEMFrmWindowCommand> _fullScreenItem;
  ZEMWeakRef<ZEMDlgFrame> _viewerFrame;
  ZEMWeakRef<ZEMVisibilityPanel> _depthEffectPanel;
  ZEMWeakRef<ZEMMagnifierPanel> _magnifierPanel;
  // The interactive set the magnifier's viewer went into.
  ZEMWeakRef<ZEMISO> _magnifierSet;
};
