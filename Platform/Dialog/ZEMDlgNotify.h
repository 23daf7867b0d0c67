#pragma once
#include <cstddef>

#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"
#include "ZEMUnicodeString.h"

// A message box. Shown blocked, it writes its title and text on standard
// error, records them with the interactive application
// (ZEMInteractiveApplication::GetMessageBoxRecords) and answers the next
// answer queued there (ZEMDlgAnswerOK when none is). A box is hidden except
// while it is displayed. Shown without blocking (SetVisibility(ZEMDlgShow)),
// it is printed and recorded the same way (answer 0) and stays on screen;
// the user's OK press (ZEMDialogDriver::PressOK) then sends its OK
// notification, and its owner decides what happens to it.
class ExportedByZEMDialog ZEMDlgNotify : public ZEMDlgWindow {
  ZEMDeclareClass;

public:
  ZEMDlgNotify(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  // A top-level window without application.
  ZEMDlgNotify(std::nullptr_t, const ZEMString& name, ZEMDlgStyle style = 0)
      : ZEMDlgNotify(static_cast<ZEMDialog*>(nullptr), name, style) {}
  ZEMDlgNotify(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgNotify() override;

  void SetText(const ZEMUnicodeString& text) { _text = text; }
  const ZEMUnicodeString& GetText() const { return _text; }

  // Takes message and title as the box's text and title, then shows it
  // until answered; answers ZEMDlgAnswerOK, ...Cancel, ...Yes or ...No.
  int DisplayBlocked(const ZEMUnicodeString& message, const ZEMUnicodeString& title);
  // The same with the text and title set before.
  int DisplayBlocked();
  // The answer of the last display, 0 before the first.
  int GetAnswer() const { return _answer; }

  void SetVisibility(unsigned long visibility) override;
  ZEMNotification* GetNfyOKNotification();

private:
  friend class ZEMDialogDriver;
  // The user's OK press on a box shown without blocking; 0 when not shown.
  int UserPressOK();

  ZEMUnicodeString _text;
  int _answer = 0;
  bool _blocking = false;
  ZEMNotification* _ok = nullptr;
};
