#pragma once
#include "ZEMApplicationFrameExport.h"

class ZEMFrmEditor;

// The warning that the object the user tries to UI-activate is already
// being edited in another editor. The window is not built yet: each notice
// is recorded (how many, and for which editor), and traced on "ACTIVEOBJECT".
class ExportedByZEMApplicationFrame ZEMFrmActivateNotify {
public:
  // editor: the one in which the object is UI-active (may be null).
  static void Notify(ZEMFrmEditor* editor);
  static int GetNoticeCount();
  // The editor of the last notice, null once it has gone.
  static ZEMFrmEditor* GetLastEditor();
  static void ResetNotices();
};
