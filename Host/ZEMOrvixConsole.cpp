#include "ZEMOrvixConsole.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "Orvix.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCommandHeader.h"
#include "ZEMContainer.h"
#include "ZEMContainerObject.h"
#include "ZEMDialog.h"
#include "ZEMDocument.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDlgToolBar.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMInit.h"
#include "ZEMPathElement.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFrmToolBar.h"
#include "ZEMFrmWindow.h"
#include "ZEMPalette.h"
#include "ZEMVRManager.h"

namespace {
constexpr int kTurnsPerAction = 10000;
constexpr int kShownLogLines = 5;

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool Live(const ZEMDialog* widget) { return widget && !widget->IsDestroyed(); }

// What the person reads on a widget: its title, else its name.
std::string Label(const ZEMDialog* widget) {
  const std::string title = widget->GetTitle().ToUTF8();
  return title.empty() ? std::string(widget->GetName().ConvertToChar()) : title;
}

bool Names(const ZEMDialog* widget, const std::string& label, bool ignoreCase) {
  const std::string title = widget->GetTitle().ToUTF8(), name = widget->GetName().ConvertToChar();
  if (!ignoreCase) return title == label || name == label;
  return Lower(title) == Lower(label) || Lower(name) == Lower(label);
}

std::vector<ZEMDialog*> Children(const ZEMDialog* widget) {
  std::vector<ZEMDialog*> children;
  for (int i = 1; widget && i <= widget->GetChildCount(); ++i)
    if (ZEMDialog* child = widget->GetChildFromChildNumber(i); Live(child)) children.push_back(child);
  return children;
}

// The first widget under root (depth first) that label names.
ZEMDialog* FindBelow(const ZEMDialog* root, const std::string& label, bool ignoreCase) {
  for (ZEMDialog* child : Children(root)) {
    if (Names(child, label, ignoreCase)) return child;
    if (ZEMDialog* below = FindBelow(child, label, ignoreCase)) return below;
  }
  return nullptr;
}

// A child of root first, then anything below it; an exact match before one
// that ignores case.
ZEMDialog* FindLabel(const ZEMDialog* root, const std::string& label) {
  for (bool ignoreCase : {false, true}) {
    for (ZEMDialog* child : Children(root))
      if (Names(child, label, ignoreCase)) return child;
    if (ZEMDialog* below = FindBelow(root, label, ignoreCase)) return below;
  }
  return nullptr;
}

// Each segment of path ("/" or ">" between them) searched below the
// previous one.
ZEMDialog* FindPath(ZEMDialog* root, std::string path) {
  for (char& c : path)
    if (c == '>') c = '/';
  ZEMDialog* at = root;
  std::stringstream segments(path);
  for (std::string segment; at && std::getline(segments, segment, '/');)
    if (!(segment = Trim(segment)).empty()) at = FindLabel(at, segment);
  return at == root ? nullptr : at;
}

bool Hidden(const ZEMDialog* widget) { return widget->GetVisibility() == ZEMDlgHide; }

// A toolbar put aside with a workbench or workshop that is not current is
// not one the person can show: only the ones hidden as such are listed.
bool PutAside(const ZEMDlgToolBar* toolbar) {
  const auto* frameToolbar = dynamic_cast<const ZEMFrmToolBar*>(toolbar);
  const ZEMPalette* palette = frameToolbar ? frameToolbar->GetPalette() : nullptr;
  return palette && !palette->IsHidden();
}

// " (disabled)" for a widget the person cannot use.
std::string Marks(const ZEMDialog* widget) {
  return (widget->GetSensitivity() & ZEMDlgDisable) ? " (disabled)" : "";
}

// The items of a menu or toolbar on one line: separators as "-", a
// submenu followed by ">" (unless on the menu bar), an icon box with its
// buttons in brackets.
std::string Items(const ZEMDialog* container, bool submenuMarks = true) {
  std::string line;
  for (ZEMDialog* child : Children(container)) {
    if (child->IsAKindOf("ZEMDlgContextualMenu")) continue;
    std::string item;
    if (child->IsAKindOf("ZEMDlgSeparatorItem")) item = "-";
    else if (child->IsAKindOf("ZEMDlgIconBox")) item = Label(child) + " [" + Items(child) + "]";
    else item = Label(child) + (submenuMarks && child->IsAKindOf("ZEMDlgSubMenu") ? " >" : "");
    if (!line.empty()) line += " | ";
    line += item + Marks(child);
  }
  return line;
}

// The objects of the current editor's document root, when it keeps them.
ZEMContainer* CurrentRoot() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  ZEMInit_var init(document);
  ZEMBaseUnknown_var root = init ? init->GetRootContainer("ZEMIContainer") : nullptr;
  auto* container = dynamic_cast<ZEMContainer*>(root ? root->GetImpl() : nullptr);
  return container && container->script.keepsContents ? container : nullptr;
}

ZEMBaseUnknown* LeafOf(ZEMBaseUnknown* element) {
  auto* path = dynamic_cast<ZEMPathElement*>(element);
  if (!path) return element ? element->GetImpl() : nullptr;
  return path->GetSize() ? path->operator[](path->GetSize() - 1)->GetImpl() : nullptr;
}

// "objects: Object1 | *Object2": the selected ones marked.
std::string ObjectsLine(ZEMContainer* root) {
  ZEMCSO* selection = ZEMFrmEditor::GetCurrentEditor()->GetCSO();
  std::string line;
  for (const ZEMBaseUnknown_var& object : root->GetContents()) {
    auto* named = dynamic_cast<ZEMContainerObject*>(object ? object->GetImpl() : nullptr);
    if (!named) continue;
    bool selected = false;
    for (int i = 1; selection && i <= selection->GetSize() && !selected; ++i)
      selected = LeafOf(selection->GetElement(i)) == named;
    line += (line.empty() ? "" : " | ") + std::string(selected ? "*" : "") + named->GetName();
  }
  return "objects: " + line + "\n";
}

const char* Dock(unsigned long state) {
  if (state & ZEMDlgDockTop) return "top";
  if (state & ZEMDlgDockBottom) return "bottom";
  if (state & ZEMDlgDockLeft) return "left";
  if (state & ZEMDlgDockRight) return "right";
  return "floating";
}

// The document window of that title: exact first, then ignoring case.
ZEMFrmWindow* FindWindow(const std::string& title) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (!layout || title.empty()) return nullptr;
  for (bool ignoreCase : {false, true})
    for (ZEMFrmWindow* window : layout->GetWindowList(0, 0)) {
      const std::string shown = window->GetTitle().ToUTF8();
      if (ignoreCase ? Lower(shown) == Lower(title) : shown == title) return window;
    }
  return nullptr;
}

// The dialog boxes open in the main window, on it or on a document window.
void CollectDialogs(const ZEMDialog* root, std::vector<ZEMDialog*>& dialogs) {
  for (ZEMDialog* child : Children(root)) {
    if (Hidden(child)) continue;
    if (child->IsAKindOf("ZEMDlgDialog") && !child->IsAKindOf("ZEMDlgMDIChild")) dialogs.push_back(child);
    else CollectDialogs(child, dialogs);
  }
}

std::vector<ZEMDialog*> OpenDialogs(const ZEMDialog* main) {
  std::vector<ZEMDialog*> dialogs;
  CollectDialogs(main, dialogs);
  return dialogs;
}

bool IsButton(const ZEMDialog* widget) {
  return widget->IsAKindOf("ZEMDlgCheckButton") || widget->IsAKindOf("ZEMDlgPushButton");
}

// The buttons of a dialog box on screen, in order: a check button "[x]"
// when checked, and the text shown beside it in brackets; the tabs of a tab
// container in brackets, the selected one "*"; last the box's OK button
// when it has one.
void ListButtons(const ZEMDialog* root, std::string& line) {
  for (ZEMDialog* child : Children(root)) {
    if (Hidden(child)) continue;
    if (auto* tabs = dynamic_cast<ZEMDlgTabContainer*>(child)) {
      std::string item;
      for (int i = 1; i <= tabs->GetPageCount(); ++i)
        item += std::string(i > 1 ? " | " : "") + (tabs->GetPage(i) == tabs->GetSelectedPage() ? "*" : "") +
                Label(tabs->GetPage(i));
      line += (line.empty() ? "[" : " | [") + item + "]";
    }
    if (!IsButton(child)) {
      ListButtons(child, line);
      continue;
    }
    if (!line.empty()) line += " | ";
    line += Label(child);
    for (ZEMDialog* sibling : Children(child->GetParent()))
      if (sibling->IsAKindOf("ZEMDlgLabel") && !sibling->GetTitle().IsEmpty())
        line += " (" + sibling->GetTitle().ToUTF8() + ")";
    if (auto* check = dynamic_cast<ZEMDlgCheckButton*>(child); check && check->GetState() == ZEMDlgChecked)
      line += " [x]";
    line += Marks(child);
  }
}

bool HasOK(const ZEMDialog* dialog) { return dialog->IsAKindOf("ZEMDlgDialog") && (dialog->GetStyle() & ZEMDlgWithOKButton); }

// The button (or tab) a text names in an open dialog, on screen: by its own
// name or title, or by the text shown beside it.
ZEMDialog* FindDialogButton(const ZEMDialog* main, const std::string& text) {
  for (ZEMDialog* dialog : OpenDialogs(main)) {
    ZEMDialog* widget = FindLabel(dialog, text);
    if (widget && dynamic_cast<ZEMDlgTabPage*>(widget)) return widget;
    if (!widget || !widget->IsShownOnScreen()) continue;
    if (!IsButton(widget) && widget->GetParent())
      for (ZEMDialog* sibling : Children(widget->GetParent()))
        if (IsButton(sibling)) return sibling;
    if (IsButton(widget)) return widget;
  }
  return nullptr;
}

// The open dialog whose OK button "OK" names, the last one opened first.
ZEMDialog* FindDialogWithOK(const ZEMDialog* main, const std::string& text) {
  if (Lower(text) != "ok") return nullptr;
  std::vector<ZEMDialog*> dialogs = OpenDialogs(main);
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
    if (HasOK(*it)) return *it;
  return nullptr;
}

const char* Verdict(HRESULT hr) {
  if (hr == S_OK) return "done";
  if (hr == E_INVALIDARG) return "that widget does not take this action";
  return "not possible now (hidden or disabled)";
}
}  // namespace

ZEMOrvixConsole::ZEMOrvixConsole(std::istream& in, std::ostream& out) : _in(in), _out(out) {}

bool ZEMOrvixConsole::Ended() { return ZEMEventLoop::Get().IsQuitRequested(); }

void ZEMOrvixConsole::Drain() {
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  for (int turn = 0; turn < kTurnsPerAction && !Ended(); ++turn) {
    if (!loop.HasPendingWork() && loop.GetIdleSubscriptionCount(2) == 0) break;
    loop.RunTurn();
  }
}

ZEMDialog* ZEMOrvixConsole::MainWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

void ZEMOrvixConsole::Show() {
  ZEMDialog* main = MainWindow();
  if (!Live(main)) {
    _out << "(no main window)\n> " << std::flush;
    return;
  }
  _out << "== " << Label(main) << " ==\n";
  std::vector<std::string> hidden;
  for (ZEMDialog* child : Children(main)) {
    if (child->IsAKindOf("ZEMFrmBarMenu")) {
      _out << "menu bar: " << Items(child, false) << "\n";
    } else if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(child)) {
      if (Hidden(toolbar)) {
        if (!PutAside(toolbar)) hidden.push_back(Label(toolbar));
      }
      else _out << "toolbar " << Label(toolbar) << " (" << Dock(toolbar->GetDockState()) << "): " << Items(toolbar) << "\n";
    }
  }
  if (!hidden.empty()) {
    _out << "hidden toolbars:";
    for (std::size_t i = 0; i < hidden.size(); ++i) _out << (i ? ", " : " ") << hidden[i];
    _out << "\n";
  }
  for (ZEMDialog* dialog : OpenDialogs(main)) {
    std::string buttons;
    ListButtons(dialog, buttons);
    if (HasOK(dialog)) buttons += buttons.empty() ? "OK" : " | OK";
    _out << "dialog " << Label(dialog) << ": " << buttons << "\n";
  }
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout(); layout && layout->GetWindowCount() > 0) {
    ZEMFrmWindow* current = layout->GetCurrentWindow();
    _out << "windows:";
    for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
      _out << " " << (window == current ? "*" : "") << window->GetTitle().ToUTF8();
    _out << "\n";
  } else {
    _out << "windows: none\n";
  }
  if (auto* bar = dynamic_cast<ZEMDlgStatusBar*>(FindLabel(main, "StatusBar"))) {
    const ZEMUnicodeString& text = bar->GetTemporaryText().IsEmpty() ? bar->GetStatusText() : bar->GetTemporaryText();
    _out << "status bar: " << bar->GetTitle().ToUTF8();
    if (!text.IsEmpty()) _out << " | " << text.ToUTF8();
    _out << "\n";
  }
  if (auto* log = dynamic_cast<ZEMFrmMessageLog*>(FindLabel(main, "MessageLog"))) {
    ZEMDlgEditor* editor = log->GetEditor();
    const int lines = editor ? editor->GetLineCount() : 0;
    _out << "message log (" << (Hidden(log) ? "hidden" : "shown") << ", " << lines << (lines == 1 ? " line" : " lines")
         << ")" << (lines ? ":" : "") << "\n";
    for (int i = lines > kShownLogLines ? lines - kShownLogLines : 0; i < lines; ++i)
      _out << "  " << editor->GetLine(i).ToUTF8() << "\n";
  }
  _out << "> " << std::flush;
}

void ZEMOrvixConsole::ListMenu(ZEMDialog* menu) { _out << Label(menu) << ": " << Items(menu) << "\n"; }

void ZEMOrvixConsole::Quit() {
  ZEMEventLoop::Get().RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileExit")); });
}

bool ZEMOrvixConsole::Execute(const std::string& raw) {
  const std::string line = Trim(raw);
  const std::size_t blank = line.find(' ');
  const std::string verb = line.substr(0, blank);
  const std::string rest = blank == std::string::npos ? "" : Trim(line.substr(blank + 1));
  if (verb.empty() || verb == "show") return true;
  if (verb == "quit" || verb == "exit") {
    Quit();
    return false;
  }
  if (verb == "help") {
    _out << "menu <Title/Title>, press <title>, drop <file>, run <command> [words], button <n>, windows, "
            "window <title>, close, objects, select [object], answer ok|cancel|yes|no, show, dump, quit\n";
    return true;
  }
  if (verb == "answer") {
    const int answer = rest == "cancel" ? ZEMDlgAnswerCancel
                       : rest == "yes"  ? ZEMDlgAnswerYes
                       : rest == "no"   ? ZEMDlgAnswerNo
                                        : ZEMDlgAnswerOK;
    ZEMDialogDriver::QueueMessageBoxAnswer(answer);
    return true;
  }
  if (verb == "run") {
    const std::size_t space = rest.find(' ');
    const ZEMString identifier(rest.substr(0, space));
    auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
    ZEMCommandHeader* header = identifier.IsEmpty() ? nullptr : ZEMCommandHeader::GetHeaderFromList(identifier, 1);
    if (!header || !application) {
      _out << "no command " << rest << "\n";
      return true;
    }
    // As a disabled menu item would: said, not started.
    if (!header->IsAvailable() && std::string_view(header->IsA()) != "ZEMCommandHeader") {
      const ZEMUnicodeString& title = header->GetTitle();
      _out << (title.IsEmpty() ? std::string(identifier.ConvertToChar()) : title.ToUTF8()) << " is not available now\n";
      return true;
    }
    application->StartCommand(header,
                              ZEMUnicodeString::FromUTF8(space == std::string::npos ? "" : Trim(rest.substr(space))));
    return true;
  }
  if (verb == "objects" || verb == "select") {
    ZEMContainer* root = CurrentRoot();
    ZEMCSO* selection = root ? ZEMFrmEditor::GetCurrentEditor()->GetCSO() : nullptr;
    if (!selection) {
      _out << "no document\n";
      return true;
    }
    if (verb == "select") {
      ZEMBaseUnknown* chosen = nullptr;
      for (const ZEMBaseUnknown_var& object : root->GetContents()) {
        auto* named = dynamic_cast<ZEMContainerObject*>(object ? object->GetImpl() : nullptr);
        if (named && named->GetName() == rest) chosen = object.get();
      }
      if (!rest.empty() && !chosen) {
        _out << "no object " << rest << "\n";
        return true;
      }
      // As a pick in a viewer does: the selection changes in a turn.
      ZEMEventLoop::Get().RunAsAnalysis([&] {
        selection->Empty(chosen ? 0 : 1);
        if (chosen) selection->AddElement(ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(chosen)).get(), 1);
      });
    }
    _out << ObjectsLine(root);
    return true;
  }
  if (verb == "window") {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    ZEMFrmWindow* window = FindWindow(rest);
    if (!layout || !window) {
      _out << (rest.empty() ? std::string("window needs a title") : "no window " + rest) << "\n";
      return true;
    }
    // As the window menu does: made current in a turn of its own.
    ZEMEventLoop::Get().RunAsAnalysis([&] { layout->SetCurrentWindow(window); });
    _out << "done\n";
    return true;
  }
  if (verb == "close") {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    if (!window) {
      _out << "no window\n";
      return true;
    }
    // Its close button: the last window of a document closes the document.
    HRESULT hr = E_FAIL;
    ZEMEventLoop::Get().RunAsAnalysis([&] { hr = ZEMDialogDriver::CloseWindow(window); });
    _out << Verdict(hr) << "\n";
    return true;
  }
  if (verb == "button") {
    // As the 3D mouse's driver sends them: a press, then a release. Behind
    // the time-outs that are due, so that a dispatcher's poll comes first.
    const int driver = ZEMVRManager::FindDeviceDriver(ZEMString("SpaceDaemon"));
    const ZEMString event("BUTTON" + rest + "_EVENT");
    bool offered = false;
    for (const ZEMVRDeviceEvent& e : ZEMVRManager().GetEventList(driver)) offered = offered || e.GetEventName() == event;
    if (!offered) {
      _out << (driver ? "no 3D mouse button " + rest : std::string("no 3D mouse")) << "\n";
      return true;
    }
    ZEMEventLoop::Get().PostInputEvent([driver, event] {
      ZEMVRManager::SendDeviceEvent(driver, event, 1);
      ZEMVRManager::SendDeviceEvent(driver, event, 0);
    });
    _out << "3D mouse button " << rest << " pressed\n";
    return true;
  }
  if (verb == "windows") {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    if (!layout || layout->GetWindowCount() == 0) {
      _out << "no window\n";
      return true;
    }
    ZEMFrmWindow* current = layout->GetCurrentWindow();
    for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
      _out << (window == current ? "* " : "  ") << window->GetTitle().ToUTF8() << "\n";
    return true;
  }
  ZEMDialog* main = MainWindow();
  if (verb == "dump") {
    _out << (Live(main) ? ZEMDialogDump(main) : std::string("(no main window)\n"));
    return true;
  }
  if (verb == "drop") {
    HRESULT hr = E_FAIL;
    if (Live(main) && !rest.empty())
      ZEMEventLoop::Get().RunAsAnalysis([&] { hr = ZEMDialogDriver::DropFile(main, ZEMString(rest)); });
    _out << (rest.empty() ? "drop needs a file name" : Verdict(hr)) << "\n";
    return true;
  }
  if (verb == "menu" || verb == "press") {
    ZEMDialog* widget = nullptr;
    if (!Live(main)) {
    } else if (verb == "menu") {
      widget = FindPath(FindLabel(main, "MenuBar"), rest);
    } else {
      // An open dialog's buttons first, then the toolbars' (not the menus':
      // they have items of the same names).
      widget = FindDialogButton(main, rest);
      if (!widget) widget = FindDialogWithOK(main, rest);
      for (ZEMDialog* child : Children(main))
        if (!widget && child->IsAKindOf("ZEMDlgToolBar") && (widget = FindLabel(child, rest))) break;
    }
    if (!widget) {
      _out << "no " << (verb == "menu" ? "menu item " : "button ") << rest << "\n";
      return true;
    }
    if (verb == "menu" && widget->IsAKindOf("ZEMDlgSubMenu")) {
      ListMenu(widget);
      return true;
    }
    HRESULT hr = E_FAIL;
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      if (verb == "menu") hr = ZEMDialogDriver::ChooseMenuItem(widget);
      else if (dynamic_cast<ZEMDlgTabPage*>(widget)) hr = ZEMDialogDriver::SelectTabPage(widget);
      else if (HasOK(widget)) hr = ZEMDialogDriver::PressOK(widget);
      else hr = ZEMDialogDriver::Press(widget);
    });
    _out << Verdict(hr) << "\n";
    return true;
  }
  _out << "unknown action \"" << verb << "\" (help lists them)\n";
  return true;
}

void ZEMOrvixConsole::Run() {
  Drain();
  if (Ended()) return;
  Show();
  std::string line;
  while (!Ended() && std::getline(_in, line)) {
    const bool goOn = Execute(line);
    Drain();
    if (!goOn || Ended()) break;
    Show();
  }
  if (!Ended()) {
    Quit();
    Drain();
  }
}
