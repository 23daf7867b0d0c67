#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"

class ZEMDlgEditor;
class ZEMFrmEditor;
class ZEMNotification;

// The warning that the object the user tries to UI-activate is already
// being edited in another editor: a window over the application document
// window, not modal, with one OK. At most one window at a time: a notice
// while it is open replaces its text; after OK the next notice opens a new
// one. Each notice is also counted (with its editor) and traced on
// "ACTIVEOBJECT".
class ExportedByZEMApplicationFrame ZEMFrmActivateNotify : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  // editor: the one in which the object is UI-active (may be null). The
  // text names its document's file when the catalogue gives a message.
  static void Notify(ZEMFrmEditor* editor);
  // The window on screen, or null.
  static ZEMFrmActivateNotify* GetWindow();
  static int GetNoticeCount();
  // The editor of the last notice, null once it has gone.
  static ZEMFrmEditor* GetLastEditor();
  static void ResetNotices();

  ZEMString GetResourceFilename(int level) const override;
  ZEMDlgEditor* GetTextArea() const { return _label; }
  void OkCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  ZEMFrmActivateNotify(ZEMDialog* parent, const ZEMUnicodeString& text);
  ~ZEMFrmActivateNotify() override;
  ZEMDlgEditor* _label = nullptr;
};
