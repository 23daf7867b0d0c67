#include "ZEMDesktopDisplay.h"

#include <QAction>
#include <QApplication>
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
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "ZEMDialog.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgBarMenu.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMDlgToolBar.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMInstallation.h"
#include "ZEMSysWeakRef.h"

namespace {

enum class Kind { Document, MenuBar, Menu, Item, Separator, ToolBar, Button, IconBox, Label, StatusBar, ContextMenu,
                  SubWindow, Plain };

QString Text(const ZEMUnicodeString& text) {
  return QString::fromUtf16(text.u16().data(), static_cast<qsizetype>(text.u16().size()));
}

// A title as a Qt menu or button shows it: '&' doubled, the mnemonic marked.
QString Title(const ZEMDialog* widget) {
  QString title = Text(widget->GetTitle());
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
    if (title[i] == QLatin1Char('&') && i + 1 < title.size()) ++i;
    else if (title[i] == QLatin1Char('&')) continue;
    out += title[i];
  }
  return out.toStdString();
}

// An image named name in the "icons" folder of a catalogue folder, else a
// null icon (the title shows instead).
// Icons found so far; emptied with the display, while Qt is still there.
std::unordered_map<std::string, QIcon>& IconCache() {
  static std::unordered_map<std::string, QIcon> cache;
  return cache;
}

QIcon FindIcon(const ZEMString& name) {
  std::unordered_map<std::string, QIcon>& cache = IconCache();
  // A bare name only: an icon name never reaches outside the folders.
  if (name.IsEmpty() || !ZEMIsBareName(name.ConvertToChar())) return QIcon();
  auto it = cache.find(name.str());
  if (it != cache.end()) return it->second;
  std::vector<std::string> folders;
  if (const char* path = std::getenv("ZEM_RESOURCE_PATH")) {
    for (const QString& folder : QString::fromUtf8(path).split(QRegularExpression("[:;]"), Qt::SkipEmptyParts))
      folders.push_back(folder.toStdString());
  }
  if (folders.empty()) folders.push_back(ZEMInstallation::ResourceFolder());
  QIcon icon;
  for (const std::string& folder : folders)
    for (const char* extension : {".png", ".svg", ".xpm", ".bmp"}) {
      const QString file = QString::fromStdString(folder + "/icons/" + name.str() + extension);
      if (icon.isNull() && QFileInfo(file).isFile()) icon = QIcon(file);
    }
  return cache.emplace(name.str(), icon).first->second;
}

bool IsChildOf(const ZEMDialog* child, const ZEMDialog* parent) {
  return child && child->GetParent() == parent && !child->IsDestroyed();
}

// Drops mirrors' Qt objects outside the Qt event that may be running.
void Retire(QObject* object) {
  if (object) object->deleteLater();
}

}  // namespace

struct ZEMDesktopDisplay::Node {
  ZEMDialog* widget = nullptr;
  Node* parent = nullptr;
  Kind kind = Kind::Plain;
  std::vector<std::unique_ptr<Node>> children;
  QPointer<QAction> action;   // what shows it in a menu or toolbar
  QPointer<QWidget> window;   // its own Qt widget
  QPointer<QMenu> menu;       // what holds its children's actions
  QPointer<QLineEdit> input;  // a status bar's power input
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
  bool textsShown = false;

  // The Qt widget whose actions are the children's.
  QWidget* Container() const {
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
  bool eventFilter(QObject* watched, QEvent* event) override { return handler && handler(watched, event); }
};

Kind KindOf(ZEMDialog* widget, const Node* parent) {
  const Kind under = parent ? parent->kind : Kind::Document;
  if (dynamic_cast<ZEMDlgContextualMenu*>(widget)) return Kind::ContextMenu;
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
    if (dynamic_cast<ZEMDlgSeparator*>(widget)) return Kind::Separator;
    if (dynamic_cast<ZEMDlgLabel*>(widget)) return Kind::Label;
    return Kind::Plain;
  }
  if (!parent) return Kind::Document;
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
    default: return Qt::TopToolBarArea;
  }
}

unsigned long DockOf(const QMainWindow* main, QToolBar* toolbar) {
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
  ZEMWeakRef<ZEMDialog> ref(widget);
  ZEMEventLoop::Get().PostInputEvent([ref, action = std::move(action)] {
    if (ZEMDialog* w = ref.Get()) ZEMEventLoop::Get().RunAsAnalysis([&] { action(w); });
  });
}

}  // namespace

// --- life ---------------------------------------------------------------------------

ZEMDesktopDisplay::ZEMDesktopDisplay() {
  auto* filter = new Filter;
  _filter = filter;
  filter->handler = [this](QObject* watched, QEvent* event) {
    switch (event->type()) {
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
    if (!node || _flushing) return false;
    ZEMDialog* widget = node->widget;
    switch (event->type()) {
      case QEvent::Close:
        // The model decides: closing goes through its close button.
        event->ignore();
        Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::CloseWindow(w); });
        QTimer::singleShot(0, _filter, [this] { Pump(); });
        return true;
      case QEvent::KeyPress: {
        if (node->kind != Kind::Document) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
          Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::PressEscape(w); });
        } else if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ||
                   (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35)) {
          const QString text = QKeySequence(key->keyCombination()).toString(QKeySequence::PortableText);
          const ZEMUnicodeString accelerator = ZEMUnicodeString::FromUTF8(text.toStdString());
          Post(widget, [accelerator](ZEMDialog* w) { ZEMDialogDriver::PressKey(w, accelerator); });
        } else {
          return false;
        }
        QTimer::singleShot(0, _filter, [this] { Pump(); });
        return true;
      }
      case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (node->kind != Kind::Document || !drag->mimeData()->hasUrls()) return false;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (node->kind != Kind::Document) return false;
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
        for (QWidget* w = QApplication::widgetAt(at); w && !on; w = w->parentWidget())
          for (auto& [model, n] : _nodes)
            if (n->window == w && n->kind != Kind::ContextMenu) on = n;
        ZEMDlgContextualMenu* menu = nullptr;
        for (Node* up = on ? on : node; up && !menu; up = up->parent)
          for (auto& child : up->children)
            if (!menu && child->kind == Kind::ContextMenu) menu = static_cast<ZEMDlgContextualMenu*>(child->widget);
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
  ZEMDialogDisplay::Set(this);
}

ZEMDesktopDisplay::~ZEMDesktopDisplay() {
  if (ZEMDialogDisplay::Get() == this) ZEMDialogDisplay::Set(nullptr);
  if (_root) Drop(_root.get());
  _root.reset();
  _nodes.clear();
  _dirty.clear();
  delete _main;
  _main = nullptr;
  delete _filter;
  IconCache().clear();
  // What was retired during the run goes now, not with the application.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ZEMDesktopDisplay::Mirror(ZEMDialog* document) {
  if (_root) Drop(_root.get());
  _root.reset();
  if (!document || document->IsDestroyed()) return;
  if (!_main) {
    _main = new QMainWindow;
    _main->setObjectName(QStringLiteral("ZEMDesktopMainWindow"));
    _main->setAcceptDrops(true);
    _main->installEventFilter(_filter);
    auto* area = new QMdiArea(_main);
    area->setViewMode(QMdiArea::SubWindowView);
    _main->setCentralWidget(area);
    QObject::connect(area, &QMdiArea::subWindowActivated, _filter, [this](QMdiSubWindow* sub) {
      if (_flushing || !sub) return;
      for (auto& [widget, node] : _nodes)
        if (node->window == sub) {
          auto* child = static_cast<ZEMDlgMDIChild*>(node->widget);
          ZEMDlgDocument* doc = child->GetMDIDocument();
          if (doc && doc->GetMDIActiveChild() != child)
            Post(child, [](ZEMDialog* w) { ZEMDialogDriver::ActOnMDIChild(w, ZEMDlgMDIChild::ActivateAction); });
        }
    });
    _main->resize(1024, 700);
  }
  _root.reset(Make(document, nullptr));
  Flush();
}

QMainWindow* ZEMDesktopDisplay::GetMainWindow() const { return _main; }

QObject* ZEMDesktopDisplay::GetMirror(const ZEMDialog* widget) const {
  auto it = _nodes.find(widget);
  if (it == _nodes.end()) return nullptr;
  const Node* node = it->second;
  if (node->kind == Kind::Menu || node->kind == Kind::ContextMenu) return node->menu.data();
  if (node->action) return node->action.data();
  return node->window.data();
}

// --- reports of the model -------------------------------------------------------------

void ZEMDesktopDisplay::WidgetChanged(ZEMDialog* widget) {
  if (_nodes.count(widget)) _dirty[widget] |= 1;
}

void ZEMDesktopDisplay::ChildrenChanged(ZEMDialog* widget) {
  if (_nodes.count(widget)) _dirty[widget] |= 2;
}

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
  box.setIcon(style & 0x2 ? QMessageBox::Critical : style & 0x1 ? QMessageBox::Information : QMessageBox::NoIcon);
  switch (style & ZEMDlgButtonsMask) {
    case ZEMDlgButtonsOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case ZEMDlgButtonsYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case ZEMDlgButtonsYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  ++_boxes;
  box.exec();
  --_boxes;
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return ZEMDlgAnswerOK;
    case QMessageBox::Cancel: return ZEMDlgAnswerCancel;
    case QMessageBox::Yes: return ZEMDlgAnswerYes;
    case QMessageBox::No: return ZEMDlgAnswerNo;
    default: return (style & ZEMDlgButtonsMask) ? ZEMDlgAnswerCancel : ZEMDlgAnswerOK;
  }
}

// --- the mirror -----------------------------------------------------------------------

Node* ZEMDesktopDisplay::Make(ZEMDialog* widget, Node* parent) {
  auto* node = new Node;
  node->widget = widget;
  node->parent = parent;
  node->kind = KindOf(widget, parent);
  node->className = widget->IsA();
  node->name = widget->GetName().str();
  _nodes[widget] = node;
  const QString objectName = QString::fromStdString(node->name);
  switch (node->kind) {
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
        node->action = node->menu->menuAction();
      } else {
        QObject::connect(node->menu, &QMenu::aboutToHide, _filter, [this, widget] {
          if (_flushing) return;
          // After the item chosen in it, which Qt triggers once hidden.
          ZEMWeakRef<ZEMDialog> ref(widget);
          QTimer::singleShot(0, _filter, [this, ref] {
            if (ZEMDialog* m = ref.Get(); m && m->GetVisibility() == ZEMDlgShow)
              Post(m, [](ZEMDialog* w) {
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
      if (node->kind == Kind::Separator) node->action->setSeparator(true);
      if (node->kind == Kind::IconBox) {
        node->menu = new QMenu(_main);
        node->action->setMenu(node->menu);
      }
      const Kind kind = node->kind;
      QObject::connect(node->action, &QAction::triggered, _filter, [this, widget, kind] {
        if (_flushing) return;
        if (kind == Kind::Item) {
          Post(widget, [](ZEMDialog* w) { ZEMDialogDriver::ChooseMenuItem(w); });
        } else if (kind == Kind::IconBox) {
          Post(widget, [](ZEMDialog* w) {
            if (ZEMDialog* shown = static_cast<ZEMDlgIconBox*>(w)->GetSelectedChild()) ZEMDialogDriver::Press(shown);
          });
        } else if (kind == Kind::Button) {
          Post(widget, [](ZEMDialog* w) {
            // A button of a box is picked in it, then pressed.
            if (auto* box = dynamic_cast<ZEMDlgIconBox*>(w->GetParent()))
              ZEMDialogDriver::SelectIconBoxItem(box, box->GetChildNumber(w) - 1);
            ZEMDialogDriver::Press(w);
          });
        } else {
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
          _dirty[w] |= 1;
        });
        QTimer::singleShot(0, _filter, [this] { Pump(); });
      });
      toolbar->setContextMenuPolicy(Qt::NoContextMenu);
      node->window = toolbar;
      break;
    }
    case Kind::StatusBar: {
      auto* bar = new QStatusBar(_main);
      bar->setObjectName(objectName);
      node->input = new QLineEdit(bar);
      bar->addPermanentWidget(node->input);
      QObject::connect(node->input, &QLineEdit::returnPressed, _filter, [this, widget] {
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
      sub->setAttribute(Qt::WA_DeleteOnClose, false);
      sub->installEventFilter(_filter);
      if (QMdiArea* area = AreaOf(_main)) area->addSubWindow(sub);
      // An empty client has no size of its own.
      sub->resize(640, 420);
      node->window = sub;
      break;
    }
    case Kind::Plain: break;
  }
  UpdateChildren(node);
  Update(node);
  return node;
}

void ZEMDesktopDisplay::Drop(Node* node) {
  for (auto& child : node->children) Drop(child.get());
  node->children.clear();
  _nodes.erase(node->widget);
  _dirty.erase(node->widget);
  QWidget* container = node->parent ? node->parent->Container() : nullptr;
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
    default: break;
  }
  if (node->kind != Kind::Menu) Retire(node->action);
  if (node->kind == Kind::IconBox) Retire(node->menu);
}

void ZEMDesktopDisplay::UpdateChildren(Node* node) {
  ZEMDialog* widget = node->widget;
  std::vector<std::unique_ptr<Node>> kept;
  // Children that left (detached) lose their mirror.
  for (auto& child : node->children) {
    if (IsChildOf(child->widget, widget)) kept.push_back(std::move(child));
    else Drop(child.get());
  }
  node->children.clear();
  for (int n = 1; n <= widget->GetChildCount(); ++n) {
    ZEMDialog* child = widget->GetChildFromChildNumber(n);
    auto it = std::find_if(kept.begin(), kept.end(), [child](auto& k) { return k && k->widget == child; });
    if (it != kept.end()) node->children.push_back(std::move(*it));
    else node->children.emplace_back(Make(child, node));
  }
  QWidget* container = node->Container();
  if (!container) return;
  QList<QAction*> wanted;
  for (auto& child : node->children)
    if (child->action) wanted.append(child->action);
  // Compared by hand: Qt's list equality hands memcmp a null for empty lists.
  const QList<QAction*> held = container->actions();
  if (held.size() == wanted.size() && std::equal(held.cbegin(), held.cend(), wanted.cbegin())) return;
  for (QAction* a : container->actions()) container->removeAction(a);
  container->addActions(wanted);
  if (node->kind == Kind::ToolBar)
    for (auto& child : node->children)
      if (child->kind == Kind::IconBox)
        if (auto* button = qobject_cast<QToolButton*>(static_cast<QToolBar*>(container)->widgetForAction(child->action)))
          button->setPopupMode(QToolButton::MenuButtonPopup);
}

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
  const QIcon icon = textsChanged ? FindIcon(widget->GetIconName(0)) : QIcon();
  if (QAction* action = node->action; action && textsChanged) {
    if (node->kind == Kind::IconBox) {
      // The box shows its selected button.
      ZEMDialog* selected = static_cast<ZEMDlgIconBox*>(widget)->GetSelectedChild();
      action->setText(selected ? Title(selected) : Title(widget));
      action->setIcon(selected ? FindIcon(selected->GetIconName(0)) : icon);
    } else if (node->kind != Kind::Menu && node->kind != Kind::Separator) {
      action->setText(Title(widget));
      action->setIcon(icon);
    }
    action->setToolTip(widget->GetShortHelp().IsEmpty() ? Text(widget->GetTitle()) : Text(widget->GetShortHelp()));
    action->setStatusTip(Text(widget->GetLongHelp()));
    // Shown next to the item; the key itself goes through the document.
    action->setShortcut(QKeySequence::fromString(Text(widget->GetAcceleratorString()), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WidgetShortcut);
  }
  if (QAction* action = node->action) {
    action->setEnabled(enabled);
    action->setVisible(shown);
    if (auto* check = dynamic_cast<ZEMDlgCheckItem*>(widget)) {
      action->setCheckable(true);
      action->setChecked(check->GetState() == ZEMDlgChecked);
    } else if (auto* radio = dynamic_cast<ZEMDlgRadioItem*>(widget)) {
      action->setCheckable(true);
      action->setChecked(radio->GetState() == ZEMDlgChecked);
    } else if (auto* button = dynamic_cast<ZEMDlgCheckButton*>(widget)) {
      action->setCheckable(true);
      action->setChecked(button->GetState() == ZEMDlgChecked);
    }
  }
  switch (node->kind) {
    case Kind::Document:
      _main->setWindowTitle(Text(widget->GetTitle()));
      if (!icon.isNull()) _main->setWindowIcon(icon);
      _main->setEnabled(enabled);
      _main->setVisible(shown);
      break;
    case Kind::MenuBar:
      node->window->setEnabled(enabled);
      node->window->setVisible(shown);
      break;
    case Kind::Menu: node->menu->setTitle(Title(widget)); break;
    case Kind::ContextMenu:
      node->menu->setTitle(Title(widget));
      node->menu->setEnabled(enabled);
      if (shown && node->menu->isHidden()) node->menu->popup(QCursor::pos());
      else if (!shown && !node->menu->isHidden()) node->menu->hide();
      break;
    case Kind::ToolBar: {
      auto* model = static_cast<ZEMDlgToolBar*>(widget);
      auto* toolbar = static_cast<QToolBar*>(node->window.data());
      toolbar->setWindowTitle(Text(widget->GetTitle()));
      toolbar->setEnabled(enabled);
      toolbar->setMovable(!ZEMDlgToolBar::ToolBarsAreLocked());
      node->perRow = model->GetNumIconPerRow();
      const unsigned long dock = model->GetDockState();
      if (dock == ZEMDlgDockFloating) {
        if (!toolbar->isWindow()) {
          _main->removeToolBar(toolbar);
          toolbar->setParent(_main, Qt::Tool);
        }
      } else if (toolbar->isWindow() || _main->toolBarArea(toolbar) != AreaOf(dock)) {
        if (toolbar->isWindow()) toolbar->setWindowFlags(Qt::Widget);
        _main->addToolBar(AreaOf(dock), toolbar);
      }
      toolbar->setVisible(shown);
      break;
    }
    case Kind::StatusBar: {
      auto* model = static_cast<ZEMDlgStatusBar*>(widget);
      auto* bar = static_cast<QStatusBar*>(node->window.data());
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
      if (!shown) {
        sub->hide();
      } else if (model->GetMDIShowState() == 0) {
        if (!sub->isMinimized()) sub->showMinimized();
      } else if (model->GetMDIShowState() == 2) {
        if (!sub->isMaximized()) sub->showMaximized();
      } else if (sub->isHidden() || sub->isMinimized() || sub->isMaximized()) {
        sub->showNormal();
      }
      if (ZEMDlgDocument* document = model->GetMDIDocument(); document && document->GetMDIActiveChild() == widget)
        if (QMdiArea* area = AreaOf(_main); area && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
      break;
    }
    default: break;
  }
}

void ZEMDesktopDisplay::Flush() {
  if (_flushing) return;
  _flushing = true;
  // One repaint for the whole batch, not one per widget.
  const bool paint = _main && _main->updatesEnabled();
  if (paint && !_dirty.empty()) _main->setUpdatesEnabled(false);
  // Updating may make new mirrors; their reports come in the next round.
  for (int round = 0; round < 8 && !_dirty.empty(); ++round) {
    std::vector<std::pair<const ZEMDialog*, int>> work(_dirty.begin(), _dirty.end());
    _dirty.clear();
    // Structure first, parents before children.
    for (auto& [widget, bits] : work) {
      auto it = _nodes.find(widget);
      if (it != _nodes.end() && (bits & 2)) UpdateChildren(it->second);
    }
    for (auto& [widget, bits] : work) {
      auto it = _nodes.find(widget);
      if (it != _nodes.end() && (bits & 1)) Update(it->second);
    }
  }
  if (paint && _main && !_main->updatesEnabled()) _main->setUpdatesEnabled(true);
  _flushing = false;
}

void ZEMDesktopDisplay::Pump() {
  if (_pumping || _boxes) return;
  _pumping = true;
  QCoreApplication::processEvents();
  // Retired mirrors go here: Qt deletes only what no running event still uses.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  for (int turn = 0; turn < 100 && !loop.IsQuitRequested(); ++turn) {
    const bool work = loop.HasPendingWork();
    if (!work && (turn > 0 || (loop.GetIdleSubscriptionCount(2) == 0 && loop.GetTimeOutCount() == 0))) break;
    loop.RunTurn();
  }
  Flush();
  _pumping = false;
}

int ZEMDesktopDisplay::Run() {
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [this] {
    Pump();
    if (ZEMEventLoop::Get().IsQuitRequested()) QCoreApplication::quit();
  });
  Pump();
  if (ZEMEventLoop::Get().IsQuitRequested()) return 0;
  timer.start();
  return QApplication::exec();
}

// --- the dump, read from Qt -------------------------------------------------------------

void ZEMDesktopDisplay::DumpNode(const Node* node, int depth, std::string& out) const {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += node->className + ' ';
  ZEMDialogDumpQuote(line, node->name);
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
    case Kind::Separator:
    case Kind::IconBox:
      hidden = !action->isVisible();
      // Qt answers a hidden action as disabled: its own flag is then the one set.
      disabled = hidden ? node->disabled : !action->isEnabled();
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
        state = std::string(" dock=") + DockWord(DockOf(_main, static_cast<QToolBar*>(window)));
        if (node->perRow > 0) state += " perRow=" + std::to_string(node->perRow);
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
    for (QAction* a : container->actions())
      for (const Node* child : order)
        if (child->action == a) shown.push_back(child);
    std::size_t next = 0;
    for (const Node*& child : order)
      if (child->action && next < shown.size()) child = shown[next++];
  }
  for (const Node* child : order) DumpNode(child, depth + 1, out);
}

std::string ZEMDesktopDisplay::Dump() const {
  std::string out;
  if (_root) DumpNode(_root.get(), 0, out);
  return out;
}
