#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ZEMDesktopExport.h"
#include "ZEMDialogDisplay.h"

class QIcon;
class QMainWindow;
class QMouseEvent;
class QObject;
class QWidget;
class ZEMDialog;

// The headless toolkit's widgets on a desktop, with Qt Widgets: one main
// window mirrors a document window (ZEMDlgDocument) and everything under it.
//   menu bar, submenus, items   -> QMenuBar, QMenu, QAction (check, radio,
//                                  separator)
//   toolbars and their buttons  -> QToolBar at the dock state's side (a
//                                  floating one in a tool window), QAction;
//                                  an icon box is a button with a menu
//   MDI children                -> QMdiSubWindow in the main window's area
//   status bar, contextual menu -> QStatusBar, QMenu opened at the pointer
//   message boxes               -> modal QMessageBox
//   dialog boxes and other      -> a QDialog over the main window (modal
//   windows (ZEMDlgDialog ...)     by the model's style, its OK button when
//                                  it has one, Escape and the close box the
//                                  model's close), placed by the model's
//                                  rectangle or centred
//   their controls              -> QLabel (aligned by its style), QProgressBar,
//                                  QPushButton, QCheckBox (a check
//                                  button with an icon: a QToolButton),
//                                  QRadioButton, QLineEdit or QPlainTextEdit,
//                                  QListWidget, QTabWidget and its pages,
//                                  QGroupBox (titled frames), QFrame lines;
//                                  another kind is a group box naming it
// Other widgets (decorators ...) are kept in the mirror with their state
// but draw nothing of their own.
//
// The widgets stay the model. Their reports mark mirrors out of date; Flush
// (called after every turn of the event loop) brings Qt up to date. What a
// person does (a click, a shortcut, closing a window, a dropped file,
// Escape, a right click) is posted and then done through ZEMDialogDriver
// inside a turn, as the console does, so that a command behaves the same
// from the console, the driver and the desktop. A widget destroyed while
// shown loses its mirror at once (the Qt objects go later, outside any Qt
// event that may still use them).
//
// Needs a QApplication. Installs itself as the toolkit's display; the
// destructor removes every mirror and runs headless again.
class ExportedByZEMDesktop ZEMDesktopDisplay : public ZEMDialogDisplay {
public:
  ZEMDesktopDisplay();
  ~ZEMDesktopDisplay() override;
  ZEMDesktopDisplay(const ZEMDesktopDisplay&) = delete;
  ZEMDesktopDisplay& operator=(const ZEMDesktopDisplay&) = delete;

  // Shows document in the main window (replacing what was shown), at once.
  void Mirror(ZEMDialog* document);
  // The main window, null before Mirror.
  QMainWindow* GetMainWindow() const;
  // The Qt object that shows widget (a QAction, QMenu, QToolBar,
  // QMdiSubWindow, QStatusBar or the main window), null when none does.
  QObject* GetMirror(const ZEMDialog* widget) const;

  // Brings the mirror up to date with the model.
  void Flush();
  // Qt's pending events, the posted user actions, the turns of the model's
  // loop that have work, then Flush: what one pass of Run does.
  void Pump();
  // Pump until the event loop's quit is requested; answers Qt's code.
  int Run();

  // The mirror as ZEMDialogDump writes the model, read from the Qt objects:
  // equal to the model's dump when the mirror follows it.
  std::string Dump() const;

  // Number of mirrored widgets.
  int GetMirrorCount() const { return static_cast<int>(_nodes.size()); }

  // --- ZEMDialogDisplay ------------------------------------------------------
  void WidgetChanged(ZEMDialog* widget) override;
  void ChildrenChanged(ZEMDialog* widget) override;
  void WidgetDestroyed(ZEMDialog* widget) override;
  int ShowMessageBox(const ZEMString& name, const ZEMUnicodeString& title, const ZEMUnicodeString& text,
                     ZEMDlgStyle style) override;
  // From inside a long action: the mirror is brought up to date and Qt's
  // events are handled; a click on a push button then runs its
  // immediate-press hook at once, other acts wait for the loop.
  void Refresh() override;
  // On one of Qt's screens.
  int ShowsPlace(int x, int y) const override;

  struct Node;

private:
  friend class ZEMDesktopDisplayAccess;
  Node* Make(ZEMDialog* widget, Node* parent);
  void Drop(Node* node);
  void Update(Node* node);
  void MarkDirty(const ZEMDialog* widget, int bits);
  void UpdateChildren(Node* node);
  void Place(Node* node);
  void DumpNode(const Node* node, int depth, std::string& out) const;
  // Dialog windows and their controls.
  void MakeDialogPart(Node* node);
  void UpdateDialogPart(Node* node, const QIcon& icon, bool textsChanged);
  void Relayout(Node* node);
  // What the person did, done by the driver in a turn; the widget is then
  // shown again from the model.
  void Act(ZEMDialog* widget, std::function<void(ZEMDialog*)> action);
  // Toolbar buttons and list lines dragged onto toolbars with the mouse.
  bool DragMouse(QObject* watched, QMouseEvent* event);
  Node* ButtonOf(QWidget* widget) const;
  // Folder boxes and message boxes shown without blocking get a window of
  // their own once: a folder chooser, a message with OK.
  void AskShownBoxes();

  std::unordered_map<const ZEMDialog*, Node*> _nodes;
  // Widgets whose mirrors are out of date (the bits are the nodes'), in
  // the order they were reported; set while their children changed.
  std::vector<const ZEMDialog*> _dirty;
  bool _structureDirty = false;
  std::unique_ptr<Node> _root;
  QMainWindow* _main = nullptr;
  QObject* _filter = nullptr;
  // Stops a toolbar button action's own change event (see Update).
  QObject* _actionFilter = nullptr;
  // The drag the mouse is making, from its press.
  struct Drag;
  std::unique_ptr<Drag> _drag;
  bool _flushing = false;
  // A toolbar button's action changes its sensitivity alone: the button is
  // given it directly.
  bool _sensitivityOnly = false;
  bool _actionAlone = false;
  bool _pumping = false;
  bool _refreshing = false;
  int _boxes = 0;
  std::unordered_set<const ZEMDialog*> _asked;
};
