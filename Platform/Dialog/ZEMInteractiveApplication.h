#pragma once
#include <map>
#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMDialogExport.h"
#include "ZEMDlgConstants.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The application of an interactive session: the application object plus
// what the user interface needs of it (user-interface class, the system
// drag, message boxes).
//
// The system drag and the message boxes are process-wide (static): there is
// one screen, and tests of other libraries use them without any
// application object.
//
// System drag. A drag source opens the drag (OpenDrag empties it), gives it
// texts by format (SetDragText), closes it, then asks the application to
// start the drag with the effects it allows (StartDrag). A drag target
// reads the texts (GetDragText), tells the effect it would apply
// (SetDropEffect), and may check that the drag comes from this process
// (IsDragFromThisProcess: texts set through SetDragText are; those the
// driver brings from outside are not).
//
// Message boxes (ZEMDlgNotify) write "Message box <name>: <title>" and
// their text, each on its own line, on standard error, are recorded here,
// and answer the next answer queued by a test or the console; with none
// queued, a screen (ZEMDialogDisplay) asks the user; else ZEMDlgAnswerOK.
class ExportedByZEMDialog ZEMInteractiveApplication : public ZEMApplication {
  ZEMDeclareClass;

public:
  explicit ZEMInteractiveApplication(const ZEMString& identifier = "ZEMInteractiveApplication");
  ~ZEMInteractiveApplication() override;

  // The user-interface class: 1 the desktop (default), 3 and more immersive.
  int GetUIClass() const { return _uiClass; }
  // Contextual help follows the pointer without the user asking for it.
  void SetAutomaticContextualHelp() { _automaticContextualHelp = 1; }
  int GetAutomaticContextualHelp() const { return _automaticContextualHelp; }
  void SetUIClass(int uiClass) { _uiClass = uiClass; }

  // Images the frame gives the application: its logo, the background of
  // the main window and the dialog bitmaps by index (empty when none).
  void SetApplicationLogo(const ZEMString& name) { _logo = name; }
  const ZEMString& GetApplicationLogo() const { return _logo; }
  void SetApplicationBackground(const ZEMString& name) { _background = name; }
  const ZEMString& GetApplicationBackground() const { return _background; }
  void SetDialogBitmapName(int index, const ZEMString& name) { _dialogBitmaps[index] = name; }
  ZEMString GetDialogBitmapName(int index) const {
    auto it = _dialogBitmaps.find(index);
    return it == _dialogBitmaps.end() ? ZEMString("") : it->second;
  }

  // Whether the user may drag from the application's own widgets (0 no,
  // the default; 1 yes).
  void SetDragAvailability(int available) { _dragAvailability = available ? 1 : 0; }
  int GetDragAvailability() const { return _dragAvailability; }

  // The long-help identifier of the control the user picked in the
  // pick-a-control help mode (ZEMDialogDriver::PickForHelp); empty when none.
  const ZEMString& GetCurrentLongHelpId() const { return _currentLongHelpId; }
  void SetCurrentLongHelpId(const ZEMString& identifier) { _currentLongHelpId = identifier; }

  // --- a long task inside one callback ---------------------------------------
  // The screen shows the widgets as they are now (ZEMDialogDisplay::Refresh);
  // counted, for tests.
  void UpdateDisplay();
  int GetUpdateDisplayCount() const { return _updateDisplays; }
  // The busy cursor (1) or the normal one (0); only recorded.
  void SetBusyCursor(int busy = 1);
  int GetBusyCursor() const { return _busyCursor; }

  // --- system drag ---------------------------------------------------------
  void StartDrag(int allowedEffects);
  void SetDropEffect(int effect);

  static void OpenDrag();
  // E_FAIL while the drag is not open (between OpenDrag and CloseDrag).
  static HRESULT SetDragText(const ZEMString& format, const ZEMUnicodeString& text);
  static void CloseDrag();
  // S_OK and the text of that format, or E_FAIL (text emptied) when the drag
  // holds none.
  static HRESULT GetDragText(const ZEMString& format, ZEMUnicodeString& text);
  static bool IsDragFromThisProcess();
  // Allowed effects of the drag started last (0 when none is).
  static int GetDragAllowedEffects();
  static int GetDropEffect();
  // For the driver: a drag brought from another process, and the end of a
  // drag (texts, effects and origin forgotten).
  static void SetExternalDrag(const ZEMString& format, const ZEMUnicodeString& text, int allowedEffects);
  static void ResetDrag();

  // --- activation ------------------------------------------------------------
  // Sent on the application's callback manager when the application window
  // becomes the active one (SendActivation, by the host's application).
  static const char* ACTIVATION();
  void SendActivation();

  // --- message boxes -------------------------------------------------------
  struct MessageBoxRecord {
    ZEMString name;
    ZEMUnicodeString title;
    ZEMUnicodeString text;
    ZEMDlgStyle style = 0;
    int answer = 0;
  };
  static void QueueMessageBoxAnswer(int answer);
  static int GetQueuedMessageBoxAnswerCount();
  static void ClearMessageBoxAnswers();
  static const std::vector<MessageBoxRecord>& GetMessageBoxRecords();
  static void ClearMessageBoxRecords();
  // What ZEMDlgNotify does when displayed blocked: prints, records, answers.
  static int ShowMessageBox(const ZEMString& name, const ZEMUnicodeString& title, const ZEMUnicodeString& text,
                            ZEMDlgStyle style);
  // What a ZEMDlgNotify shown without blocking does: prints and records
  // (answer 0), asking no one.
  static void RecordMessageBox(const ZEMString& name, const ZEMUnicodeString& title, const ZEMUnicodeString& text,
                               ZEMDlgStyle style);

private:
  int _uiClass = 1;
  int _automaticContextualHelp = 0;
  int _dragAvailability = 0;
  ZEMString _currentLongHelpId{""};
  int _updateDisplays = 0;
  int _busyCursor = 0;
  ZEMString _logo;
  ZEMString _background;
  std::map<int, ZEMString> _dialogBitmaps;
};
