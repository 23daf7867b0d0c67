#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDocument.h"
#include "ZEMSysWeakRef.h"

class ZEMCommandHeader;
class ZEMDlgFrame;
class ZEMDlgStatusBar;
class ZEMFrameCtxMenu;
class ZEMFrmBarMenu;
class ZEMFrmMessageLog;
class ZEMInteractiveApplication;
class ZEMPathElement;
class l_ZEMApplicationFrame;

// The application's single top-level MDI window "ORVIX": the title, the
// menu bar made from the frame's menu, the status bar that shows the
// frame's messages, the frame's contextual menu, the frame
// "ViewerRectangle" that holds the main viewer, and the message log. It
// turns its own events into frame commands: a close request starts
// "FileExit", a dropped file "FileOpen" with the file, Escape ends the
// running command (or a trap mode). Texts dragged from other applications
// go to the external-text service their "serviceId" names. Its destruction
// ends the frame: the current workshop is reset and the preferences saved
// (unless the frame is already being destroyed).
class ExportedByZEMApplicationFrame ZEMApplicationDocument : public ZEMDlgDocument {
  ZEMDeclareClass;

public:
  // Only the frame letter makes it; it keeps a reference on the letter.
  ZEMApplicationDocument(ZEMInteractiveApplication* application, l_ZEMApplicationFrame* frame);
  ~ZEMApplicationDocument() override;

  // The drag format whose text the window hands to the services.
  static constexpr const char* ExternalTextFormat = "text/plain";

  // How a command starts with an argument (a dropped file's name): the
  // application installs its own (it queues the start). Without one a
  // dropped file starts nothing.
  using CommandStarter = void (*)(ZEMCommandHeader* header, const ZEMUnicodeString& argument);
  static void SetCommandStarter(CommandStarter starter);

  // "Orvix" at index 0, the base's file i - 1 above.
  ZEMString GetResourceFilename(int index) const override;

  ZEMDialog* GetViewer() const { return _viewer.Get(); }
  ZEMDlgFrame* GetViewerFrame() const { return _viewerFrame.Get(); }
  void SetViewer(ZEMDialog* viewer) { _viewer = viewer; }
  ZEMDlgStatusBar* GetStatusBar() const { return _statusBar.Get(); }
  ZEMFrmBarMenu* GetMenuBar() const { return _menuBar.Get(); }
  ZEMFrmMessageLog* GetMessageLog() const { return _messageLog.Get(); }
  ZEMFrameCtxMenu* GetContextualMenu() const { return _contextualMenu.Get(); }
  int GetUIClass() const { return _uiClass; }
  // 1 when the log exists and is shown.
  int IsMessageLogVisible() const;
  void ToggleMessageLog();

  // Texts dragged from other applications: the service named by the
  // member "serviceId":"<name>" of the text ("Vaultrix", then "Corvane",
  // then, only while test services are allowed, "AfrTest") takes it: the
  // object of late type <name>_AfrDnDExternalText answering
  // ZEMIAfrDnDExternalText. E_FAIL for an empty text, no service named, or a
  // service that cannot be reached; else the service's answer. keyState
  // bits: 4 shift, 8 control, 0x20 alt.
  static HRESULT RouteExternalTextDraggedOver(const ZEMUnicodeString& text, unsigned long keyState);
  static HRESULT RouteExternalTextDropped(const ZEMUnicodeString& text, unsigned long keyState,
                                          ZEMPathElement* path);
  // The test service "AfrTest" is never reached unless a test allows it.
  static void AllowTestServices(bool allow);

  // The drag data's text routed as a drag over (an accepted one sets the
  // application's drop effect to copy), and as a drop.
  HRESULT ExternalTextDragOver();
  HRESULT ExternalTextDrop();

  // "ZEMApplicationDocumentDOCUMENT_WINDOW_MOVEDEvt" and "...RESIZEDEvt",
  // sent on the window's own callback manager with the window as data.
  static const char* DOCUMENT_WINDOW_MOVED();
  static const char* DOCUMENT_WINDOW_RESIZED();

  // Drags over the window and its own widgets (not those of its document
  // windows): an accepted text is handled here, anything else goes on.
  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override;

  // Callbacks of the window's notifications and of the frame's messages.
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void WindowMovedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void WindowResizedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void LogoCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void DroppedFileCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void EscapeCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void SessionCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void PowerInputCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void InformationChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void PromptChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void ShortPromptChangedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  int LogicalDeath() override;

private:
  void Build();
  void Subscribe();
  void Close();

  l_ZEMApplicationFrame* _frame = nullptr;  // one reference
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  ZEMWeakRef<ZEMFrmBarMenu> _menuBar;
  ZEMWeakRef<ZEMFrmMessageLog> _messageLog;
  ZEMWeakRef<ZEMDialog> _viewer;
  ZEMWeakRef<ZEMDlgFrame> _viewerFrame;
  ZEMWeakRef<ZEMFrameCtxMenu> _contextualMenu;
  ZEMWeakRef<ZEMDlgStatusBar> _statusBar;
  int _uiClass = 1;
  int _messageLogLimit = 100;
  bool _closed = false;
};
