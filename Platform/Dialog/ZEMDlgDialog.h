#pragma once
#include <cstddef>
#include <vector>

#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"
#include "ZEMSysWeakRef.h"

// Sides of a dialog box a child is attached to (bits).
inline constexpr unsigned long ZEMDlgAttachTop = 0x1;
inline constexpr unsigned long ZEMDlgAttachBottom = 0x2;
inline constexpr unsigned long ZEMDlgAttachLeft = 0x4;
inline constexpr unsigned long ZEMDlgAttachRight = 0x8;
inline constexpr unsigned long ZEMDlgAttachAllSides = 0xF;

// A dialog box: a window with the buttons its style gives (OK; OK and
// Cancel; OK, Apply and Cancel: ZEMDlgConstants.h), hidden until shown. Closing it
// by the user sends the window-close notification and leaves it as it is;
// its owner decides whether it goes away.
class ExportedByZEMDialog ZEMDlgDialog : public ZEMDlgWindow {
  ZEMDeclareClass;

public:
  ZEMDlgDialog(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  // A top-level box without application.
  ZEMDlgDialog(std::nullptr_t, const ZEMString& name, ZEMDlgStyle style = 0)
      : ZEMDlgDialog(static_cast<ZEMDialog*>(nullptr), name, style) {}
  // A top-level box of the application (its father command).
  ZEMDlgDialog(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgDialog() override;

  ZEMNotification* GetDiaOKNotification();
  ZEMNotification* GetDiaCANCELNotification();
  ZEMNotification* GetDiaAPPLYNotification();

  enum DialogButton { OKButton, CancelButton, ApplyButton };
  // Whether the box shows that button (its style).
  bool HasButton(DialogButton button) const;
  // The text the button shows: its own title once set, else "OK",
  // "Cancel" or "Apply".
  void SetButtonTitle(DialogButton button, const ZEMUnicodeString& title);
  ZEMUnicodeString GetButtonTitle(DialogButton button) const;
  // 8 sensitive (as made), 16 not: a button not sensitive cannot be pressed.
  void SetButtonSensitivity(DialogButton button, unsigned long sensitivity);
  unsigned long GetButtonSensitivity(DialogButton button) const;

  // Records which sides of the box a child follows when the box is resized;
  // ignored for a widget that is not a child of this box.
  void SetAttachment(ZEMDialog* child, unsigned long sides);
  // 0 for a child never attached (or not a child).
  unsigned long GetAttachment(const ZEMDialog* child) const;

  // Columns of the box's grid that take the width the box gains (1) or keep
  // theirs (0, the default); negative columns are ignored.
  void SetGridColumnResizable(int column, int resizable);
  int IsGridColumnResizable(int column) const;

private:
  friend class ZEMDialogDriver;
  // The user's press of a button of the box (ZEMDialogDriver::PressOK,
  // PressCancel, PressApply); 0 when the box has no such button.
  int UserPressOK();
  int UserPressButton(DialogButton button);

  struct Attachment {
    ZEMWeakRef<ZEMDialog> child;
    unsigned long sides;
  };
  std::vector<Attachment> _attachments;
  std::vector<int> _resizableColumns;
  ZEMNotification* _ok = nullptr;
  ZEMNotification* _cancel = nullptr;
  ZEMNotification* _apply = nullptr;
  ZEMUnicodeString _buttonTitles[3];
  unsigned long _buttonSensitivity[3] = {8, 8, 8};
};
