#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgConstants.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDialog;

// A screen that shows the headless widgets. The widgets stay the model: they
// report to the display installed here what changed, and the display shows
// it when it likes (at once or later, coalesced). What a person does on the
// screen comes back through ZEMDialogDriver, as from tests and the console.
//
// The reports run inside the widgets' own calls (also during a notification,
// or inside the widget's constructor or destruction), so a display only
// records them there and never calls back into the widgets.
class ExportedByZEMDialog ZEMDialogDisplay {
public:
  virtual ~ZEMDialogDisplay();

  // The display the widgets report to; null (the default) runs headless.
  static ZEMDialogDisplay* Get();
  static void Set(ZEMDialogDisplay* display);

  // A shown property (title, helps, icons, accelerator, sensitivity,
  // visibility) or the widget's own state changed.
  virtual void WidgetChanged(ZEMDialog* widget) = 0;
  // A child of widget was made, detached or removed.
  virtual void ChildrenChanged(ZEMDialog* widget) = 0;
  // widget is being destroyed: the display forgets it before this returns.
  virtual void WidgetDestroyed(ZEMDialog* widget) = 0;
  // A message box to show modally; answers the button pressed
  // (ZEMDlgAnswer...), or 0 to leave the answer to the headless queue.
  virtual int ShowMessageBox(const ZEMString& name, const ZEMUnicodeString& title, const ZEMUnicodeString& text,
                             ZEMDlgStyle style) = 0;
  // The application asks that the screen show the widgets as they are now
  // (ZEMInteractiveApplication::UpdateDisplay), from inside a long callback
  // that keeps the event loop from turning. A display may take the
  // person's presses of push buttons meanwhile, through their immediate-press
  // hook alone (ZEMDialogDriver::PressImmediate). This base does nothing.
  virtual void Refresh();
  // Whether a window whose top left corner is at (x, y) shows on one of the
  // screens, asked of a place kept from an earlier session. This base knows
  // no screen and answers 1.
  virtual int ShowsPlace(int x, int y) const;
};
