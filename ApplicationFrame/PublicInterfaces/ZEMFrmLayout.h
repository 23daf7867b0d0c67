#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFrame.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

#include <vector>

class ZEMDlgDocument;
class ZEMFrmEditor;
class ZEMFrmMenuManager;
class ZEMFrmViewManager;
class ZEMFrmWindow;

using ZEMListPtrZEMFrmWindow = ZEMListPtrT<ZEMFrmWindow>;

// The frame inside the main document window that holds the document
// windows: their list in creation order, the current window, the numbering
// of one document's windows ("a.model:1", "a.model:2"), the MDI
// arrangements of the main window, and the callback manager on which the
// windows, editors and the editing context send their events. The last
// layout made is the current one.
//
// MDI states of the windows: 0 minimised, 1 normal, 2 maximised.
class ExportedByZEMApplicationFrame ZEMFrmLayout : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  // parent: the main window's viewer frame (may be null).
  explicit ZEMFrmLayout(ZEMDialog* parent = nullptr);
  ~ZEMFrmLayout() override;

  static ZEMFrmLayout* GetCurrentLayout();
  // Adds 1 to the window counter and answers it while counting is on (from
  // the start), else answers it unchanged. Set to 0 by each layout made.
  static int GetWindowIDCount();
  // Windows are numbered from the start again, as in a new layout: only
  // once no window is left.
  static void ResetForTests();
  static void SetWindowCounting(int on);
  // 1 while ActivateEditor gives an editor its active path back.
  static int IsActivatingEditor();
  // The main window's title when the layout was made (" " before).
  static const ZEMUnicodeString& GetApplicationName();

  // 0 "ZEMFrmLayout", i > 0 the base's file i - 1.
  ZEMString GetResourceFilename(int index) const override;

  // Makes window (or, for null, the most recent non-minimised window, else
  // the most recent minimised one) current; a given window not maximised is
  // restored first. The previous one is deactivated, the new one activated.
  virtual void SetCurrentWindow(ZEMFrmWindow* window);
  // Null when the layout has no window.
  virtual ZEMFrmWindow* GetCurrentWindow() const;
  // kind 0 all windows, 1 the normal ones, 2 the minimised ones; else 0.
  virtual int GetWindowCount(int kind = 0) const;
  // kind 0 all, 1 not minimised, 2 minimised, else none; order 1 by
  // increasing window order, 2 decreasing, else list order. (0, 0) is the
  // window list itself; any other answer is valid until the next call.
  virtual ZEMListPtrZEMFrmWindow& GetWindowList(int kind = 0, int order = 0);
  // Drops duplicates, renumbers the titles; with no window left the
  // frame's current workshop is unset.
  virtual void UpdateWindowList();
  // Makes the editor of an activated window current (not the current
  // editor, nor a closing one).
  virtual void ActivateEditor(ZEMFrmEditor* editor);
  // The named views panel made with the layout (hidden until shown).
  virtual ZEMFrmViewManager* GetViewManager() const;
  virtual void Dump() {}

  // The frame "LayoutMainViewerFrame" inside the layout.
  ZEMDlgFrame* GetMainViewerFrame() const { return _mainViewerFrame.Get(); }

  // The MDI arrangements, through the main window; each does nothing
  // without a window where one is needed.
  void FrmMDICascade(int how);
  void FrmMDITile(int how);
  void FrmMDIIconArrange();
  void FrmMDIMaximize(ZEMFrmWindow* window);
  void FrmMDIMinimize(ZEMFrmWindow* window);
  void FrmMDIRestore(ZEMFrmWindow* window);
  void FrmMDINext(ZEMFrmWindow* window);
  void FrmMDIPrevious(ZEMFrmWindow* window);
  void FrmMDIClose(ZEMFrmWindow* window);

  void WindowCB(const char* eventName, void* sender, ZEMNotification* notification, void* data, int cookie);

  int LogicalDeath() override;

private:
  friend class ZEMFrmWindow;
  void AddWindow(ZEMFrmWindow* window);
  // 1 when window was in the list.
  int RemoveWindow(ZEMFrmWindow* window);
  // The MDI's activation of a window: as SetCurrentWindow, without restore
  // and without telling the main window.
  void ActivateWindow(ZEMFrmWindow* window);
  void AddCB();
  void RemoveCB();
  ZEMFrmWindow* ChooseWindow(ZEMFrmWindow* window);
  void MakeCurrent(ZEMFrmWindow* window);
  void SetEveryState(int from, int to);
  ZEMDlgDocument* Document() const;
  // The windows of each base name in list order: an opening or a closing
  // renumbers the windows of its own base name, not the whole list.
  struct Groups;
  void Group(ZEMFrmWindow* window);
  void NumberGroupOf(const ZEMFrmWindow* window);
  void NumberWindows(const std::vector<ZEMFrmWindow*>& group);
  void NumberWindow(ZEMFrmWindow* window, std::size_t position, std::size_t windows);
  void WindowListChanged();

  ZEMListPtrZEMFrmWindow _windows;
  ZEMListPtrZEMFrmWindow _selection;
  ZEMWeakRef<ZEMDlgFrame> _mainViewerFrame;
  ZEMFrmWindow* _currentWindow = nullptr;
  ZEMFrmMenuManager* _menuManager = nullptr;
  ZEMWeakRef<ZEMFrmViewManager> _viewManager;
  Groups* _groups;
};
