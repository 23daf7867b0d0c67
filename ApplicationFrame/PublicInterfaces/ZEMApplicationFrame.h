#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMApplicationDocument;
class ZEMCallbackManager;
class ZEMDialog;
class ZEMDlgFrame;
class ZEMInteractiveApplication;
class l_ZEMApplicationFrame;

// The frame envelope: the object the other modules hold as "the frame". It
// forwards to its letter, the global workshop; once the main document
// window is being destroyed (ZEMAfrMainWindowClosing) every forwarded
// operation answers a neutral value without touching the letter. A headless
// session has no status bar to look at, so the messages forwarded are also
// kept (the last ones only) and can be read back.
class ExportedByZEMApplicationFrame ZEMApplicationFrame : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  struct Message {
    int type;
    ZEMUnicodeString text;
  };
  using MessageType = int;

  // The first envelope made becomes the process's frame. This one makes its
  // own letter and releases it.
  ZEMApplicationFrame(ZEMInteractiveApplication* application, const ZEMString& name);
  // An envelope over the letter that exists already (made by whoever made
  // it, who also releases it).
  ZEMApplicationFrame();
  ~ZEMApplicationFrame() override;

  // The envelope, or null.
  static ZEMApplicationFrame* GetFrame();
  // The letter forwarded to, null without one or once the main window is
  // closing.
  l_ZEMApplicationFrame* GetLetter() const;

  // Forwarded to the letter. Destroy first announces that the frame is
  // being closed (component state 0 to 2), whatever the state of the letter.
  void Destroy();
  // The main document window on application, unless there is one.
  void CreateMainWindow(ZEMInteractiveApplication* application);
  // Shows or hides the palette of the toolbar container of that name.
  void ShowPalette(const ZEMString& name);
  void HidePalette(const ZEMString& name);
  // The frame has no keyboard of its own: nothing happens.
  void ShowKeyboard();
  void HideKeyboard();
  // The main document window, or null.
  ZEMApplicationDocument* GetApplicationDocument() const;
  // The current editor's decorator, else the main document window, or null.
  ZEMDialog* GetMainWindow() const;
  // The main document window's status bar, viewer and viewer frame (null
  // without one); SetViewer gives it its viewer.
  ZEMDialog* GetPermanentDialogArea() const;
  ZEMDialog* GetViewer() const;
  ZEMDlgFrame* GetViewerFrame() const;
  void SetViewer(ZEMDialog* viewer);
  // Shows or hides the main document window in its saved geometry.
  void SetVisibility(unsigned long visibility);
  ZEMCallbackManager* GetDispatcher() const;
  int GetDisplayAlertsMode() const;
  void SetDisplayAlertsMode(int mode);
  // The current workshop's name, empty when none.
  ZEMString GetCurrentWorkshop() const;
  void SetCurrentWorkshop(const ZEMString& name);
  void UnsetCurrentWorkshop();
  const ZEMString& GetAccessUnderConstruction() const;
  void SetAccessUnderConstruction(const ZEMString& name);
  // type 0 information, 1 prompt, 3 short prompt, any other value a log
  // entry.
  void SetMessage(MessageType type, const ZEMUnicodeString& text);

  // The frame is never made through the class factory: null.
  static ZEMApplicationFrame* CreateItself() { return nullptr; }

  // Not forwarded: the editing context's workbench name, empty without one.
  const ZEMString& GetCurrentWorkbench() const;

  // "ZEMIA" until named.
  HRESULT GetApplicationName(ZEMUnicodeString& name);
  // Also the catalogue name: the 8-bit form, cut at its first blank when it
  // stands at position 2 or later.
  HRESULT SetApplicationName(const ZEMUnicodeString& name);
  const ZEMString& GetCatalogName() const { return _catalogName; }

  // Resources and texts of the catalogues named by the catalogue name (the
  // resource and the message catalogue), read at the first call that finds
  // its value empty and kept; an empty answer is read again next time. A
  // value given to a setter is answered as it is. Each getter answers 0.
  HRESULT GetApplicationIcon(ZEMString& name);
  // Read only with an application: "ApplicationLogo.K3.NT" in UI class 3,
  // else "ApplicationLogo.K2.NT".
  HRESULT GetApplicationLogo(ZEMString& name);
  HRESULT GetBackgroundImage(ZEMString& name);
  // Read only with an application: "DialogBoxBottom.K1" below UI class 2,
  // else "DialogBoxBottom.K2".
  HRESULT GetDialogBoxBottom(ZEMString& name);
  HRESULT GetDocAccessDir(ZEMString& directory);
  // "ApplicationSplashScreen.Name", else "SplashScreen.Name".
  HRESULT GetSplashScreen(ZEMString& name);
  // The message "ApplicationFrame.Title".
  HRESULT GetReleaseName(ZEMUnicodeString& name);
  // The message "ApplicationFrame.Copyright", built with the packaging
  // version's long name.
  HRESULT GetCopyrightInfo(ZEMUnicodeString& text);
  // The message of key, read again at every call while there is a
  // catalogue name.
  HRESULT GetDocURLMappingFile(ZEMString& file, const char* key);
  HRESULT GetDocURLUserMappingFile(ZEMString& file, const char* key);

  HRESULT SetApplicationIcon(const ZEMString& name);
  // Stored in any case; E_FAIL without application (nothing to hand it to).
  HRESULT SetApplicationLogo(const ZEMString& name);
  // E_FAIL without application, and nothing is stored.
  HRESULT SetBackgroundImage(const ZEMString& name);
  HRESULT SetDialogBoxBottom(const ZEMString& name);
  HRESULT SetCopyrightInfo(const ZEMUnicodeString& text);
  HRESULT SetReleaseName(const ZEMUnicodeString& name);
  HRESULT SetSplashScreen(const ZEMString& name);
  HRESULT SetDocAccessDir(const ZEMString& directory);
  HRESULT SetDocURLMappingFile(const ZEMString& file);

  // Oldest first; at most the last 256.
  const std::vector<Message>& GetMessages() const { return _messages; }
  void ClearMessages() { _messages.clear(); }

  // Shows the busy cursor; a headless session only counts the requests.
  static void SetBusyCursor();
  static int GetBusyCursorCount();

private:
  ZEMSysWeakRef _application;
  l_ZEMApplicationFrame* _ownLetter = nullptr;
  ZEMUnicodeString _applicationName;
  ZEMString _catalogName;
  ZEMUnicodeString _legalNotice;
  ZEMUnicodeString _releaseName;
  ZEMString _splashScreen;
  ZEMString _applicationIcon;
  ZEMString _docURLMappingFile;
  ZEMString _docURLUserMappingFile;
  ZEMString _docAccessDir;
  ZEMString _applicationLogo;
  ZEMString _backgroundImage;
  ZEMString _dialogBoxBottom;
  std::vector<Message> _messages;
};
