#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmDialog.h"
#include "ZEMSysWeakRef.h"

class ZEMDlgEditor;
class ZEMFrameMessageDispatcher;
class ZEMNotification;

// The message log window "MessageLog": keeps the last log lines of the
// frame's message dispatcher in its read-only editor "Messages", whether it
// is shown or not. Shown or hidden by Toggle, which also sets the check
// state of the header "MessageLog"; the user's OK and close do the same.
class ExportedByZEMApplicationFrame ZEMFrmMessageLog : public ZEMFrmDialog {
  ZEMDeclareClass;

public:
  // lineLimit below 1 keeps one line.
  ZEMFrmMessageLog(ZEMDialog* parent, ZEMFrameMessageDispatcher* dispatcher, int lineLimit);
  ~ZEMFrmMessageLog() override;

  // "Log Changed": the notification's text becomes the last line, the first
  // line goes past the limit, and the last line is scrolled to.
  void LogChangedCB(const char* eventName, void* sender, ZEMNotification* notification, void* data,
                    int callbackCookie);
  // Shows the log (scrolled to its last line) when hidden, hides it when
  // shown; the header "MessageLog" follows, without being started.
  void Toggle();

  // Hidden and empty again, as a new log: for a host that keeps one
  // application from session to session.
  void ResetForTests();

  int GetLineLimit() const { return _lineLimit; }
  int GetLineCount() const { return _lineCount; }
  // Null once the editor is gone.
  ZEMDlgEditor* GetEditor() const { return _editor.Get(); }

private:
  ZEMWeakRef<ZEMFrameMessageDispatcher> _dispatcher;
  ZEMWeakRef<ZEMDlgEditor> _editor;
  int _lineLimit;
  int _lineCount = 0;
};
