#include "ZEMOrvixConsole.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

#include "Orvix.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCommandHeader.h"
#include "ZEMCmdContainer.h"
#include "ZEMContainer.h"
#include "ZEMContainerObject.h"
#include "ZEMDescriptorWatch.h"
#include "ZEMDialog.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMDocument.h"
#include "ZEMDialogDisplay.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFile.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDlgToolBar.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMInit.h"
#include "ZEMMetaClass.h"
#include "ZEMPathElement.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFrmToolBar.h"
#include "ZEMFrmWindow.h"
#include "ZEMPalette.h"
#include "ZEMProgressTaskPanel.h"
#include "ZEMTaskController.h"
#include "ZEMSysWeakRef.h"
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

// The kinds asked of every widget each time the window is printed: found
// once per class (metaobjects live as long as the process).
enum Kind : unsigned {
  kWarningBox = 1u << 0,
  kDialogBox = 1u << 1,
  kDocumentWindow = 1u << 2,
  kFileBox = 1u << 3,
  kContextualMenu = 1u << 4,
  kSeparator = 1u << 5,
  kIconBox = 1u << 6,
  kSlider = 1u << 7,
  kField = 1u << 8,
  kSubMenu = 1u << 9,
  kMenuBar = 1u << 10,
  kToolbar = 1u << 11,
};

unsigned KindsOf(const ZEMDialog* widget) {
  // The few classes of a window's widgets answer from a small table in front
  // of the map, which holds every class met.
  struct Recent {
    const ZEMMetaClass* meta = nullptr;
    unsigned kinds = 0;
  };
  static Recent recent[64];
  static std::unordered_map<const ZEMMetaClass*, unsigned> known;
  const ZEMMetaClass* meta = widget->GetMetaObject();
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(meta) >> 4) % std::size(recent)];
  if (slot.meta == meta && meta) return slot.kinds;
  if (const auto it = known.find(meta); it != known.end()) {
    slot = {meta, it->second};
    return it->second;
  }
  const std::pair<ZEMMetaClass*, unsigned> kinds[] = {
      {ZEMDlgNotify::MetaObject(), kWarningBox},        {ZEMDlgDialog::MetaObject(), kDialogBox},
      {ZEMDlgMDIChild::MetaObject(), kDocumentWindow},  {ZEMDlgFile::MetaObject(), kFileBox},
      {ZEMDlgContextualMenu::MetaObject(), kContextualMenu}, {ZEMDlgSeparatorItem::MetaObject(), kSeparator},
      {ZEMDlgSeparator::MetaObject(), kSeparator},      {ZEMDlgIconBox::MetaObject(), kIconBox},
      {ZEMDlgSpinner::MetaObject(), kSlider},           {ZEMDlgEditor::MetaObject(), kField},
      {ZEMDlgSubMenu::MetaObject(), kSubMenu},          {ZEMFrmBarMenu::MetaObject(), kMenuBar},
      {ZEMDlgToolBar::MetaObject(), kToolbar}};
  unsigned found = 0;
  for (const auto& [kind, bit] : kinds)
    if (meta && meta->IsAKindOf(kind)) found |= bit;
  slot = {meta, found};
  return known.emplace(meta, found).first->second;
}

bool Is(const ZEMDialog* widget, unsigned kind) { return (KindsOf(widget) & kind) != 0; }

// What the person reads on a widget: its title, else its name.
std::string Label(const ZEMDialog* widget) {
  const std::string title = widget->GetTitle().ToUTF8();
  return title.empty() ? std::string(widget->GetName().ConvertToChar()) : title;
}

// Asked of every widget a search passes: the name, read in place, before
// the title; lowering keeps the size, so a size that differs says no before
// anything is lowered.
bool Names(const ZEMDialog* widget, const std::string& label, bool ignoreCase) {
  const auto same = [&](std::string_view text) {
    if (!ignoreCase) return text == label;
    return text.size() == label.size() && Lower(std::string(text)) == Lower(label);
  };
  return same(widget->GetName().ConvertToChar()) || same(widget->GetTitle().ToUTF8());
}

// The live children of a widget, read in place: the printing and the
// searches walk every widget after each action, and nothing they call
// changes the tree meanwhile.
class LiveChildren {
public:
  explicit LiveChildren(const ZEMDialog* widget) : _widget(widget) {}

  class Iterator {
  public:
    Iterator(const ZEMDialog* widget, int number) : _widget(widget), _number(number) { Skip(); }
    ZEMDialog* operator*() const { return _child; }
    Iterator& operator++() {
      ++_number;
      Skip();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return _number != other._number; }

  private:
    void Skip() {
      const int count = _widget ? _widget->GetChildCount() : 0;
      for (_child = nullptr; _number <= count && !Live(_child = _widget->GetChildFromChildNumber(_number));) ++_number;
    }
    const ZEMDialog* _widget;
    int _number;
    ZEMDialog* _child = nullptr;
  };

  Iterator begin() const { return {_widget, 1}; }
  Iterator end() const { return {_widget, _widget ? _widget->GetChildCount() + 1 : 1}; }

private:
  const ZEMDialog* _widget;
};

// A copy, for the walks whose actions may change the tree.
std::vector<ZEMDialog*> Children(const ZEMDialog* widget) {
  std::vector<ZEMDialog*> children;
  for (ZEMDialog* child : LiveChildren(widget)) children.push_back(child);
  return children;
}

// The first widget under root (depth first) that label names.
ZEMDialog* FindBelow(const ZEMDialog* root, const std::string& label, bool ignoreCase) {
  for (ZEMDialog* child : LiveChildren(root)) {
    if (Names(child, label, ignoreCase)) return child;
    if (ZEMDialog* below = FindBelow(child, label, ignoreCase)) return below;
  }
  return nullptr;
}

// A child of root first, then anything below it; an exact match before one
// that ignores case.
bool Hidden(const ZEMDialog* widget);

// The first widget under root (depth first) that label names and that is on
// screen: a control of another tab page of the same name comes second.
ZEMDialog* FindShownBelow(const ZEMDialog* root, const std::string& label, bool ignoreCase) {
  for (ZEMDialog* child : LiveChildren(root)) {
    if (Hidden(child)) continue;
    if (Names(child, label, ignoreCase)) return child;
    if (ZEMDialog* below = FindShownBelow(child, label, ignoreCase)) return below;
  }
  return nullptr;
}

ZEMDialog* FindLabel(const ZEMDialog* root, const std::string& label) {
  for (bool ignoreCase : {false, true})
    if (ZEMDialog* shown = FindShownBelow(root, label, ignoreCase)) return shown;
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

// The main window's own status bar or message log: one of its children,
// found without walking every menu and toolbar below it, as each action's
// printing would.
template <class Kind>
Kind* ChildOfKind(const ZEMDialog* main, const char* name) {
  for (ZEMDialog* child : LiveChildren(main))
    if (auto* kind = dynamic_cast<Kind*>(child); kind && child->GetName() == name) return kind;
  return dynamic_cast<Kind*>(FindLabel(main, name));
}

// A toolbar put aside with a workbench or workshop that is not current is
// not one the person can show: only the ones hidden as such are listed.
// The contextual options toolbar hides itself when it has nothing to show.
bool PutAside(const ZEMDlgToolBar* toolbar) {
  const auto* frameToolbar = dynamic_cast<const ZEMFrmToolBar*>(toolbar);
  const ZEMPalette* palette = frameToolbar ? frameToolbar->GetPalette() : nullptr;
  const ZEMCmdContainer* model = palette ? palette->GetModel() : nullptr;
  return palette && (!palette->IsHidden() || (model && model->IsAKindOf("ZEMContextOptionPalette")));
}

// " (disabled)" for a widget the person cannot use.
const char* Marks(const ZEMDialog* widget) {
  return (widget->GetSensitivity() & ZEMDlgDisable) ? " (disabled)" : "";
}

// The slider a widget is, or holds among its children.
ZEMDlgSpinner* SpinnerIn(ZEMDialog* widget) {
  if (Is(widget, kSlider)) return static_cast<ZEMDlgSpinner*>(widget);
  for (ZEMDialog* child : LiveChildren(widget))
    if (Is(child, kSlider)) return static_cast<ZEMDlgSpinner*>(child);
  return nullptr;
}

// What names a slider for the person: the label beside it (its title, else
// the tooltip of its icon, else its name), else the slider's own title or
// name.
std::string SliderLabel(const ZEMDlgSpinner* slider) {
  for (ZEMDialog* sibling : Children(slider->GetParent()))
    if (sibling->IsAKindOf("ZEMDlgLabel")) {
      if (!sibling->GetTitle().IsEmpty()) return sibling->GetTitle().ToUTF8();
      if (!sibling->GetShortHelp().IsEmpty()) return sibling->GetShortHelp().ToUTF8();
      return sibling->GetName().ConvertToChar();
    }
  return Label(slider);
}

// A check button pressed in.
std::string CheckMark(const ZEMDialog* widget) {
  auto* check = dynamic_cast<const ZEMDlgCheckButton*>(widget);
  return check && check->GetState() == ZEMDlgChecked ? " [x]" : "";
}

// The items of a menu or toolbar on one line: separators as "-", a
// submenu followed by ">" (unless on the menu bar), an icon box with its
// buttons in brackets (those pressed in marked), a slider as its label and
// the value it shows. Printed after every action for every item of every
// menu and toolbar: appended in place.
void AppendItems(std::string& line, const ZEMDialog* container, bool submenuMarks = true, bool inBox = false) {
  const std::size_t start = line.size();
  for (ZEMDialog* child : LiveChildren(container)) {
    const unsigned kinds = KindsOf(child);
    if (kinds & kContextualMenu) continue;
    if (line.size() != start) line += " | ";
    if (kinds & kSeparator) {
      line += '-';
    } else if (kinds & kIconBox) {
      line += Label(child);
      line += " [";
      AppendItems(line, child, true, true);
      line += ']';
    } else if (ZEMDlgSpinner* slider = SpinnerIn(child)) {
      line += SliderLabel(slider);
      line += " = ";
      line += Trim(slider->GetValueText());
      line += Marks(slider);
    } else if (kinds & kField) {
      line += Label(child);
      line += " \"";
      line += static_cast<const ZEMDlgEditor*>(child)->GetText().ToUTF8();
      line += '"';
    } else {
      line += Label(child);
      if (submenuMarks && (kinds & kSubMenu)) line += " >";
    }
    if (inBox) line += CheckMark(child);
    line += Marks(child);
  }
}

std::string Items(const ZEMDialog* container, bool submenuMarks = true, bool inBox = false) {
  std::string line;
  AppendItems(line, container, submenuMarks, inBox);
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

// "top", or "floating at 300, 200" once a floating toolbar has a place.
std::string Where(const ZEMDlgToolBar* toolbar) {
  const unsigned long state = toolbar->GetDockState();
  std::string where = Dock(state);
  if ((state & ZEMDlgDockFloating) && toolbar->HasPlace()) {
    int x = 0, y = 0, dx = 0, dy = 0;
    toolbar->GetRectangle(x, y, dx, dy);
    where += " at " + std::to_string(x) + ", " + std::to_string(y);
  }
  return where;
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

bool IsFileBox(const ZEMDialog* widget) { return Is(widget, kFileBox); }

bool IsDialog(const ZEMDialog* widget) {
  // A warning box left on screen waits for its OK like a dialog.
  const unsigned kinds = KindsOf(widget);
  if (kinds & kWarningBox) return widget->GetVisibility() == ZEMDlgShow;
  return ((kinds & kDialogBox) && !(kinds & kDocumentWindow)) || (kinds & kFileBox);
}

// The dialog boxes open in the main window, on it or on a document window.
// A dialog opened from another one comes after it.
void CollectDialogs(const ZEMDialog* root, std::vector<ZEMDialog*>& dialogs) {
  for (ZEMDialog* child : LiveChildren(root)) {
    if (Hidden(child)) continue;
    if (IsDialog(child)) dialogs.push_back(child);
    CollectDialogs(child, dialogs);
  }
}

std::vector<ZEMDialog*> OpenDialogs(const ZEMDialog* main) {
  std::vector<ZEMDialog*> dialogs;
  CollectDialogs(main, dialogs);
  return dialogs;
}

bool IsButton(const ZEMDialog* widget) {
  return widget->IsAKindOf("ZEMDlgCheckButton") || widget->IsAKindOf("ZEMDlgPushButton") ||
         widget->IsAKindOf("ZEMDlgRadioButton");
}

// The buttons of a dialog box on screen, in order: a check button "[x]"
// when checked, and the text shown beside it in brackets; the tabs of a tab
// container in brackets, the selected one "*"; last the box's OK button
// when it has one.
void ListButtons(const ZEMDialog* root, std::string& line) {
  for (ZEMDialog* child : Children(root)) {
    // A dialog within has a line of its own.
    if (Hidden(child) || IsDialog(child)) continue;
    // A settings lock only a session of the administrator can press says
    // nothing to the user while nothing is locked.
    if (child->IsAKindOf("ZEMDlgLock") && child->GetSensitivity() == ZEMDlgDisable && !CheckMark(child).size()) continue;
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
    // A picture button tells its picture.
    if (child->IsAKindOf("ZEMDlgPushButton") && child->GetTitle().IsEmpty() && !child->GetIconName(0).IsEmpty())
      line += std::string(" <") + child->GetIconName(0).ConvertToChar() + ">";
    for (ZEMDialog* sibling : Children(child->GetParent()))
      if (sibling->IsAKindOf("ZEMDlgLabel") && !sibling->GetTitle().IsEmpty())
        line += " (" + sibling->GetTitle().ToUTF8() + ")";
    line += CheckMark(child);
    if (auto* radio = dynamic_cast<ZEMDlgRadioButton*>(child))
      line += radio->GetState() == ZEMDlgChecked ? " (*)" : " ( )";
    line += Marks(child);
  }
}

bool HasBoxButton(const ZEMDialog* dialog, ZEMDlgDialog::DialogButton button) {
  if (dialog && dialog->IsAKindOf("ZEMDlgNotify")) return button == ZEMDlgDialog::OKButton;
  auto* box = dynamic_cast<const ZEMDlgDialog*>(dialog);
  return box && box->HasButton(button);
}

bool HasOK(const ZEMDialog* dialog) { return HasBoxButton(dialog, ZEMDlgDialog::OKButton) || IsFileBox(dialog); }

// The box's own buttons as the person reads them: OK, Apply (its title),
// Cancel.
std::string BoxButtons(const ZEMDialog* dialog) {
  std::string line;
  if (dialog && dialog->IsAKindOf("ZEMDlgNotify")) return "OK";
  for (auto button : {ZEMDlgDialog::OKButton, ZEMDlgDialog::ApplyButton, ZEMDlgDialog::CancelButton})
    if (HasBoxButton(dialog, button)) {
      const auto* box = static_cast<const ZEMDlgDialog*>(dialog);
      line += (line.empty() ? "" : " | ") + box->GetButtonTitle(button).ToUTF8();
      if (box->GetButtonSensitivity(button) & ZEMDlgDisable) line += " (disabled)";
    }
  return line;
}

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

// The open dialog one of whose own buttons (OK, Apply, Cancel) text names
// by its title, the last one opened first; *button the one named.
ZEMDialog* FindDialogWithOK(const ZEMDialog* main, const std::string& text, ZEMDlgDialog::DialogButton* button) {
  std::vector<ZEMDialog*> dialogs = OpenDialogs(main);
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
    for (auto which : {ZEMDlgDialog::OKButton, ZEMDlgDialog::ApplyButton, ZEMDlgDialog::CancelButton})
      if (HasBoxButton(*it, which) && !(*it)->IsAKindOf("ZEMDlgNotify") &&
          Lower(static_cast<ZEMDlgDialog*>(*it)->GetButtonTitle(which).ToUTF8()) == Lower(text)) {
        *button = which;
        return *it;
      }
  return nullptr;
}

HRESULT PressBoxButton(ZEMDialog* dialog, ZEMDlgDialog::DialogButton button) {
  if (button == ZEMDlgDialog::ApplyButton) return ZEMDialogDriver::PressApply(dialog);
  if (button == ZEMDlgDialog::CancelButton) return ZEMDialogDriver::PressCancel(dialog);
  return ZEMDialogDriver::PressOK(dialog);
}

const char* Verdict(HRESULT hr) {
  if (hr == S_OK) return "done";
  if (hr == E_INVALIDARG) return "that widget does not take this action";
  return "not possible now (hidden or disabled)";
}

ZEMDialog* MainWindowOf() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMDialog* main = frame ? frame->GetApplicationDocument() : nullptr;
  return Live(main) ? main : nullptr;
}

void QuitOrvix() {
  ZEMEventLoop::Get().RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileExit")); });
}

// One action read: its verb, the words after it, the main window (null
// when none is live).
struct Call {
  std::ostream& out;
  const std::string& verb;
  std::string rest;
  ZEMDialog* main;
};

// A verb's handler answers false when the session is to end.
using Handler = bool (*)(Call&);

struct Verb {
  const char* word;
  const char* usage;
  Handler handler;
  const char* help;
};

bool DoShow(Call&) { return true; }

bool DoQuit(Call&) {
  QuitOrvix();
  return false;
}

bool DoHelp(Call& call);

bool DoAnswer(Call& call) {
  static const std::pair<const char*, int> kAnswers[] = {
      {"ok", ZEMDlgAnswerOK}, {"cancel", ZEMDlgAnswerCancel}, {"yes", ZEMDlgAnswerYes}, {"no", ZEMDlgAnswerNo}};
  for (const auto& [word, answer] : kAnswers)
    if (Lower(call.rest) == word) {
      ZEMDialogDriver::QueueMessageBoxAnswer(answer);
      call.out << "the next message box gets " << word << "\n";
      return true;
    }
  // A typing error must not answer in the person's place.
  call.out << "answer takes ok, cancel, yes or no, not \"" << call.rest << "\"\n";
  return true;
}

bool DoRun(Call& call) {
  const std::string& rest = call.rest;
  const std::size_t space = rest.find(' ');
  const ZEMString identifier(rest.substr(0, space));
  auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
  ZEMCommandHeader* header = identifier.IsEmpty() ? nullptr : ZEMCommandHeader::GetHeaderFromList(identifier, 1);
  if (!header || !application) {
    call.out << "no command " << rest << "\n";
    return true;
  }
  // As a disabled menu item would: said, not started.
  if (!header->IsAvailable() && std::string_view(header->IsA()) != "ZEMCommandHeader") {
    const ZEMUnicodeString& title = header->GetTitle();
    call.out << (title.IsEmpty() ? std::string(identifier.ConvertToChar()) : title.ToUTF8()) << " is not available now\n";
    return true;
  }
  application->StartCommand(header,
                            ZEMUnicodeString::FromUTF8(space == std::string::npos ? "" : Trim(rest.substr(space))));
  return true;
}

bool DoObjects(Call& call) {
  ZEMContainer* root = CurrentRoot();
  ZEMCSO* selection = root ? ZEMFrmEditor::GetCurrentEditor()->GetCSO() : nullptr;
  if (!selection) {
    call.out << "no document\n";
    return true;
  }
  if (call.verb == "select") {
    ZEMBaseUnknown* chosen = nullptr;
    for (const ZEMBaseUnknown_var& object : root->GetContents()) {
      auto* named = dynamic_cast<ZEMContainerObject*>(object ? object->GetImpl() : nullptr);
      if (named && named->GetName() == call.rest) chosen = object.get();
    }
    if (!call.rest.empty() && !chosen) {
      call.out << "no object " << call.rest << "\n";
      return true;
    }
    // As a pick in a viewer does: the selection changes in a turn.
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      selection->Empty(chosen ? 0 : 1);
      if (chosen) selection->AddElement(ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(chosen)).get(), 1);
    });
  }
  call.out << ObjectsLine(root);
  return true;
}

bool DoWindow(Call& call) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = FindWindow(call.rest);
  if (!layout || !window) {
    call.out << (call.rest.empty() ? std::string("window needs a title") : "no window " + call.rest) << "\n";
    return true;
  }
  // As the window menu does: made current in a turn of its own.
  ZEMEventLoop::Get().RunAsAnalysis([&] { layout->SetCurrentWindow(window); });
  call.out << "done\n";
  return true;
}

bool DoClose(Call& call) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  if (!window) {
    call.out << "no window\n";
    return true;
  }
  // Its close button: the last window of a document closes the document.
  HRESULT hr = E_FAIL;
  ZEMEventLoop::Get().RunAsAnalysis([&] { hr = ZEMDialogDriver::CloseWindow(window); });
  call.out << Verdict(hr) << "\n";
  return true;
}

bool DoButton(Call& call) {
  // As the 3D mouse's driver sends them: a press, then a release. Behind
  // the time-outs that are due, so that a dispatcher's poll comes first.
  const int driver = ZEMVRManager::FindDeviceDriver(ZEMString("SpaceDaemon"));
  const ZEMString event("BUTTON" + call.rest + "_EVENT");
  bool offered = false;
  for (const ZEMVRDeviceEvent& e : ZEMVRManager().GetEventList(driver)) offered = offered || e.GetEventName() == event;
  if (!offered) {
    call.out << (driver ? "no 3D mouse button " + call.rest : std::string("no 3D mouse")) << "\n";
    return true;
  }
  ZEMEventLoop::Get().PostInputEvent([driver, event] {
    ZEMVRManager::SendDeviceEvent(driver, event, 1);
    ZEMVRManager::SendDeviceEvent(driver, event, 0);
  });
  call.out << "3D mouse button " << call.rest << " pressed\n";
  return true;
}

bool DoWindows(Call& call) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (!layout || layout->GetWindowCount() == 0) {
    call.out << "no window\n";
    return true;
  }
  ZEMFrmWindow* current = layout->GetCurrentWindow();
  for (ZEMFrmWindow* window : layout->GetWindowList(0, 0))
    call.out << (window == current ? "* " : "  ") << window->GetTitle().ToUTF8() << "\n";
  return true;
}

bool DoDrop(Call& call) {
  HRESULT hr = E_FAIL;
  if (call.main && !call.rest.empty())
    ZEMEventLoop::Get().RunAsAnalysis([&] { hr = ZEMDialogDriver::DropFile(call.main, ZEMString(call.rest)); });
  call.out << (call.rest.empty() ? "drop needs a file name" : Verdict(hr)) << "\n";
  return true;
}

bool DoMenu(Call& call) {
  ZEMDialog* item = call.main ? FindPath(FindLabel(call.main, "MenuBar"), call.rest) : nullptr;
  if (!item) {
    call.out << "no menu item " << call.rest << "\n";
    return true;
  }
  if (item->IsAKindOf("ZEMDlgSubMenu")) {
    call.out << Label(item) << ": " << Items(item) << "\n";
    return true;
  }
  HRESULT hr = E_FAIL;
  ZEMEventLoop::Get().RunAsAnalysis([&] { hr = ZEMDialogDriver::ChooseMenuItem(item); });
  call.out << Verdict(hr) << "\n";
  return true;
}

bool DoPress(Call& call) {
  ZEMDialog* widget = nullptr;
  ZEMDlgDialog::DialogButton boxButton = ZEMDlgDialog::OKButton;
  if (call.main) {
    // An open dialog's buttons first, then the toolbars' (not the menus':
    // they have items of the same names).
    widget = FindDialogButton(call.main, call.rest);
    if (!widget) widget = FindDialogWithOK(call.main, call.rest, &boxButton);
    for (ZEMDialog* child : Children(call.main))
      if (!widget && child->IsAKindOf("ZEMDlgToolBar") && (widget = FindLabel(child, call.rest))) break;
  }
  if (!widget) {
    call.out << "no button " << call.rest << "\n";
    return true;
  }
  HRESULT hr = E_FAIL;
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    if (dynamic_cast<ZEMDlgTabPage*>(widget)) hr = ZEMDialogDriver::SelectTabPage(widget);
    else if (HasOK(widget)) hr = PressBoxButton(widget, boxButton);
    else hr = ZEMDialogDriver::Press(widget);
  });
  call.out << Verdict(hr) << "\n";
  return true;
}

// A toolbar button picked in the What's This? mode: its help is the one
// Help on the Current Command opens.
bool DoWhatsThis(Call& call) {
  ZEMDialog* widget = nullptr;
  if (call.main)
    for (ZEMDialog* child : Children(call.main))
      if (!widget && child->IsAKindOf("ZEMDlgToolBar") && (widget = FindLabel(child, call.rest))) break;
  if (!widget) {
    call.out << "no button " << call.rest << "\n";
    return true;
  }
  const HRESULT hr = ZEMDialogDriver::PickForHelp(widget);
  call.out << (hr == S_OK ? "done" : "not in the What's This? mode") << "\n";
  return true;
}

// --- the controls of the open dialogs -----------------------------------------

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::stringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// The kinds of control the verbs act on, as the person reads them.
struct ControlKind {
  const char* classNames[3];
  const char* noun;
  const char* word;  // with its article
  bool Has(const ZEMDialog* widget) const {
    for (const char* name : classNames)
      if (name && widget->IsAKindOf(name)) return true;
    return false;
  }
};
constexpr ControlKind kEditor{{"ZEMDlgEditor"}, "editor", "an editor"};
// Lists of one column, of several columns, and combos: a line is picked.
constexpr ControlKind kList{{"ZEMDlgSelectorList", "ZEMDlgMultiList", "ZEMDlgCombo"}, "list", "a list"};
constexpr ControlKind kCheck{{"ZEMDlgCheckButton"}, "check button", "a check button"};
constexpr ControlKind kRadio{{"ZEMDlgRadioButton"}, "radio button", "a radio button"};
constexpr ControlKind kTab{{"ZEMDlgTabPage"}, "tab page", "a tab page"};

// A control of that kind named by text in an open dialog: by its name or
// title, or by the label beside it (the first control of the kind among the
// label's siblings). *named is what text named, of any kind.
ZEMDialog* FindControl(ZEMDialog* main, const std::string& text, const ControlKind& kind, ZEMDialog** named) {
  *named = nullptr;
  for (ZEMDialog* dialog : OpenDialogs(main)) {
    ZEMDialog* widget = FindLabel(dialog, text);
    if (!widget) continue;
    if (kind.Has(widget)) return widget;
    if (!*named) *named = widget;
    // The first control of the kind after the label, else before it.
    if (widget->IsAKindOf("ZEMDlgLabel") && widget->GetParent()) {
      const std::vector<ZEMDialog*> siblings = Children(widget->GetParent());
      const auto at = std::find(siblings.begin(), siblings.end(), widget);
      for (auto it = at; it != siblings.end(); ++it)
        if (kind.Has(*it)) return *it;
      for (auto it = siblings.begin(); it != at; ++it)
        if (kind.Has(*it)) return *it;
    }
  }
  // The fields that model objects show in the toolbars.
  for (ZEMDialog* child : Children(main))
    if (child->IsAKindOf("ZEMDlgToolBar") && !Hidden(child))
      if (ZEMDialog* widget = FindLabel(child, text); widget && kind.Has(widget)) return widget;
  return nullptr;
}

// The control that the first words of text name (the most words that name
// one), the rest of the words in *rest. One clear line and null when there
// is none of that kind.
ZEMDialog* FindLeadingControl(Call& call, const ControlKind& kind, std::string* rest) {
  const std::vector<std::string> words = Words(call.rest);
  if (words.empty()) {
    call.out << call.verb << " needs " << kind.word << " of an open dialog\n";
    return nullptr;
  }
  ZEMDialog* wrong = nullptr;
  for (std::size_t n = words.size(); n > 0 && call.main; --n) {
    ZEMDialog* named = nullptr;
    if (ZEMDialog* control = FindControl(call.main, Join(words, 0, n), kind, &named)) {
      if (rest) *rest = Join(words, n, words.size());
      else if (n < words.size()) continue;
      return control;
    }
    if (!wrong && named) wrong = named;
  }
  if (wrong) call.out << Label(wrong) << " is a " << wrong->IsA() << ", not " << kind.word << "\n";
  else call.out << "no " << kind.noun << " " << call.rest << " in the open dialogs\n";
  return nullptr;
}

// The open dialog a text names (by name or title, case ignored when nothing
// matches exactly), else with an empty text the last one opened that
// matches.
ZEMDialog* FindDialog(ZEMDialog* main, const std::string& text,
                      const std::function<bool(const ZEMDialog*)>& fits = nullptr) {
  if (!main) return nullptr;
  std::vector<ZEMDialog*> dialogs = OpenDialogs(main);
  if (text.empty()) {
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
      if (!fits || fits(*it)) return *it;
    return nullptr;
  }
  for (bool ignoreCase : {false, true})
    for (ZEMDialog* dialog : dialogs)
      if (Names(dialog, text, ignoreCase)) return dialog;
  return nullptr;
}

HRESULT InTurn(const std::function<HRESULT()>& action) {
  HRESULT hr = E_FAIL;
  ZEMEventLoop::Get().RunAsAnalysis([&] { hr = action(); });
  return hr;
}

bool DoType(Call& call) {
  std::string text;
  ZEMDialog* editor = FindLeadingControl(call, kEditor, &text);
  if (editor) call.out << Verdict(InTurn([&] { return ZEMDialogDriver::TypeText(editor, ZEMUnicodeString::FromUTF8(text)); })) << "\n";
  return true;
}

// The contextual menu of an editor or a list of an open dialog: opened on
// it (for a list, on the line named first: its number or its text), the
// item named (by title or name) chosen.
constexpr ControlKind kPopupTarget{{"ZEMDlgEditor", "ZEMDlgSelectorList", "ZEMDlgMultiList"}, "editor or list",
                                   "an editor or a list"};

ZEMDialog* MenuItem(ZEMDialog* menu, const std::string& text) {
  for (ZEMDialog* child : Children(menu))
    if (child->GetTitle().ToUTF8() == text || child->GetName() == text.c_str()) return child;
  return nullptr;
}

int LineOf(const ZEMDialog* list, const std::string& text);

bool DoPopup(Call& call) {
  std::string itemText;
  ZEMDialog* editor = FindLeadingControl(call, kPopupTarget, &itemText);
  if (!editor) return true;
  ZEMDlgContextualMenu* menu = nullptr;
  for (ZEMDialog* child : Children(editor))
    if (!menu) menu = dynamic_cast<ZEMDlgContextualMenu*>(child);
  if (!menu) {
    call.out << Label(editor) << " has no contextual menu\n";
    return true;
  }
  const bool onList = !editor->IsAKindOf("ZEMDlgEditor");
  int line = -1;
  ZEMDialog* item = nullptr;
  if (onList) {
    // The most words that name a line, the rest the item.
    const std::vector<std::string> words = Words(itemText);
    for (std::size_t n = words.size(); n-- > 1 && !item;) {
      line = LineOf(editor, Join(words, 0, n));
      if (line >= 0) item = MenuItem(menu, Join(words, n, words.size()));
    }
    if (line < 0) {
      call.out << "popup needs a line of " << Label(editor) << " (its number or its text), then an item\n";
      return true;
    }
  } else {
    item = MenuItem(menu, itemText);
  }
  if (!item) {
    call.out << "no item " << itemText << " in the contextual menu of " << Label(editor) << "\n";
    return true;
  }
  ZEMWeakRef<ZEMDialog> heldMenu(menu), heldItem(item);
  HRESULT hr = InTurn([&] {
    return onList ? ZEMDialogDriver::OpenContextualMenuOnLine(menu, editor, line)
                  : ZEMDialogDriver::OpenContextualMenu(menu, editor);
  });
  // The menu's owner hears it open (and may choose what it acts on) before
  // the item is chosen, as with a real menu.
  if (hr == S_OK) ZEMEventLoop::Get().RunTurn();
  if (hr == S_OK && (!heldMenu.Get() || !heldItem.Get())) hr = E_FAIL;
  if (hr == S_OK)
    hr = InTurn([&] {
      HRESULT chosen = ZEMDialogDriver::ChooseMenuItem(item);
      if (menu->GetVisibility() == ZEMDlgShow) ZEMDialogDriver::CloseContextualMenu(menu);
      return chosen;
    });
  call.out << Verdict(hr) << "\n";
  return true;
}

// The sliders a person sees: in the shown toolbars and the open dialogs.
void CollectSliders(ZEMDialog* root, std::vector<ZEMDlgSpinner*>& sliders) {
  for (ZEMDialog* child : Children(root)) {
    if (Hidden(child)) continue;
    if (auto* slider = dynamic_cast<ZEMDlgSpinner*>(child)) sliders.push_back(slider);
    CollectSliders(child, sliders);
  }
}

// The slider text names (its label, title or name; exact first, then
// ignoring case), or null.
ZEMDlgSpinner* FindSlider(ZEMDialog* main, const std::string& text) {
  std::vector<ZEMDlgSpinner*> sliders;
  for (ZEMDialog* child : Children(main))
    if (child->IsAKindOf("ZEMDlgToolBar") && !Hidden(child)) CollectSliders(child, sliders);
  for (ZEMDialog* dialog : OpenDialogs(main)) CollectSliders(dialog, sliders);
  for (bool ignoreCase : {false, true})
    for (ZEMDlgSpinner* slider : sliders) {
      const std::string label = SliderLabel(slider);
      if (Names(slider, text, ignoreCase) || (ignoreCase ? Lower(label) == Lower(text) : label == text)) return slider;
    }
  return nullptr;
}

// A toolbar of the main window the person sees, by its title or name.
ZEMDlgToolBar* ShownToolBar(const ZEMDialog* main, const std::string& label) {
  for (bool ignoreCase : {false, true})
    for (ZEMDialog* child : Children(main))
      if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(child); toolbar && !Hidden(toolbar) && Names(toolbar, label, ignoreCase))
        return toolbar;
  return nullptr;
}

// As the person's drag does on the desktop: the toolbar docks on a side,
// or floats, where a place is given, at that place.
bool DoDock(Call& call) {
  std::vector<std::string> words = Words(call.rest);
  bool placed = false;
  int x = 0, y = 0;
  if (words.size() >= 4 && Lower(words[words.size() - 3]) == "floating") {
    char* end = nullptr;
    const long a = std::strtol(words[words.size() - 2].c_str(), &end, 10);
    const bool aOk = end != words[words.size() - 2].c_str() && !*end;
    const long b = std::strtol(words.back().c_str(), &end, 10);
    const bool bOk = end != words.back().c_str() && !*end;
    if (!aOk || !bOk || a < INT_MIN || a > INT_MAX || b < INT_MIN || b > INT_MAX) {
      call.out << "a place is two whole numbers\n";
      return true;
    }
    x = static_cast<int>(a);
    y = static_cast<int>(b);
    placed = true;
    words.resize(words.size() - 2);
  }
  static const std::pair<const char*, unsigned long> kSides[] = {{"top", ZEMDlgDockTop},
                                                                 {"bottom", ZEMDlgDockBottom},
                                                                 {"left", ZEMDlgDockLeft},
                                                                 {"right", ZEMDlgDockRight},
                                                                 {"floating", ZEMDlgDockFloating}};
  unsigned long side = 0;
  if (words.size() >= 2)
    for (const auto& [word, state] : kSides)
      if (Lower(words.back()) == word) side = state;
  if (!side) {
    call.out << "dock needs a toolbar and top, bottom, left, right or floating [x y]\n";
    return true;
  }
  const std::string name = Join(words, 0, words.size() - 1);
  ZEMDlgToolBar* toolbar = call.main ? ShownToolBar(call.main, name) : nullptr;
  if (!toolbar) {
    call.out << "no toolbar " << name << " shown\n";
    return true;
  }
  ZEMWeakRef<ZEMDlgToolBar> held(toolbar);
  HRESULT hr = S_OK;
  if (toolbar->GetDockState() != side) hr = InTurn([&] { return ZEMDialogDriver::DockToolBar(toolbar, side); });
  if (hr == S_OK && placed && held.Get()) hr = InTurn([&] { return ZEMDialogDriver::PlaceToolBar(held.Get(), x, y); });
  call.out << Verdict(hr);
  if (held.Get()) call.out << " (" << Label(held.Get()) << " " << Where(held.Get()) << ")";
  call.out << "\n";
  return true;
}

bool DoSlide(Call& call) {
  std::vector<std::string> words = Words(call.rest);
  if (words.size() < 2) {
    call.out << "slide needs a slider and a value\n";
    return true;
  }
  const std::string& number = words.back();
  char* end = nullptr;
  const float value = std::strtof(number.c_str(), &end);
  if (end == number.c_str() || *end) {
    call.out << "\"" << number << "\" is not a number\n";
    return true;
  }
  const std::string name = Join(words, 0, words.size() - 1);
  ZEMDlgSpinner* slider = call.main ? FindSlider(call.main, name) : nullptr;
  if (!slider) {
    call.out << "no slider " << name << " in the toolbars or the open dialogs\n";
    return true;
  }
  ZEMWeakRef<ZEMDlgSpinner> held(slider);
  const HRESULT hr = InTurn([&] { return ZEMDialogDriver::SetSpinnerValue(slider, value); });
  call.out << Verdict(hr);
  if (hr == S_OK && held.Get()) call.out << " (" << SliderLabel(held.Get()) << " shows " << held.Get()->GetValueText() << ")";
  call.out << "\n";
  return true;
}

// The lines of a list, a combo or a multi-column list as the person reads
// them.
std::vector<std::string> LinesOf(const ZEMDialog* list) {
  std::vector<std::string> lines;
  if (auto* one = dynamic_cast<const ZEMDlgSelectorList*>(list))
    for (int i = 0; i < one->GetLineCount(); ++i) lines.push_back(one->GetLine(i).ToUTF8());
  else if (auto* combo = dynamic_cast<const ZEMDlgCombo*>(list))
    for (int i = 0; i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLine(i).ToUTF8());
  else if (auto* rows = dynamic_cast<const ZEMDlgMultiList*>(list))
    for (int i = 0; i < rows->GetLineCount(); ++i) {
      // Its first column shown that has a text (a hidden column, or one of
      // icons only, says nothing to the person).
      std::string text;
      for (int c = 0; c < rows->GetColumnCount() && text.empty(); ++c)
        if (rows->IsColumnShown(c)) text = rows->GetColumnItem(c, i).ToUTF8();
      lines.push_back(text);
    }
  return lines;
}

// The 0-based line of list that text names: its number (1-based) or its
// text (exact first, then ignoring case); -1 when none.
int LineOf(const ZEMDialog* list, const std::string& text) {
  const std::vector<std::string> lines = LinesOf(list);
  const int count = static_cast<int>(lines.size());
  for (bool ignoreCase : {false, true})
    for (int i = 0; i < count; ++i) {
      const std::string& line = lines[static_cast<std::size_t>(i)];
      if (ignoreCase ? Lower(line) == Lower(text) : line == text) return i;
    }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return -1;
  const int number = std::stoi(text);
  return number >= 1 && number <= count ? number - 1 : -1;
}

// The selected lines of a list, a combo or a multi-column list, in line
// order.
std::vector<int> SelectedLinesOf(const ZEMDialog* list) {
  std::vector<int> lines;
  if (auto* one = dynamic_cast<const ZEMDlgSelectorList*>(list)) {
    lines.resize(static_cast<std::size_t>(one->GetSelectCount()));
    lines.resize(static_cast<std::size_t>(one->GetSelect(lines.data(), static_cast<int>(lines.size()))));
  } else if (auto* rows = dynamic_cast<const ZEMDlgMultiList*>(list)) {
    lines.resize(static_cast<std::size_t>(rows->GetSelectCount()));
    lines.resize(static_cast<std::size_t>(rows->GetSelect(lines.data(), static_cast<int>(lines.size()))));
  } else if (auto* combo = dynamic_cast<const ZEMDlgCombo*>(list); combo && combo->GetSelect() >= 0) {
    lines.push_back(combo->GetSelect());
  }
  return lines;
}

// Longer lists print their count and selected lines only; dump prints all.
constexpr std::size_t kListLinesShown = 12;

// The lists and fields of the controls a dialog shows, a line each, as they
// print under the dialog's line: "list <name>: a | *b", "field <name>: "text"".
void ListFields(const ZEMDialog* root, std::vector<std::string>& out) {
  for (ZEMDialog* child : Children(root)) {
    if (Hidden(child) || IsDialog(child)) continue;
    if (kList.Has(child)) {
      const std::vector<std::string> lines = LinesOf(child);
      const std::vector<int> selected = SelectedLinesOf(child);
      const auto starred = [&](std::size_t i) {
        return (std::find(selected.begin(), selected.end(), static_cast<int>(i)) != selected.end() ? "*" : "") +
               lines[i];
      };
      std::string line = "list " + Label(child) + ":";
      if (lines.size() <= kListLinesShown) {
        for (std::size_t i = 0; i < lines.size(); ++i) line += (i ? " | " : " ") + starred(i);
      } else {
        line += " (" + std::to_string(lines.size()) + " lines)";
        for (std::size_t k = 0; k < selected.size(); ++k)
          line += (k ? " | " : " ") + starred(static_cast<std::size_t>(selected[k]));
      }
      out.push_back(line + Marks(child));
    } else if (auto* editor = dynamic_cast<const ZEMDlgEditor*>(child)) {
      out.push_back("field " + Label(child) + ": \"" + editor->GetText().ToUTF8() + "\"" + Marks(child));
    } else {
      ListFields(child, out);
    }
  }
}

bool DoPick(Call& call) {
  std::string lines;
  ZEMDialog* list = FindLeadingControl(call, kList, &lines);
  if (!list) return true;
  const int lineCount = static_cast<int>(LinesOf(list).size());
  std::vector<std::string> words = Words(lines);
  const bool activate = !words.empty() && Lower(words.back()) == "activate";
  if (activate) words.pop_back();
  auto* rows = dynamic_cast<ZEMDlgMultiList*>(list);
  auto* one = dynamic_cast<ZEMDlgSelectorList*>(list);
  const bool several = (rows && rows->IsMultiSelect()) || (one && one->IsMultiSelect());
  // "add" keeps the lines selected already, unless it ends a line's text.
  const bool add = several && words.size() > 1 && Lower(words.back()) == "add" &&
                   LineOf(list, Join(words, 0, words.size())) < 0;
  if (add) words.pop_back();
  // The whole text a line of its own, else each word a line number.
  std::vector<int> picked;
  if (const int whole = LineOf(list, Join(words, 0, words.size())); whole >= 0) {
    picked.push_back(whole);
  } else {
    for (const std::string& word : words) {
      const int line = LineOf(list, word);
      if (line < 0) {
        call.out << "no line " << word << " in " << Label(list) << " (" << lineCount << " lines)\n";
        return true;
      }
      picked.push_back(line);
    }
  }
  if (picked.empty()) {
    call.out << "pick needs a line of " << Label(list) << " (its number or its text)\n";
    return true;
  }
  if (picked.size() > 1 && !several) {
    call.out << Label(list) << " selects one line at a time\n";
    return true;
  }
  if (add) {
    const std::vector<int> kept = SelectedLinesOf(list);
    picked.insert(picked.begin(), kept.begin(), kept.end());
  }
  if (auto* combo = dynamic_cast<ZEMDlgCombo*>(list); combo && activate) {
    call.out << "a combo line is not activated\n";
    return true;
  }
  call.out << Verdict(InTurn([&] {
    if (rows) return ZEMDialogDriver::SelectListRows(rows, picked, activate ? 1 : 0);
    if (several) return ZEMDialogDriver::SelectListLines(one, picked, activate ? 1 : 0);
    if (auto* combo = dynamic_cast<ZEMDlgCombo*>(list)) return ZEMDialogDriver::SelectComboLine(combo, picked[0]);
    return ZEMDialogDriver::SelectListLine(static_cast<ZEMDlgSelectorList*>(list), picked[0], activate ? 1 : 0);
  })) << "\n";
  return true;
}

bool DoChoose(Call& call) {
  if (ZEMDialog* button = FindLeadingControl(call, kRadio, nullptr))
    call.out << Verdict(InTurn([&] { return ZEMDialogDriver::Press(button); })) << "\n";
  return true;
}

bool DoCheck(Call& call) {
  if (ZEMDialog* button = FindLeadingControl(call, kCheck, nullptr)) {
    const HRESULT hr = InTurn([&] { return ZEMDialogDriver::Check(button); });
    call.out << Verdict(hr);
    if (hr == S_OK)
      call.out << (static_cast<ZEMDlgCheckButton*>(button)->GetState() == ZEMDlgChecked ? " (checked)" : " (unchecked)");
    call.out << "\n";
  }
  return true;
}

bool DoTab(Call& call) {
  if (ZEMDialog* page = FindLeadingControl(call, kTab, nullptr))
    call.out << Verdict(InTurn([&] { return ZEMDialogDriver::SelectTabPage(page); })) << "\n";
  return true;
}

// A folder typed into the open file box, then its OK.
bool DoFolder(Call& call) {
  ZEMDialog* box = FindDialog(call.main, "", IsFileBox);
  if (!box) {
    call.out << "no file or folder box is open\n";
    return true;
  }
  call.out << Verdict(InTurn([&] { return ZEMDialogDriver::ChooseFolder(box, ZEMUnicodeString::FromUTF8(call.rest)); }))
           << "\n";
  return true;
}

// The box button of the dialog the words name, else of the last one opened
// that has one.
bool PressNamedBoxButton(Call& call, ZEMDlgDialog::DialogButton button, const char* title) {
  auto has = [button](const ZEMDialog* d) { return HasBoxButton(d, button); };
  ZEMDialog* dialog = FindDialog(call.main, call.rest, has);
  if (!dialog || !has(dialog)) {
    call.out << (call.rest.empty() ? "no open dialog has an " + std::string(title) + " button"
                 : dialog           ? Label(dialog) + " has no " + title + " button"
                                    : "no dialog " + call.rest + " (dialogs lists them)")
             << "\n";
    return true;
  }
  call.out << Verdict(InTurn([&] { return PressBoxButton(dialog, button); })) << "\n";
  return true;
}

bool DoOK(Call& call) { return PressNamedBoxButton(call, ZEMDlgDialog::OKButton, "OK"); }

bool DoApply(Call& call) { return PressNamedBoxButton(call, ZEMDlgDialog::ApplyButton, "Apply"); }

// Its Cancel button when it has one, else its close box.
bool DoCancel(Call& call) {
  ZEMDialog* dialog = FindDialog(call.main, call.rest);
  if (!dialog) {
    call.out << (call.rest.empty() ? std::string("no open dialog") : "no dialog " + call.rest + " (dialogs lists them)")
             << "\n";
    return true;
  }
  ZEMDialog* cancel = FindLabel(dialog, "Cancel");
  if (cancel && !cancel->IsAKindOf("ZEMDlgPushButton")) cancel = nullptr;
  const bool own = HasBoxButton(dialog, ZEMDlgDialog::CancelButton);
  call.out << Verdict(InTurn([&] {
    if (own) return ZEMDialogDriver::PressCancel(dialog);
    return cancel ? ZEMDialogDriver::Press(cancel) : ZEMDialogDriver::CloseWindow(dialog);
  })) << "\n";
  return true;
}

bool IsModal(const ZEMDialog* dialog) { return (dialog->GetStyle() & ZEMDlgWndModal) != 0; }

bool DoDialogs(Call& call) {
  const std::vector<ZEMDialog*> dialogs = call.main ? OpenDialogs(call.main) : std::vector<ZEMDialog*>();
  if (dialogs.empty()) call.out << "no open dialog\n";
  for (ZEMDialog* dialog : dialogs)
    call.out << "  " << dialog->GetName().ConvertToChar() << " \"" << dialog->GetTitle().ToUTF8() << "\""
             << (IsModal(dialog) ? " modal" : "") << (HasOK(dialog) ? " with OK" : "") << "\n";
  return true;
}

// The dump of a widget tree, each editor's text after its line (the
// toolkit's dump counts its lines only).
// The dump's lines (one a widget, in the order of the walk below) appended
// to text, an editor's with its text.
void DumpWithTexts(const ZEMDialog* widget, std::string_view& lines, std::string& text) {
  if (lines.empty()) return;
  const std::size_t end = lines.find('\n');
  text += lines.substr(0, end);
  lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
  if (Is(widget, kField)) {
    if (const auto* editor = static_cast<const ZEMDlgEditor*>(widget); editor->GetLineCount() > 0) {
      text += " text=";
      ZEMDialogDumpQuote(text, editor->GetText().ToUTF8());
    }
  }
  text += '\n';
  for (const ZEMDialog* child : LiveChildren(widget)) DumpWithTexts(child, lines, text);
}

bool DoDump(Call& call) {
  if (!call.main) {
    call.out << "(no main window)\n";
    return true;
  }
  const ZEMDialog* root = call.main;
  if (!call.rest.empty() && !(root = FindDialog(call.main, call.rest))) {
    call.out << "no dialog " << call.rest << " (dialogs lists them)\n";
    return true;
  }
  const std::string dump = ZEMDialogDump(root);
  std::string_view lines(dump);
  std::string text;
  DumpWithTexts(root, lines, text);
  call.out << text;
  return true;
}

// --- drag and drop of the customisation ----------------------------------------

ZEMDialog* ShownToolbar(ZEMDialog* main, const std::string& text) {
  for (bool ignoreCase : {false, true})
    for (ZEMDialog* child : Children(main))
      if (child->IsAKindOf("ZEMDlgToolBar") && !Hidden(child) && Names(child, text, ignoreCase)) return child;
  return nullptr;
}

// What a drag starts from: a button of a shown toolbar, or a line of a list
// of an open dialog (then selected first, as the mouse press does).
struct DragSource {
  ZEMDialog* widget = nullptr;
  ZEMDlgSelectorList* list = nullptr;
  int line = -1;
};

DragSource FindDragSource(ZEMDialog* main, const std::string& text) {
  DragSource source;
  for (ZEMDialog* child : Children(main))
    if (child->IsAKindOf("ZEMDlgToolBar") && !Hidden(child))
      if (ZEMDialog* button = FindLabel(child, text); button && IsButton(button)) {
        source.widget = button;
        return source;
      }
  std::vector<ZEMDialog*> pending = OpenDialogs(main);
  while (!pending.empty()) {
    ZEMDialog* at = pending.back();
    pending.pop_back();
    if (auto* list = dynamic_cast<ZEMDlgSelectorList*>(at); list && list->IsShownOnScreen())
      for (int i = 0; i < list->GetLineCount(); ++i)
        if (list->GetLine(i).ToUTF8() == text || Lower(list->GetLine(i).ToUTF8()) == Lower(text)) {
          source.widget = list;
          source.list = list;
          source.line = i;
          return source;
        }
    for (ZEMDialog* child : Children(at)) pending.push_back(child);
  }
  return source;
}

bool DoDrag(Call& call) {
  static const char* const kUsage = "drag <button or list line> <toolbar> [before <button>]";
  std::vector<std::string> words = Words(call.rest);
  std::string before;
  for (std::size_t i = words.size(); i-- > 2;)
    if (Lower(words[i]) == "before") {
      before = Join(words, i + 1, words.size());
      words.resize(i);
      break;
    }
  // The first words the source, the others the toolbar: the first split
  // where both are found.
  DragSource source;
  ZEMDialog* toolbar = nullptr;
  for (std::size_t n = 1; n < words.size() && call.main && !toolbar; ++n) {
    source = FindDragSource(call.main, Join(words, 0, n));
    toolbar = source.widget ? ShownToolbar(call.main, Join(words, n, words.size())) : nullptr;
  }
  if (!toolbar) {
    call.out << (words.size() < 2 ? std::string(kUsage) : "no button or list line and toolbar in \"" + call.rest + "\"")
             << "\n";
    return true;
  }
  // Dropped before the button named, else after the toolbar's last one.
  ZEMDialog* target = nullptr;
  if (!before.empty() && !(target = FindLabel(toolbar, before))) {
    call.out << "no button " << before << " in " << Label(toolbar) << "\n";
    return true;
  }
  if (before.empty())
    for (ZEMDialog* child : Children(toolbar))
      if (IsButton(child) && !Hidden(child)) target = child;
  const int at = before.empty() ? 20 : 2;
  HRESULT hr = source.list ? InTurn([&] { return ZEMDialogDriver::SelectListLine(source.list, source.line); }) : S_OK;
  // Outside an analysis: the source's drag notification must reach its
  // representation before the driver asks whether a drag started.
  int effect = 0;
  if (hr == S_OK) hr = ZEMDialogDriver::DragAndDrop(source.widget, target ? target : toolbar, at, at, 0, &effect);
  if (hr == S_OK && !effect) call.out << Label(toolbar) << " does not take it\n";
  else if (hr == S_FALSE) call.out << "nothing was dragged (toolbars take drops while Tools > Customize... is open)\n";
  else call.out << Verdict(hr) << "\n";
  return true;
}

// What the console understands; help prints this table, so the two agree.
const Verb kVerbs[] = {
    {"menu", "menu <Title/Title>", DoMenu, "choose the menu item at that path (a menu lists its items)"},
    {"press", "press <title>", DoPress,
     "press a button of an open dialog (a tab, OK), else of a toolbar; during a long task, its panel's button"},
    {"whatsthis", "whatsthis <title>", DoWhatsThis, "pick a toolbar button after What's This? for the help"},
    {"drop", "drop <file>", DoDrop, "drop a file on the main window (it opens)"},
    {"run", "run <command> [words]", DoRun, "start a command by its identifier"},
    {"button", "button <n>", DoButton, "press and release button n of the 3D mouse"},
    {"windows", "windows", DoWindows, "list the document windows, the current one starred"},
    {"window", "window <title>", DoWindow, "make that document window current"},
    {"close", "close", DoClose, "close the current document window"},
    {"objects", "objects", DoObjects, "list the objects of the current document, the selected ones starred"},
    {"select", "select [object]", DoObjects, "select that object (none without a name)"},
    {"answer", "answer ok|cancel|yes|no", DoAnswer, "the answer of the next message box"},
    {"show", "show", DoShow, "print the main window again"},
    {"dialogs", "dialogs", DoDialogs, "list the open dialogs"},
    {"dump", "dump [dialog]", DoDump, "print the widget tree of a dialog, else of the main window"},
    {"type", "type <editor> <text>", DoType, "type the text into an editor of an open dialog or a toolbar"},
    {"popup", "popup <editor> <item>", DoPopup, "choose an item of the contextual menu of an editor of an open dialog"},
    {"popup", "popup <list> <line> <item>", DoPopup,
     "open a list's contextual menu on a line (its number or text) and choose an item"},
    {"pick", "pick <list> <line>... [add] [activate]", DoPick,
     "select a line of a list or combo (its number or text), several where the list allows (add: beside the "
     "selected ones); activate it"},
    {"choose", "choose <radio button>", DoChoose, "choose a radio button of an open dialog"},
    {"check", "check <check button>", DoCheck, "tick or untick a check button of an open dialog"},
    {"slide", "slide <slider> <value>", DoSlide, "move a slider of a toolbar or an open dialog to that value"},
    {"dock", "dock <toolbar> <side> [x y]", DoDock,
     "dock a toolbar on the top, bottom, left or right, or float it (floating, at x, y when given)"},
    {"tab", "tab <page>", DoTab, "show that tab page of an open dialog"},
    {"folder", "folder <path>", DoFolder, "choose that folder in the open folder box"},
    {"file", "file <path>", DoFolder, "choose that file in the open file box"},
    {"ok", "ok [dialog]", DoOK, "press the OK of that dialog, else of the last one opened"},
    {"cancel", "cancel [dialog]", DoCancel, "its Cancel button, else its close box"},
    {"apply", "apply [dialog]", DoApply, "press the Apply button of that dialog, else of the last one opened"},
    {"drag", "drag <button or list line> <toolbar> [before <button>]", DoDrag,
     "while customising, drag a button or a command onto a toolbar"},
    {"help", "help", DoHelp, "this list"},
    {"quit", "quit", DoQuit, "end the session (exit too)"},
    {"exit", "exit", DoQuit, "end the session"},
};

bool DoHelp(Call& call) {
  for (const Verb& verb : kVerbs) {
    std::string usage = verb.usage;
    usage.resize(std::max<std::size_t>(usage.size() + 2, 28), ' ');
    call.out << "  " << usage << verb.help << "\n";
  }
  return true;
}
}  // namespace

// The console as the toolkit's screen: it shows nothing of its own (the
// main window is printed after each action) but hears the refreshes of a
// long action.
class ZEMOrvixConsole::Display : public ZEMDialogDisplay {
public:
  explicit Display(ZEMOrvixConsole& console) : _console(console) { Set(this); }
  ~Display() override {
    if (Get() == this) Set(nullptr);
  }
  void WidgetChanged(ZEMDialog*) override {}
  void ChildrenChanged(ZEMDialog*) override {}
  void WidgetDestroyed(ZEMDialog*) override {}
  int ShowMessageBox(const ZEMString&, const ZEMUnicodeString&, const ZEMUnicodeString&, ZEMDlgStyle) override {
    return 0;
  }
  void Refresh() override {
    if (_refreshing) return;
    _refreshing = true;
    _console.Refresh();
    _refreshing = false;
  }

private:
  ZEMOrvixConsole& _console;
  bool _refreshing = false;
};

ZEMOrvixConsole::ZEMOrvixConsole(std::istream& in, std::ostream& out) : _in(in), _out(out) {
  // Another screen (the desktop's) keeps the refreshes.
  if (!ZEMDialogDisplay::Get()) _display = std::make_unique<Display>(*this);
}

ZEMOrvixConsole::~ZEMOrvixConsole() = default;

namespace {
// "<title>: <comment> | <object> | Status : 25 % | Estimated time left : 9 sec | [ Cancel ]",
// the panel's lines trimmed, empty ones left out.
std::string ProgressLine(ZEMProgressTaskPanel* panel) {
  std::string line = Trim(panel->GetTitle().ToUTF8());
  std::string parts;
  auto add = [&](const std::string& text) {
    if (!text.empty()) parts += (parts.empty() ? "" : " | ") + text;
  };
  auto text = [&](const char* name) {
    ZEMDialog* widget = panel->FindChild(ZEMString(name));
    return widget && !Hidden(widget) ? Trim(widget->GetTitle().ToUTF8()) : std::string();
  };
  add(text("comment_label"));
  add(text("object_label"));
  if (!text("completed_label").empty()) add(text("completed") + " " + text("completed_label"));
  if (!text("remaining_label").empty()) add(text("remaining") + " " + text("remaining_label"));
  if (ZEMDialog* button = panel->FindChild(ZEMString("task_interrupt")); button && !Hidden(button))
    add("[" + Trim(Label(button)) + "]");
  return "progress " + (line.empty() ? std::string("ProgressTaskPanel") : line) + ": " + parts;
}
}  // namespace

bool ZEMOrvixConsole::LineWaiting() const {
  if (_in.rdbuf()->in_avail() > 0) return true;
  if (&_in != &std::cin) return false;
  // std::cin reads through stdio: what stdio has read ahead, then the
  // descriptor itself.
  if (stdin->_IO_read_ptr < stdin->_IO_read_end) return true;
  pollfd waiting{STDIN_FILENO, POLLIN, 0};
  return ::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
}

void ZEMOrvixConsole::Refresh() {
  ZEMProgressTaskPanel* panel = ZEMTaskController::GetCurrentPanel();
  if (!panel || !panel->IsShownOnScreen()) return;
  const std::string line = ProgressLine(panel);
  if (line != _shownProgress) {
    _shownProgress = line;
    _out << line << "\n" << std::flush;
  }
  // What the person typed meanwhile: a press of the panel's button now,
  // the rest once the task is over.
  while (LineWaiting()) {
    std::string typed;
    if (!std::getline(_in, typed)) return;
    const std::string words = Trim(typed);
    const std::string verb = words.substr(0, words.find(' '));
    const std::string rest = verb.size() < words.size() ? Trim(words.substr(verb.size())) : "";
    ZEMDialog* button = nullptr;
    for (ZEMDialog* child : Children(panel))
      if (verb == "press" && child->IsAKindOf("ZEMDlgPushButton") &&
          (Lower(Trim(child->GetTitle().ToUTF8())) == Lower(rest) || child->GetName().str() == rest))
        button = child;
    if (button) {
      _out << "> " << words << "\n" << Verdict(ZEMDialogDriver::PressImmediate(button)) << "\n" << std::flush;
      continue;
    }
    _out << "> " << words << "\n(waits until " << Label(panel) << " ends)\n" << std::flush;
    _waiting.push_back(typed);
  }
}

bool ZEMOrvixConsole::NextLine(std::string& line) {
  if (!_waiting.empty()) {
    line = _waiting.front();
    _waiting.pop_front();
    return true;
  }
  // Until a line is typed, what other programs send on the channels the
  // loop watches is served, and the window shown again after it.
  while (&_in == &std::cin && ZEMDescriptorWatch::GetCount() > 0 && !LineWaiting()) {
    if (ZEMDescriptorWatch::WaitWith(STDIN_FILENO, -1)) break;
    Drain();
    if (Ended()) return false;
    Show();
  }
  return static_cast<bool>(std::getline(_in, line));
}

bool ZEMOrvixConsole::Ended() { return ZEMEventLoop::Get().IsQuitRequested(); }

void ZEMOrvixConsole::Drain() {
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  // One turn at least: the time-outs due since the last action fire (the
  // status buttons' figures, a device poll).
  for (int turn = 0; turn < kTurnsPerAction && !Ended(); ++turn) {
    if (turn > 0 && !loop.HasPendingWork() && loop.GetIdleSubscriptionCount(2) == 0) break;
    loop.RunTurn();
  }
}

ZEMDialog* ZEMOrvixConsole::MainWindow() { return MainWindowOf(); }

void ZEMOrvixConsole::Show() {
  ZEMDialog* main = MainWindow();
  if (!Live(main)) {
    _out << "(no main window)\n> " << std::flush;
    return;
  }
  // The whole window is one text, written once.
  std::string text = "== " + Label(main) + " ==\n";
  std::vector<std::string> hidden;
  for (ZEMDialog* child : LiveChildren(main)) {
    if (Is(child, kMenuBar)) {
      text += "menu bar: ";
      AppendItems(text, child, false);
      text += '\n';
    } else if (Is(child, kToolbar)) {
      auto* toolbar = static_cast<ZEMDlgToolBar*>(child);
      if (Hidden(toolbar)) {
        if (!PutAside(toolbar)) hidden.push_back(Label(toolbar));
        continue;
      }
      text += "toolbar ";
      text += Label(toolbar);
      text += " (";
      text += Where(toolbar);
      text += "): ";
      AppendItems(text, toolbar);
      text += '\n';
    }
  }
  if (!hidden.empty()) {
    text += "hidden toolbars:";
    for (std::size_t i = 0; i < hidden.size(); ++i) (text += i ? ", " : " ") += hidden[i];
    text += '\n';
  }
  for (ZEMDialog* dialog : OpenDialogs(main)) {
    std::string buttons;
    ListButtons(dialog, buttons);
    if (const std::string own = BoxButtons(dialog); !own.empty()) buttons += (buttons.empty() ? "" : " | ") + own;
    text += "dialog " + Label(dialog) + ": " + buttons + "\n";
    std::vector<std::string> fields;
    ListFields(dialog, fields);
    for (const std::string& field : fields) text += "  " + field + "\n";
  }
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout(); layout && layout->GetWindowCount() > 0) {
    ZEMFrmWindow* current = layout->GetCurrentWindow();
    text += "windows:";
    for (ZEMFrmWindow* window : layout->GetWindowList(0, 0)) {
      text += window == current ? " *" : " ";
      text += window->GetTitle().ToUTF8();
    }
    text += '\n';
  } else {
    text += "windows: none\n";
  }
  if (auto* bar = ChildOfKind<ZEMDlgStatusBar>(main, "StatusBar")) {
    const ZEMUnicodeString& status = bar->GetTemporaryText().IsEmpty() ? bar->GetStatusText() : bar->GetTemporaryText();
    text += "status bar: " + bar->GetTitle().ToUTF8();
    if (!status.IsEmpty()) text += " | " + status.ToUTF8();
    text += '\n';
  }
  if (auto* log = ChildOfKind<ZEMFrmMessageLog>(main, "MessageLog")) {
    ZEMDlgEditor* editor = log->GetEditor();
    const int lines = editor ? editor->GetLineCount() : 0;
    text += std::string("message log (") + (Hidden(log) ? "hidden" : "shown") + ", " + std::to_string(lines) +
            (lines == 1 ? " line" : " lines") + ")" + (lines ? ":" : "") + "\n";
    for (int i = lines > kShownLogLines ? lines - kShownLogLines : 0; i < lines; ++i)
      text += "  " + editor->GetLine(i).ToUTF8() + "\n";
  }
  text += "> ";
  _out << text << std::flush;
}

void ZEMOrvixConsole::Quit() { QuitOrvix(); }

bool ZEMOrvixConsole::Execute(const std::string& raw) {
  const std::string line = Trim(raw);
  const std::size_t blank = line.find(' ');
  const std::string verb = line.substr(0, blank);
  if (verb.empty()) return true;
  Call call{_out, verb, blank == std::string::npos ? "" : Trim(line.substr(blank + 1)), MainWindow()};
  for (const Verb& v : kVerbs)
    if (verb == v.word) return v.handler(call);
  _out << "unknown action \"" << verb << "\" (help lists them)\n";
  return true;
}

void ZEMOrvixConsole::Run() {
  Drain();
  if (Ended()) return;
  Show();
  std::string line;
  while (!Ended() && NextLine(line)) {
    _shownProgress.clear();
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
