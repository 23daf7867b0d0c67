/*
 * Lets the user choose favourite workbenches from a left list into a right one, lock workbenches,
 * and reorder the favourites by dragging. _rightValues mirrors the right list and _lockedLines the
 * lock icons on the left; the callbacks decide from these and update the widgets through
 * SetRightList or MarkLine. A favourite cannot be locked, nor a locked workbench added. A drag
 * starts in GListDragCB, which keeps the lines, DropCB notes the place, and GListEndDropCB makes
 * the change. Other code may run during notifications and blocking boxes, so widget pointers are
 * tested again afterwards.
 */
#include "ZEMTwoListFrame.h"

#include <algorithm>
#include <set>
#include <string>

#include "LeftListModifyNotification.h"
#include "RightListModifyNotification.h"
#include "RightListSelectNotification.h"
#include "ZEMApplication.h"
#include "ZEMCatalogTitles.h"
#include "ZEMCheck.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDragDropNotification.h"
#include "ZEMDlgDragEnterNotification.h"
#include "ZEMDlgEndDropNotification.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgLock.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMsgCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMWorkbench.h"

ZEMImplementClass(ZEMTwoListFrame, Component, ZEMDlgFrame, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMTwoListFrame";
constexpr const char* kLockIcon = "I_WkbInterdiction";
// The title column is the key by which lines are found again; the mark column carries the lock
// icon. Column 0 is hidden.
constexpr int kTitleColumn = 2;
constexpr int kMarkColumn = 1;

// Cleared once the restart notice of a lock has been shown: once a run.
int& FirstLockNotice() {
  // Static, so it is shared by the frames of the process and outlives them.
  static int first = 1;
  return first;
}

template <class Widget>
Widget* Titled(Widget* widget) {
  return ZEMTitledFrom(kCatalog, widget);
}

// Locate gives 0 when the text is not in the list, as positions count from 1.
bool Holds(const ZEMListValZEMUnicodeString& list, const ZEMUnicodeString& text) { return list.Locate(text) != 0; }
}  // namespace

// Keeps copies of both lists but puts no line in the widgets; that is the work of SetLeftList and
// SetRightList.
ZEMTwoListFrame::ZEMTwoListFrame(ZEMDialog* father, const ZEMString& name, const ZEMListValZEMUnicodeString& left,
                                 const ZEMListValZEMUnicodeString& right, unsigned long reservedStyle,
                                 unsigned long dragFlags, int reservedValue, int noFeedback)
    : ZEMDlgFrame(father, name),
      _reservedStyle(reservedStyle),
      _dragFlags(dragFlags),
      _reservedValue(reservedValue),
      _noFeedback(noFeedback),
      _leftValues(left),
      _rightValues(right) {
  _application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  _settings = ZEMSettingRepository::GetRepository("FrameConfig");

  _left = new ZEMDlgMultiList(this, ZEMString("LeftList"), ZEMDlgListMultiSelect);
  _left->SetColumnTitles({ZEMUnicodeString(), ZEMUnicodeString(), ZEMUnicodeString()});
  _left->SetColumnVisibility(0, ZEMDlgHide);
  _left->SetColumnTextWidth(kMarkColumn, 2);
  _left->SetColumnTextWidth(kTitleColumn, 15);
  _left->SetGridConstraints(1, 0, 2, 2);
  _right = new ZEMDlgSelectorList(this, ZEMString("RightList"));
  _right->SetVisibleTextWidth(15);
  _right->SetGridConstraints(1, 3, 2, 2);
  _lock = new ZEMDlgLock(this, ZEMString("lkLeftList"), _settings, {"NbForbiddenWkbs", "ForbiddenWorkbenches"});
  _lock->SetGridConstraints(0, 0);
  _leftMenu = new ZEMDlgContextualMenu(_left, ZEMString("LeftMenu"));
  _lockItem = Titled(new ZEMDlgPushItem(_leftMenu, ZEMString("lockUnlock")));
  _addItem = Titled(new ZEMDlgPushItem(_leftMenu, ZEMString("addWkb")));
  _rightMenu = new ZEMDlgContextualMenu(_right, ZEMString("RightMenu"));
  _removeItem = Titled(new ZEMDlgPushItem(_rightMenu, ZEMString("remWkb")));
  _leftLabel = Titled(new ZEMDlgLabel(this, ZEMString("LeftLabel")));
  _leftLabel->SetGridConstraints(0, 1);
  _rightLabel = Titled(new ZEMDlgLabel(this, ZEMString("RightLabel")));
  _rightLabel->SetGridConstraints(0, 4);
  _addButton = Titled(new ZEMDlgPushButton(this, ZEMString("addPb")));
  _addButton->SetIconName(ZEMString("I_ToRight"));
  _addButton->SetGridConstraints(1, 2);
  _removeButton = Titled(new ZEMDlgPushButton(this, ZEMString("remPb")));
  _removeButton->SetIconName(ZEMString("I_ToLeft"));
  _removeButton->SetGridConstraints(2, 2);
  _lock->AddAssociatedDialogObject(_lockItem);

  // Created once and sent again at each change; the destructor releases them.
  _leftModify = new LeftListModifyNotification();
  _rightModify = new RightListModifyNotification();
  _rightSelect = new RightListSelectNotification();

  // The notification objects serve here only to name the type that is listened for.
  auto on = [this](ZEMCommand* from, ZEMNotification* kind, ZEMCommandMethod method) {
    AddAnalyseNotificationCB(from, kind->IsA(), method);
  };
  // The button and the menu entry share one callback, so both ways of adding obey the same limits.
  // Removing is wired in the same way.
  on(_addButton, _addButton->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::ButtonAddCB));
  on(_addItem, _addItem->GetMenuIActivateNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::ButtonAddCB));
  on(_removeButton, _removeButton->GetPushBActivateNotification(),
     ZEMCommandMethodCast(&ZEMTwoListFrame::ButtonRemoveCB));
  on(_removeItem, _removeItem->GetMenuIActivateNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::ButtonRemoveCB));
  on(_lockItem, _lockItem->GetMenuIActivateNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::LockUnlock));
  on(_leftMenu, _leftMenu->GetVisibilityNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::ContextualMenuCB));
  on(_rightMenu, _rightMenu->GetVisibilityNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::ContextualMenuCB));
  on(_right, _right->GetListSelectNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::SelectCB));
  on(_right, _right->GetDragButtonNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::GListDragCB));
  on(_right, _right->GetDragEnterNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::DragEnterCB));
  on(_right, _right->GetDragOverNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::DragOverCB));
  on(_right, _right->GetDragLeaveNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::DragLeaveCB));
  on(_right, _right->GetDropNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::DropCB));
  // A finished and a cancelled drag end in the same callback, so the kept lines are forgotten in
  // both cases.
  on(_right, _right->GetEndDropNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::GListEndDropCB));
  on(_right, _right->GetCancelDragNotification(), ZEMCommandMethodCast(&ZEMTwoListFrame::GListEndDropCB));

  if (ZEMInteractiveApplication* application = _application.Get()) {
    // The earlier setting is remembered so that LogicalDeath turns dragging off again only if it
    // was turned on here.
    _savedDragAvailability = application->GetDragAvailability();
    if (!_savedDragAvailability) application->SetDragAvailability(1);
  }
}

ZEMTwoListFrame::~ZEMTwoListFrame() {
  for (ZEMNotification* notification : std::initializer_list<ZEMNotification*>{_leftModify, _rightModify, _rightSelect})
    if (notification) notification->Release();
}

// Puts back the application's drag setting while the application is still referenced, then clears
// the widget pointers. The null tests in the other methods rely on that clearing when a callback
// arrives late.
int ZEMTwoListFrame::LogicalDeath() {
  if (ZEMInteractiveApplication* application = _application.Get(); application && !_savedDragAvailability)
    application->SetDragAvailability(0);
  _application.Reset();
  _left = nullptr;
  _right = nullptr;
  _lock = nullptr;
  _leftMenu = _rightMenu = nullptr;
  _lockItem = _addItem = _removeItem = nullptr;
  _leftLabel = _rightLabel = nullptr;
  _addButton = _removeButton = nullptr;
  return ZEMDlgFrame::LogicalDeath();
}

// Level 0 is this frame's catalogue; level 1 is passed on as level 0 of ZEMDlgFrame, and negative
// levels as they are.
ZEMString ZEMTwoListFrame::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMDlgFrame::GetResourceFilename(level > 0 ? level - 1 : level);
}

// Makes the restart notice due again; a new frame would not do so, because the flag is static.
void ZEMTwoListFrame::ResetForTests() { FirstLockNotice() = 1; }

// Compares by UTF-16 code unit and not by language rules, so "Zoom" sorts before "align" (Z is 90,
// a is 97). The result is negative, zero or positive; a null argument counts as equal.
int ZEMTwoListFrame::CompareStringW(const ZEMUnicodeString* s1, const ZEMUnicodeString* s2) {
  if (ZEMCheckFailed(s1) || ZEMCheckFailed(s2)) return 0;
  return s1->u16().compare(s2->u16());
}

// ---------------------------------------------------------------- filling

void ZEMTwoListFrame::SetLeftList(const ZEMListValZEMUnicodeString& list) {
  // The list is shown sorted and without duplicates: B, A, B becomes A, B. Selected titles stay
  // selected and the lock icons are set afresh.
  if (ZEMCheckFailed(_left)) return;
  std::vector<ZEMUnicodeString> values;
  values.reserve(static_cast<std::size_t>(list.Size()));
  for (int i = 1; i <= list.Size(); ++i) values.push_back(list[i]);
  std::sort(values.begin(), values.end(), [](const ZEMUnicodeString& a, const ZEMUnicodeString& b) {
    return CompareStringW(&a, &b) < 0;
  });
  // Works only on sorted values, since unique drops neighbours that are equal and nothing else.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  _leftValues = ZEMListValZEMUnicodeString();
  for (const ZEMUnicodeString& value : values) _leftValues.Append(value);

  // The selection is saved as titles, before the lines are cleared, because a title may come back
  // on another line.
  std::set<ZEMUnicodeString> selected;
  for (int line : SelectedLeftLines()) selected.insert(_left->GetColumnItem(kTitleColumn, line));
  _left->ClearLine();
  // These are line numbers of the old content and would mark the wrong titles after the refill.
  _lockedLines.clear();
  std::vector<int> reselect;
  for (std::size_t i = 0; i < values.size(); ++i) {
    _left->SetColumnItem(kTitleColumn, values[i]);
    // Lines are added in the order of values, so the index is also the line number.
    if (selected.count(values[i])) reselect.push_back(static_cast<int>(i));
  }
  _left->SetSelect(reselect.data(), static_cast<int>(reselect.size()), 0);
  if (ZEMInteractiveApplication* application = _application.Get()) application->UpdateDisplay();

  // The marks come from the current list of ZEMWorkbench. Locks changed in this frame survive a
  // refill only if that list has them too.
  const ZEMListValZEMUnicodeString& forbidden = ZEMWorkbench::GetCurrentListOfForbiddenWkbs();
  const std::set<ZEMUnicodeString> locked = [&] {
    std::set<ZEMUnicodeString> titles;
    for (int i = 1; i <= forbidden.Size(); ++i) titles.insert(forbidden[i]);
    return titles;
  }();
  // Fresh lines: each marked once, in line order.
  for (std::size_t i = 0; i < values.size(); ++i)
    if (locked.count(values[i])) {
      const int line = static_cast<int>(i);
      _left->SetColumnItemIcon(kMarkColumn, ZEMString(kLockIcon), line);
      _lockedLines.push_back(line);
    }
}

// Replaces the favourites in the order given, duplicates included, and sends no notification;
// callers that act for the user send it themselves.
void ZEMTwoListFrame::SetRightList(const ZEMListValZEMUnicodeString& list) {
  if (ZEMCheckFailed(_right)) return;
  _rightValues = list;
  std::set<ZEMUnicodeString> selected;
  for (int line : SelectedRightLines()) selected.insert(_right->GetLine(line));
  _right->ClearLine();
  std::vector<int> reselect;
  for (int i = 1; i <= list.Size(); ++i) {
    _right->SetLine(list[i]);
    if (selected.count(list[i])) reselect.push_back(i - 1);
  }
  _right->SetSelect(reselect.data(), static_cast<int>(reselect.size()), 0);
}

// Returns a new array that the caller must free with delete[]; a null count gives null and nothing
// is allocated.
ZEMUnicodeString* ZEMTwoListFrame::GetRightListSelection(int* count) const {
  if (!count) return nullptr;
  const std::vector<int> lines = SelectedRightLines();
  *count = static_cast<int>(lines.size());
  // The extra element means that an empty selection still gives a valid pointer, to one empty
  // string with a count of 0.
  auto* texts = new ZEMUnicodeString[lines.size() + 1];
  for (std::size_t i = 0; i < lines.size(); ++i) texts[i] = _right->GetLine(lines[i]);
  return texts;
}

HRESULT ZEMTwoListFrame::GetListOfForbiddenWorkbenches(ZEMListValZEMUnicodeString& list) const {
  list = ZEMListValZEMUnicodeString();
  if (ZEMCheckFailed(_left)) return E_FAIL;
  for (int line : _lockedLines) list.Append(_left->GetColumnItem(kTitleColumn, line));
  return S_OK;
}

// Changes the mark on the left list alone; no notification or setting is written. A title that is
// not listed has no effect.
void ZEMTwoListFrame::SetLockMark(const ZEMUnicodeString& title, int locked) {
  if (!_left) return;
  for (int line = 0; line < _left->GetLineCount(); ++line)
    if (_left->GetColumnItem(kTitleColumn, line) == title) MarkLine(line, locked);
}

// Keeps the icon and _lockedLines in step: the user sees the icon, while the callbacks read the
// list. A line is entered at most once, so marking it twice and unmarking it once leaves it
// unlocked.
void ZEMTwoListFrame::MarkLine(int line, int locked) {
  const auto at = std::find(_lockedLines.begin(), _lockedLines.end(), line);
  if (locked) {
    _left->SetColumnItem(kMarkColumn, ZEMUnicodeString(), line);
    _left->SetColumnItemIcon(kMarkColumn, ZEMString(kLockIcon), line);
    if (at == _lockedLines.end()) _lockedLines.push_back(line);
  } else {
    _left->SetColumnItem(kMarkColumn, ZEMUnicodeString(), line);
    _left->SetColumnItemIcon(kMarkColumn, ZEMString(""), line);
    if (at != _lockedLines.end()) _lockedLines.erase(at);
  }
}

// Line numbers count from 0. Without the widget the result is empty, so callers need no null test
// of their own before looping.
std::vector<int> ZEMTwoListFrame::SelectedLeftLines() const {
  std::vector<int> lines(_left ? static_cast<std::size_t>(_left->GetSelectCount()) : 0);
  if (_left) _left->GetSelect(lines.data(), static_cast<int>(lines.size()));
  return lines;
}

std::vector<int> ZEMTwoListFrame::SelectedRightLines() const {
  std::vector<int> lines(_right ? static_cast<std::size_t>(_right->GetSelectCount()) : 0);
  if (_right) _right->GetSelect(lines.data(), static_cast<int>(lines.size()));
  return lines;
}

// The box blocks until the user answers, and this frame may be taken down meanwhile; callers must
// test their widgets again before using them. The English texts are the defaults handed to the
// catalogue lookup.
void ZEMTwoListFrame::Tell(const char* name, unsigned long style, const char* titleKey, const char* titleText,
                           const char* messageKey, const char* messageText) {
  auto* box = new ZEMDlgNotify(this, ZEMString(name), style);
  const ZEMUnicodeString title = ZEMBuildCatalogMessage(kCatalog, titleKey, {}, ZEMUStr(titleText));
  const ZEMUnicodeString message = ZEMBuildCatalogMessage(kCatalog, messageKey, {}, ZEMUStr(messageText));
  box->DisplayBlocked(message, title);
  box->SetVisibility(ZEMDlgHide);
  box->RequestDelayedDestruction();
}

// ---------------------------------------------------------------- the user's changes

void ZEMTwoListFrame::ButtonAddCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_left) || ZEMCheckFailed(_right)) return;
  // Line order, whatever order the lines were picked in.
  const std::vector<int> lines = SelectedLeftLines();
  if (lines.empty()) return;
  // Selected titles fall into three groups: locked ones lead to a warning, present favourites are
  // passed over silently, and the rest are candidates.
  std::vector<ZEMUnicodeString> candidates;
  bool lockedAsked = false;
  for (int line : lines) {
    const ZEMUnicodeString title = _left->GetColumnItem(kTitleColumn, line);
    if (std::find(_lockedLines.begin(), _lockedLines.end(), line) != _lockedLines.end()) lockedAsked = true;
    else if (!Holds(_rightValues, title)) candidates.push_back(title);
  }
  const int shown = _right->GetLineCount();
  const int total = shown + static_cast<int>(candidates.size());
  std::size_t admitted = candidates.size();
  // With a limit of 12, as the messages put it, 10 favourites and 5 candidates give a total of 15,
  // and the first 2 are admitted. With 12 already shown, none is.
  if (total > kMaxFavourites) admitted = static_cast<std::size_t>(std::max(0, kMaxFavourites - shown));
  // Three warnings share one box name: locked titles alone, locked titles and too many, or too
  // many alone. Admitted candidates are still added afterwards.
  if (total <= kMaxFavourites && lockedAsked)
    Tell("ntfWarning3", 0x8140200, "ntfWarning.Title", "Warning", "ntfWarning3.Message",
         "Unauthorized workbenches cannot be added in the favorites.");
  else if (total > kMaxFavourites && lockedAsked)
    Tell("ntfWarning3", 0x8140200, "ntfWarning.Title", "Warning", "ntfWarning2.Message",
         "The number of favorites is limited to 12. Note that unauthorized workbenches cannot be added in the "
         "favorites.");
  else if (total > kMaxFavourites)
    Tell("ntfWarning3", 0x8140200, "ntfWarning.Title", "Warning", "ntfWarning1.Message",
         "The number of favorites is limited to 12.");
  // A warning may have blocked above, and LogicalDeath clears _right.
  if (!_right) return;
  candidates.resize(admitted);
  ZEMListValZEMUnicodeString values = _rightValues;
  for (const ZEMUnicodeString& title : candidates) values.Append(title);
  SetRightList(values);
  // Sent only when something was added; a selection of locked or present titles changes nothing
  // for the father.
  if (!candidates.empty()) SendNotification(GetFather(), _rightModify);
  // Positions are looked up in _rightValues after the notification, as the father may have set
  // another list in response.
  std::vector<int> added;
  for (int i = 1; i <= _rightValues.Size(); ++i)
    if (std::find(candidates.begin(), candidates.end(), _rightValues[i]) != candidates.end()) added.push_back(i - 1);
  if (_right) _right->SetSelect(added.data(), static_cast<int>(added.size()), 0);
}

void ZEMTwoListFrame::ButtonRemoveCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_left) || ZEMCheckFailed(_right)) return;
  const std::vector<int> lines = SelectedRightLines();
  if (lines.empty()) return;
  std::vector<ZEMUnicodeString> removed;
  // The texts are copied now: SetRightList clears the lines they are read from.
  for (int line : lines) removed.push_back(_right->GetLine(line));
  ZEMListValZEMUnicodeString values = _rightValues;
  for (const ZEMUnicodeString& title : removed) values.RemoveValue(title);
  SetRightList(values);
  SendNotification(GetFather(), _rightModify);
  // The father may have closed the frame while handling the notification.
  if (!_left) return;
  // Selects the removed titles on the left, so that adding them again takes one click.
  std::vector<int> back;
  for (int line = 0; line < _left->GetLineCount(); ++line)
    if (std::find(removed.begin(), removed.end(), _left->GetColumnItem(kTitleColumn, line)) != removed.end())
      back.push_back(line);
  _left->SetSelect(back.data(), static_cast<int>(back.size()), 0);
}

// Toggles each selected line on its own, so a mixed selection ends with its marks swapped. Marks
// change in the widget and in _lockedLines only; GetListOfForbiddenWorkbenches hands them out.
void ZEMTwoListFrame::LockUnlock(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_left)) return;
  const std::vector<int> lines = SelectedLeftLines();
  if (lines.empty()) return;
  bool refused = false;
  for (int line : lines) {
    // The unlock test comes first, so a workbench that is both locked and a favourite can still be
    // unlocked.
    if (std::find(_lockedLines.begin(), _lockedLines.end(), line) != _lockedLines.end()) MarkLine(line, 0);
    else if (Holds(_rightValues, _left->GetColumnItem(kTitleColumn, line))) refused = true;
    else MarkLine(line, 1);
  }
  // The refusal takes the place of the restart notice, which stays due for the next change without
  // a refusal.
  if (refused) {
    Tell("ntfWarning", 0x8140200, "ntfWarning.Title", "Warning", "ntfWarning4.Message",
         "Workbench(es) that are in favorites list cannot be locked. Remove them from favorites before.");
  } else if (FirstLockNotice()) {
    // Cleared before the blocking box, so a second change made while it is open does not show it
    // again.
    FirstLockNotice() = 0;
    Tell("ntfWarning2", 0x4140200, "ntfInfo.Title", "Information", "ntfInfo.Message",
         "Restart session to take settings into account.");
  }
}

void ZEMTwoListFrame::ContextualMenuCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  auto* menu = dynamic_cast<ZEMDlgContextualMenu*>(from);
  // The notification comes when the menu is shown and also when it is hidden; the selection is
  // adjusted only for the first.
  if (!menu || menu->GetVisibility() != ZEMDlgShow) return;
  if (menu == _leftMenu && _left) {
    const int line = _left->GetContextualLine();
    if (line < 0 || line >= _left->GetLineCount()) return;
    const std::vector<int> selected = SelectedLeftLines();
    // Opening the menu inside the selection keeps all selected lines, so the menu command applies
    // to them together. On another line, that line becomes the selection.
    if (std::find(selected.begin(), selected.end(), line) != selected.end()) return;
    // The line of that title (the titles are unique on the left).
    const ZEMUnicodeString title = _left->GetColumnItem(kTitleColumn, line);
    for (int other = 0; other < _left->GetLineCount(); ++other)
      if (_left->GetColumnItem(kTitleColumn, other) == title) {
        _left->SetSelect(other, 0);
        break;
      }
  } else if (menu == _rightMenu && _right) {
    const int line = _right->GetContextualLine();
    if (line < 0 || line >= _right->GetLineCount()) return;
    const std::vector<int> selected = SelectedRightLines();
    // Same rule as on the left: only a line outside the selection replaces it.
    if (std::find(selected.begin(), selected.end(), line) != selected.end()) return;
    _right->SetSelect(line, 0);
  }
}

void ZEMTwoListFrame::SelectCB(ZEMCommand*, ZEMNotification*, void*) { SendNotification(this, _rightSelect); }

// ---------------------------------------------------------------- drag and drop on the right list

void ZEMTwoListFrame::KeepDragged(const std::vector<int>& lines) {
  // Lines and texts are kept index for index, as they were when the drag began.
  _workingLines = lines;
  _workingTexts.clear();
  for (int line : lines) _workingTexts.push_back(_right->GetLine(line));
}

void ZEMTwoListFrame::ForgetDragged() {
  // Empty lines mean that no drag from this frame is under way; DropCB and GListEndDropCB test for
  // that.
  _workingLines.clear();
  _workingTexts.clear();
}

// Gives the line under the point, or -1 when there is none.
int ZEMTwoListFrame::RightLineAt(int x, int y) const {
  if (!_right) return -1;
  for (int line = 0; line < _right->GetLineCount(); ++line) {
    int left = 0, top = 0, width = 0, height = 0;
    // A line that has no rectangle to give is passed over.
    if (_right->GetLineRectangle(line, left, top, width, height) != 0) continue;
    if (left <= x && x <= left + width && top <= y && y <= top + height) return line;
  }
  return -1;
}

// Tests the bit of value 2: flags of 3 give a move, flags of 1 a copy. It applies to drags that
// come from another widget.
int ZEMTwoListFrame::ForeignEffect() const { return (_dragFlags & 2) ? ZEMDlgDropMove : ZEMDlgDropCopy; }

void ZEMTwoListFrame::GListDragCB(ZEMCommand*, ZEMNotification* notification, void*) {
  if (!_right) return;
  // A selection is dragged as a whole; without one, the line under the pointer is taken, and if
  // there is none no drag starts.
  std::vector<int> lines = SelectedRightLines();
  if (lines.empty()) {
    // The line under the pointer.
    int line = -1;
    if (auto* drag = dynamic_cast<ZEMDlgDragDropNotification*>(notification)) line = RightLineAt(drag->GetX(), drag->GetY());
    if (line < 0) return;
    lines.push_back(line);
  }
  // Must happen before StartDrag, as the drop callbacks work from the kept lines.
  KeepDragged(lines);
  ZEMInteractiveApplication* application = _application.Get();
  if (!application) return;
  ZEMInteractiveApplication::OpenDrag();
  ZEMInteractiveApplication::CloseDrag();
  application->StartDrag(ZEMDlgDropCopy | ZEMDlgDropMove);
}

void ZEMTwoListFrame::DragEnterCB(ZEMCommand*, ZEMNotification* notification, void*) {
  auto* drag = dynamic_cast<ZEMDlgDragEnterNotification*>(notification);
  ZEMInteractiveApplication* application = _application.Get();
  if (!drag || !_right || !application) return;
  if (drag->GetSource() == _right) {
    // The basis for the feedback: DragOverCB adds the line under the pointer to it, and
    // DragLeaveCB puts it back.
    _savedSelection = SelectedRightLines();
    application->SetDropEffect(ZEMDlgDropMove);
  } else {
    // A drag from elsewhere starts with nothing selected, so the feedback will show the target
    // line alone.
    _savedSelection.clear();
    _right->SetSelect(-1, 0);
    application->SetDropEffect(ForeignEffect());
  }
  application->UpdateDisplay();
}

void ZEMTwoListFrame::DragOverCB(ZEMCommand*, ZEMNotification* notification, void*) {
  auto* drag = dynamic_cast<ZEMDlgDragDropNotification*>(notification);
  ZEMInteractiveApplication* application = _application.Get();
  if (!drag || !_right || !application) return;
  const bool own = drag->GetSource() == _right;
  if (!_noFeedback) {
    std::vector<int> lines = _savedSelection;
    if (const int line = RightLineAt(drag->GetX(), drag->GetY()); line >= 0) lines.push_back(line);
    _right->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
  }
  application->SetDropEffect(own ? ZEMDlgDropMove : ForeignEffect());
  application->UpdateDisplay();
}

void ZEMTwoListFrame::DragLeaveCB(ZEMCommand*, ZEMNotification* notification, void*) {
  auto* drag = dynamic_cast<ZEMDlgDragDropNotification*>(notification);
  ZEMInteractiveApplication* application = _application.Get();
  if (!drag || !_right || !application) return;
  // With feedback off, a drag from elsewhere has not changed the selection since it entered, so
  // there is nothing to put back.
  if (drag->GetSource() == _right || !_noFeedback)
    _right->SetSelect(_savedSelection.data(), static_cast<int>(_savedSelection.size()), 0);
  application->SetDropEffect(0);
  application->UpdateDisplay();
}

// Notes where the drop fell and whether it came from this list; the list itself is changed in
// GListEndDropCB, at the end of the drag.
void ZEMTwoListFrame::DropCB(ZEMCommand*, ZEMNotification* notification, void*) {
  auto* drag = dynamic_cast<ZEMDlgDragDropNotification*>(notification);
  ZEMInteractiveApplication* application = _application.Get();
  if (!drag || !_right || _workingLines.empty()) return;
  if (drag->GetSource() == _right) {
    if (application) application->SetDropEffect(ZEMDlgDropMove);
    _droppedOnItself = 1;
  }
  const int line = RightLineAt(drag->GetX(), drag->GetY());
  // A drop on no line is recorded as the line count, one past the last line, which DragDropOneShot
  // treats as a case of its own.
  _dropLine = line >= 0 ? line : _right->GetLineCount();
}

void ZEMTwoListFrame::GListEndDropCB(ZEMCommand*, ZEMNotification* notification, void*) {
  // A drop on the list itself is a reordering. It must not reach the code below, which would
  // remove the moved lines.
  if (_droppedOnItself) {
    DragDropOneShot();
    _droppedOnItself = 0;
    ForgetDragged();
    return;
  }
  auto* end = dynamic_cast<ZEMDlgEndDropNotification*>(notification);
  // Another widget took the lines as a move, so they leave this list. A copy or a cancelled drag
  // leaves the list unchanged.
  if (end && (end->GetDropEffect() & ZEMDlgDropMove) && _right && !_workingLines.empty()) {
    std::vector<int> lines = _workingLines;
    std::sort(lines.begin(), lines.end());
    ZEMListValZEMUnicodeString values = _rightValues;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) values.RemovePosition(*it + 1);
    SetRightList(values);
    SendNotification(this, _rightModify);
  }
  ForgetDragged();
}

// Moves the dragged favourites as one block, keeping their own order. The list is split into moved
// and remaining titles, joined again at the drop place, and shown through SetRightList.
void ZEMTwoListFrame::DragDropOneShot() {
  if (!_right || _workingLines.empty()) return;
  const int count = _rightValues.Size();
  std::vector<int> dragged = _workingLines;
  // The order is needed twice: binary_search below requires it, and the moved titles keep their
  // list order whatever order they were selected in.
  std::sort(dragged.begin(), dragged.end());
  std::vector<ZEMUnicodeString> moved;
  for (int line : dragged) moved.push_back(_rightValues[line + 1]);
  std::vector<ZEMUnicodeString> rest;
  for (int i = 0; i < count; ++i)
    if (!std::binary_search(dragged.begin(), dragged.end(), i)) rest.push_back(_rightValues[i + 1]);
  // Below the last line the dragged entries go to the top, as the frame
  // always did; otherwise right after the last undragged line at or above
  // the drop line.
  std::size_t at = 0;
  if (_dropLine < count) {
    const int above = static_cast<int>(std::count_if(dragged.begin(), dragged.end(), [this](int line) { return line <= _dropLine; }));
    at = static_cast<std::size_t>(std::max(0, _dropLine + 1 - above));
  }
  rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(std::min(at, rest.size())), moved.begin(), moved.end());
  ZEMListValZEMUnicodeString values;
  for (const ZEMUnicodeString& title : rest) values.Append(title);
  SetRightList(values);
  SendNotification(GetFather(), _rightModify);
  // The father was just notified and may have closed the frame.
  if (!_right) return;
  std::vector<int> selected;
  for (std::size_t i = 0; i < moved.size(); ++i) selected.push_back(static_cast<int>(at + i));
  _right->SetSelect(selected.data(), static_cast<int>(selected.size()), 0);
}
