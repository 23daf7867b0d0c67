#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMUnicodeString.h"

class ZEMDlgEditor;
class ZEMDlgFrame;
class ZEMDlgLabel;

// "HeaderMaker", the box in which a developer declares a command of his own:
// a name, the module (library) and command class it starts, and the
// argument handed to the command. OK makes the run-time header "<name>ID" in
// the category "User" (icon "I_UserCmd"), recorded among the frame's user
// headers so that the next start declares it again; a name already taken, or
// none, is refused with a box and the field gets the suggestion back. The
// module is loaded only when the command starts, and only by a bare module
// name. Closing the box refreshes the open customise dialog's pages.
class ExportedByZEMApplicationFrame ZEMHeaderMaker : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  ZEMHeaderMaker();
  ~ZEMHeaderMaker() override;

  void OKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // Hides the box and asks for its delayed destruction.
  using ZEMFrmDialog::Cancel;
  void Cancel();
  void CancelCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // OK of the refusal box: the suggestion comes back.
  void NoUCmdClosedCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMString GetResourceFilename(int level) const override;
  const ZEMUnicodeString& GetSuggestedName() const { return _suggested; }

private:
  ZEMDlgFrame* _frame = nullptr;
  ZEMDlgLabel* _la1 = nullptr;
  ZEMDlgLabel* _la2 = nullptr;
  ZEMDlgLabel* _la3 = nullptr;
  ZEMDlgLabel* _la4 = nullptr;
  ZEMDlgEditor* _ed1 = nullptr;
  ZEMDlgEditor* _ed2 = nullptr;
  ZEMDlgEditor* _ed3 = nullptr;
  ZEMDlgEditor* _ed4 = nullptr;
  ZEMUnicodeString _suggested;
};
