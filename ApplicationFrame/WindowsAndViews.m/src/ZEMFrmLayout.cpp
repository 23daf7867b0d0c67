/*
 * Keeps the list of frame windows, decides which one is current and numbers their titles. Creation
 * and deletion events arrive in WindowCB, which updates the list, the groups of windows sharing a
 * base name, the titles and the window menu. Activation goes through MakeCurrent, which
 * deactivates the old window before it activates the new one. The arrangement methods first call
 * the document, if there is one, and then record a state in the windows: 0 minimised, 1 restored,
 * 2 maximised.
 */
#include "ZEMFrmLayout.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmMenuManager.h"
#include "ZEMFrmViewManager.h"
#include "ZEMFrmWindow.h"
#include "ZEMKeepAlive.h"
#include "ZEMPathElement.h"
#include "ZEMTrace.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMFrmLayout, Component, ZEMDlgFrame, "ApplicationFrame");

namespace {

// Set by the newest layout. A dying layout clears it only if it still points to itself, so an
// older one cannot unset its successor.
ZEMFrmLayout* currentLayout = nullptr;
int windowIDCount = 0;
// While this is 0, GetWindowIDCount repeats the last number instead of advancing.
int windowCounting = 1;
// Is 1 only while ActivateEditor hands an editor its own active path again.
int activatingEditor = 0;
ZEMWeakRef<ZEMDlgDocument> docWindow;

ZEMUnicodeString& ApplicationName() {
  static ZEMUnicodeString name = ZEMUnicodeString::FromUTF8(" ");
  return name;
}

void Trace(const char* text) { ZEMTrace("FRMCUR").Trace("%s\n", text); }

// Whether text is base, then ":" and number when number is given for a
// title, or base directly followed by number for a name.
template <class Char>
bool IsNumbered(std::basic_string_view<Char> text, std::basic_string_view<Char> base, const std::string& number,
                bool colon) {
  // Comparing the length first keeps the indexing below in range, and no string has to be built.
  // Base "Part" with number "2" and a colon needs 4 + 1 + 1 = 6 characters, as in "Part:2"; an
  // empty number leaves just the base.
  const std::size_t length = base.size() + (number.empty() ? 0 : number.size() + (colon ? 1 : 0));
  if (text.size() != length || text.substr(0, base.size()) != base) return false;
  std::size_t at = base.size();
  if (!number.empty() && colon && text[at++] != Char(':')) return false;
  for (char digit : number)
    if (text[at++] != Char(digit)) return false;
  return true;
}

bool IsNumbered(const std::u16string& title, const std::u16string& base, const std::string& number) {
  return IsNumbered<char16_t>(title, base, number, true);
}

bool IsNumbered(const std::string& name, const char* base, const std::string& number) {
  return IsNumbered<char>(name, base, number, false);
}

}  // namespace

// Windows filed by base name. byBase holds each group in the order of filing, which gives the
// numbers in the titles; baseOf records the name a window was filed under, so it can still be
// found after its base name has changed. Both maps must change together.
struct ZEMFrmLayout::Groups {
  std::unordered_map<std::u16string, std::vector<ZEMFrmWindow*>> byBase;
  std::unordered_map<const ZEMFrmWindow*, std::u16string> baseOf;

  // Works from the pointer value and the recorded name without reading the window. A group that
  // becomes empty is erased, so callers must look it up again afterwards.
  void Remove(const ZEMFrmWindow* window) {
    auto at = baseOf.find(window);
    if (at == baseOf.end()) return;
    auto group = byBase.find(at->second);
    if (group != byBase.end()) {
      std::erase(group->second, window);
      if (group->second.empty()) byBase.erase(group);
    }
    baseOf.erase(at);
  }
};

ZEMFrmLayout::ZEMFrmLayout(ZEMDialog* parent)
    : ZEMDlgFrame(parent, ZEMString("ZEMFrmLayoutFrame"), 0x800c0000), _groups(new Groups()) {
  // The viewer frame fills the layout.
  _mainViewerFrame = new ZEMDlgFrame(this, ZEMString("LayoutMainViewerFrame"), 0x800c0000);
  currentLayout = this;
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (ZEMApplicationDocument* main = frame ? frame->GetApplicationDocument() : nullptr) {
    docWindow = main;
    // A copy taken now: a later change of the document's title does not reach it. Without a
    // document the earlier name stays, at first a single blank.
    ApplicationName() = main->GetTitle();
  }
  _menuManager = new ZEMFrmMenuManager();
  _viewManager = new ZEMFrmViewManager(Document());
  // Numbers restart with each layout: with counting on, the next GetWindowIDCount returns 1.
  windowIDCount = 0;
  AddCB();
  // The frame's own toolbars were made before any layout: they follow the
  // toolbar lock events through this one.
  if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame())
    for (ZEMCmdAccess* child = letter->GetChild(); child; child = child->GetNextVisible())
      if (auto* rep = dynamic_cast<ZEMCmdContainerRep*>(child->GetRep())) rep->FollowToolbarLock();
}

ZEMFrmLayout::~ZEMFrmLayout() {
  // The callbacks go first, so that no window event reaches WindowCB while the managers and groups
  // below are taken apart.
  RemoveCB();
  if (currentLayout == this) currentLayout = nullptr;
  _currentWindow = nullptr;
  // The panel made with the layout goes with it (it listens on the
  // layout's callback manager).
  if (ZEMFrmViewManager* views = _viewManager.Get()) views->Deletion();
  _viewManager.Reset();
  if (ZEMFrmMenuManager* manager = _menuManager) {
    // Cleared before the deletion, so that the checks of _menuManager in this class already see
    // null while the manager goes.
    _menuManager = nullptr;
    ZEMCommandDeletion(manager);
  }
  delete std::exchange(_groups, nullptr);
}

// Ends the layout's part in events and as current layout before the base class's own step. The
// managers and the groups stay until the destructor.
int ZEMFrmLayout::LogicalDeath() {
  RemoveCB();
  if (currentLayout == this) currentLayout = nullptr;
  _currentWindow = nullptr;
  return ZEMDlgFrame::LogicalDeath();
}

ZEMFrmLayout* ZEMFrmLayout::GetCurrentLayout() {
  Trace("ZEMFrmLayout::GetCurrentLayout");
  return currentLayout;
}

void ZEMFrmLayout::ResetForTests() { windowIDCount = 0; }

int ZEMFrmLayout::GetWindowIDCount() {
  if (windowCounting) ++windowIDCount;
  return windowIDCount;
}

void ZEMFrmLayout::SetWindowCounting(int on) { windowCounting = on ? 1 : 0; }

int ZEMFrmLayout::IsActivatingEditor() { return activatingEditor; }

const ZEMUnicodeString& ZEMFrmLayout::GetApplicationName() { return ApplicationName(); }

ZEMFrmViewManager* ZEMFrmLayout::GetViewManager() const { return _viewManager.Get(); }

ZEMString ZEMFrmLayout::GetResourceFilename(int index) const {
  return index == 0 ? ZEMString("ZEMFrmLayout") : ZEMDlgFrame::GetResourceFilename(index - 1);
}

ZEMDlgDocument* ZEMFrmLayout::Document() const {
  if (ZEMDlgDocument* document = docWindow.Get()) return document;
  // The main window may come after the layout (a host that builds it late).
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

// --- callbacks ------------------------------------------------------------------

void ZEMFrmLayout::AddCB() {
  ZEMCallbackManager* manager = GetCallbackManager();
  AddCallback(manager, ZEMFrmWindow::WINDOW_CREATED(), ZEMSubscriberMethodCast(&ZEMFrmLayout::WindowCB));
  AddCallback(manager, ZEMFrmWindow::WINDOW_DELETED(), ZEMSubscriberMethodCast(&ZEMFrmLayout::WindowCB));
}

void ZEMFrmLayout::RemoveCB() {
  if (ZEMCallbackManager* manager = GetExistingCallbackManager()) RemoveSubscriberCallbacks(manager);
}

void ZEMFrmLayout::WindowCB(const char* eventName, void* sender, ZEMNotification*, void*, int) {
  // The sender must be passed as a ZEMEventSubscriber address. The deletion event has to be sent
  // while the object is still a ZEMFrmWindow, since otherwise this cast gives null and the window
  // stays in the list.
  auto* window = dynamic_cast<ZEMFrmWindow*>(static_cast<ZEMEventSubscriber*>(sender));
  if (!window) return;
  const std::string event(eventName ? eventName : "");
  if (event == ZEMFrmWindow::WINDOW_CREATED()) {
    window->SetVisibility(ZEMDlgShow);
    // A window already entered by AddWindow is shown but neither numbered nor announced to the
    // menu here; UpdateWindowList does both.
    if (!_windows.Locate(window)) {
      _windows.Append(window);
      Group(window);
      NumberGroupOf(window);
      WindowListChanged();
    }
  } else if (event == ZEMFrmWindow::WINDOW_DELETED()) {
    // The current state and the base name are read before RemoveWindow, which clears both records.
    const bool wasCurrent = window == _currentWindow;
    const auto base = _groups->baseOf.find(window);
    const std::u16string baseName = base != _groups->baseOf.end() ? base->second : std::u16string();
    if (RemoveWindow(window)) {
      // Closes the gap in the numbers: when "Part:2" of three goes, "Part:3" becomes "Part:2", and
      // a last remaining one becomes plain "Part". The group is not found if this was its only
      // window.
      if (auto group = _groups->byBase.find(baseName); group != _groups->byBase.end()) NumberWindows(group->second);
      WindowListChanged();
    }
    // Null lets ChooseWindow pick a successor from the windows left.
    if (wasCurrent) SetCurrentWindow(nullptr);
  }
}

// Only lists and groups the window. Titles and menu stay as they are until UpdateWindowList or an
// event renews them.
void ZEMFrmLayout::AddWindow(ZEMFrmWindow* window) {
  if (window && !_windows.Locate(window)) {
    _windows.Append(window);
    Group(window);
  }
}

int ZEMFrmLayout::RemoveWindow(ZEMFrmWindow* window) {
  if (window == _currentWindow) _currentWindow = nullptr;
  // The last filtered list is purged even if the window is not in _windows, so it keeps no pointer
  // to a window that is going. After a removal the next entry moves into this position, so the
  // index advances only when nothing was removed.
  for (int at = 1; at <= _selection.Size();)
    if (_selection[at] == window) _selection.RemovePosition(at);
    else ++at;
  // Positions count from 1, and 0 means not found.
  const int at = _windows.Locate(window);
  if (!at) return 0;
  _windows.RemovePosition(at);
  _groups->Remove(window);
  // Also a window destroyed with its editor: no window, no named views.
  if (!_windows.Size())
    if (ZEMFrmViewManager* views = _viewManager.Get(); views && !views->IsDestroyed()) views->SetVisibility(ZEMDlgHide);
  return 1;
}

// Filing again first drops the old entry, so the window goes to the end of its group.
// UpdateWindowList therefore empties the groups and files all windows in list order.
void ZEMFrmLayout::Group(ZEMFrmWindow* window) {
  _groups->Remove(window);
  const std::u16string& base = window->GetBaseName().u16();
  _groups->byBase[base].push_back(window);
  _groups->baseOf.emplace(window, base);
}

void ZEMFrmLayout::NumberGroupOf(const ZEMFrmWindow* window) {
  const auto base = _groups->baseOf.find(window);
  if (base == _groups->baseOf.end()) return;
  if (auto group = _groups->byBase.find(base->second); group != _groups->byBase.end()) NumberWindows(group->second);
}

// --- current window ---------------------------------------------------------------

ZEMFrmWindow* ZEMFrmLayout::GetCurrentWindow() const {
  Trace("ZEMFrmLayout::GetCurrentWindow");
  return _windows.Size() ? _currentWindow : nullptr;
}

// A given window wins. Otherwise it is the one with the highest window order among those not
// minimised, then among the minimised, and null if there are none. The lists are taken as copies
// because GetWindowList fills the same member at each call.
ZEMFrmWindow* ZEMFrmLayout::ChooseWindow(ZEMFrmWindow* window) {
  if (window) return window;
  ZEMListPtrZEMFrmWindow shown = GetWindowList(1, 2);
  if (shown.Size()) return shown[1];
  ZEMListPtrZEMFrmWindow minimised = GetWindowList(2, 2);
  return minimised.Size() ? minimised[1] : nullptr;
}

void ZEMFrmLayout::MakeCurrent(ZEMFrmWindow* window) {
  if (!_windows.Size()) {
    _currentWindow = nullptr;
    return;
  }
  ZEMFrmWindow* chosen = ChooseWindow(window);
  ZEMFrmWindow* previous = _currentWindow;
  // One window's entries out of the menus, the other's in: made once.
  ZEMCmdContainerRep::Hold holdMenus;
  // The old window is deactivated while it is still recorded as current, and the new one is
  // recorded before its Activate runs. Choosing the same window again skips the deactivation but
  // still activates it.
  if (previous && previous != chosen) previous->Deactivate();
  _currentWindow = chosen;
  if (chosen) chosen->Activate();
  if (_menuManager) _menuManager->UpdateWindowList(_currentWindow);
}

void ZEMFrmLayout::SetCurrentWindow(ZEMFrmWindow* window) {
  ZEMTrace("FRMCUR").Trace("ZEMFrmLayout::SetCurrentWindow %p\n", static_cast<void*>(window));
  ZEMKeepAlive hold(window);
  // Comes before the early return below, so that a minimised window is restored even if it is
  // already the current one. A maximised window keeps its state.
  if (window && window->GetWindowMDIState() != 2) FrmMDIRestore(window);
  if (window && window == _currentWindow) return;
  MakeCurrent(window);
  // Uses the window MakeCurrent chose, which differs from the argument when that was null.
  if (_currentWindow)
    if (ZEMDlgDocument* document = Document()) document->MDIActivate(_currentWindow);
}

// Unlike SetCurrentWindow, this neither restores the window nor calls the document's MDIActivate,
// and it activates again a window that is already current.
void ZEMFrmLayout::ActivateWindow(ZEMFrmWindow* window) {
  ZEMKeepAlive hold(window);
  MakeCurrent(window);
}

void ZEMFrmLayout::ActivateEditor(ZEMFrmEditor* editor) {
  Trace("ZEMFrmLayout::ActivateEditor");
  if (!editor || editor == ZEMFrmEditor::GetCurrentEditor() || editor->GetClosingStatus()) return;
  ZEMKeepAlive hold(editor);
  editor->EditorActivate();
  // A plain editor has no activation of its own: its window still makes it
  // the current one.
  if (editor != ZEMFrmEditor::GetCurrentEditor() && !editor->GetClosingStatus()) ZEMFrmEditor::SetCurrentEditor(editor);
  // The active path goes back to the editor, which activates it again; its
  // active object lets a path it had already accepted through its checks.
  const ZEMPathElement path(editor->GetActivePath());
  if (path.GetSize() > 0) {
    // The former value is put back rather than 0, so a nested call does not end the outer one's
    // activation early.
    const int was = activatingEditor;
    activatingEditor = 1;
    editor->SetActivePath(path);
    activatingEditor = was;
  }
  if (_menuManager) _menuManager->SetWindowList();
}

// --- lists ----------------------------------------------------------------------

int ZEMFrmLayout::GetWindowCount(int kind) const {
  if (kind == 0) return _windows.Size();
  if (kind != 1 && kind != 2) return 0;
  // Kind 1 counts restored windows and kind 2 minimised ones; maximised windows count only under
  // kind 0. States 1, 2 and 0 give 3, 1 and 1 for kinds 0, 1 and 2.
  const int state = kind == 1 ? 1 : 0;
  int count = 0;
  for (ZEMFrmWindow* window : _windows) count += window->GetWindowMDIState() == state;
  return count;
}

ZEMListPtrZEMFrmWindow& ZEMFrmLayout::GetWindowList(int kind, int order) {
  // This returns the layout's own list, so changes by the caller would bypass the groups. Any
  // other request returns _selection, which the next such call overwrites: copy it to keep it.
  if (kind == 0 && order == 0) return _windows;
  _selection.RemoveAll();
  for (ZEMFrmWindow* window : _windows) {
    const bool minimised = window->GetWindowMDIState() == 0;
    if (kind == 0 || (kind == 1 && !minimised) || (kind == 2 && minimised)) _selection.Append(window);
  }
  if (order == 1 || order == 2) {
    std::vector<ZEMFrmWindow*> sorted(_selection.begin(), _selection.end());
    // Order 1 sorts by rising window order, order 2 by falling: 5, 9, 7 becomes 9, 7, 5 for order
    // 2. Windows of equal order keep their list order.
    std::stable_sort(sorted.begin(), sorted.end(), [order](ZEMFrmWindow* a, ZEMFrmWindow* b) {
      return order == 1 ? a->GetWindowOrder() < b->GetWindowOrder() : a->GetWindowOrder() > b->GetWindowOrder();
    });
    _selection.RemoveAll();
    for (ZEMFrmWindow* window : sorted) _selection.Append(window);
  }
  return _selection;
}

void ZEMFrmLayout::UpdateWindowList() {
  // Linear in the number of windows. Duplicates and null entries go, the
  // first of each stays.
  std::vector<ZEMFrmWindow*>& windows = _windows.vec();
  std::unordered_set<ZEMFrmWindow*> seen;
  seen.reserve(windows.size());
  // Entries are moved forward in place: A, B, A, null, C becomes A, B, C with kept at 3, and
  // resize cuts off the rest.
  std::size_t kept = 0;
  for (ZEMFrmWindow* window : windows)
    if (window && seen.insert(window).second) windows[kept++] = window;
  windows.resize(kept);
  // Base names may have changed: the groups are made again.
  _groups->byBase.clear();
  _groups->baseOf.clear();
  for (ZEMFrmWindow* window : windows) Group(window);
  // Counts the numbers given so far in each group, keyed by the group's address. That address
  // holds because every base name is already in byBase, so the loop adds no group. Part, Asm, Part
  // gives "Part:1", "Asm", "Part:2".
  std::unordered_map<const std::vector<ZEMFrmWindow*>*, std::size_t> given;
  for (ZEMFrmWindow* window : windows) {
    const std::vector<ZEMFrmWindow*>& group = _groups->byBase[_groups->baseOf[window]];
    NumberWindow(window, ++given[&group], group.size());
  }
  WindowListChanged();
}

void ZEMFrmLayout::NumberWindows(const std::vector<ZEMFrmWindow*>& group) {
  for (std::size_t i = 0; i < group.size(); ++i) NumberWindow(group[i], i + 1, group.size());
}

// The windows of one base name are numbered in list order, from 1; a single
// one bears the bare base name.
void ZEMFrmLayout::NumberWindow(ZEMFrmWindow* window, std::size_t position, std::size_t windows) {
  const std::string number = std::to_string(position);
  // Only a title that changes is set: one more document must not retitle
  // (and redraw) every window.
  const ZEMUnicodeString& base = window->GetBaseName();
  if (!IsNumbered(window->GetTitle().u16(), base.u16(), windows == 1 ? std::string() : number))
    window->SetTitle(windows == 1 ? base : base + ZEMUnicodeString::FromUTF8(":" + number));
  // The name has the number even for a single window and leaves out the base name, so the first
  // window of each group is called "ZEMFrmWindow1".
  if (!IsNumbered(window->GetName().str(), "ZEMFrmWindow", number)) window->SetName(ZEMString("ZEMFrmWindow" + number));
}

void ZEMFrmLayout::WindowListChanged() {
  // Also when the last window went: the window menu must not keep it.
  if (_menuManager) _menuManager->SetWindowList();
  if (!_windows.Size()) {
    if (ZEMFrmViewManager* views = _viewManager.Get()) views->SetVisibility(ZEMDlgHide);
  }
  if (!_windows.Size())
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->UnsetCurrentWorkshop();
}

// --- arrangements ---------------------------------------------------------------

void ZEMFrmLayout::SetEveryState(int from, int to) {
  // Each opening restores the maximised windows: with none, a long window
  // list is not walked at each one.
  if (from == 2 && ZEMFrmWindow::GetMaximizedCount() == 0) return;
  // A negative from matches every window, while 2 and 1 bring only the maximised ones back to
  // restored.
  for (ZEMFrmWindow* window : _windows)
    if (from < 0 || window->GetWindowMDIState() == from) window->SetWindowMDIState(to);
}

void ZEMFrmLayout::FrmMDICascade(int how) {
  if (!_windows.Size()) return;
  if (ZEMDlgDocument* document = Document()) document->MDICascade(how);
  // Minimised windows are recorded as restored too, and this happens even without a document.
  SetEveryState(-1, 1);
}

void ZEMFrmLayout::FrmMDITile(int how) {
  if (!_windows.Size()) return;
  if (ZEMDlgDocument* document = Document()) document->MDITile(how);
  SetEveryState(-1, 1);
}

void ZEMFrmLayout::FrmMDIIconArrange() {
  if (!_windows.Size()) return;
  if (ZEMDlgDocument* document = Document()) document->MDIIconArrange();
}

void ZEMFrmLayout::FrmMDIMaximize(ZEMFrmWindow* window) {
  if (!window) return;
  if (ZEMDlgDocument* document = Document()) document->MDIMaximize(window);
  // Maximising holds for the whole list: every window gets state 2, not just the given one.
  SetEveryState(-1, 2);
}

void ZEMFrmLayout::FrmMDIMinimize(ZEMFrmWindow* window) {
  if (!window) return;
  if (ZEMDlgDocument* document = Document()) document->MDIMinimize(window);
  // This must come before the window's own state is set. A maximised window goes from 2 to 1 here
  // and then to 0, other maximised windows end at 1, and those already minimised stay so.
  SetEveryState(2, 1);
  window->SetWindowMDIState(0);
}

void ZEMFrmLayout::FrmMDIRestore(ZEMFrmWindow* window) {
  if (!window) return;
  if (ZEMDlgDocument* document = Document()) document->MDIRestore(window);
  window->SetWindowMDIState(1);
  // Restoring one window ends the maximised state of the others as well; minimised ones are left
  // alone.
  SetEveryState(2, 1);
}

// Leaves _currentWindow and the recorded states as they are; only the document is asked to move
// on.
void ZEMFrmLayout::FrmMDINext(ZEMFrmWindow* window) {
  if (!window) return;
  if (ZEMDlgDocument* document = Document()) document->MDINext(window);
}

void ZEMFrmLayout::FrmMDIPrevious(ZEMFrmWindow* window) {
  if (!window) return;
  if (ZEMDlgDocument* document = Document()) document->MDIPrevious(window);
}

void ZEMFrmLayout::FrmMDIClose(ZEMFrmWindow* window) {
  // The list is not changed here: the window leaves it when its deletion event reaches WindowCB.
  if (window) window->CloseWindow();
}
