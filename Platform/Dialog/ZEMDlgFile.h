#pragma once
#include "ZEMDialogExport.h"
#include "ZEMDlgWindow.h"
#include "ZEMUnicodeString.h"

// A file or folder choice box, hidden until shown. The user's choice (a
// folder, ZEMDialogDriver::ChooseFolder) becomes its directory and sends its
// OK notification; Cancel sends its cancel notification; the close box its
// window close notification.
class ExportedByZEMDialog ZEMDlgFile : public ZEMDlgWindow {
  ZEMDeclareClass;

public:
  ZEMDlgFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0);
  ZEMDlgFile(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style = 0);
  ~ZEMDlgFile() override;

  void SetDirectory(const ZEMUnicodeString& directory) { _directory = directory; }
  const ZEMUnicodeString& GetDirectory() const { return _directory; }

  ZEMNotification* GetDiaOKNotification();
  ZEMNotification* GetDiaCANCELNotification();

private:
  friend class ZEMDialogDriver;
  // The user's choice and Cancel press; 0 when the box is not shown.
  int UserChoose(const ZEMUnicodeString& directory);
  int UserCancel();

  ZEMUnicodeString _directory;
  ZEMNotification* _ok = nullptr;
  ZEMNotification* _cancel = nullptr;
};
