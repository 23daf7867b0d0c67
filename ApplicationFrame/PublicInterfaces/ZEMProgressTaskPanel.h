#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDlgLabel;
class ZEMDlgProgress;
class ZEMInteractiveApplication;
class ZEMInterruptButton;

// The progress panel "ProgressTaskPanel" of a scheduled task
// (ZEMTaskController::Schedule): the task's title, icon, comment and object
// lines, a progress bar with the completed percentage and the estimated
// time left (left out by the reduced form), and, for an interruptible task,
// the interrupt button. It shows itself at once, or only once its display
// delay has passed at a poll (IsInterrupted), so that a short task shows
// nothing. The user cannot close it from its frame.
class ExportedByZEMApplicationFrame ZEMProgressTaskPanel : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  // interruptible 1: an interrupt button; stopWording: its text is
  // "StopButton.Title". delay: milliseconds after construction before the
  // panel shows at a poll (0: as soon as it is built).
  ZEMProgressTaskPanel(ZEMDialog* father, unsigned char interruptible, unsigned char reduced, double delay,
                       unsigned char stopWording);
  ZEMProgressTaskPanel(ZEMInteractiveApplication* father, unsigned char interruptible, unsigned char reduced,
                       double delay, unsigned char stopWording);
  ~ZEMProgressTaskPanel() override;

  // Makes the widgets, once.
  void Build();
  unsigned char IsBuilt() const { return _built; }

  void SetCatalogName(const ZEMString& name) { _catalog = name; }
  const ZEMString& GetCatalogName() const { return _catalog; }
  void SetIcon(const ZEMString& icon);
  const ZEMString& GetIcon() const { return _icon; }

  // The range; an inverted one hides the panel.
  void SetRange(int minimum, int maximum);
  int GetMinimum() const { return _minimum; }
  int GetMaximum() const { return _maximum; }
  // A step: the bar, the completed value and the time left, from the
  // elapsed milliseconds of the task.
  void SetProgress(int position, double elapsedMs);
  // Shows the panel once its delay has passed, refreshes, and answers the
  // interrupted flag.
  unsigned char Poll();
  void SetComment(const ZEMUnicodeString& text);
  void SetObjectName(const ZEMUnicodeString& text);
  void SetDisplayRefresh(unsigned char refresh) { _displayRefresh = refresh; }
  unsigned char GetDisplayRefresh() const { return _displayRefresh; }
  // The application's display is updated and the busy cursor set.
  void Refresh();
  void ShowInterruptButton(unsigned char show);

  // The interrupt button was pressed.
  void SetInterrupted() { _interrupted = 1; }
  unsigned char GetInterrupted() const { return _interrupted; }
  unsigned char IsInterruptible() const { return _interruptible; }
  unsigned char IsReduced() const { return _reduced; }
  double GetDisplayDelay() const { return _displayDelay; }

  // The eight parameters of "TimeRemaining.Value" for t milliseconds.
  static std::vector<ZEMUnicodeString> TimeParameters(unsigned int t);
  // The time left for a fraction done (clamped to 0..1) after elapsed
  // milliseconds: 0 for none done, at most the 32-bit maximum.
  static unsigned int TimeLeft(double fraction, double elapsedMs);

private:
  void Init(unsigned char interruptible, unsigned char reduced, double delay, unsigned char stopWording);
  ZEMDlgLabel* Label(const char* name, const ZEMUnicodeString& text, int row, int column, int columnSpan,
                     int rowSpan, unsigned long flags, ZEMDlgStyle style = 0);
  ZEMUnicodeString TaskText(const char* key) const;
  void RefreshIfAsked();
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMString _icon;
  ZEMString _catalog;
  int _minimum = 0;
  int _maximum = 100;
  double _displayDelay = 0;
  unsigned char _interrupted = 0;
  unsigned char _interruptible = 0;
  unsigned char _stopWording = 0;
  ZEMDlgLabel* _commentLabel = nullptr;
  ZEMDlgLabel* _objectLabel = nullptr;
  ZEMDlgLabel* _completedLabel = nullptr;
  ZEMDlgLabel* _remainingLabel = nullptr;
  ZEMDlgLabel* _iconLabel = nullptr;
  ZEMInterruptButton* _interruptButton = nullptr;
  ZEMDlgProgress* _progress = nullptr;
  unsigned char _built = 0;
  unsigned char _displayRefresh = 1;
  unsigned char _reduced = 0;
  unsigned int _timer = 0;
};
