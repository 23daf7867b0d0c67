/*
 * Edits one command's keyboard accelerator and checks it against the other commands. Text from
 * typing, the key buttons or the key list meets in CheckAcceleratorCB, which refuses bad forms,
 * looks for a command that already holds the text, and then warns or calls Accept. _current keeps
 * the last accepted text, and closing a warning puts it back in the editor. SetHeader computes the
 * identity keys that tell the edited command's headers from unrelated ones. Accept notifies the
 * father; the new text is not written to a header here.
 */
#include "ZEMAcceleratorFrame.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "AccelModifNotification.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMFrmDialog.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMAcceleratorFrame, Component, ZEMDlgFrame, "ApplicationFrame");

namespace {
constexpr const char* kNull = "ZEMAfrNull";

const ZEMTrace& FrameCusto() {
  static const ZEMTrace trace("FRAMECUSTO");
  return trace;
}

// Changes ASCII letters only and keeps the length, so a position found in the result is also valid
// in the input.
std::u16string Cased(const std::u16string& text, bool upper) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (upper && c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (!upper && c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

bool Contains(const std::u16string& text, std::u16string_view part) { return text.find(part) != std::u16string::npos; }

// A removed accelerator is shown, and compared, as none.
ZEMUnicodeString Shown(const ZEMUnicodeString& text) {
  return text == ZEMUStr(kNull) ? ZEMUnicodeString() : text;
}

// An empty key never matches, or two commands that both lack help and title would pass for one.
bool SameKey(const ZEMUnicodeString& mine, const ZEMUnicodeString& other) {
  return !mine.IsEmpty() && mine == other;
}
}  // namespace

ZEMAcceleratorFrame::ZEMAcceleratorFrame(ZEMDialog* father, ZEMCommandHeader* header)
    : ZEMDlgFrame(father, ZEMString("AcceleratorFrame")) {
  _label = new ZEMDlgLabel(this, ZEMString("Accelerator"));
  _label->SetGridConstraints(0, 0);
  _accelEditor = new ZEMDlgEditor(this, ZEMString("AcceleratorText"));
  _accelEditor->SetGridConstraints(0, 1);
  AddAnalyseNotificationCB(_accelEditor, _accelEditor->GetEditModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAcceleratorFrame::CheckAcceleratorCB));
  _buttons = new ZEMDlgFrame(this, ZEMString("Accelerators"));
  _buttons->SetGridConstraints(1, 1);
  int column = 0;
  for (const char* name : {"Ctrl", "Shift", "Alt", "Other"}) {
    auto* button = new ZEMDlgPushButton(_buttons, ZEMString(name));
    button->SetTitle(ZEMUStr(name));
    button->SetGridConstraints(0, column++);
    // "Other" opens the key list; the remaining buttons insert their own widget name through
    // AddKeyCB, so these names end up in the accelerator text.
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification()->IsA(),
                             std::string(name) == "Other"
                                 ? ZEMCommandMethodCast(&ZEMAcceleratorFrame::OtherCB)
                                 : ZEMCommandMethodCast(&ZEMAcceleratorFrame::AddKeyCB));
  }
  _notification = new AccelModifNotification();
  SetHeader(header);
}

ZEMAcceleratorFrame::~ZEMAcceleratorFrame() {
  // A box left open goes with the editor it answers.
  if (ZEMDlgNotify* box = _warning.Get(); box && !box->IsDestroyed()) box->RequestDelayedDestruction();
  if (_notification) _notification->Release();
  _notification = nullptr;
  _header.Reset();
}

// Level 0 names this class's own resource; a higher level is passed to the base class reduced by
// one.
ZEMString ZEMAcceleratorFrame::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMAcceleratorFrame");
  return ZEMDlgFrame::GetResourceFilename(level > 0 ? level - 1 : level);
}

// Builds two texts that identify a command whatever its ID. With argument "A", name "B", class "C"
// and title "T", key1 is "ABCT"; key2 is the long help followed by the title. A null header leaves
// both empty, which SameKey treats as no match.
void ZEMAcceleratorFrame::IdentityKeys(ZEMCommandHeader* header, ZEMUnicodeString& key1, ZEMUnicodeString& key2) {
  key1 = key2 = ZEMUnicodeString();
  if (!header) return;
  std::string argument;
  // A pointer argument takes part by its address, so two headers match on it only when they hold
  // the same pointer.
  if (void* pointer = header->GetPtrArgument()) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    argument = text;
  } else {
    argument = header->GetArgument().str();
  }
  const ZEMUnicodeString& title = header->GetTitle();
  key1 = ZEMUnicodeString::FromUTF8(argument + header->GetName().str() + header->GetClass().str());
  key1 = ZEMUnicodeString(key1.u16() + title.u16());
  key2 = ZEMUnicodeString(header->GetDialogLongHelp().u16() + title.u16());
}

void ZEMAcceleratorFrame::SetHeader(ZEMCommandHeader* header) {
  _header = header;
  // Keys of the header edited now: keys kept from another header would
  // take unrelated headers for this command.
  IdentityKeys(header, _key1, _key2);
}

void ZEMAcceleratorFrame::GetAccelerator(ZEMUnicodeString& text) const {
  if (_accelEditor) text = _accelEditor->GetText();
}

void ZEMAcceleratorFrame::SetAccelerator(const ZEMUnicodeString& text) {
  if (ZEMCheckFailed(_accelEditor)) return;
  // Stored before the editor changes, so a check run on the new text finds it equal to the
  // accepted one and stops.
  _current = text;
  _accelEditor->SetText(Shown(text));
}

// Inserts a key name at the caret, or over the selection, and then runs the full check. With
// "Ctrl+A" and the caret at 4, adding "Shift" gives "Ctrl+Shift+A". With the caret at 0 and no
// selection the name goes to the end instead.
void ZEMAcceleratorFrame::AddKeyCB(ZEMCommand* from, ZEMNotification*, void* data) {
  if (ZEMCheckFailed(_accelEditor)) return;
  const ZEMUnicodeString field = _accelEditor->GetText();
  std::u16string text = field.u16();
  // Without a selection the caret counts as at 0.
  int start = std::max(_accelEditor->GetSelectionStart(), 0);
  int end = std::max(_accelEditor->GetSelectionEnd(), start);
  // Both ends are kept within the text, because erase and insert throw when the start lies beyond
  // it.
  start = std::min(start, static_cast<int>(text.size()));
  end = std::min(end, static_cast<int>(text.size()));
  const bool range = end != start;
  if (range) {
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    _accelEditor->SetText(ZEMUnicodeString(text));
  }
  std::u16string part;
  // A button sends its own name. SelectKeyCB passes a null sender, and then data must point to a
  // ZEMUnicodeString.
  if (auto* widget = dynamic_cast<ZEMDialog*>(from)) part = ZEMUnicodeString::FromUTF8(widget->GetName().str()).u16();
  else if (data) part = static_cast<const ZEMUnicodeString*>(data)->u16();
  if (part.empty()) return;
  // The first key of an empty field gets no plus before it.
  const std::u16string plus = text.empty() ? std::u16string() : std::u16string(u"+");
  if (start != 0 || range) {
    const std::size_t at = std::min(static_cast<std::size_t>(start), text.size());
    text.insert(at, plus + part);
  } else {
    text += plus + part;
  }
  const ZEMUnicodeString result(text);
  // The check can reach Accept, whose notification runs the father's code while this method is
  // still active.
  ZEMKeepAlive hold(this);
  _accelEditor->SetText(result);
  CheckAcceleratorCB(nullptr, nullptr, nullptr);
  FrameCusto().Trace("%s\n", result.ToUTF8().c_str());
}

// Runs in three stages: the form of the text, the search for headers that hold it, then acceptance
// or a warning. No header is changed until the text has passed the first two.
void ZEMAcceleratorFrame::CheckAcceleratorCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_accelEditor)) return;
  const ZEMUnicodeString field = _accelEditor->GetText();
  std::u16string typed;
  for (char16_t c : field.u16())
    if (c != u' ') typed += c;
  const ZEMUnicodeString t(typed);
  // "Ctrl + A" becomes "Ctrl+A", and the editor is made to show the text that is really checked.
  if (t != field) _accelEditor->SetText(t);
  // The text already accepted needs no check; this also ends a pass started by WarningClosedCB
  // restoring it.
  if (t == Shown(_current)) return;

  const std::u16string u = Cased(typed, true);
  // Empties the editor but leaves _current alone, so that WarningClosedCB can bring the previous
  // accelerator back.
  auto refuse = [this](const char* key, const char* text) {
    _accelEditor->SetText(ZEMUnicodeString());
    Warn(key, text);
  };
  if (u == u"ALT+F6")
    return refuse("AltF6Warning.Title", "ALT+F6 is a reserved accelerator, please select another one");
  // "Home" alone is four characters long and passes; "Ctrl+Home" is refused.
  if (Contains(u, u"HOME") && typed.size() > 4)
    return refuse("HomeWarning.Title",
                  "Home touch cannot be used in any accelerator combination, please select another one");
  if (Contains(u, u"_R") || Contains(u, u"_L"))
    return refuse("SLWarning.Title",
                  "Left and right touches are not differenciated for touches like Shift_L or Alt_R. These touches "
                  "cannot be used as accelerator, please select another one");
  // Two pluses that are 2 apart enclose a one-character key. "CTRL+A+A" has them at 4 and 6; the
  // "A" at 5 is found again at 7, so the text is refused below.
  std::vector<std::size_t> pluses;
  for (std::size_t i = 0; i < u.size(); ++i)
    if (u[i] == u'+') pluses.push_back(i);
  // A plus at position 1 means that a single character comes first, as in "A+Ctrl".
  if (!pluses.empty() && std::find(pluses.begin(), pluses.end(), 1u) != pluses.end())
    return refuse("KeyFirstWarning.Title", "Accelerator string cannot begin with a simple key, please select another one");
  // True when exactly two characters are not pluses. "A+B" was refused just above, so this catches
  // texts such as "F5+", with size 3 and one plus.
  if (!pluses.empty() && u.size() == pluses.size() + 2)
    return refuse("KeyCombinationWarning.Title",
                  "Simple key combination cannot be used in any accelerator, please select another one");
  // Kept as it is: a one-character part is also sought inside longer key
  // names after it.
  for (std::size_t k = 0; k + 1 < pluses.size(); ++k)
    if (pluses[k + 1] == pluses[k] + 2 && u.find(u[pluses[k] + 1], pluses[k] + 2) != std::u16string::npos)
      return refuse("SameKeyWarning.Title",
                    "Same key cannot be used more than once in any accelerator, please select another one");

  ZEMCommandHeader* edited = _header.Get();
  const ZEMUnicodeString editedTitle = edited ? edited->GetTitle() : ZEMUnicodeString();
  // One matching key is enough. The comparison uses the keys stored by SetHeader, not the header
  // pointer, so several headers of one command count as the same.
  auto sameCommand = [&](ZEMCommandHeader* h) {
    ZEMUnicodeString key1, key2;
    IdentityKeys(h, key1, key2);
    return SameKey(_key1, key1) || SameKey(_key2, key2);
  };
  // An empty title names no command either.
  auto sameTitle = [&](ZEMCommandHeader* h) { return edited && !editedTitle.IsEmpty() && h->GetTitle() == editedTitle; };

  ZEMCommandHeader::GetHeaderCount(1);  // loads every workbench first
  // In list order, walked once: a lookup by position walks the list again.
  ZEMCommandHeaderList* current = ZEMCommandHeaderList::GetCurrentList();
  const std::vector<ZEMCommandHeader*> headers = current ? current->GetHeaders() : std::vector<ZEMCommandHeader*>();
  // Decided first: the headers giving the text up change only on acceptance.
  std::vector<ZEMWeakRef<ZEMCommandHeader>> givers;
  // An empty text removes the accelerator from every listed header of this command or title, and
  // needs no search for a holder.
  if (typed.empty()) {
    for (ZEMCommandHeader* h : headers)
      if (h && (sameCommand(h) || sameTitle(h))) givers.emplace_back(h);
    for (auto& giver : givers)
      if (ZEMCommandHeader* h = giver.Get()) h->SetAccelerator(ZEMUnicodeString());
    Accept(t);
    return;
  }
  // Accelerators are compared without regard to ASCII case, so "CTRL+a" clashes with "Ctrl+A".
  const std::u16string lower = Cased(typed, false);
  ZEMCommandHeader* holder = nullptr;
  // Stops at the first visible header of another command that holds the text. Headers of the same
  // command or title, and hidden ones, do not block: they are collected to give the text up.
  for (std::size_t i = 0; i < headers.size() && !holder; ++i) {
    ZEMCommandHeader* h = headers[i];
    if (!h) continue;
    // A hidden header shows none, but its settings may still hold one.
    const bool hiddenHeader = h->GetVisibility() == 0;
    const ZEMUnicodeString held = hiddenHeader ? h->GetHiddenAccelerator() : h->GetAccelerator();
    if (Cased(held.u16(), false) != lower) continue;
    if (sameCommand(h) || sameTitle(h) || hiddenHeader) givers.emplace_back(h);
    else holder = h;
  }
  const bool esc = lower == u"esc";
  bool shift = false;
  // Refuses Shift with one single character: "shift+a" leaves "a", of size 1. "shift+f5" leaves
  // "f5", of size 2, and passes.
  if (Contains(lower, u"shift") && std::count(lower.begin(), lower.end(), u'+') == 1) {
    std::u16string rest = lower;
    rest.erase(rest.find(u"shift"), 5);
    rest.erase(std::remove(rest.begin(), rest.end(), u'+'), rest.end());
    shift = rest.size() == 1;
  }
  // The givers lose the text before Accept sends its notification, so a handler that assigns it to
  // the edited header is not undone by this loop.
  if (!holder && !esc && !shift) {
    for (auto& giver : givers)
      if (ZEMCommandHeader* h = giver.Get()) h->SetAccelerator(ZEMUnicodeString());
    Accept(t);
    return;
  }
  // Esc is reported before a holder. Unlike refuse, these warnings leave the typed text in the
  // editor until the box is closed.
  if (esc) Warn("EscWarning.Title", "Esc is already used");
  else if (holder)
    Warn("AcceleratorWarning.Title", "This accelerator is already used", {t, holder->GetTitle()});
  else
    Warn("ShiftWarning.Title", "Shift cannot be only combined with either a letter or a figure");
}

// Makes the text the one later checks compare with and warnings restore. This must precede the
// notification, since a handler may start another check.
void ZEMAcceleratorFrame::Accept(const ZEMUnicodeString& text) {
  _current = text;
  ZEMKeepAlive hold(this);
  if (_notification) SendNotification(GetFather(), _notification);
}

// Takes the message for key from the catalogue, with text as the default, or builds it from text
// alone when there is no catalogue. The parameters are substituted in both cases.
void ZEMAcceleratorFrame::Warn(const char* key, const char* text, const std::vector<ZEMUnicodeString>& params) {
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMDnDCustomize");
  const ZEMUnicodeString message = catalog ? catalog->BuildMessage(key, params, ZEMUStr(text))
                                           : ZEMMsgCatalog::SubstituteParameters(ZEMUStr(text), params);
  // Over the main window, where a person finds the frame's boxes.
  ZEMApplicationFrame* application = ZEMApplicationFrame::GetFrame();
  ZEMDialog* parent = application && application->GetMainWindow() ? application->GetMainWindow() : this;
  auto* box = new ZEMDlgNotify(parent, ZEMString("NotifyMode"), ZEMDlgWithOKButton);
  // Remembered so that the destructor can remove a box still open, whose OK would otherwise call a
  // frame that is gone.
  _warning = box;
  // Its OK comes back to this editor.
  if (parent != this) box->SetFather(this);
  box->SetText(message);
  box->SetTitle(ZEMUStr("Warning"));
  AddAnalyseNotificationCB(box, box->GetNfyOKNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAcceleratorFrame::WarningClosedCB));
  box->SetVisibility(ZEMDlgShow);
}

// Closes the warning and shows the last accepted accelerator again. The callback is removed first,
// and destruction is delayed because the box is the sender of the notification being handled.
void ZEMAcceleratorFrame::WarningClosedCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  RemoveAnalyseNotificationCB(from);
  from->RequestDelayedDestruction();
  _warning.Reset();
  if (_accelEditor) _accelEditor->SetText(Shown(_current));
}

// Keeps at most one key list: while _keyList is set, a second press only raises it. CloseKeyListCB
// clears the pointer, and the next press builds a new list.
void ZEMAcceleratorFrame::OtherCB(ZEMCommand*, ZEMNotification*, void*) {
  if (_keyList) {
    _keyList->ToFront();
    return;
  }
  _keyList = new ZEMFrmDialog(this, ZEMString("SelectKey"), ZEMDlgWithOKCancelButtons);
  _keyLines = new ZEMDlgSelectorList(_keyList, ZEMString("KeyList"));
  _keyList->SetAttachment(_keyLines, ZEMDlgAttachAllSides);
  // KeyName ends with a null pointer. Names with "_L" or "_R" are left out because
  // CheckAcceleratorCB refuses them.
  for (const char* const* name = ZEMDialog::KeyName; *name; ++name) {
    const std::string key(*name);
    if (key.find("_L") != std::string::npos || key.find("_R") != std::string::npos) continue;
    _keyLines->SetLine(ZEMUStr(key));
  }
  _keyList->SetButtonTitle(ZEMDlgDialog::OKButton, ZEMUStr("Add"));
  _keyList->SetButtonTitle(ZEMDlgDialog::CancelButton, ZEMUStr("Close"));
  // OK and activating a line both add the key, and SelectKeyCB does not close the list, so further
  // keys can follow.
  AddAnalyseNotificationCB(_keyList, _keyList->GetDiaOKNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAcceleratorFrame::SelectKeyCB));
  AddAnalyseNotificationCB(_keyLines, _keyLines->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMAcceleratorFrame::SelectKeyCB));
  for (ZEMNotification* end : {_keyList->GetDiaCANCELNotification(), _keyList->GetWindCloseNotification()})
    AddAnalyseNotificationCB(_keyList, end->IsA(), ZEMCommandMethodCast(&ZEMAcceleratorFrame::CloseKeyListCB));
  _keyList->SetVisibility(ZEMDlgShow);
}

void ZEMAcceleratorFrame::SelectKeyCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_keyLines) return;
  FrameCusto().Trace("SelectKey: %d\n", _keyLines->GetSelectCount());
  if (_keyLines->GetSelectCount() != 1) return;
  const ZEMUnicodeString key = _keyLines->GetLine(_keyLines->GetSelect());
  // The null sender makes AddKeyCB read the name from data. It only reads it, so the cast does not
  // lead to a write on a const object.
  AddKeyCB(nullptr, nullptr, const_cast<ZEMUnicodeString*>(&key));
}

// The dialog is the sender here, so its destruction is delayed while both pointers are dropped at
// once.
void ZEMAcceleratorFrame::CloseKeyListCB(ZEMCommand*, ZEMNotification*, void*) {
  if (_keyList) _keyList->RequestDelayedDestruction();
  _keyList = nullptr;
  _keyLines = nullptr;
}
