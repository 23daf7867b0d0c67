/*
 * Builds and updates a dialog that shows a task's comment, object name, percentage and estimated
 * time left, with an optional interrupt button. The constructors only store the options and start
 * a timer; the labels, bar and button exist after Build. Before that, SetRange and SetIcon keep
 * their values for it, while comment, object name and progress are dropped. The task reports
 * through SetProgress and calls Poll, which shows a delayed panel once its time has come and
 * returns the interrupted state. Updates repaint only when display refresh is on.
 */
#include "ZEMProgressTaskPanel.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "ZEMApplication.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgProgress.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMInterruptButton.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMTimes.h"

ZEMImplementClass(ZEMProgressTaskPanel, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {

constexpr ZEMDlgStyle kPanelStyle = 0x44201;
constexpr unsigned int kAllTimes = 0xFFFFFFFFu;
constexpr const char* kPanelCatalog = "ZEMInterruptPanel";

ZEMUnicodeString Blanks(std::size_t n) { return ZEMUnicodeString::FromUTF8(std::string(n, ' ')); }

// Looks the key up in the panel's own catalog; without that catalog the parameters are put into
// the default text instead.
ZEMUnicodeString PanelText(const char* key, const char* defaultText, const std::vector<ZEMUnicodeString>& params = {}) {
  ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(kPanelCatalog);
  const ZEMUnicodeString fallback = ZEMUnicodeString::FromUTF8(defaultText);
  return catalog ? catalog->BuildMessage(key, params, fallback) : ZEMMsgCatalog::SubstituteParameters(fallback, params);
}

ZEMUnicodeString Number(unsigned int n) { return ZEMUnicodeString::FromUTF8(std::to_string(n)); }

}  // namespace

ZEMProgressTaskPanel::ZEMProgressTaskPanel(ZEMDialog* father, unsigned char interruptible, unsigned char reduced,
                                           double delay, unsigned char stopWording)
    : ZEMDlgDialog(father, ZEMString("ProgressTaskPanel"), kPanelStyle) {
  Init(interruptible, reduced, delay, stopWording);
}

ZEMProgressTaskPanel::ZEMProgressTaskPanel(ZEMInteractiveApplication* father, unsigned char interruptible,
                                           unsigned char reduced, double delay, unsigned char stopWording)
    : ZEMDlgDialog(father, ZEMString("ProgressTaskPanel"), kPanelStyle) {
  Init(interruptible, reduced, delay, stopWording);
}

void ZEMProgressTaskPanel::Init(unsigned char interruptible, unsigned char reduced, double delay,
                                unsigned char stopWording) {
  _interruptible = interruptible;
  _reduced = reduced;
  _displayDelay = delay;
  _stopWording = stopWording;
  _timer = ZEMResetTimes(kAllTimes);
}

ZEMProgressTaskPanel::~ZEMProgressTaskPanel() {
  // The widgets are not deleted here, their pointers are only cleared; the timer taken in Init is
  // what has to be released by hand.
  _commentLabel = _objectLabel = _completedLabel = _remainingLabel = _iconLabel = nullptr;
  _interruptButton = nullptr;
  _progress = nullptr;
  ZEMReleaseTimes(_timer);
}

// Unlike PanelText, this reads the catalog named by _catalog, which can differ from panel to
// panel. With no name or no such catalog the text is 18 blanks.
ZEMUnicodeString ZEMProgressTaskPanel::TaskText(const char* key) const {
  const ZEMUnicodeString fallback = Blanks(18);
  ZEMMsgCatalog* catalog = _catalog.IsEmpty() ? nullptr : ZEMMsgCatalog::Get(_catalog.ConvertToChar());
  return catalog ? catalog->BuildMessage(key, {}, fallback) : fallback;
}

ZEMDlgLabel* ZEMProgressTaskPanel::Label(const char* name, const ZEMUnicodeString& text, int row, int column,
                                         int columnSpan, int rowSpan, unsigned long flags, ZEMDlgStyle style) {
  auto* label = new ZEMDlgLabel(this, ZEMString(name), style);
  label->SetTitle(text);
  label->SetGridConstraints(row, column, columnSpan, rowSpan, flags);
  return label;
}

void ZEMProgressTaskPanel::Build() {
  // A second call would create every widget again.
  if (_built) return;
  // The frame's close box does nothing: the task decides when the panel goes.
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMProgressTaskPanel::CloseCB), nullptr);
  SetTitle(TaskText("ProgressTaskUI.Title"));

  Label("pad1", Blanks(1), 0, 1, 3, 1, 30);
  _iconLabel = Label("icon_label", ZEMUnicodeString(), 1, 1, 1, 1, 30);
  // The icon may have been chosen before Build: SetIcon only stores the name while there is no
  // label.
  _iconLabel->SetIconName(_icon, ZEMString(""), ZEMString(""), ZEMString(""));
  Label("pad3", Blanks(1), 2, 1, 3, 1, 30)->SetRectDimensions(0, 0, 30, 350);
  _commentLabel = Label("comment_label", TaskText("ProgressTaskUI.Comment"), 3, 1, 3, 1, 30, ZEMDlgLabLeft);
  Label("pad4", Blanks(1), 4, 1, 3, 1, 30)->SetRectDimensions(0, 0, 30, 350);

  // The reduced panel gets no bar, status or time labels, so those three pointers stay null and
  // SetProgress takes its short path.
  if (!_reduced) {
    Label("pad2", Blanks(4), 1, 2, 1, 1, 30)->SetRectDimensions(0, 0, 60, 30);
    _objectLabel = Label("object_label", TaskText("ProgressTaskUI.ObjectName"), 1, 3, 1, 1, 30, ZEMDlgLabRight);
    _progress = new ZEMDlgProgress(this, ZEMString("task_progress"));
    // The bar starts from the bounds stored by any SetRange made before it existed.
    _progress->SetRange(_minimum, _maximum);
    _progress->SetPos(_minimum);
    _progress->SetGridConstraints(5, 1, 3, 1, 94);
    _progress->SetRectDimensions(0, 0, 15, 350);
    Label("pad5", Blanks(1), 6, 1, 3, 1, 30);
    Label("completed", PanelText("Completed.Title", "Status :"), 7, 1, 2, 1, 94, ZEMDlgLabRight);
    _completedLabel = Label("completed_label", Blanks(44), 7, 3, 1, 1, 94, ZEMDlgLabRight);
    Label("remaining", PanelText("TimeRemaining.Title", "Estimated time left :"), 8, 1, 2, 1, 94, ZEMDlgLabRight);
    // The five characters of "(n/a)" and 39 blanks make 44, the same length as the text of
    // completed_label.
    _remainingLabel = Label("remaining_label", ZEMUnicodeString::FromUTF8("(n/a)") + Blanks(44 - 5), 8, 3, 1, 1, 94,
                            ZEMDlgLabRight);
    Label("pad6", Blanks(1), 9, 1, 3, 1, 30);
    Label("pad7", Blanks(4), 0, 0, 1, 10, 30);
    Label("pad8", Blanks(4), 0, 4, 1, 10, 30);
  } else {
    Label("pad2", Blanks(1), 1, 2, 1, 1, 30);
    _objectLabel = Label("object_label", TaskText("ProgressTaskUI.ObjectName"), 1, 3, 1, 1, 126, ZEMDlgLabLeft);
    Label("pad8", Blanks(64), 5, 1, 3, 1, 94)->SetRectDimensions(0, 0, 200, 100);
  }

  // Only the value 1 makes a button; without one ShowInterruptButton has no effect.
  if (_interruptible == 1) {
    _interruptButton = new ZEMInterruptButton(this, ZEMString("task_interrupt"));
    _interruptButton->SetTitle(_stopWording ? PanelText("StopButton.Title", " Cancel ")
                                            : PanelText("InterruptButton.Title", " Cancel "));
    _interruptButton->SetGridConstraints(10, 1, 3, 1, 126);
    Label("pad9", Blanks(1), 11, 1, 3, 1, 30);
    Label("pad10", Blanks(4), 10, 0, 1, 2, 30);
  }

  // Without a delay the panel is shown here; otherwise Poll shows it once the delay has passed.
  if (_displayDelay == 0) SetVisibility(ZEMDlgShow);
  SetGridColumnResizable(2, 1);
  SetGridColumnResizable(3, 1);
  // Set last, because Poll and RefreshIfAsked repaint only when this is set and the widgets must
  // all exist by then.
  _built = 1;
}

void ZEMProgressTaskPanel::CloseCB(ZEMCommand*, ZEMNotification*, void*) {}

void ZEMProgressTaskPanel::SetIcon(const ZEMString& icon) {
  _icon = icon;
  if (_iconLabel) {
    _iconLabel->SetIconName(icon, ZEMString(""), ZEMString(""), ZEMString(""));
    RefreshIfAsked();
  }
}

void ZEMProgressTaskPanel::SetRange(int minimum, int maximum) {
  _minimum = minimum;
  _maximum = maximum;
  // A maximum below the minimum, such as 0 and -1, hides the panel; equal bounds do not.
  if (maximum < minimum) SetVisibility(ZEMDlgHide);
  if (_progress) _progress->SetRange(minimum, maximum);
}

// Returns eight entries in a fixed order, where an hour or minute count of zero leaves its slots
// empty but seconds are always filled. For t = 3725000 ms, s is 3725, which gives 1 hr 2 min 5
// sec; 3600000 ms gives 1 hr, empty minutes and 0 sec.
std::vector<ZEMUnicodeString> ZEMProgressTaskPanel::TimeParameters(unsigned int t) {
  const unsigned int s = t / 1000;
  const unsigned int hours = s / 3600, minutes = (s % 3600) / 60, seconds = s % 60;
  const ZEMUnicodeString none;
  return {hours ? Number(hours) : none,
          hours ? PanelText("Time.Hour", "hr") : none,
          minutes ? Number(minutes) : none,
          minutes ? PanelText("Time.Minute", "min") : none,
          Number(seconds),
          PanelText("Time.Second", "sec"),
          hours ? PanelText("Time.HrMinSep", " ") : none,
          minutes ? PanelText("Time.MinSecSep", " ") : none};
}

// Assumes the rest of the task runs at the pace so far. A quarter done after 30000 ms gives 0.75 *
// 30000 / 0.25 = 90000 ms left.
unsigned int ZEMProgressTaskPanel::TimeLeft(double fraction, double elapsedMs) {
  // Positions outside the range and long tasks would leave the 32 bits.
  if (!(fraction > 0)) return 0;
  if (fraction > 1) fraction = 1;
  const double left = (1 - fraction) * (elapsedMs > 0 ? elapsedMs : 0) / fraction;
  constexpr double kMax = 4294967295.0;
  // Converting a double too large for the type is undefined in C++, so the result is capped at the
  // largest 32-bit value; written as a negation, the test also catches NaN.
  if (!(left < kMax)) return 4294967295u;
  return static_cast<unsigned int>(left);
}

void ZEMProgressTaskPanel::SetProgress(int position, double elapsedMs) {
  if (!_progress || !_completedLabel || !_remainingLabel) {
    // A reduced panel has only its display to refresh here, and the position is not kept.
    if (_built) RefreshIfAsked();
    return;
  }
  _progress->SetPos(position);
  // An empty range would mean a division by zero below, so both texts are blanked instead.
  if (_maximum == _minimum) {
    _completedLabel->SetTitle(ZEMUnicodeString());
    _remainingLabel->SetTitle(ZEMUnicodeString());
    RefreshIfAsked();
    return;
  }
  // Both operands become double before the subtraction, so widely spaced int bounds cannot
  // overflow. Position 30 in the range 10 to 90 gives 20 / 80 = 0.25, shown as 25 percent.
  double fraction = (static_cast<double>(position) - _minimum) / (static_cast<double>(_maximum) - _minimum);
  if (!(fraction >= 0)) fraction = 0;
  if (fraction > 1) fraction = 1;
  // Truncated rather than rounded, so 100 appears only at the maximum: 999 in a range of 0 to 1000
  // shows 99.
  const int percent = static_cast<int>(fraction * 100);
  _completedLabel->SetTitle(
      PanelText("Completed.Value", "", {ZEMUnicodeString::FromUTF8(std::to_string(percent))}));
  ZEMUnicodeString left = PanelText("TimeRemaining.Value", "", TimeParameters(0));
  // At fraction 0 there is no pace to estimate from, so the text stays at 0 seconds.
  if (fraction != 0) left = PanelText("TimeRemaining.Value", "", TimeParameters(TimeLeft(fraction, elapsedMs)));
  _remainingLabel->SetTitle(left);
  RefreshIfAsked();
}

unsigned char ZEMProgressTaskPanel::Poll() {
  if (_displayDelay != 0) {
    double elapsed = 0;
    ZEMGetTimes(_timer, nullptr, &elapsed);
    if (elapsed > _displayDelay) {
      SetVisibility(ZEMDlgShow);
      // Later polls then skip the timer, so a panel hidden in the meantime is not shown again from
      // here.
      _displayDelay = 0;
    }
  }
  if (_displayRefresh && _built) Refresh();
  // Reading the state does not clear it, so later polls keep reporting an interruption.
  return _interrupted;
}

void ZEMProgressTaskPanel::SetComment(const ZEMUnicodeString& text) {
  if (!_commentLabel) return;
  _commentLabel->SetTitle(text);
  RefreshIfAsked();
}

void ZEMProgressTaskPanel::SetObjectName(const ZEMUnicodeString& text) {
  if (!_objectLabel) return;
  _objectLabel->SetTitle(text);
  RefreshIfAsked();
}

void ZEMProgressTaskPanel::Refresh() {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  // Without an interactive main application there is no display to update, and the call does
  // nothing.
  if (!application) return;
  application->UpdateDisplay();
  application->SetBusyCursor(1);
}

void ZEMProgressTaskPanel::RefreshIfAsked() {
  if (_displayRefresh && _built) Refresh();
}

void ZEMProgressTaskPanel::ShowInterruptButton(unsigned char show) {
  if (_interruptButton) _interruptButton->SetVisibility(show ? ZEMDlgShow : ZEMDlgHide);
}
