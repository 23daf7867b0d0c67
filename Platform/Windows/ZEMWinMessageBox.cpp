/*
 * Translates the button and icon bits of a Windows message box into a toolkit style, shows the box
 * and turns its answer back into a Windows code.
 */
#include "ZEMWinMessageBox.h"

#include "ZEMCommand.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgNotify.h"

namespace {
// The toolkit's exclamation kind of box.
constexpr ZEMDlgStyle kExclamation = 0x4;
}  // namespace

int MessageBoxW(HWND owner, const OLECHAR* text, const OLECHAR* caption, UINT type) {
  ZEMDlgStyle style = 0;
  // The low four bits choose the buttons and the next four the icon: 0x33 is Yes, No, Cancel with
  // the exclamation. Unlisted button values leave the style at 0, as MB_OK does.
  switch (type & 0xF) {
    case MB_OKCANCEL: style = ZEMDlgButtonsOKCancel; break;
    case MB_YESNOCANCEL: style = ZEMDlgButtonsYesNoCancel; break;
    case MB_YESNO: style = ZEMDlgButtonsYesNo; break;
    default: break;
  }
  if ((type & 0xF0) == MB_ICONEXCLAMATION) style |= kExclamation;
  auto* box = new ZEMDlgNotify(ZEMWinWindowFromHandle(owner), ZEMString("MessageBox"), style);
  const int answer = box->DisplayBlocked(ZEMUnicodeString(text),
                                         ZEMUnicodeString(caption));
  ZEMCommandDeletion(box);
  switch (answer) {
    case ZEMDlgAnswerYes: return IDYES;
    case ZEMDlgAnswerNo: return IDNO;
    case ZEMDlgAnswerCancel: return IDCANCEL;
    // Any other answer counts as OK.
    default: return IDOK;
  }
}
