/*
 * Mirrors a tree of model widgets in Qt: each widget gets a Node that holds the Qt objects showing
 * it. Changes the model reports only mark nodes dirty; Flush later brings child lists and then
 * properties up to date, under _flushing so that signals Qt raises meanwhile are not taken for
 * acts of the person. Such acts go the other way: they are posted to the model's event loop as
 * driver calls, and a zero-delay timer then runs Pump, which turns that loop and flushes. Mirror
 * has to be given a document before there is a main window. The dump reads mostly from Qt, so it
 * tells what is shown rather than what the model holds.
 */
#include "ZEMDesktopDisplay.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWidgetAction>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "ZEMDescriptorWatch.h"
#include "ZEMDialog.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgBarMenu.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgFile.h"
#include "ZEMDlgStdFile.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgProgress.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMDlgToolBar.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMInstallation.h"
#include "ZEMPixelImage.h"
#include "ZEMSysWeakRef.h"

namespace {

// The place a widget takes in the windows, decided by KindOf from its class and its parent's kind.
// It fixes which Qt objects the node holds; a Plain node has none, but is still tracked, dumped
// and given children.
enum class Kind { Document, MenuBar, Menu, Item, Separator, ToolBar, Button, IconBox, Label, StatusBar, ContextMenu,
                  SubWindow, Dialog, Control, Field, Plain, ToolFrame };

// What a control of a dialog window is shown as.
enum class Control { None, Label, Push, Check, Radio, Editor, MultiEditor, List, Tabs, Page, Frame, Separator,
                     Progress, Placeholder, Spinner, Combo, MultiList };

QString Text(const ZEMUnicodeString& text) {
  // The length is passed along, so the text needs no terminating zero.
  return QString::fromUtf16(text.u16().data(), static_cast<qsizetype>(text.u16().size()));
}

// A title as a Qt menu or button shows it: '&' doubled, the mnemonic marked.
QString Title(const ZEMDialog* widget) {
  QString title = Text(widget->GetTitle());
  // Doubled before the mark goes in, which has to stay single: with the mnemonic S, "Cut & Save"
  // becomes "Cut && Save" and then "Cut && &Save".
  title.replace(QLatin1Char('&'), QLatin1String("&&"));
  if (const char m = widget->GetMnemonic()) {
    const int at = title.indexOf(QLatin1Char(m), 0, Qt::CaseInsensitive);
    if (at >= 0) title.insert(at, QLatin1Char('&'));
  }
  return title;
}

// The title back from what Title made.
std::string PlainTitle(QString title) {
  QString out;
  for (int i = 0; i < title.size(); ++i) {
    // An '&' is skipped and the character after it kept whatever it is, so "Cut && &Save" gives
    // "Cut & Save" again. A lone '&' at the end is dropped.
    if (title[i] == QLatin1Char('&') && i + 1 < title.size()) ++i;
    else if (title[i] == QLatin1Char('&')) continue;
    out += title[i];
  }
  return out.toStdString();
}

// Icons found so far; emptied with the display, while Qt is still there.
std::unordered_map<std::string, QIcon>& IconCache() {
  static std::unordered_map<std::string, QIcon> cache;
  return cache;
}

// The image file of a bare icon name, found by the platform's image
// service (the ZEMGraphicPath folders, then "icons" of the catalogue
// folders), else in the installation's own icons; empty when none.
QString IconFile(const ZEMString& name) {
  // Both places are searched for one extension before the next is tried, so an .svg among the
  // installation's own icons wins over a .png found by the image service.
  for (const char* extension : {".svg", ".png", ".xpm", ".bmp"}) {
    const ZEMString file(name.str() + extension);
    ZEMString path = ZEMGetImagePathName(file);
    if (path.IsEmpty()) {
      const std::string own = ZEMInstallation::ResourceFolder() + "/icons/" + file.str();
      if (QFileInfo(QString::fromStdString(own)).isFile()) path = ZEMString(own);
    }
    if (!path.IsEmpty()) return QString::fromStdString(path.str());
  }
  return QString();
}

// The icon of names (normal, pressed, focused), else a null icon (the
// title shows instead). A bare name only: an icon name never reaches
// outside the folders.
QIcon FindIcon(const ZEMString& normal, const ZEMString& pressed = ZEMString(""),
               const ZEMString& focused = ZEMString("")) {
  std::unordered_map<std::string, QIcon>& cache = IconCache();
  if (normal.IsEmpty() || !ZEMIsBareName(normal.ConvertToChar())) return QIcon();
  // All three names make the key, since one normal picture may go with different pressed and
  // focused ones.
  const std::string key = normal.str() + "|" + pressed.str() + "|" + focused.str();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QIcon icon;
  if (const QString file = IconFile(normal); !file.isEmpty()) {
    icon.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
    const ZEMString more[] = {pressed, focused};
    // The pressed picture serves the On state, the focused one the Active mode. One that is
    // missing or not a bare name is left out without losing the normal picture.
    for (int i = 0; i < 2; ++i) {
      if (more[i].IsEmpty() || !ZEMIsBareName(more[i].ConvertToChar())) continue;
      if (const QString other = IconFile(more[i]); !other.isEmpty())
        icon.addFile(other, QSize(), i == 0 ? QIcon::Normal : QIcon::Active, i == 0 ? QIcon::On : QIcon::Off);
    }
  }
  // A null icon is cached as well, so a name without a file is not searched for on disk at each
  // update. A file added later is seen once the cache is emptied.
  return cache.emplace(key, icon).first->second;
}

QIcon IconOf(const ZEMDialog* widget) {
  return FindIcon(widget->GetIconName(0), widget->GetIconName(1), widget->GetIconName(2));
}

bool IsChildOf(const ZEMDialog* child, const ZEMDialog* parent) {
  // A widget that moved to another parent or is being destroyed no longer counts, and
  // UpdateChildren then drops its mirror here.
  return child && child->GetParent() == parent && !child->IsDestroyed();
}

// Drops mirrors' Qt objects outside the Qt event that may be running.
void Retire(QObject* object) {
  // This only queues the deletion. Pump and the destructor send the queued deletions on, so the
  // object may still exist for a while after its node is gone.
  if (object) object->deleteLater();
}

// A toolbar button's new sensitivity. Qt's own way sends the button a
// change event, whose dispatch and accessibility look-up cost several times
// the rest of the mirror for a change seen by thousands of buttons: when
// nothing depends on that event (no screen reader listens, the button holds
// no focus and no press, its toolbar is enabled, it has no widgets of its
// own) the button is given the state Qt would give it, and one repaint.
void GiveSensitivity(QWidget* button, bool enabled) {
  QWidget* toolbar = button->parentWidget();
  auto* pressable = qobject_cast<QAbstractButton*>(button);
  const bool plain = !QAccessible::isActive() && toolbar && toolbar->isEnabled() && pressable &&
                     !pressable->isDown() && button->window()->focusWidget() != button &&
                     !button->testAttribute(Qt::WA_SetCursor) &&
                     !button->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  if (!plain) {
    button->setEnabled(enabled);
    return;
  }
  // Both attributes are set, as Qt would: WA_Disabled is the state in force, WA_ForceDisabled says
  // that the button itself was disabled, which keeps it so when its toolbar is enabled again.
  button->setAttribute(Qt::WA_ForceDisabled, !enabled);
  button->setAttribute(Qt::WA_Disabled, !enabled);
  button->update();
}

// How a widget shows a check state, fixed by its class.
enum class Checks { None, Item, Radio, Button };

// Asked once per node, in Make. The static casts in Update that read a check state rest on this
// answer.
Checks ChecksOf(ZEMDialog* widget) {
  if (dynamic_cast<ZEMDlgCheckItem*>(widget)) return Checks::Item;
  if (dynamic_cast<ZEMDlgRadioItem*>(widget)) return Checks::Radio;
  if (dynamic_cast<ZEMDlgCheckButton*>(widget)) return Checks::Button;
  return Checks::None;
}

}  // namespace

struct ZEMDesktopDisplay::Node {
  // A parent owns its children, while the parent link and _nodes are plain pointers; Drop
  // therefore takes a node out of _nodes before its owner frees it. The Qt objects are held by
  // QPointer, which turns null when Qt deletes them first, as a toolbar does with its buttons.
  ZEMDialog* widget = nullptr;
  Node* parent = nullptr;
  Kind kind = Kind::Plain;
  std::vector<std::unique_ptr<Node>> children;
  QPointer<QAction> action;   // what shows it in a menu or toolbar
  QPointer<QWidget> window;   // its own Qt widget
  QPointer<QMenu> menu;       // what holds its children's actions
  QPointer<QLineEdit> input;  // a status bar's power input, a toolbar field
  QPointer<QWidget> body;     // where a dialog's or frame's controls are laid out
  QPointer<QToolButton> toolButton;  // what its toolbar made for its action
  Control control = Control::None;
  Checks checks = Checks::None;
  std::string className;
  std::string name;
  // What Qt does not hold itself, recorded at each update.
  std::string title;
  std::string stateWords;
  std::string accelerator;
  std::string icon;
  int perRow = 0;
  bool hidden = false;
  bool disabled = false;
  // What was last given to the action, so that a change touches only itself.
  ZEMUnicodeString shownTitle, shownShortHelp, shownLongHelp, shownAccelerator;
  ZEMString shownIcon;
  char shownMnemonic = 0;
  // False until the first update, which then sets the texts even if they are all empty.
  bool textsShown = false;
  // The document window's requests to come to the front seen so far.
  int frontRequests = 0;
  // Out of date: bit 1 its own properties, bit 2 its children.
  int dirty = 0;

  // The Qt widget whose actions are the children's.
  QWidget* Container() const {
    // Null for the kinds whose children are not shown as actions; UpdateChildren, Drop and
    // DumpNode then leave actions aside.
    if (kind == Kind::MenuBar || kind == Kind::ToolBar) return window.data();
    if (kind == Kind::Menu || kind == Kind::ContextMenu || kind == Kind::IconBox) return menu.data();
    return nullptr;
  }
};

namespace {

using Node = ZEMDesktopDisplay::Node;

// The event filter of the mirror's Qt widgets: what a person does to the
// windows themselves.
class Filter : public QObject {
public:
  std::function<bool(QObject*, QEvent*)> handler;
  // Answering true stops the event before the watched object sees it; without a handler the event
  // passes.
  bool eventFilter(QObject* watched, QEvent* event) override { return handler && handler(watched, event); }
};

// A window of its own on the desktop: a dialog box, or another window that
// is no toolbar, document window, MDI child or message box.
bool IsDialogWindow(ZEMDialog* widget) {
  // An MDI child is refused first, whatever else its class derives from. The tests that follow
  // take a dialog box before any window is sorted out by its class.
  if (dynamic_cast<ZEMDlgMDIChild*>(widget)) return false;
  if (dynamic_cast<ZEMDlgDialog*>(widget)) return true;
  return dynamic_cast<ZEMDlgWindow*>(widget) && !dynamic_cast<ZEMDlgToolBar*>(widget) &&
         !dynamic_cast<ZEMDlgDocument*>(widget) && !dynamic_cast<ZEMDlgNotify*>(widget) &&
         !dynamic_cast<ZEMDlgFile*>(widget);
}

Control ControlOf(ZEMDialog* widget, const Node* parent) {
  // The first class that matches decides, so where one class derives from another the derived one
  // has to be asked earlier. A page outside a tab container has no tab to sit in and is shown as a
  // frame.
  if (dynamic_cast<ZEMDlgTabPage*>(widget))
    return parent && parent->control == Control::Tabs ? Control::Page : Control::Frame;
  if (dynamic_cast<ZEMDlgLabel*>(widget)) return Control::Label;
  if (dynamic_cast<ZEMDlgPushButton*>(widget) || dynamic_cast<ZEMDlgPushItem*>(widget)) return Control::Push;
  if (dynamic_cast<ZEMDlgCheckButton*>(widget) || dynamic_cast<ZEMDlgCheckItem*>(widget)) return Control::Check;
  if (dynamic_cast<ZEMDlgRadioItem*>(widget) || dynamic_cast<ZEMDlgRadioButton*>(widget)) return Control::Radio;
  if (dynamic_cast<ZEMDlgCombo*>(widget)) return Control::Combo;
  if (dynamic_cast<ZEMDlgMultiList*>(widget)) return Control::MultiList;
  // More than one visible line, or more than one line of text at this moment, asks for the
  // multi-line form. The choice is made with the mirror and holds as long as it does.
  if (auto* editor = dynamic_cast<ZEMDlgEditor*>(widget))
    return editor->GetVisibleTextHeight() > 1 || editor->GetLineCount() > 1 ? Control::MultiEditor : Control::Editor;
  if (dynamic_cast<ZEMDlgSelectorList*>(widget)) return Control::List;
  if (dynamic_cast<ZEMDlgProgress*>(widget)) return Control::Progress;
  if (dynamic_cast<ZEMDlgSpinner*>(widget)) return Control::Spinner;
  if (dynamic_cast<ZEMDlgTabContainer*>(widget)) return Control::Tabs;
  if (dynamic_cast<ZEMDlgFrame*>(widget)) return Control::Frame;
  if (dynamic_cast<ZEMDlgSeparator*>(widget) || dynamic_cast<ZEMDlgSeparatorItem*>(widget)) return Control::Separator;
  return Control::Placeholder;
}

// The digits after the point that a spinner's format shows ("%2.1f": 1);
// 2 when it gives none.
int Decimals(const ZEMString& format) {
  const std::string& text = format.str();
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return 2;
  int digits = 0;
  // Stops once the number has reached 10, so a long run of digits cannot overflow: "%.3f" gives 3,
  // "%.123f" gives 12 and "%.f" gives 0.
  for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 10; ++i)
    digits = digits * 10 + (text[i] - '0');
  return digits;
}

// What shows a widget of a kind with no form of its own yet.
std::string PlaceholderTitle(const ZEMDialog* widget) {
  const std::string title = widget->GetTitle().ToUTF8();
  return (title.empty() ? widget->GetName().str() : title) + " (" + widget->IsA() + ")";
}

// A dialog window whose Escape and close box are the model's close.
class MirrorDialog : public QDialog {
public:
  using QDialog::QDialog;
  std::function<void()> onClose;
  // The base class is not called, so Escape alone does not hide the dialog. It disappears when the
  // model hides its widget and UpdateDialogPart follows.
  void reject() override {
    if (onClose) onClose();
  }
};

Kind KindOf(ZEMDialog* widget, const Node* parent) {
  const Kind under = parent ? parent->kind : Kind::Document;
  // A contextual menu may hang under any widget, so it is recognised before the parent's kind
  // counts.
  if (dynamic_cast<ZEMDlgContextualMenu*>(widget)) return Kind::ContextMenu;
  // The parent's kind is asked before most classes because the same class shows differently by
  // place: a check button is a Button in a toolbar and a Control in a dialog. What a menu has no
  // form for becomes Plain.
  if (under == Kind::MenuBar || under == Kind::Menu || under == Kind::ContextMenu) {
    if (dynamic_cast<ZEMDlgSubMenu*>(widget)) return Kind::Menu;
    if (dynamic_cast<ZEMDlgPushItem*>(widget) || dynamic_cast<ZEMDlgCheckItem*>(widget) ||
        dynamic_cast<ZEMDlgRadioItem*>(widget))
      return Kind::Item;
    if (dynamic_cast<ZEMDlgSeparatorItem*>(widget)) return Kind::Separator;
    return Kind::Plain;
  }
  if (under == Kind::ToolBar || under == Kind::IconBox) {
    if (dynamic_cast<ZEMDlgCheckButton*>(widget) || dynamic_cast<ZEMDlgPushButton*>(widget)) return Kind::Button;
    if (dynamic_cast<ZEMDlgIconBox*>(widget) && under == Kind::ToolBar) return Kind::IconBox;
    // A frame of controls in a toolbar (a labelled slider) shows them in a row.
    if (dynamic_cast<ZEMDlgFrame*>(widget) && under == Kind::ToolBar) return Kind::ToolFrame;
    if (dynamic_cast<ZEMDlgSeparator*>(widget)) return Kind::Separator;
    if (dynamic_cast<ZEMDlgLabel*>(widget)) return Kind::Label;
    // A field that a model object shows in a toolbar.
    if (dynamic_cast<ZEMDlgEditor*>(widget) && under == Kind::ToolBar) return Kind::Field;
    return Kind::Plain;
  }
  if (!parent) return Kind::Document;
  // Asked before the test of the parent below: a dialog box that belongs to another dialog is a
  // window of its own and not a control laid out in it.
  if (IsDialogWindow(widget)) return Kind::Dialog;
  // A frame in a toolbar holds its children as a dialog does, so they become controls too.
  if (under == Kind::Dialog || under == Kind::Control || under == Kind::ToolFrame)
    return dynamic_cast<ZEMDlgIconBox*>(widget) ? Kind::IconBox : Kind::Control;
  if (dynamic_cast<ZEMDlgBarMenu*>(widget) && under == Kind::Document) return Kind::MenuBar;
  if (dynamic_cast<ZEMDlgToolBar*>(widget)) return Kind::ToolBar;
  if (dynamic_cast<ZEMDlgStatusBar*>(widget) && under == Kind::Document) return Kind::StatusBar;
  if (dynamic_cast<ZEMDlgMDIChild*>(widget)) return Kind::SubWindow;
  return Kind::Plain;
}

const char* DockWord(unsigned long dock) {
  switch (dock) {
    case ZEMDlgDockTop: return "top";
    case ZEMDlgDockBottom: return "bottom";
    case ZEMDlgDockLeft: return "left";
    case ZEMDlgDockRight: return "right";
    default: return "floating";
  }
}

Qt::ToolBarArea AreaOf(unsigned long dock) {
  switch (dock) {
    case ZEMDlgDockBottom: return Qt::BottomToolBarArea;
    case ZEMDlgDockLeft: return Qt::LeftToolBarArea;
    case ZEMDlgDockRight: return Qt::RightToolBarArea;
    // Any other state, floating included, gives the top. Update calls this for docked toolbars,
    // after it has dealt with floating ones.
    default: return Qt::TopToolBarArea;
  }
}

unsigned long DockOf(const QMainWindow* main, QToolBar* toolbar) {
  // Asked first: a toolbar that is a window floats, whatever area the main window still remembers
  // for it.
  if (toolbar->isWindow()) return ZEMDlgDockFloating;
  switch (main->toolBarArea(toolbar)) {
    case Qt::BottomToolBarArea: return ZEMDlgDockBottom;
    case Qt::LeftToolBarArea: return ZEMDlgDockLeft;
    case Qt::RightToolBarArea: return ZEMDlgDockRight;
    case Qt::TopToolBarArea: return ZEMDlgDockTop;
    default: return ZEMDlgDockFloating;
  }
}

QMdiArea* AreaOf(QMainWindow* main) { return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr; }

// Runs what a person did as an input event of the model's loop, in a turn,
// on the widget if it is still there then.
void Post(ZEMDialog* widget, std::function<void(ZEMDialog*)> action) {
  // The reference is taken now and read when the turn comes, so an act on a widget destroyed in
  // between is dropped. Posting alone runs nothing: the loop turns in Pump, which callers usually
  // queue with a zero-delay timer.
  ZEMWeakRef<ZEMDialog> ref(widget);
  ZEMEventLoop::Get().PostInputEvent([ref, action = std::move(action)] {
    if (ZEMDialog* w = ref.Get()) ZEMEventLoop::Get().RunAsAnalysis([&] { action(w); });
  });
}

}  // namespace

// --- life ---------------------------------------------------------------------------

ZEMDesktopDisplay::ZEMDesktopDisplay() {
  // Both filters live as long as the display. This one is also the context object of most signal
  // connections below, so deleting it ends those connections.
  auto* filter = new Filter;
  _filter = filter;
  filter->handler = [this](QObject* watched, QEvent* event) {
    switch (event->type()) {
      // Swallowed while Update changes a button's sensitivity alone. Otherwise the toolbar and its
      // button would take over the whole action again; the button gets its state from
      // GiveSensitivity instead.
      case QEvent::ActionChanged: return _sensitivityOnly;
      // Handled before the node look-up, because the watched object may be a toolbar's button or a
      // list's viewport, neither of which is the window of a node.
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: return DragMouse(watched, static_cast<QMouseEvent*>(event));
      case QEvent::Close:
      case QEvent::KeyPress:
      case QEvent::DragEnter:
      case QEvent::Drop:
      case QEvent::ContextMenu: break;
      default: return false;
    }
    Node* node = nullptr;
    for (auto& [widget, n] : _nodes)
      if (n->window == watched) node = n;
    // An event from a widget without a node, or one raised by the mirror's own changes, goes on to
    // Qt untouched.
    if (!node || _flushing) return false;
    ZEMDialog* widget = node->widget;
    switch (event->type()) {
      case QEvent::Close:
        // The model decides: closing goes through its close button.
        event->ignore();
        Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::CloseWindow(w); });
        // The delay of 0 lets Qt finish the present event first; Pump then runs from Qt's loop and
        // not from inside this handler.
        QTimer::singleShot(0, _filter, [this] { Pump(); });
        return true;
      case QEvent::KeyPress: {
        if (node->kind != Kind::Document) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
          Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::PressEscape(w); });
        } else if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ||
                   (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35)) {
          // The key travels as text in Qt's portable form, such as "Ctrl+S", the same form in
          // which Update reads the accelerators of the model.
          const QString text = QKeySequence(key->keyCombination()).toString(QKeySequence::PortableText);
          const ZEMUnicodeString accelerator = ZEMUnicodeString::FromUTF8(text.toStdString());
          Post(widget, [accelerator](ZEMDialog* w) { ZEMDialogDriver::PressKey(w, accelerator); });
        } else {
          // Ordinary typing is left to Qt.
          return false;
        }
        QTimer::singleShot(0, _filter, [this] { Pump(); });
        return true;
      }
      case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (node->kind != Kind::Document || !drag->mimeData()->hasUrls()) return false;
        // Qt sends the drop only where the drag was accepted on entering.
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (node->kind != Kind::Document) return false;
        // Each local file becomes an act of its own, in the order of the list; other addresses are
        // passed over.
        for (const QUrl& url : drop->mimeData()->urls())
          if (url.isLocalFile()) {
            const ZEMString file(url.toLocalFile().toStdString());
            Post(widget, [file](ZEMDialog* w) { ZEMDialogDriver::DropFile(w, file); });
          }
        drop->acceptProposedAction();
        QTimer::singleShot(0, _filter, [this] { Pump(); });
        return true;
      }
      case QEvent::ContextMenu: {
        if (node->kind != Kind::Document) return false;
        // The contextual menu nearest the widget under the pointer.
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        Node* on = nullptr;
        // First step: from the Qt widget under the pointer up through its Qt parents, to the first
        // one that is the window of a node. Toolbar buttons have no window in their node, so a
        // click on one finds the toolbar.
        for (QWidget* w = QApplication::widgetAt(at); w && !on; w = w->parentWidget())
          for (auto& [model, n] : _nodes)
            if (n->window == w && n->kind != Kind::ContextMenu) on = n;
        ZEMDlgContextualMenu* menu = nullptr;
        // Second step: from that node up through the model's parents, to the nearest one with a
        // contextual menu among its children. Without a node under the pointer the search starts
        // at the document.
        for (Node* up = on ? on : node; up && !menu; up = up->parent)
          for (auto& child : up->children)
            if (!menu && child->kind == Kind::ContextMenu) menu = static_cast<ZEMDlgContextualMenu*>(child->widget);
        // Last step, when no ancestor has a menu: the first contextual menu found depth first
        // below the document. If there is none either, the event is left to Qt.
        std::function<Node*(Node*)> first = [&](Node* n) -> Node* {
          for (auto& child : n->children) {
            if (child->kind == Kind::ContextMenu) return child.get();
            if (Node* found = first(child.get())) return found;
          }
          return nullptr;
        };
        if (!menu)
          if (Node* found = first(node)) menu = static_cast<ZEMDlgContextualMenu*>(found->widget);
        if (!menu) return false;
        // The widget clicked may be gone when the menu opens, so it too is held by a weak
        // reference and read in the act.
        ZEMWeakRef<ZEMDialog> place(on ? on->widget : nullptr);
        Post(menu, [place](ZEMDialog* m) {
          ZEMDialogDriver::OpenContextualMenu(static_cast<ZEMDlgContextualMenu*>(m), place.Get());
        });
        QTimer::singleShot(0, _filter, [this] { Pump(); });
        return true;
      }
      default: return false;
    }
  };
  auto* actionFilter = new Filter;
  _actionFilter = actionFilter;
  // Installed on the actions of buttons. Stopping the change event at the action keeps it from
  // being passed to the widgets that show the action; the flag is up just around one setEnabled in
  // Update.
  actionFilter->handler = [this](QObject*, QEvent* event) {
    return _actionAlone && event->type() == QEvent::ActionChanged;
  };
  // Registered last, when both filters exist, since Make installs them on the Qt objects it
  // creates.
  ZEMDialogDisplay::Set(this);
}

ZEMDesktopDisplay::~ZEMDesktopDisplay() {
  // Taken off first, so that the model no longer reports to a display being taken down. Another
  // display registered since then stays.
  if (ZEMDialogDisplay::Get() == this) ZEMDialogDisplay::Set(nullptr);
  // Drop still uses the main window and the nodes, so it runs before either is deleted.
  if (_root) Drop(_root.get());
  _root.reset();
  _nodes.clear();
  _dirty.clear();
  // Menus, bars, actions and docked toolbars made with the main window as their Qt parent go with
  // it.
  delete _main;
  _main = nullptr;
  delete _filter;
  delete _actionFilter;
  IconCache().clear();
  // What was retired during the run goes now, not with the application.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ZEMDesktopDisplay::Mirror(ZEMDialog* document) {
  // One document is mirrored at a time. Its nodes go, but the main window is only hidden and
  // serves the next document; a null or destroyed document leaves nothing mirrored.
  if (_root) Drop(_root.get());
  _root.reset();
  if (!document || document->IsDestroyed()) return;
  // Toolbars made before this display, kept floating where no screen is.
  for (int n = 1; n <= document->GetChildCount(); ++n)
    if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(document->GetChildFromChildNumber(n))) toolbar->KeepOnScreen();
  if (!_main) {
    _main = new QMainWindow;
    _main->setObjectName(QStringLiteral("ZEMDesktopMainWindow"));
    _main->setAcceptDrops(true);
    _main->installEventFilter(_filter);
    auto* area = new QMdiArea(_main);
    area->setViewMode(QMdiArea::SubWindowView);
    _main->setCentralWidget(area);
    QObject::connect(area, &QMdiArea::subWindowActivated, _filter, [this](QMdiSubWindow* sub) {
      // Qt reports null when no sub-window is active any more, and it also reports an activation
      // that Update asked for. Neither is an act of the person.
      if (_flushing || !sub) return;
      for (auto& [widget, node] : _nodes)
        if (node->window == sub) {
          auto* child = static_cast<ZEMDlgMDIChild*>(node->widget);
          // Posted only when the model has another active child, so an activation it already knows
          // is not sent back.
          ZEMDlgDocument* doc = child->GetMDIDocument();
          if (doc && doc->GetMDIActiveChild() != child)
            Post(child, [](ZEMDialog* w) { ZEMDialogDriver::ActOnMDIChild(w, ZEMDlgMDIChild::ActivateAction); });
        }
    });
    // Where the model has it, else most of the screen, centred.
    int x = 0, y = 0, dx = 0, dy = 0;
    if (auto* window = dynamic_cast<ZEMDlgWindow*>(document)) window->GetRectangle(x, y, dx, dy);
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 800);
    // A rectangle smaller than 200 by 150 is not used, which covers the zeros set above for a
    // document that gives none.
    if (dx >= 200 && dy >= 150) {
      _main->setGeometry(x, y, dx, dy);
    } else {
      // 85 % of the work area, but no more than 1280 by 900: a work area of 1920 by 1040 gives a
      // window of 1280 by 884.
      const QSize size(std::min(1280, screen.width() * 17 / 20), std::min(900, screen.height() * 17 / 20));
      _main->resize(size);
      _main->move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
    }
  }
  // What making the mirror sets in Qt is no act of the person.
  _flushing = true;
  // Making the root makes the mirrors of the whole tree below it.
  _root.reset(Make(document, nullptr));
  _flushing = false;
  // Applies the reports that arrived while the mirror was being made.
  Flush();
}

QMainWindow* ZEMDesktopDisplay::GetMainWindow() const { return _main; }

QObject* ZEMDesktopDisplay::GetMirror(const ZEMDialog* widget) const {
  auto it = _nodes.find(widget);
  if (it == _nodes.end()) return nullptr;
  const Node* node = it->second;
  // Asked before the action because a Menu node holds both. A Plain node has neither and gives
  // null.
  if (node->kind == Kind::Menu || node->kind == Kind::ContextMenu) return node->menu.data();
  if (node->action) return node->action.data();
  return node->window.data();
}

// --- reports of the model -------------------------------------------------------------

void ZEMDesktopDisplay::WidgetChanged(ZEMDialog* widget) {
  MarkDirty(widget, 1);
}

void ZEMDesktopDisplay::ChildrenChanged(ZEMDialog* widget) {
  MarkDirty(widget, 2);
}

void ZEMDesktopDisplay::MarkDirty(const ZEMDialog* widget, int bits) {
  auto it = _nodes.find(widget);
  // A widget without a mirror needs no mark: if it gets one later, Make reads its whole state.
  if (it == _nodes.end()) return;
  Node* node = it->second;
  // Listed once until the next flush takes it.
  if (!node->dirty) _dirty.push_back(widget);
  node->dirty |= bits;
  // Tells Flush that widgets may come and go, in which case it holds back painting for the batch.
  if (bits & 2) _structureDirty = true;
}

// Acts at once instead of waiting for a flush, because the widget may not be read afterwards. Drop
// takes the whole subtree out of _nodes and then the parent's list frees it. The pointer may
// remain in _dirty, where Flush uses it as a key until the look-up fails.
void ZEMDesktopDisplay::WidgetDestroyed(ZEMDialog* widget) {
  auto it = _nodes.find(widget);
  if (it == _nodes.end()) return;
  Node* node = it->second;
  Node* parent = node->parent;
  Drop(node);
  if (!parent) {
    _root.reset();
    return;
  }
  auto& siblings = parent->children;
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [node](auto& n) { return n.get() == node; }),
                 siblings.end());
}

int ZEMDesktopDisplay::ShowMessageBox(const ZEMString& name, const ZEMUnicodeString& title,
                                      const ZEMUnicodeString& text, ZEMDlgStyle style) {
  QMessageBox box(_main && _main->isVisible() ? _main : nullptr);
  box.setObjectName(QString::fromStdString(name.str()));
  box.setWindowTitle(Text(title));
  box.setText(Text(text));
  // Bit 0x2 is looked at first, so a style with both low bits set shows the critical icon.
  box.setIcon(style & 0x2 ? QMessageBox::Critical : style & 0x1 ? QMessageBox::Information : QMessageBox::NoIcon);
  switch (style & ZEMDlgButtonsMask) {
    case ZEMDlgButtonsOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case ZEMDlgButtonsYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case ZEMDlgButtonsYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  // exec runs a Qt loop inside this call. While the count is above 0, Pump and Refresh return at
  // once, so the model does not go on beneath a caller that waits for the answer. It is a count
  // because boxes may nest.
  ++_boxes;
  box.exec();
  --_boxes;
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return ZEMDlgAnswerOK;
    case QMessageBox::Cancel: return ZEMDlgAnswerCancel;
    case QMessageBox::Yes: return ZEMDlgAnswerYes;
    case QMessageBox::No: return ZEMDlgAnswerNo;
    // Reached when no known button was clicked: a style with button bits answers cancel, a box
    // with OK alone answers OK.
    default: return (style & ZEMDlgButtonsMask) ? ZEMDlgAnswerCancel : ZEMDlgAnswerOK;
  }
}

// --- the mirror -----------------------------------------------------------------------

Node* ZEMDesktopDisplay::Make(ZEMDialog* widget, Node* parent) {
  // Creates the node and its Qt objects, then the mirrors of everything below it through
  // UpdateChildren, then sets its properties. The caller owns the node and stores it; Make itself
  // enters it in _nodes only.
  auto* node = new Node;
  node->widget = widget;
  node->parent = parent;
  node->kind = KindOf(widget, parent);
  node->checks = ChecksOf(widget);
  node->className = widget->IsA();
  node->name = widget->GetName().str();
  // Entered before the children are made, so that a report about this widget in the meantime finds
  // its node and is marked.
  _nodes[widget] = node;
  const QString objectName = QString::fromStdString(node->name);
  switch (node->kind) {
    // No Qt object of its own: it borrows the main window, which outlives the node.
    case Kind::Document: node->window = _main; break;
    case Kind::MenuBar: {
      auto* bar = new QMenuBar(_main);
      _main->setMenuBar(bar);
      node->window = bar;
      break;
    }
    case Kind::Menu:
    case Kind::ContextMenu:
      node->menu = new QMenu(_main);
      node->menu->setObjectName(objectName);
      node->window = node->menu;
      if (node->kind == Kind::Menu) {
        // The menu's own action is what the parent menu or menu bar holds, so the submenu shows as
        // an entry there.
        node->action = node->menu->menuAction();
      } else {
        QObject::connect(node->menu, &QMenu::aboutToHide, _filter, [this, widget] {
          if (_flushing) return;
          // After the item chosen in it, which Qt triggers once hidden.
          ZEMWeakRef<ZEMDialog> ref(widget);
          QTimer::singleShot(0, _filter, [this, ref] {
            if (ZEMDialog* m = ref.Get(); m && m->GetVisibility() == ZEMDlgShow)
              Post(m, [](ZEMDialog* w) {
                // Asked a second time: the act of the chosen item may have been posted earlier and
                // may have closed the menu by the time this one runs.
                if (w->GetVisibility() == ZEMDlgShow)
                  ZEMDialogDriver::CloseContextualMenu(static_cast<ZEMDlgContextualMenu*>(w));
              });
            Pump();
          });
        });
      }
      break;
    case Kind::Item:
    case Kind::Button:
    case Kind::Label:
    case Kind::Separator:
    case Kind::IconBox: {
      node->action = new QAction(_main);
      node->action->setObjectName(objectName);
      // Buttons alone, since the short way of changing a sensitivity in Update is theirs.
      if (node->kind == Kind::Button) node->action->installEventFilter(_actionFilter);
      if (node->kind == Kind::Separator) node->action->setSeparator(true);
      if (node->kind == Kind::IconBox) {
        node->menu = new QMenu(_main);
        node->action->setMenu(node->menu);
      }
      // The handler holds the kind and not the node: a retired action may outlive its node until
      // Qt deletes it.
      const Kind kind = node->kind;
      QObject::connect(node->action, &QAction::triggered, _filter, [this, widget, kind] {
        if (_flushing) return;
        if (kind == Kind::Item) {
          Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::ChooseMenuItem(w); });
        } else if (kind == Kind::IconBox) {
          // A click on the box itself presses the button it currently shows; with none selected
          // nothing happens.
          Post(widget, [](ZEMDialog* w) {
            if (ZEMDialog* shown = static_cast<ZEMDlgIconBox*>(w)->GetSelectedChild()) ZEMDialogDriver::Press(shown);
          });
        } else if (kind == Kind::Button) {
          // Child numbers start at 1 and the items of a box at 0, hence the subtraction.
          Post(widget, [](ZEMDialog* w) {
            // A button of a box is picked in it, then pressed.
            if (auto* box = dynamic_cast<ZEMDlgIconBox*>(w->GetParent()))
              ZEMDialogDriver::SelectIconBoxItem(box, box->GetChildNumber(w) - 1);
            ZEMDialogDriver::Press(w);
          });
        } else {
          // Labels and separators share this set-up but have no act.
          return;
        }
        QTimer::singleShot(0, _filter, [this] { Pump(); });
      });
      break;
    }
    case Kind::ToolBar: {
      auto* toolbar = new QToolBar(_main);
      toolbar->setObjectName(objectName);
      toolbar->installEventFilter(_filter);
      QObject::connect(toolbar, &QToolBar::topLevelChanged, _filter, [this, widget, toolbar](bool) {
        if (_flushing) return;
        // Where the person left it, read once the move is over.
        QPointer<QToolBar> qt(toolbar);
        Post(widget, [this, qt](ZEMDialog* w) {
          auto* model = static_cast<ZEMDlgToolBar*>(w);
          if (qt && _main && DockOf(_main, qt) != model->GetDockState())
            ZEMDialogDriver::DockToolBar(model, DockOf(_main, qt));
          // Marked even when the dock state stays the same: if the model refused the move, the
          // next flush puts the Qt toolbar back where the model has it.
          MarkDirty(w, 1);
        });
        QTimer::singleShot(0, _filter, [this] { Pump(); });
      });
      toolbar->setContextMenuPolicy(Qt::NoContextMenu);
      // A floating toolbar the person moves: the model keeps its place.
      auto* moves = new Filter;
      // Owned by the toolbar and gone with it, unlike the shared filters.
      moves->setParent(toolbar);
      moves->handler = [this, widget, toolbar](QObject*, QEvent* event) {
        // A retired toolbar may still move before Qt deletes it, hence the look-up of the widget.
        // Moves while docked are the main window's layout at work, and moves in a flush are the
        // mirror's own.
        if (event->type() != QEvent::Move || _flushing || !toolbar->isWindow() || !_nodes.count(widget)) return false;
        const QPoint at = toolbar->pos();
        Post(widget, [at](ZEMDialog* w) {
          auto* model = static_cast<ZEMDlgToolBar*>(w);
          int x = 0, y = 0, dx = 0, dy = 0;
          model->GetRectangle(x, y, dx, dy);
          // Compared when the act runs, so a place the model already has is not sent to it again.
          if (!model->HasPlace() || x != at.x() || y != at.y()) ZEMDialogDriver::PlaceToolBar(model, at.x(), at.y());
        });
        QTimer::singleShot(0, _filter, [this] { Pump(); });
        return false;
      };
      toolbar->installEventFilter(moves);
      node->window = toolbar;
      break;
    }
    case Kind::StatusBar: {
      auto* bar = new QStatusBar(_main);
      bar->setObjectName(objectName);
      node->input = new QLineEdit(bar);
      bar->addPermanentWidget(node->input);
      QObject::connect(node->input, &QLineEdit::returnPressed, _filter, [this, widget] {
        // The look-up comes first because the indexing below would otherwise add a null node for a
        // widget that is gone.
        if (_flushing || !_nodes.count(widget)) return;
        const ZEMUnicodeString typed = ZEMUnicodeString::FromUTF8(_nodes[widget]->input->text().toStdString());
        Post(widget, [typed](ZEMDialog* w) { ZEMDialogDriver::TypePowerInput(w, typed); });
        QTimer::singleShot(0, _filter, [this] { Pump(); });
      });
      _main->setStatusBar(bar);
      node->window = bar;
      break;
    }
    case Kind::SubWindow: {
      auto* sub = new QMdiSubWindow;
      sub->setObjectName(objectName);
      sub->setWidget(new QWidget);
      // Closing is for the model to decide, so the Qt window has to survive until Drop retires it.
      sub->setAttribute(Qt::WA_DeleteOnClose, false);
      sub->installEventFilter(_filter);
      // An empty client has no size of its own; each new one a step down
      // and right of the one before, within the area.
      QSize size(640, 420);
      QPoint at;
      if (QMdiArea* area = AreaOf(_main)) {
        const int n = static_cast<int>(area->subWindowList().size());
        area->addSubWindow(sub);
        if (area->width() > 200 && area->height() > 150)
          size = size.boundedTo(QSize(area->width() * 3 / 4, area->height() * 3 / 4));
        constexpr int kStep = 28;
        // The number of steps that fit before the windows start over. An area of 1000 by 700 with
        // windows of 640 by 420 leaves min(360, 280) / 28 = 10 steps: the fourth window stands at
        // 84, 84 and the eleventh at 0, 0 again.
        const int room = std::max(1, std::min(area->width() - size.width(), area->height() - size.height()) / kStep);
        at = QPoint(kStep, kStep) * (n % std::max(1, room));
      }
      sub->resize(size);
      sub->move(at);
      node->window = sub;
      break;
    }
    case Kind::Dialog:
    case Kind::Control: MakeDialogPart(node); break;
    case Kind::ToolFrame: {
      auto* action = new QWidgetAction(_main);
      action->setObjectName(objectName);
      auto* body = new QWidget;
      body->setObjectName(objectName);
      // The action takes over the widget, so retiring the action in Drop removes both.
      action->setDefaultWidget(body);
      node->action = action;
      node->body = body;
      // Set here because MakeDialogPart is not run for this kind. Relayout reads it and puts up to
      // three controls in a row.
      node->control = Control::Frame;
      break;
    }
    case Kind::Field: {
      auto* edit = new QLineEdit;
      edit->setObjectName(objectName);
      edit->setMaximumWidth(120);
      // Raised by typing and not by setText, so what Update writes into the field does not come
      // back as an act.
      QObject::connect(edit, &QLineEdit::textEdited, _filter, [this, widget](const QString& text) {
        if (_flushing) return;
        const ZEMUnicodeString typed = ZEMUnicodeString::FromUTF8(text.toStdString());
        Post(widget, [typed](ZEMDialog* w) { ZEMDialogDriver::TypeText(w, typed); });
        QTimer::singleShot(0, _filter, [this] { Pump(); });
      });
      auto* action = new QWidgetAction(_main);
      action->setObjectName(objectName);
      action->setDefaultWidget(edit);
      node->input = edit;
      node->action = action;
      break;
    }
    case Kind::Plain: break;
  }
  // A box of buttons in a dialog: a button of its own opens its menu.
  if (node->kind == Kind::IconBox && parent && parent->body) {
    // In a toolbar Qt makes such a button itself when it is given the action.
    auto* button = new QToolButton(parent->body);
    button->setObjectName(objectName);
    button->setDefaultAction(node->action);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    node->window = button;
  }
  // Children come first because Update may need their mirrors: a tab container, for example,
  // brings its selected page to the front.
  UpdateChildren(node);
  Update(node);
  return node;
}

// Takes the subtree out of _nodes and off the screen, children first, and queues its Qt objects
// for deletion. The node itself is not freed here: its owner does that after the call.
void ZEMDesktopDisplay::Drop(Node* node) {
  for (auto& child : node->children) Drop(child.get());
  node->children.clear();
  // Done before Qt is touched, so that handlers which look the widget up find nothing from here
  // on.
  _nodes.erase(node->widget);
  QWidget* container = node->parent ? node->parent->Container() : nullptr;
  // The action is deleted later, so it has to leave its menu or bar now.
  if (node->action && container) container->removeAction(node->action);
  switch (node->kind) {
    case Kind::Document:
      if (_main) _main->hide();
      break;
    case Kind::MenuBar:
    case Kind::StatusBar:
      // They go with the main window; a new one replaces them.
      if (node->window) {
        node->window->hide();
        // actions gives a copy of the list, so removing from the widget does not disturb the loop.
        for (QAction* a : node->window->actions()) node->window->removeAction(a);
      }
      break;
    case Kind::Menu:
    case Kind::ContextMenu:
      if (node->menu) node->menu->hide();
      Retire(node->menu);
      break;
    case Kind::ToolBar:
      if (_main && node->window) _main->removeToolBar(static_cast<QToolBar*>(node->window.data()));
      Retire(node->window);
      break;
    case Kind::SubWindow:
      if (QMdiArea* area = AreaOf(_main); area && node->window)
        area->removeSubWindow(node->window);
      Retire(node->window);
      break;
    case Kind::Dialog:
    case Kind::Control:
      // Out of its dialog now, gone later.
      if (node->window) node->window->hide();
      if (node->window && node->kind == Kind::Control) node->window->setParent(nullptr);
      Retire(node->window);
      break;
    default: break;
  }
  // The action of a Menu node belongs to its QMenu and goes with it.
  if (node->kind != Kind::Menu) Retire(node->action);
  if (node->kind == Kind::IconBox) {
    Retire(node->menu);
    if (node->window) node->window->setParent(nullptr);
    Retire(node->window);
  }
}

// Brings the child nodes in line with the model, in the model's order: mirrors of children still
// there are moved over, those of children gone are dropped, and new children get one. Afterwards
// the layout or the list of actions follows. Calls itself through Make for new subtrees.
void ZEMDesktopDisplay::UpdateChildren(Node* node) {
  ZEMDialog* widget = node->widget;
  std::vector<std::unique_ptr<Node>> kept;
  // Children that left (detached) lose their mirror.
  for (auto& child : node->children) {
    if (IsChildOf(child->widget, widget)) kept.push_back(std::move(child));
    else Drop(child.get());
  }
  // Frees the nodes dropped above; the entries moved to kept are already null.
  node->children.clear();
  for (int n = 1; n <= widget->GetChildCount(); ++n) {
    ZEMDialog* child = widget->GetChildFromChildNumber(n);
    // An entry taken earlier in this loop is null, hence the test of k.
    auto it = std::find_if(kept.begin(), kept.end(), [child](auto& k) { return k && k->widget == child; });
    if (it != kept.end()) node->children.push_back(std::move(*it));
    else node->children.emplace_back(Make(child, node));
  }
  // Controls in a body and pages in a tab widget are placed as widgets and not as actions.
  if (node->body || node->control == Control::Tabs) Relayout(node);
  QWidget* container = node->Container();
  if (!container) return;
  QList<QAction*> wanted;
  for (auto& child : node->children)
    if (child->action) wanted.append(child->action);
  // Compared by hand: Qt's list equality hands memcmp a null for empty lists.
  const QList<QAction*> held = container->actions();
  // The same actions in the same order: nothing to do, which spares the menu or toolbar a rebuild
  // and keeps the toolbar's buttons.
  if (held.size() == wanted.size() && std::equal(held.cbegin(), held.cend(), wanted.cbegin())) return;
  // All out and in again, because actions are appended at the end and the order counts.
  for (QAction* a : container->actions()) container->removeAction(a);
  container->addActions(wanted);
  if (node->kind == Kind::ToolBar)
    for (auto& child : node->children) {
      auto* button = qobject_cast<QToolButton*>(static_cast<QToolBar*>(container)->widgetForAction(child->action));
      // The toolbar makes its buttons here, when given the actions.
      child->toolButton = button;
      if (button) {
        if (child->kind == Kind::IconBox) button->setPopupMode(QToolButton::MenuButtonPopup);
        // Dragged with the mouse while customising.
        button->installEventFilter(_filter);
      }
    }
  // A floating toolbar grows or shrinks with its buttons, once laid out.
  if (node->kind == Kind::ToolBar && container->isWindow()) {
    QPointer<QWidget> qt(container);
    QTimer::singleShot(0, _filter, [qt] {
      // Asked again, since the toolbar may have been docked or deleted before the timer fired.
      if (qt && qt->isWindow()) qt->adjustSize();
    });
  }
}

// --- drag and drop of the customisation ------------------------------------------------

struct ZEMDesktopDisplay::Drag {
  // Null when the last press was on nothing that can be dragged; moves and releases then stay with
  // Qt.
  ZEMDialog* source = nullptr;
  // The line pressed in a list, or -1 when a button was pressed.
  int line = -1;
  QPoint from;
  QPointer<QWidget> pressed;
  bool dragging = false;
};

// The toolbar button a Qt widget shows, or null.
Node* ZEMDesktopDisplay::ButtonOf(QWidget* widget) const {
  auto* button = qobject_cast<QToolButton*>(widget);
  QAction* action = button ? button->defaultAction() : nullptr;
  if (!action) return nullptr;
  // Toolbar buttons are made by Qt and stand in no node as its window, so the action leads back to
  // the node. The button of an icon box has an action too, but its kind differs and it gives null.
  for (auto& [model, node] : _nodes)
    if (node->action == action && node->kind == Kind::Button) return node;
  return nullptr;
}

// A press on a toolbar button or a list line, a move beyond the drag
// distance and a release over a toolbar button drag through the driver, as
// the model expects; a release anywhere else drags nothing. Otherwise the
// mouse does what it does.
bool ZEMDesktopDisplay::DragMouse(QObject* watched, QMouseEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || _flushing) return false;
  const QPoint global = event->globalPosition().toPoint();
  // Made on first use and then kept; each press starts it afresh.
  if (!_drag) _drag = std::make_unique<Drag>();
  if (event->type() == QEvent::MouseButtonPress) {
    *_drag = Drag();
    // Another button ends whatever was being followed.
    if (event->button() != Qt::LeftButton) return false;
    if (Node* button = ButtonOf(widget)) {
      _drag->source = button->widget;
    } else if (auto* list = qobject_cast<QListWidget*>(widget->parentWidget())) {
      // Mouse events of a list arrive at its viewport, so the list is the parent of the watched
      // widget.
      for (auto& [model, node] : _nodes)
        if (node->window == list && node->control == Control::List) _drag->source = node->widget;
      _drag->line = list->indexAt(event->position().toPoint()).row();
      // A press below the last line drags nothing.
      if (_drag->line < 0) _drag->source = nullptr;
    }
    _drag->from = global;
    _drag->pressed = widget;
    // Qt still gets the press, as it may turn out to be a plain click.
    return false;
  }
  if (!_drag->source) return false;
  if (event->type() == QEvent::MouseMove) {
    // The button is no longer held, so the release went elsewhere and the press is forgotten.
    if (!(event->buttons() & Qt::LeftButton)) {
      *_drag = Drag();
      return false;
    }
    // The distance is the sum of both directions: 6 across and 5 down count as 11.
    if (!_drag->dragging && (global - _drag->from).manhattanLength() >= QApplication::startDragDistance()) {
      _drag->dragging = true;
      QApplication::setOverrideCursor(Qt::DragMoveCursor);
    }
    // Once the drag has begun the moves are kept from Qt, so that a list does not take them for a
    // selection.
    return _drag->dragging;
  }
  // The release.
  const Drag drag = *_drag;
  *_drag = Drag();
  // Never went beyond the drag distance: the release belongs to an ordinary click.
  if (!drag.dragging) return false;
  QApplication::restoreOverrideCursor();
  // This release is kept from Qt, so the button pressed at the start would stay down if it were
  // not raised here.
  if (auto* pressed = qobject_cast<QAbstractButton*>(drag.pressed.data())) pressed->setDown(false);
  QWidget* under = QApplication::widgetAt(global);
  // Where Qt finds no widget at the point, the watched one is taken if the point lies within it.
  if (!under && widget->rect().contains(event->position().toPoint())) under = widget;
  // Over a button: before or after it by the half under the pointer; over
  // a toolbar elsewhere: after its last button.
  Node* target = under ? ButtonOf(under) : nullptr;
  QPoint at(20, 20);
  if (target) {
    const QPoint local = under->mapFromGlobal(global);
    // 2 stands for the first half and 20 for the second, in each direction: on a button 24 wide, x
    // 5 gives 2 and x 15 gives 20.
    at = QPoint(local.x() < under->width() / 2 ? 2 : 20, local.y() < under->height() / 2 ? 2 : 20);
  } else {
    // Climbs to the toolbar under the pointer. Each match replaces the one before, so its last
    // visible button is the target, with the point 20, 20 set above for the place after it.
    for (QWidget* w = under; w && !target; w = w->parentWidget())
      for (auto& [model, node] : _nodes)
        if (node->window == w && node->kind == Kind::ToolBar)
          for (auto& child : node->children)
            if (child->kind == Kind::Button && !child->hidden) target = child.get();
  }
  // Dropped on no toolbar: nothing is moved, but the release is still used up, as it ended a drag.
  if (!target) return true;
  ZEMWeakRef<ZEMDialog> source(drag.source), onto(target->widget);
  const int line = drag.line;
  // Outside an analysis: the source's drag notification must reach its
  // representation before the driver asks whether a drag started.
  ZEMEventLoop::Get().PostInputEvent([source, onto, line, at] {
    ZEMDialog* from = source.Get();
    ZEMDialog* to = onto.Get();
    if (!from || !to) return;
    // What is dragged from a list is its pressed line, so that line is selected before the drag
    // starts.
    if (auto* list = dynamic_cast<ZEMDlgSelectorList*>(from))
      ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::SelectListLine(list, line); });
    ZEMDialogDriver::DragAndDrop(from, to, at.x(), at.y());
  });
  QTimer::singleShot(0, _filter, [this] { Pump(); });
  return true;
}

// Sets what Qt shows of one widget from the model. It runs within a flush or while Mirror makes
// the tree, so _flushing is up and the signals raised here are ignored by the handlers that ask
// for it. Child lists are the work of UpdateChildren.
void ZEMDesktopDisplay::Update(Node* node) {
  ZEMDialog* widget = node->widget;
  const bool shown = widget->GetVisibility() == ZEMDlgShow;
  const bool enabled = widget->GetSensitivity() == ZEMDlgEnable;
  node->hidden = !shown;
  node->disabled = !enabled;
  node->stateWords.clear();
  widget->DumpState(node->stateWords);
  // Texts and icons only when they changed: an availability change seen by
  // many buttons touches their state alone.
  const bool textsChanged = !node->textsShown || node->kind == Kind::IconBox || node->shownTitle != widget->GetTitle() ||
                            node->shownShortHelp != widget->GetShortHelp() ||
                            node->shownLongHelp != widget->GetLongHelp() ||
                            node->shownAccelerator != widget->GetAcceleratorString() ||
                            node->shownIcon != widget->GetIconName(0) || node->shownMnemonic != widget->GetMnemonic();
  // An icon box counts as changed each time: it shows the text and icon of its selected button,
  // and a new selection does not show in the box's own texts compared above.
  if (textsChanged) {
    node->textsShown = true;
    node->shownTitle = widget->GetTitle();
    node->shownShortHelp = widget->GetShortHelp();
    node->shownLongHelp = widget->GetLongHelp();
    node->shownAccelerator = widget->GetAcceleratorString();
    node->shownIcon = widget->GetIconName(0);
    node->shownMnemonic = widget->GetMnemonic();
    node->title = widget->GetTitle().ToUTF8();
    node->accelerator = widget->GetAcceleratorString().ToUTF8();
    node->icon = widget->GetIconName(0).str();
  }
  // Null also means unchanged here; the document case below then keeps the icon its window has.
  const QIcon icon = textsChanged ? IconOf(widget) : QIcon();
  if (QAction* action = node->action; action && textsChanged) {
    if (node->kind == Kind::IconBox) {
      // The box shows its selected button.
      ZEMDialog* selected = static_cast<ZEMDlgIconBox*>(widget)->GetSelectedChild();
      // With nothing selected the box shows its own title and icon.
      action->setText(selected ? Title(selected) : Title(widget));
      action->setIcon(selected ? IconOf(selected) : icon);
    } else if (node->kind != Kind::Menu && node->kind != Kind::Separator && node->kind != Kind::Field) {
      action->setText(Title(widget));
      action->setIcon(icon);
    }
    action->setToolTip(widget->GetShortHelp().IsEmpty() ? Text(widget->GetTitle()) : Text(widget->GetShortHelp()));
    action->setStatusTip(Text(widget->GetLongHelp()));
    // Shown next to the item; the key itself goes through the document.
    action->setShortcut(QKeySequence::fromString(Text(widget->GetAcceleratorString()), QKeySequence::PortableText));
    // The narrowest context Qt offers. The key press is handed to the model by the filter on the
    // main window, so the item must not answer it a second time.
    action->setShortcutContext(Qt::WidgetShortcut);
  }
  if (QAction* action = node->action) {
    const bool inToolbar = node->kind == Kind::Button && node->parent && node->parent->kind == Kind::ToolBar;
    // The short way is for a toolbar button whose sensitivity is the one thing to change. Before
    // the toolbar has made the button the pointer is null and the ordinary way is taken.
    QWidget* button = inToolbar && !textsChanged && action->isEnabled() != enabled ? node->toolButton.data() : nullptr;
    if (button) {
      // Only its sensitivity: Qt would give the button its whole action
      // again (texts, icon, font) and lay the toolbar out anew. The action's
      // change stops at the action when only the toolbar and its button
      // show it (an overflow menu shows it too).
      _sensitivityOnly = true;
      _actionAlone = action->associatedObjects().size() == 2;
      action->setEnabled(enabled);
      _actionAlone = false;
      _sensitivityOnly = false;
      // The change event was held back above, so the button is given its state directly.
      GiveSensitivity(button, enabled);
    } else {
      action->setEnabled(enabled);
    }
    action->setVisible(shown);
    unsigned long state = 0;
    switch (node->checks) {
      case Checks::Item: state = static_cast<ZEMDlgCheckItem*>(widget)->GetState(); break;
      case Checks::Radio: state = static_cast<ZEMDlgRadioItem*>(widget)->GetState(); break;
      case Checks::Button: state = static_cast<ZEMDlgCheckButton*>(widget)->GetState(); break;
      case Checks::None: break;
    }
    if (node->checks != Checks::None) {
      // Set in Update, as not every action is checkable; a state other than ZEMDlgChecked shows as
      // unchecked.
      action->setCheckable(true);
      action->setChecked(state == ZEMDlgChecked);
    }
  }
  switch (node->kind) {
    case Kind::Document:
      _main->setWindowTitle(Text(widget->GetTitle()));
      if (!icon.isNull()) _main->setWindowIcon(icon);
      _main->setEnabled(enabled);
      _main->setVisible(shown);
      if (auto* window = dynamic_cast<ZEMDlgWindow*>(widget); window && shown) {
        // Qt is asked first, so an update for another reason does not minimise or restore the
        // window again.
        if (window->IsMinimized() && !_main->isMinimized()) _main->showMinimized();
        else if (!window->IsMinimized() && _main->isMinimized()) _main->showNormal();
        // A running count and not a flag: a new request is seen even though the last one was
        // served, and two requests before one flush raise the window once.
        if (node->frontRequests != window->GetFrontRequestCount()) {
          node->frontRequests = window->GetFrontRequestCount();
          _main->raise();
          _main->activateWindow();
        }
      }
      break;
    case Kind::MenuBar:
      node->window->setEnabled(enabled);
      node->window->setVisible(shown);
      break;
    case Kind::Menu: node->menu->setTitle(Title(widget)); break;
    case Kind::ContextMenu:
      node->menu->setTitle(Title(widget));
      node->menu->setEnabled(enabled);
      // popup returns at once and lets the flush go on. A menu already open is not moved to the
      // pointer again.
      if (shown && node->menu->isHidden()) node->menu->popup(QCursor::pos());
      else if (!shown && !node->menu->isHidden()) node->menu->hide();
      break;
    case Kind::ToolBar: {
      auto* model = static_cast<ZEMDlgToolBar*>(widget);
      auto* toolbar = static_cast<QToolBar*>(node->window.data());
      toolbar->setWindowTitle(Text(widget->GetTitle()));
      toolbar->setEnabled(enabled);
      toolbar->setMovable(!ZEMDlgToolBar::ToolBarsAreLocked() && !model->IsWindowLocked());
      node->perRow = model->GetNumIconPerRow();
      const unsigned long dock = model->GetDockState();
      if (dock == ZEMDlgDockFloating) {
        int x = 0, y = 0, dx = 0, dy = 0;
        model->GetRectangle(x, y, dx, dy);
        if (!toolbar->isWindow()) {
          // Floating is a change of parent flags: the toolbar leaves the main window's layout and
          // becomes a tool window of it. Both steps hide it, and setVisible below shows it again.
          _main->removeToolBar(toolbar);
          toolbar->setParent(_main, Qt::Tool);
          // Where the model has it, else over the lower left of the work
          // area, clear of the menus and the docked toolbars (it grows to
          // the right). Once the main window is laid out.
          QPointer<QToolBar> qt(toolbar);
          const bool placed = model->HasPlace();
          QTimer::singleShot(0, _filter, [this, qt, placed, x, y] {
            QWidget* area = _main ? _main->centralWidget() : nullptr;
            // Between the request and the timer the toolbar may have been dropped or docked again.
            if (!qt || !area || !qt->isWindow()) return;
            // Wide enough for its buttons, as it was docked.
            qt->adjustSize();
            const QPoint corner = area->mapToGlobal(QPoint(0, area->height()));
            // Without a place of its own it stands 16 from the left edge and 16 above the lower
            // one, but not above 0: a corner at y 900 and a height of 40 give 844.
            qt->move(placed ? QPoint(x, y)
                            : QPoint(corner.x() + 16, std::max(0, corner.y() - qt->sizeHint().height() - 16)));
          });
        } else if (model->HasPlace() && toolbar->pos() != QPoint(x, y)) {
          toolbar->move(x, y);
        }
      } else if (toolbar->isWindow() || _main->toolBarArea(toolbar) != AreaOf(dock)) {
        // Back from a window to a plain child before the main window lays it out. Changing the
        // flags hides it, so it depends on the setVisible below.
        if (toolbar->isWindow()) toolbar->setWindowFlags(Qt::Widget);
        _main->addToolBar(AreaOf(dock), toolbar);
      }
      toolbar->setVisible(shown);
      break;
    }
    case Kind::Field: {
      // The person's typing stands until the model says otherwise.
      const QString text = Text(static_cast<ZEMDlgEditor*>(widget)->GetText());
      // Written only when different, because setText moves the cursor to the end while the person
      // may be typing.
      if (node->input && node->input->text() != text) node->input->setText(text);
      if (node->input) node->input->setEnabled(enabled);
      break;
    }
    case Kind::StatusBar: {
      auto* model = static_cast<ZEMDlgStatusBar*>(widget);
      auto* bar = static_cast<QStatusBar*>(node->window.data());
      // The first text that is not empty shows: the temporary one, then the status, then the
      // title.
      const ZEMUnicodeString& text = !model->GetTemporaryText().IsEmpty() ? model->GetTemporaryText()
                                     : !model->GetStatusText().IsEmpty()  ? model->GetStatusText()
                                                                          : model->GetTitle();
      bar->showMessage(Text(text));
      bar->setToolTip(Text(widget->GetLongHelp()));
      node->input->setVisible(model->GetPowerInputMode() == 1);
      node->input->setPlaceholderText(Text(model->GetPowerInputLabel()));
      bar->setEnabled(enabled);
      bar->setVisible(shown);
      break;
    }
    case Kind::SubWindow: {
      auto* model = static_cast<ZEMDlgMDIChild*>(widget);
      auto* sub = static_cast<QMdiSubWindow*>(node->window.data());
      sub->setWindowTitle(Text(widget->GetTitle()));
      sub->setEnabled(enabled);
      // In each branch Qt is asked for its present state first, so an update for another reason
      // leaves the sub-window as it is. Show state 0 is shown minimised, 2 maximised and any other
      // normal.
      if (!shown) {
        sub->hide();
      } else if (model->GetMDIShowState() == 0) {
        if (!sub->isMinimized()) sub->showMinimized();
      } else if (model->GetMDIShowState() == 2) {
        if (!sub->isMaximized()) sub->showMaximized();
      } else if (sub->isHidden() || sub->isMinimized() || sub->isMaximized()) {
        sub->showNormal();
      }
      // The activation this raises in Qt comes back through subWindowActivated, where _flushing
      // stops it.
      if (ZEMDlgDocument* document = model->GetMDIDocument(); document && document->GetMDIActiveChild() == widget)
        if (QMdiArea* area = AreaOf(_main); area && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
      break;
    }
    case Kind::Dialog:
    case Kind::Control: UpdateDialogPart(node, icon, textsChanged); break;
    case Kind::IconBox:
      // Only a box in a dialog has this button; in a toolbar the visibility set on the action
      // above is enough.
      if (node->window) node->window->setVisible(shown);
      break;
    default: break;
  }
}

// --- dialog windows and their controls -------------------------------------------------

void ZEMDesktopDisplay::Act(ZEMDialog* widget, std::function<void(ZEMDialog*)> action) {
  // The act may destroy its widget. Marking it afterwards still works, because MarkDirty uses the
  // pointer as a key and ignores one that has no node.
  Post(widget, [this, action = std::move(action)](ZEMDialog* w) {
    action(w);
    // Qt may have changed what the model refused: shown again from the model.
    MarkDirty(w, 1);
  });
  QTimer::singleShot(0, _filter, [this] { Pump(); });
}

namespace {
// A right click on a list opens the list's contextual menu (a child of the
// list in the model) on the line under the pointer, at the pointer.
template <class Act>
void OfferListMenu(QAbstractItemView* list, Act act) {
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(list, &QWidget::customContextMenuRequested, list, [act, list](const QPoint& at) {
    // For a scrolling view Qt gives the position in the viewport's coordinates, which is what
    // indexAt expects.
    const QModelIndex index = list->indexAt(at);
    // -1 stands for a click below the last line.
    const int line = index.isValid() ? index.row() : -1;
    act([line](ZEMDialog* w) {
      // The menu is looked for when the act runs, so one added to the list since the mirror was
      // made is found; the first contextual menu among the children is taken.
      for (int i = 1; i <= w->GetChildCount(); ++i)
        if (auto* menu = dynamic_cast<ZEMDlgContextualMenu*>(w->GetChildFromChildNumber(i))) {
          ZEMDialogDriver::OpenContextualMenuOnLine(menu, w, line);
          return;
        }
    });
  });
}
}  // namespace

// Makes the Qt side of a dialog window or of one control in it and connects what the person can do
// there. Texts, values and visibility come afterwards from UpdateDialogPart. The body, where there
// is one, is what Relayout fills with the children.
void ZEMDesktopDisplay::MakeDialogPart(Node* node) {
  ZEMDialog* widget = node->widget;
  const QString objectName = QString::fromStdString(node->name);
  if (node->kind == Kind::Dialog) {
    auto* dialog = new MirrorDialog(_main, Qt::Dialog);
    dialog->setObjectName(objectName);
    dialog->installEventFilter(_filter);
    // Modal or not is read once here; a later change of style does not reach the window.
    dialog->setWindowModality(widget->GetStyle() & ZEMDlgWndModal ? Qt::ApplicationModal : Qt::NonModal);
    // Escape comes this way, the close box as a close event through the filter; both end in the
    // same driver call.
    dialog->onClose = [this, widget] {
      if (!_flushing) Act(widget, [](ZEMDialog* w) { ZEMDialogDriver::CloseWindow(w); });
    };
    auto* layout = new QVBoxLayout(dialog);
    auto* body = new QWidget(dialog);
    layout->addWidget(body, 1);
    // The row of buttons exists only for a box with an OK button; Apply and Cancel are added to it
    // when the box has them.
    if (auto* box = dynamic_cast<ZEMDlgDialog*>(widget); box && box->HasButton(ZEMDlgDialog::OKButton)) {
      QDialogButtonBox::StandardButtons kinds = QDialogButtonBox::Ok;
      if (box->HasButton(ZEMDlgDialog::ApplyButton)) kinds |= QDialogButtonBox::Apply;
      if (box->HasButton(ZEMDlgDialog::CancelButton)) kinds |= QDialogButtonBox::Cancel;
      auto* buttons = new QDialogButtonBox(kinds, dialog);
      // UpdateDialogPart finds the row again by this name.
      buttons->setObjectName(QStringLiteral("OK"));
      QObject::connect(buttons, &QDialogButtonBox::clicked, _filter, [this, widget, buttons](QAbstractButton* button) {
        if (_flushing) return;
        switch (buttons->standardButton(button)) {
          case QDialogButtonBox::Ok: Act(widget, [](ZEMDialog* w) { ZEMDialogDriver::PressOK(w); }); break;
          case QDialogButtonBox::Apply: Act(widget, [](ZEMDialog* w) { ZEMDialogDriver::PressApply(w); }); break;
          case QDialogButtonBox::Cancel: Act(widget, [](ZEMDialog* w) { ZEMDialogDriver::PressCancel(w); }); break;
          default: break;
        }
      });
      layout->addWidget(buttons);
    }
    node->window = dialog;
    node->body = body;
    return;
  }
  node->control = ControlOf(widget, node->parent);
  // KindOf gives Control only below a parent, so there is one here. A page goes into the tab
  // widget itself, other controls into the body of their parent.
  QWidget* parentWidget = node->parent->control == Control::Tabs ? node->parent->window.data() : node->parent->body.data();
  if (!parentWidget) parentWidget = node->parent->window;
  // The person's act, done by the driver on the model.
  auto act = [this, widget](std::function<void(ZEMDialog*)> action) {
    if (!_flushing) Act(widget, std::move(action));
  };
  // One choice for all clickable controls: real buttons are pressed, while menu items shown in a
  // dialog are chosen as in a menu.
  auto choose = [](ZEMDialog* w) {
    if (w->IsAKindOf("ZEMDlgPushButton") || w->IsAKindOf("ZEMDlgCheckButton") || w->IsAKindOf("ZEMDlgRadioButton"))
      ZEMDialogDriver::Press(w);
    else ZEMDialogDriver::ChooseMenuItem(w);
  };
  QWidget* shown = nullptr;
  switch (node->control) {
    case Control::Label: shown = new QLabel(parentWidget); break;
    case Control::Push:
    case Control::Check:
    case Control::Radio: {
      QAbstractButton* button = nullptr;
      // A check button with an icon is a toggle with its picture.
      if (node->control == Control::Push) button = new QPushButton(parentWidget);
      else if (node->control == Control::Radio) button = new QRadioButton(parentWidget);
      else if (widget->GetIconName(0).IsEmpty()) button = new QCheckBox(parentWidget);
      else {
        auto* tool = new QToolButton(parentWidget);
        tool->setCheckable(true);
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setIconSize(QSize(48, 48));
        button = tool;
      }
      // Qt would switch off the other radio buttons of the same parent by itself. Which ones
      // change is the model's to say, and the next flush shows it.
      if (auto* radio = qobject_cast<QRadioButton*>(button)) radio->setAutoExclusive(false);
      QObject::connect(button, &QAbstractButton::clicked, _filter, [this, widget, act, choose] {
        // While a long action refreshes the screen, a push button is pressed
        // at once, through its immediate-press hook alone.
        if (_refreshing) {
          // This call does not go through Post and its weak reference, so the widget is looked up
          // in _nodes before its pointer is used.
          if (!_flushing && _nodes.count(widget) && dynamic_cast<ZEMDlgPushButton*>(widget))
            ZEMDialogDriver::PressImmediate(widget);
          return;
        }
        act(choose);
      });
      shown = button;
      break;
    }
    case Control::Editor: {
      auto* edit = new QLineEdit(parentWidget);
      // Raised by typing and not by setText, so an update does not come back as an act.
      QObject::connect(edit, &QLineEdit::textEdited, _filter, [act](const QString& text) {
        const ZEMUnicodeString typed = ZEMUnicodeString::FromUTF8(text.toStdString());
        act([typed](ZEMDialog* w) {
          // A refused number: the field shows the editor's text again.
          auto* editor = static_cast<ZEMDlgEditor*>(w);
          if (ZEMDialogDriver::TypeText(w, typed) != S_OK) editor->SetText(editor->GetText());
        });
      });
      shown = edit;
      break;
    }
    case Control::MultiEditor: {
      auto* edit = new QPlainTextEdit(parentWidget);
      QObject::connect(edit, &QPlainTextEdit::textChanged, _filter, [act, edit] {
        const ZEMUnicodeString typed = ZEMUnicodeString::FromUTF8(edit->toPlainText().toStdString());
        act([typed](ZEMDialog* w) {
          // textChanged also comes when the program sets the text, so the model is told only of a
          // text it does not have yet.
          if (static_cast<ZEMDlgEditor*>(w)->GetText() != typed) ZEMDialogDriver::TypeText(w, typed);
        });
      });
      shown = edit;
      break;
    }
    case Control::List: {
      auto* list = new QListWidget(parentWidget);
      const bool several = static_cast<ZEMDlgSelectorList*>(widget)->IsMultiSelect();
      list->setSelectionMode(several ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
      // DragMouse needs the presses on lines, and Qt sends the mouse events of a list to its
      // viewport.
      list->viewport()->installEventFilter(_filter);
      if (several) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, _filter, [act, list] {
          std::vector<int> lines;
          for (QListWidgetItem* item : list->selectedItems()) lines.push_back(list->row(item));
          // An emptied selection is not passed on.
          if (lines.empty()) return;
          // Qt promises no order for the selected items; sorted, the lines can be compared with
          // those the model gives.
          std::sort(lines.begin(), lines.end());
          act([lines](ZEMDialog* w) {
            auto* model = static_cast<ZEMDlgSelectorList*>(w);
            std::vector<int> now(static_cast<std::size_t>(model->GetSelectCount()));
            model->GetSelect(now.data(), static_cast<int>(now.size()));
            // Compared when the act runs: a selection the model already has by then makes no
            // second act.
            if (now != lines) ZEMDialogDriver::SelectListLines(model, lines);
          });
        });
      } else {
        QObject::connect(list, &QListWidget::currentRowChanged, _filter, [act](int row) {
          // -1 comes when the list is emptied for a refill.
          if (row >= 0)
            act([row](ZEMDialog* w) {
              if (static_cast<ZEMDlgSelectorList*>(w)->GetSelect() != row)
                ZEMDialogDriver::SelectListLine(static_cast<ZEMDlgSelectorList*>(w), row);
            });
        });
      }
      // A double click or Enter; in a list of several lines, on the lines
      // selected with it.
      QObject::connect(list, &QListWidget::itemActivated, _filter, [act, list, several](QListWidgetItem* item) {
        // The activated line goes first and the others follow; in a list of single selection it is
        // the only one, read back as lines[0].
        std::vector<int> lines{list->row(item)};
        if (several)
          for (QListWidgetItem* other : list->selectedItems())
            if (other != item) lines.push_back(list->row(other));
        act([lines, several](ZEMDialog* w) {
          auto* model = static_cast<ZEMDlgSelectorList*>(w);
          if (several) ZEMDialogDriver::SelectListLines(model, lines, 1);
          else ZEMDialogDriver::SelectListLine(model, lines[0], 1);
        });
      });
      OfferListMenu(list, act);
      shown = list;
      break;
    }
    case Control::Combo: {
      auto* combo = new QComboBox(parentWidget);
      // activated tells of a choice by the person, even of the line already shown, and stays
      // silent for setCurrentIndex, so no comparison with the model is needed.
      QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), _filter, [act](int row) {
        act([row](ZEMDialog* w) { ZEMDialogDriver::SelectComboLine(static_cast<ZEMDlgCombo*>(w), row); });
      });
      shown = combo;
      break;
    }
    case Control::MultiList: {
      auto* list = new QTreeWidget(parentWidget);
      list->setRootIsDecorated(false);
      list->setSelectionMode(static_cast<ZEMDlgMultiList*>(widget)->IsMultiSelect()
                                 ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
      QObject::connect(list, &QTreeWidget::itemSelectionChanged, _filter, [act, list] {
        std::vector<int> rows;
        for (QTreeWidgetItem* item : list->selectedItems()) rows.push_back(list->indexOfTopLevelItem(item));
        if (rows.empty()) return;
        act([rows](ZEMDialog* w) {
          auto* model = static_cast<ZEMDlgMultiList*>(w);
          std::vector<int> now(static_cast<std::size_t>(model->GetSelectCount()));
          model->GetSelect(now.data(), static_cast<int>(now.size()));
          // A copy is sorted because what the function captured by value is const inside it.
          std::vector<int> wanted = rows;
          std::sort(wanted.begin(), wanted.end());
          if (now != wanted) ZEMDialogDriver::SelectListRows(model, wanted);
        });
      });
      QObject::connect(list, &QTreeWidget::itemActivated, _filter, [act, list](QTreeWidgetItem* item) {
        const int row = list->indexOfTopLevelItem(item);
        act([row](ZEMDialog* w) { ZEMDialogDriver::SelectListRows(static_cast<ZEMDlgMultiList*>(w), {row}, 1); });
      });
      OfferListMenu(list, act);
      shown = list;
      break;
    }
    case Control::Tabs: {
      auto* tabs = new QTabWidget(parentWidget);
      QObject::connect(tabs, &QTabWidget::currentChanged, _filter, [this, widget, tabs](int index) {
        auto it = _nodes.find(widget);
        // Adding and removing tabs changes the current one as well. Relayout does that with
        // _flushing up, so it is not taken for a choice of the person; the look-up covers a
        // container that is gone.
        if (_flushing || index < 0 || it == _nodes.end()) return;
        for (auto& child : it->second->children)
          if (child->control == Control::Page && child->window == tabs->widget(index))
            Act(child->widget, [](ZEMDialog* page) {
              // Asked when the act runs, as the page may by then have another parent or be
              // selected already.
              auto* container = static_cast<ZEMDlgTabContainer*>(page->GetParent());
              if (container && container->GetSelectedPage() != page) ZEMDialogDriver::SelectTabPage(page);
            });
      });
      shown = tabs;
      break;
    }
    case Control::Page:
      shown = new QWidget(parentWidget);
      // A page is its own body: the tab widget shows it and Relayout fills it.
      node->body = shown;
      break;
    case Control::Progress: shown = new QProgressBar(parentWidget); break;
    case Control::Frame:
    case Control::Placeholder:
      // Untitled frames only group; a kind with no form of its own shows
      // its name and class, and what it holds.
      if (node->control == Control::Placeholder || !widget->GetTitle().IsEmpty()) shown = new QGroupBox(parentWidget);
      else shown = new QWidget(parentWidget);
      // A placeholder gets a body too, so the children of an unknown class are still shown.
      node->body = shown;
      break;
    case Control::Spinner: {
      auto* box = new QDoubleSpinBox(parentWidget);
      // A value typed counts once complete, as a move of the arrows does.
      box->setKeyboardTracking(false);
      QObject::connect(box, &QDoubleSpinBox::valueChanged, _filter, [act](double value) {
        act([value](ZEMDialog* w) {
          auto* spinner = static_cast<ZEMDlgSpinner*>(w);
          // Compared when the act runs, so a value the model already has is not set again.
          if (static_cast<double>(spinner->GetCurrentValue()) != value)
            ZEMDialogDriver::SetSpinnerValue(spinner, static_cast<float>(value));
        });
      });
      shown = box;
      break;
    }
    case Control::Separator: {
      auto* line = new QFrame(parentWidget);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      shown = line;
      break;
    }
    case Control::None: break;
  }
  // No form, no window: the callers test node->window before they use it.
  if (!shown) return;
  shown->setObjectName(objectName);
  node->window = shown;
}

// A frame of up to three controls lays them out in a row, anything else in
// a column where a label stands left of the control after it; children
// placed in a grid cell (SetGridConstraints) take their cell and spans, and
// a dialog's resizable columns the width it gains; a child of a dialog
// attached to its top and bottom takes the height left.
void ZEMDesktopDisplay::Relayout(Node* node) {
  if (node->control == Control::Tabs) {
    auto* tabs = static_cast<QTabWidget*>(node->window.data());
    std::vector<QWidget*> pages;
    for (auto& child : node->children)
      if (child->control == Control::Page && child->window) pages.push_back(child->window);
    // Compared by widget and order. Taking the tabs out for nothing would change the current page
    // and make the window flicker.
    bool same = static_cast<int>(pages.size()) == tabs->count();
    for (int i = 0; same && i < tabs->count(); ++i) same = tabs->widget(i) == pages[static_cast<std::size_t>(i)];
    if (same) return;
    while (tabs->count() > 0) tabs->removeTab(0);
    // removeTab does not delete the page, so the same widgets go in again, in the model's order
    // and with fresh titles.
    for (auto& child : node->children)
      if (child->control == Control::Page && child->window) tabs->addTab(child->window, Title(child->widget));
    return;
  }
  QWidget* body = node->body;
  if (!body) return;
  auto* grid = qobject_cast<QGridLayout*>(body->layout());
  if (!grid) {
    // Made at the first layout and used again at the later ones, which only empty it.
    grid = new QGridLayout(body);
    grid->setContentsMargins(node->kind == Kind::Dialog ? 0 : 4, 4, 4, 4);
  }
  while (QLayoutItem* item = grid->takeAt(0)) delete item;
  // Taking the items out leaves the row stretches as they were, and a row stretched last time
  // would still take the spare height.
  for (int r = 0; r < grid->rowCount(); ++r) grid->setRowStretch(r, 0);
  auto* box = dynamic_cast<ZEMDlgDialog*>(node->widget);
  int lastRow = -1;
  std::vector<Node*> flowing;
  for (auto& child : node->children) {
    // A dialog below this one is a window of its own and takes no cell.
    if (!child->window || child->kind == Kind::Dialog) continue;
    ZEMDialog* cell = child->widget;
    // Both coordinates are needed for a cell; a child without them flows below the grid.
    if (cell->GetGridRow() >= 0 && cell->GetGridColumn() >= 0) {
      grid->addWidget(child->window, cell->GetGridRow(), cell->GetGridColumn(), cell->GetGridRowSpan(),
                      cell->GetGridColumnSpan());
      // A child at row 1 that spans 2 rows ends at row 2, so the flowing ones begin at row 3.
      lastRow = std::max(lastRow, cell->GetGridRow() + cell->GetGridRowSpan() - 1);
      // The width it asks for; heights are the layout's.
      int x = 0, y = 0, height = 0, width = 0;
      // This call gives the height before the width.
      cell->GetRectDimensions(x, y, height, width);
      if (width > 0) child->window->setMinimumWidth(width);
    } else {
      flowing.push_back(child.get());
    }
  }
  // Runs after the cells are filled, when the grid knows its columns. Only a dialog box has
  // resizable columns.
  for (int column = 0; box && column < grid->columnCount(); ++column)
    grid->setColumnStretch(column, box->IsGridColumnResizable(column));
  // Only the flowing children are counted: a frame with three of them is a row, with four a
  // column.
  const bool inRow = node->control == Control::Frame && flowing.size() <= 3;
  int row = lastRow + 1, column = 0;
  for (std::size_t i = 0; i < flowing.size(); ++i) {
    Node* child = flowing[i];
    if (inRow) {
      grid->addWidget(child->window, row, column++);
      continue;
    }
    // The control after a label is taken along by ++i, so a pair uses one row. Of two labels in a
    // row the first gets a line to itself, as the last child does.
    if (child->control == Control::Label && i + 1 < flowing.size() && flowing[i + 1]->control != Control::Label) {
      grid->addWidget(child->window, row, 0, Qt::AlignTop);
      grid->addWidget(flowing[++i]->window, row++, 1);
      continue;
    }
    // Attachments belong to dialog boxes; elsewhere this is 0 and no row is stretched.
    const unsigned long sides = box ? box->GetAttachment(child->widget) : 0;
    Qt::Alignment align;
    // Attached to the bottom alone, the child sits low in its row; attached to top and bottom, it
    // keeps filling the cell and its row takes the spare height below.
    if (sides && !(sides & ZEMDlgAttachTop) && (sides & ZEMDlgAttachBottom)) align |= Qt::AlignBottom;
    grid->addWidget(child->window, row, 0, 1, 2, align);
    if ((sides & ZEMDlgAttachTop) && (sides & ZEMDlgAttachBottom)) grid->setRowStretch(row, 1);
    ++row;
  }
}

// The part of Update for dialog windows and their controls. Values are compared with what Qt holds
// before they are written, in most cases, so that an update caused by something else does not
// disturb typing, scrolling or an open list.
void ZEMDesktopDisplay::UpdateDialogPart(Node* node, const QIcon& icon, bool textsChanged) {
  ZEMDialog* widget = node->widget;
  const bool shown = widget->GetVisibility() == ZEMDlgShow;
  const bool enabled = widget->GetSensitivity() == ZEMDlgEnable;
  QWidget* qt = node->window;
  if (!qt) return;
  qt->setEnabled(enabled);
  if (textsChanged)
    qt->setToolTip(widget->GetShortHelp().IsEmpty() ? QString() : Text(widget->GetShortHelp()));
  if (node->kind == Kind::Dialog) {
    auto* dialog = static_cast<QDialog*>(qt);
    dialog->setWindowTitle(Text(widget->GetTitle()));
    if (auto* box = dynamic_cast<ZEMDlgDialog*>(widget))
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("OK"), Qt::FindDirectChildrenOnly)) {
        const std::pair<QDialogButtonBox::StandardButton, ZEMDlgDialog::DialogButton> kinds[] = {
            {QDialogButtonBox::Ok, ZEMDlgDialog::OKButton},
            {QDialogButtonBox::Apply, ZEMDlgDialog::ApplyButton},
            {QDialogButtonBox::Cancel, ZEMDlgDialog::CancelButton}};
        for (const auto& [kind, which] : kinds)
          if (QPushButton* button = buttons->button(kind)) {
            if (textsChanged) button->setText(Text(box->GetButtonTitle(which)));
            // A button the box does not take greys out.
            button->setEnabled(box->GetButtonSensitivity(which) != ZEMDlgDisable);
          }
      }
    const bool onScreen = widget->IsShownOnScreen();
    // Placed only on the way from hidden to shown, so an open dialog stays where the person moved
    // it.
    if (onScreen && dialog->isHidden()) {
      int x = 0, y = 0, dx = 0, dy = 0;
      static_cast<ZEMDlgWindow*>(widget)->GetRectangle(x, y, dx, dy);
      if (dx > 0 && dy > 0) {
        dialog->setGeometry(x, y, dx, dy);
      } else {
        // None of its own: centred on the main window, on the screen.
        dialog->adjustSize();
        if (_main && _main->isVisible()) {
          QRect place = dialog->frameGeometry();
          place.moveCenter(_main->frameGeometry().center());
          if (QScreen* screen = _main->screen()) {
            const QRect room = screen->availableGeometry();
            // The outer max decides last, so a dialog wider or taller than the screen keeps its
            // upper left corner in view.
            place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width())));
            place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height())));
          }
          dialog->move(place.topLeft());
        }
      }
      // Shown after it is placed, so it does not jump.
      dialog->show();
      dialog->raise();
    } else if (!onScreen && !dialog->isHidden()) {
      dialog->hide();
    }
    return;
  }
  // A page's tab stays; the container shows the selected one.
  if (node->control != Control::Page) qt->setVisible(shown);
  switch (node->control) {
    case Control::Label: {
      auto* label = static_cast<QLabel*>(qt);
      // A label has nothing but texts and icon to show.
      if (!textsChanged) break;
      // Its picture, with its text beside when it has both.
      const QString file = icon.isNull() ? QString() : IconFile(widget->GetIconName(0));
      if (!icon.isNull() && widget->GetTitle().IsEmpty()) label->setPixmap(icon.pixmap(32, 32));
      else if (!file.isEmpty())
        label->setText(QStringLiteral("<img src=\"%1\" width=\"32\" height=\"32\"> %2")
                           .arg(file.toHtmlEscaped(), Text(widget->GetTitle()).toHtmlEscaped()));
      else {
        // setText keeps a picture when the text does not change.
        if (!label->pixmap().isNull()) label->clear();
        label->setText(Text(widget->GetTitle()));
      }
      if (widget->GetStyle() & ZEMDlgLabLeft) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      else if (widget->GetStyle() & ZEMDlgLabRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      break;
    }
    case Control::Push:
    case Control::Check:
    case Control::Radio: {
      auto* button = static_cast<QAbstractButton*>(qt);
      if (textsChanged) {
        button->setText(Title(widget));
        button->setIcon(icon);
      }
      if (node->control != Control::Push) {
        button->setCheckable(true);
        // The state is read through DumpState, which serves every class alike; " checked", with
        // its leading space, is the one answer that checks the button.
        std::string state;
        widget->DumpState(state);
        button->setChecked(state == " checked");
      }
      break;
    }
    case Control::Editor: {
      auto* edit = static_cast<QLineEdit*>(qt);
      const QString text = Text(static_cast<ZEMDlgEditor*>(widget)->GetText());
      // Written only when different, as setText moves the cursor to the end.
      if (edit->text() != text) edit->setText(text);
      break;
    }
    case Control::MultiEditor: {
      auto* edit = static_cast<QPlainTextEdit*>(qt);
      const QString text = Text(static_cast<ZEMDlgEditor*>(widget)->GetText());
      // Written only when different: setPlainText resets the cursor and the undo history.
      if (edit->toPlainText() != text) edit->setPlainText(text);
      break;
    }
    case Control::List: {
      auto* list = static_cast<QListWidget*>(qt);
      auto* model = static_cast<ZEMDlgSelectorList*>(widget);
      // The number of lines is compared first, so GetLine below is asked only for lines both sides
      // have.
      bool same = list->count() == model->GetLineCount();
      for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == Text(model->GetLine(i));
      if (!same) {
        // Any difference refills the whole list, which loses the current row; the selection is set
        // again below.
        list->clear();
        for (int i = 0; i < model->GetLineCount(); ++i) list->addItem(Text(model->GetLine(i)));
      }
      if (model->IsMultiSelect()) {
        std::vector<int> selected(static_cast<std::size_t>(model->GetSelectCount()));
        model->GetSelect(selected.data(), static_cast<int>(selected.size()));
        // Lines are selected one by one, and each would raise a signal.
        const QSignalBlocker quiet(list);
        // The search relies on GetSelect giving the lines in rising order.
        for (int i = 0; i < list->count(); ++i)
          list->item(i)->setSelected(std::binary_search(selected.begin(), selected.end(), i));
      } else if (list->currentRow() != model->GetSelect()) {
        list->setCurrentRow(model->GetSelect());
      }
      break;
    }
    case Control::Combo: {
      auto* combo = static_cast<QComboBox*>(qt);
      auto* model = static_cast<ZEMDlgCombo*>(widget);
      bool same = combo->count() == model->GetLineCount();
      for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == Text(model->GetLine(i));
      if (!same) {
        combo->clear();
        for (int i = 0; i < model->GetLineCount(); ++i) combo->addItem(Text(model->GetLine(i)));
      }
      // After a refill Qt may have chosen a line itself, so the model's is set here.
      if (combo->currentIndex() != model->GetSelect()) combo->setCurrentIndex(model->GetSelect());
      break;
    }
    case Control::MultiList: {
      auto* list = static_cast<QTreeWidget*>(qt);
      auto* model = static_cast<ZEMDlgMultiList*>(widget);
      // A list without columns still needs one to show its rows.
      const int columns = std::max(1, model->GetColumnCount());
      QStringList titles;
      for (int c = 0; c < columns; ++c) titles << Text(model->GetColumnTitle(c));
      if (list->columnCount() != columns) list->setColumnCount(columns);
      list->setHeaderLabels(titles);
      bool titled = false;
      for (int c = 0; c < columns; ++c) {
        // The test of the count keeps the one column shown that stands in for none.
        list->setColumnHidden(c, model->GetColumnCount() > 0 && !model->IsColumnShown(c));
        titled = titled || !model->GetColumnTitle(c).IsEmpty();
        // A column of icons only is as narrow as its icons.
        if (const int characters = model->GetColumnTextWidth(c); characters > 0 && characters <= 2)
          list->setColumnWidth(c, 24);
      }
      // With no title in any column the header would be an empty strip.
      list->setHeaderHidden(!titled);
      bool same = list->topLevelItemCount() == model->GetLineCount();
      // Text and icon name of each cell are compared; the first difference ends both loops.
      for (int r = 0; same && r < list->topLevelItemCount(); ++r)
        for (int c = 0; same && c < columns; ++c)
          same = list->topLevelItem(r)->text(c) == Text(model->GetColumnItem(c, r)) &&
                 list->topLevelItem(r)->data(c, Qt::UserRole).toString() ==
                     QString::fromUtf8(model->GetColumnItemIcon(c, r).ConvertToChar());
      // Covers the refill and the selection below, both of which would raise selection signals row
      // by row.
      const QSignalBlocker quiet(list);
      if (!same) {
        list->clear();
        for (int r = 0; r < model->GetLineCount(); ++r) {
          auto* item = new QTreeWidgetItem(list);
          for (int c = 0; c < columns; ++c) {
            item->setText(c, Text(model->GetColumnItem(c, r)));
            const ZEMString icon = model->GetColumnItemIcon(c, r);
            // An icon made from a file does not tell the model's name for it, so the name is kept
            // beside the text, for the comparison above and for the dump.
            item->setData(c, Qt::UserRole, QString::fromUtf8(icon.ConvertToChar()));
            if (!icon.IsEmpty()) item->setIcon(c, FindIcon(icon));
          }
        }
      }
      std::vector<int> selected(static_cast<std::size_t>(model->GetSelectCount()));
      model->GetSelect(selected.data(), static_cast<int>(selected.size()));
      // As in the list, this relies on the rows coming in rising order.
      for (int r = 0; r < list->topLevelItemCount(); ++r)
        list->topLevelItem(r)->setSelected(std::binary_search(selected.begin(), selected.end(), r));
      break;
    }
    case Control::Progress: {
      auto* bar = static_cast<QProgressBar*>(qt);
      auto* model = static_cast<ZEMDlgProgress*>(widget);
      int minimum = 0, maximum = 0;
      model->GetRange(minimum, maximum);
      // An inverted range shows an empty bar.
      if (maximum < minimum) maximum = minimum;
      bar->setRange(minimum, maximum);
      // QProgressBar ignores a value outside its range, so it is brought within: 120 in a range of
      // 0 to 100 shows 100.
      bar->setValue(std::clamp(model->GetPos(), minimum, maximum));
      break;
    }
    case Control::Tabs: {
      auto* tabs = static_cast<QTabWidget*>(qt);
      ZEMDlgTabPage* selected = static_cast<ZEMDlgTabContainer*>(widget)->GetSelectedPage();
      // Set only when another page is in front.
      for (auto& child : node->children)
        if (child->widget == selected && child->window && tabs->currentWidget() != child->window)
          tabs->setCurrentWidget(child->window);
      break;
    }
    case Control::Page:
      // A page being made is not in the tab widget yet and has no index; Relayout of the container
      // adds it afterwards with its title.
      if (auto* tabs = static_cast<QTabWidget*>(node->parent->window.data()); tabs && textsChanged)
        if (const int index = tabs->indexOf(qt); index >= 0) tabs->setTabText(index, Title(widget));
      break;
    case Control::Spinner: {
      auto* box = static_cast<QDoubleSpinBox*>(qt);
      auto* model = static_cast<ZEMDlgSpinner*>(widget);
      // The model's own value stays as set; the box shows it rounded to the
      // format's precision.
      const QSignalBlocker quiet(box);
      // The order counts: the box rounds range and value to its decimals, and setValue keeps
      // within the range, so precision comes first and the value last.
      box->setDecimals(Decimals(model->GetFormat()));
      box->setRange(model->GetMinimum(), model->GetMaximum());
      box->setSingleStep(model->GetStep());
      box->setValue(model->GetCurrentValue());
      break;
    }
    case Control::Frame:
    case Control::Placeholder:
      // An untitled frame is a plain widget and not a group box, so there is no title to set.
      if (auto* group = qobject_cast<QGroupBox*>(qt); group && textsChanged) {
        if (node->control == Control::Frame) group->setTitle(Text(widget->GetTitle()));
        else group->setTitle(QString::fromStdString(PlaceholderTitle(widget)));
      }
      break;
    default: break;
  }
}

// Brings Qt up to date with what the model reported since the last flush. Each round takes the
// list as it stands; what the updates themselves report goes into the next round. A call from
// within a flush returns at once, and its marks are taken by the flush already running.
void ZEMDesktopDisplay::Flush() {
  if (_flushing) return;
  _flushing = true;
  // One repaint for a batch that changes the structure, not one per widget;
  // states alone are painted by Qt once it runs again anyway, and turning
  // updates off and on walks every widget of the window.
  const bool paint = _main && _main->updatesEnabled() && _structureDirty;
  _structureDirty = false;
  if (paint) _main->setUpdatesEnabled(false);
  // Updating may make new mirrors; their reports come in the next round.
  struct Work {
    const ZEMDialog* widget;
    Node* node;
    int bits;
  };
  std::vector<const ZEMDialog*> listed;
  std::vector<Work> work;
  // At most 8 rounds, so widgets that keep changing each other cannot hold the display here; what
  // is left waits for the next flush.
  for (int round = 0; round < 8 && !_dirty.empty(); ++round) {
    // The swap hands the list over and lets both vectors keep their memory.
    listed.swap(_dirty);
    _dirty.clear();
    work.clear();
    bool structure = false;
    for (const ZEMDialog* widget : listed) {
      auto it = _nodes.find(widget);
      // Leaves out widgets whose mirror is gone and those an earlier entry has already served.
      if (it == _nodes.end() || !it->second->dirty) continue;
      work.push_back({widget, it->second, it->second->dirty});
      structure = structure || (it->second->dirty & 2);
      // Cleared before the update, so a report that comes during it lists the widget again instead
      // of being lost.
      it->second->dirty = 0;
    }
    // Structure first, parents before children; it may drop mirrors, which
    // are then looked up again.
    for (Work& w : work) {
      if (!(w.bits & 2)) continue;
      // The update of an earlier entry may have dropped this node, so the stored pointer is not
      // used here.
      auto it = _nodes.find(w.widget);
      if (it != _nodes.end()) UpdateChildren(it->second);
    }
    for (Work& w : work) {
      if (!(w.bits & 1)) continue;
      Node* node = w.node;
      // Mirrors are dropped in this loop by UpdateChildren. In a round without it the pointers
      // gathered above still stand, and a look-up per widget is saved.
      if (structure) {
        auto it = _nodes.find(w.widget);
        node = it != _nodes.end() ? it->second : nullptr;
      }
      if (node) Update(node);
    }
  }
  // What the rounds reported meanwhile is done.
  if (_dirty.empty()) _structureDirty = false;
  // Turned on again only if this flush turned it off; Qt then repaints the window once.
  if (paint && _main && !_main->updatesEnabled()) _main->setUpdatesEnabled(true);
  _flushing = false;
}

// One step of the whole program: Qt's events, retired objects, turns of the model's loop, the
// flush, and last the boxes the model has shown. Handlers queue it with a zero-delay timer, and
// Run calls it at intervals.
void ZEMDesktopDisplay::Pump() {
  // processEvents may fire such a timer while a Pump is running; the inner call returns and the
  // outer one does the work.
  if (_pumping || _boxes) return;
  _pumping = true;
  QCoreApplication::processEvents();
  // Retired mirrors go here: Qt deletes only what no running event still uses.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  // At most 100 turns, so a model that always has work still lets Qt paint and take input in
  // between.
  for (int turn = 0; turn < 100 && !loop.IsQuitRequested(); ++turn) {
    const bool work = loop.HasPendingWork();
    // The first turn is also run without pending work if there are idle subscriptions, time-outs
    // or watched descriptors, since only a turn can find one of them due. From the second turn on
    // there has to be pending work.
    if (!work && (turn > 0 || (loop.GetIdleSubscriptionCount(2) == 0 && loop.GetTimeOutCount() == 0 &&
                                  ZEMDescriptorWatch::GetCount() == 0)))
      break;
    loop.RunTurn();
  }
  Flush();
  // After the flush, so that widgets shown during these turns already have their nodes.
  AskShownBoxes();
  _pumping = false;
}

void ZEMDesktopDisplay::AskShownBoxes() {
  // _asked holds the boxes whose Qt dialog was opened for the present showing. One that is hidden
  // again is forgotten, so that its next showing asks anew. The look-up in _nodes comes first
  // because the widget may be destroyed and its pointer must not be followed then.
  std::erase_if(_asked, [this](const ZEMDialog* widget) {
    return !_nodes.count(widget) || widget->GetVisibility() != ZEMDlgShow;
  });
  for (const auto& [key, node] : _nodes) {
    auto* widget = const_cast<ZEMDialog*>(key);
    if (widget->GetVisibility() != ZEMDlgShow || _asked.count(widget)) continue;
    if (auto* file = dynamic_cast<ZEMDlgFile*>(widget)) {
      // Noted before the dialog opens, so a later Pump does not open a second one for the same
      // showing.
      _asked.insert(widget);
      auto* chooser = new QFileDialog(_main, Text(file->GetTitle()), Text(file->GetDirectory()));
      chooser->setObjectName(QString::fromStdString(file->GetName().str()));
      if (auto* files = dynamic_cast<ZEMDlgStdFile*>(file)) {
        // One existing file, of the box's types.
        chooser->setFileMode(QFileDialog::ExistingFile);
        QStringList patterns;
        for (const ZEMString& type : files->GetFileTypeList())
          patterns << QStringLiteral("*.") + QString::fromStdString(type.str());
        // A box without types shows all files; types "txt" and "csv" give "*.txt *.csv".
        if (!patterns.isEmpty()) chooser->setNameFilter(patterns.join(QLatin1Char(' ')));
      } else {
        chooser->setFileMode(QFileDialog::Directory);
        chooser->setOption(QFileDialog::ShowDirsOnly);
      }
      chooser->setOption(QFileDialog::DontUseNativeDialog);
      chooser->setAttribute(Qt::WA_DeleteOnClose);
      QObject::connect(chooser, &QFileDialog::fileSelected, [widget](const QString& folder) {
        const ZEMUnicodeString chosen = ZEMUnicodeString::FromUTF8(folder.toStdString());
        Post(widget, [chosen](ZEMDialog* w) { ZEMDialogDriver::ChooseFolder(w, chosen); });
      });
      QObject::connect(chooser, &QDialog::rejected,
                       [widget] { Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::CancelFileBox(w); }); });
      // open returns at once, so Pump can finish; the answer comes later through one of the two
      // signals.
      chooser->open();
    } else if (auto* notify = dynamic_cast<ZEMDlgNotify*>(widget)) {
      _asked.insert(widget);
      auto* box = new QMessageBox(QMessageBox::Critical, Text(notify->GetTitle()), Text(notify->GetText()),
                                  QMessageBox::Ok, _main);
      box->setObjectName(QString::fromStdString(notify->GetName().str()));
      box->setAttribute(Qt::WA_DeleteOnClose);
      // Any way of closing the box counts as OK, the one button it has.
      QObject::connect(box, &QDialog::finished,
                       [widget] { Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::PressOK(w); }); });
      box->open();
    }
  }
}

int ZEMDesktopDisplay::ShowsPlace(int x, int y) const {
  // Enough of the window to take it by: its top left corner and a little more.
  const QRect corner(x, y, 24, 24);
  // At least 8 by 8 of the 24 by 24 must lie on one screen. With a single screen from 0, x -10
  // leaves 14 and is enough, while x -20 leaves 4 and is not.
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry().intersected(corner).width() >= 8 && screen->geometry().intersected(corner).height() >= 8)
      return 1;
  return 0;
}

// For an action that keeps the model's loop busy: shows the state reached so far and lets Qt take
// input, without turning that loop itself.
void ZEMDesktopDisplay::Refresh() {
  // Input handled below may lead back here, and a message box runs its own Qt loop; both return at
  // once.
  if (_refreshing || _boxes) return;
  _refreshing = true;
  Flush();
  // What the person does meanwhile; their presses of push buttons reach
  // the model at once (see MakeDialogPart), the rest is posted for later.
  QCoreApplication::processEvents();
  // Shows what the presses passed on at once have changed in the model.
  Flush();
  _refreshing = false;
}

int ZEMDesktopDisplay::Run() {
  QTimer timer;
  // Acts of the person queue a Pump of their own. This beat, every 10 ms, serves what comes due by
  // itself in the model, such as time-outs and idle work.
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [this] {
    Pump();
    // exit, not quit: Qt's quit first asks every window to close, which the
    // model's windows refuse (their close goes through the model).
    if (ZEMEventLoop::Get().IsQuitRequested()) QCoreApplication::exit(0);
  });
  Pump();
  // The first Pump may already have ended the model; an exit asked of Qt before its loop runs
  // would have no effect, so the loop is not entered.
  if (ZEMEventLoop::Get().IsQuitRequested()) return 0;
  timer.start();
  return QApplication::exec();
}

// --- the dump, read from Qt -------------------------------------------------------------

void ZEMDesktopDisplay::DumpNode(const Node* node, int depth, std::string& out) const {
  // Writes one line for the node, indented by two spaces per level, and then its children. What Qt
  // can tell is asked of Qt; the rest comes from what Update recorded.
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += node->className + ' ';
  ZEMDialogDumpQuote(line, node->name);
  // These start with the recorded values, which stay where a case below has nothing better, as for
  // Plain nodes.
  std::string title = node->title;
  bool hidden = node->hidden;
  bool disabled = node->disabled;
  std::string state = node->stateWords;
  QAction* action = node->action;
  QWidget* window = node->window;
  switch (node->kind) {
    case Kind::Item:
    case Kind::Button:
    case Kind::Label:
      title = PlainTitle(action->text());
      [[fallthrough]];
    case Kind::Field:
      // For a field the title is the text standing in it now.
      if (node->input) title = node->input->text().toStdString();
      [[fallthrough]];
    case Kind::Separator:
    case Kind::IconBox:
    case Kind::ToolFrame:
      hidden = !action->isVisible();
      // Qt answers a hidden action as disabled: its own flag is then the one set.
      disabled = hidden ? node->disabled : !action->isEnabled();
      // Replaces the recorded words, so the dump tells the check mark Qt shows.
      if (action->isCheckable()) state = action->isChecked() ? " checked" : " unchecked";
      break;
    case Kind::Menu:
      title = PlainTitle(node->menu->title());
      hidden = !action->isVisible();
      disabled = hidden ? node->disabled : !action->isEnabled();
      break;
    case Kind::ContextMenu:
      hidden = window->isHidden();
      disabled = window->testAttribute(Qt::WA_Disabled);
      break;
    case Kind::Document:
    case Kind::SubWindow:
    case Kind::ToolBar:
      title = window->windowTitle().toStdString();
      [[fallthrough]];
    case Kind::MenuBar:
    case Kind::StatusBar:
      hidden = window->isHidden();
      disabled = window->testAttribute(Qt::WA_Disabled);
      if (node->kind == Kind::ToolBar) {
        // The dock is where Qt has the toolbar now, not what the model asked for.
        state = std::string(" dock=") + DockWord(DockOf(_main, static_cast<QToolBar*>(window)));
        if (node->perRow > 0) state += " perRow=" + std::to_string(node->perRow);
      }
      break;
    case Kind::Dialog:
      title = window->windowTitle().toStdString();
      hidden = window->isHidden();
      disabled = window->testAttribute(Qt::WA_ForceDisabled);
      break;
    case Kind::Control:
      if (!window) break;
      // Asked relative to the parent, because in a dialog not open yet isVisible would be false
      // for all its controls. Pages are left out: Qt hides the ones not in front, which says
      // nothing about the model.
      if (node->control != Control::Page) hidden = !window->isVisibleTo(window->parentWidget());
      // This attribute marks a control disabled itself and not one that is grey only because its
      // dialog is disabled.
      disabled = window->testAttribute(Qt::WA_ForceDisabled);
      if (auto* button = qobject_cast<QAbstractButton*>(window)) {
        title = PlainTitle(button->text());
        if (button->isCheckable()) state = button->isChecked() ? " checked" : " unchecked";
      } else if (auto* list = qobject_cast<QListWidget*>(window)) {
        state.clear();
        // A list of several selected lines shows its selection, the other its current row.
        const bool several = list->selectionMode() == QAbstractItemView::ExtendedSelection;
        for (int i = 0; i < list->count(); ++i) {
          // Lines "one" and "two" with the second selected read " [one] [*two]".
          const bool selected = several ? list->item(i)->isSelected() : i == list->currentRow();
          state += (selected ? " [*" : " [") + list->item(i)->text().toStdString() + "]";
        }
      } else if (auto* combo = qobject_cast<QComboBox*>(window)) {
        state.clear();
        for (int i = 0; i < combo->count(); ++i)
          state += (i == combo->currentIndex() ? " [*" : " [") + combo->itemText(i).toStdString() + "]";
      } else if (auto* rows = qobject_cast<QTreeWidget*>(window)) {
        state.clear();
        for (int r = 0; r < rows->topLevelItemCount(); ++r) {
          QTreeWidgetItem* item = rows->topLevelItem(r);
          state += item->isSelected() ? " [*" : " [";
          bool first = true;
          for (int c = 0; c < rows->columnCount(); ++c) {
            if (rows->isColumnHidden(c)) continue;
            const QString icon = item->data(c, Qt::UserRole).toString();
            // Cells are parted by a bar and an icon's name stands in braces before the text: a
            // selected row reads " [*{lock}Part | 3]". Hidden columns leave no trace, hence the
            // flag for the first one shown.
            state += (first ? "" : " | ") + (icon.isEmpty() ? std::string() : "{" + icon.toStdString() + "}") +
                     item->text(c).toStdString();
            first = false;
          }
          state += "]";
        }
      } else if (auto* group = qobject_cast<QGroupBox*>(window); group && node->control == Control::Frame) {
        // Frames only: the group box of a placeholder shows a composed title, and the dump keeps
        // the model's own.
        title = group->title().toStdString();
      }
      break;
    case Kind::Plain: break;
  }
  if (!title.empty()) {
    line += " title=";
    ZEMDialogDumpQuote(line, title);
  }
  if (hidden) line += " hidden";
  if (disabled) line += " disabled";
  line += state;
  if (!node->accelerator.empty()) {
    line += " accel=";
    ZEMDialogDumpQuote(line, node->accelerator);
  }
  if (!node->icon.empty()) {
    line += " icon=";
    ZEMDialogDumpQuote(line, node->icon);
  }
  out += line + '\n';
  // Children shown as actions come in the order Qt holds them, in the
  // places the actions take among the children.
  std::vector<const Node*> order;
  for (auto& child : node->children) order.push_back(child.get());
  if (QWidget* container = node->Container()) {
    std::vector<const Node*> shown;
    // Actions that belong to no child of this node are passed over.
    for (QAction* a : container->actions())
      for (const Node* child : order)
        if (child->action == a) shown.push_back(child);
    // Children without an action keep their places and the others fill the remaining ones in Qt's
    // order: with A, X, B in the model, X without an action and Qt holding B, A, the dump gives B,
    // X, A.
    std::size_t next = 0;
    for (const Node*& child : order)
      if (child->action && next < shown.size()) child = shown[next++];
  }
  for (const Node* child : order) DumpNode(child, depth + 1, out);
}

std::string ZEMDesktopDisplay::Dump() const {
  std::string out;
  // Empty when nothing is mirrored.
  if (_root) DumpNode(_root.get(), 0, out);
  return out;
}
