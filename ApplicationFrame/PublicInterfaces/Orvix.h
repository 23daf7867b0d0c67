#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class IDispatch;
class ZEMApplicationFrame;
class ZEMCommandHeader;
class ZEMFrmLayout;

// The application object of the interactive product. The host makes it,
// calls BeginApplication, runs the event loop and ends with EndApplication.
// BeginApplication reads the command line (ZEMAfrStartOptions), makes the
// frame and the layout, and queues the start commands; they run after it
// has returned, one step per idle cycle: auto save, then (with a start
// workbench) the last file command and the workbench, then the commands,
// first in first out. Every start is a ZEMInitCommandNotification the
// application sends to itself.
//
// Exit codes (through ZEMExit): 0 after the usage text and after a
// successful /regserver or /unregserver, 1 when they fail; in batch, 1 when
// a start command made no command; 28 when a development-stage library check
// refuses the start; 1 after the runtime-error box.
class ExportedByZEMApplicationFrame Orvix : public ZEMInteractiveApplication {
  ZEMDeclareClass;

public:
  explicit Orvix(const ZEMString& applicationName = ZEMString("ZEMIA"));
  ~Orvix() override;

  virtual void BeginApplication();
  virtual int EndApplication();
  virtual ZEMString GetApplicationName() const { return _applicationName; }
  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override;

  // Sends the start request of header with argument to the application;
  // nothing for a null header.
  void StartCommand(ZEMCommandHeader* header, const ZEMUnicodeString& argument);

  // The invisible OLE server's locks; each answers the new count.
  unsigned long AddRef2();
  unsigned long Release2();
  // Makes a hidden application visible (the frame shown); the argument is
  // not used. GetVisibility: 1 once visible, 0 before.
  void SetVisibility(int visibility);
  int GetVisibility() const { return _visible; }

  // The automation object for the macro integration: in process, a new
  // object's IDispatch each call (one reference for the caller); out of
  // process none. name and typeLibrary are set either way.
  virtual HRESULT GetVBAApplicationObject(IDispatch*& application, ZEMUnicodeString& name,
                                          ZEMUnicodeString& typeLibrary);

  unsigned char IsOleServer() const { return _oleServer; }
  unsigned char IsBatch() const { return _batch; }
  int IsVisible() const { return _visible; }
  void setReturnCode(int code) { _returnCode = code; }
  // 1 once BeginApplication asked the process to end (ZEMExit).
  int HasEnded() const { return _ended; }

  ZEMApplicationFrame* GetFrame() const { return _frame; }
  ZEMFrmLayout* GetLayout() const;
  // The queued start commands (parallel lists).
  const ZEMListValZEMString& GetStartCommandIdentifiers() const { return _startIds; }
  const ZEMListValZEMUnicodeString& GetStartCommandArguments() const { return _startArgs; }
  const ZEMString& GetStartWorkbench() const { return _startWorkbench; }
  const ZEMString& GetStartWorkshop() const { return _startWorkshop; }
  // Filled only when the start workbench was not found.
  const ZEMListValZEMUnicodeString& GetWorkbenchTitles() const { return _workbenchTitles; }
  int GetOleLockCount() const { return _oleLocks; }
  int IsExitTimerArmed() const { return _timerArmed; }
  const ZEMString& GetSplashScreen() const { return _splashScreen; }

  // The OLE server's idle delay before it ends itself.
  static constexpr int OleServerExitDelay = 120000;

  void OnErrorCB(ZEMCommand* from, ZEMNotification* notification, void* data);

private:
  void End(int code);
  void QueueStartDocument(bool fullPass, bool macro, bool noStartDocument);
  void DisplayWb(const ZEMString& className);
  void OnIdleAutoSave();
  void OnIdleNew();
  void OnIdleWs();
  void OnIdleCmd();
  void OnTimer();
  void RemoveStartCommand(int position);
  void SubscribeCommandStep();
  static void OnIdleAutoSaveCB(ZEMCommand* command, void* data);
  static void OnIdleNewCB(ZEMCommand* command, void* data);
  static void OnIdleWsCB(ZEMCommand* command, void* data);
  static void OnIdleCmdCB(ZEMCommand* command, void* data);
  static void TimerCallBack(ZEMCommand* command, void* data);

  int _visible = 1;
  unsigned char _oleServer = 0;
  ZEMApplicationFrame* _frame = nullptr;  // one reference
  ZEMListValZEMString _startIds;
  ZEMListValZEMUnicodeString _startArgs;
  ZEMString _applicationName;
  ZEMListValZEMUnicodeString _workbenchTitles;
  int _returnCode = 0;
  ZEMString _startWorkbench;
  ZEMString _startWorkshop;
  unsigned char _batch = 0;
  int _oleLocks = 0;
  int _timerArmed = 0;
  int _ended = 0;
  bool _commandStepSubscribed = false;
  ZEMString _splashScreen;
  ZEMWeakRef<ZEMFrmLayout> _layout;
};
