#pragma once
// The frame with its main document window and layout, as the host builds
// them, plus bare editors and their windows, for the window tests.
#include <string>
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMFrmWindowCmd.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMRecord.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestSupport.h"
#include "ZEMWinTestCommands.h"
#include "l_ZEMApplicationFrame.h"

inline ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// Records the events of the layout's manager: name and sender.
class WindowEvents : public ZEMEventSubscriber {
public:
  void Listen(ZEMCallbackManager* manager, const char* event) {
    AddCallback(manager, event, [this](const char* name, void* sender, ZEMNotification*, void*, int) {
      events.push_back(name);
      senders.push_back(sender);
    });
  }
  int Count(const std::string& event, void* sender = nullptr) const {
    int n = 0;
    for (std::size_t i = 0; i < events.size(); ++i) n += events[i] == event && (!sender || senders[i] == sender);
    return n;
  }
  void Clear() {
    events.clear();
    senders.clear();
  }
  std::vector<std::string> events;
  std::vector<void*> senders;
};

inline void* Data(ZEMEventSubscriber* object) { return object; }

class WindowsTest : public ZEMIsolatedTest {
protected:
  WindowsTest() {
    ZEMWinTstLog().clear();
    ZEMInteractiveApplication::ResetDrag();
  }
  ~WindowsTest() override {
    _frame.End();
    ZEMInteractiveApplication::ResetDrag();
  }

  // The main window (made at the first call) with the layout on its viewer
  // frame, as the host makes them.
  ZEMApplicationDocument* Main() { return _frame.Main(); }
  ZEMFrmLayout* Layout() { return _frame.Layout(); }
  ZEMInteractiveApplication* Application() const { return _frame.Application(); }
  l_ZEMApplicationFrame* Letter() const { return _frame.Letter(); }
  ZEMApplicationFrame* Envelope() const { return _frame.Envelope(); }
  ZEMCallbackManager* LayoutManager() { return Layout()->GetCallbackManager(); }

  // A bare editor of the layout, destroyed at the end.
  ZEMFrmEditor* NewEditor(const char* name = "Editor") { return _frame.NewEditor(name); }
  ZEMFrmEditor* NewEditorOf(ZEMDocument* document, const char* name = "Editor") {
    return _frame.NewEditorOf(document, name);
  }
  ZEMFrmWindow* NewWindow(const char* name, ZEMFrmEditor* editor = nullptr) {
    Layout();
    return new ZEMFrmWindow(ZEMString(name), editor);
  }
  // A window made current, as an editor's first window is.
  ZEMFrmWindow* OpenWindow(const char* name, ZEMFrmEditor* editor = nullptr) {
    ZEMFrmWindow* window = NewWindow(name, editor);
    Layout()->SetCurrentWindow(window);
    return window;
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (ZEMFrmWindow* window : Layout()->GetWindowList(0, 0)) titles.push_back(window->GetTitle().ToUTF8());
    return titles;
  }

  // A header whose command writes argument into the module's log (the
  // argument text must outlive the header: a literal).
  static ZEMCommandHeader* Declare(const char* identifier, const char* argument,
                                   const char* className = "ZEMWinTstRecordCommand") {
    return new ZEMCommandHeader(ZEMString(identifier), ZEMString("ZEMWinTestCommands"), ZEMString(className),
                                const_cast<char*>(argument), 1);
  }
  static void Turn() { ZEMEventLoop::Get().RunUntilIdle(); }
  // Runs the window command of that action (as its header makes it) to its
  // end; false when the factory made none or the command did not end.
  static bool RunWindowCommand(const char* action) {
    ZEMString argument(action);
    ZEMBaseUnknown* made = ZEMCreateExternalObject("ZEMFrmWindowCmd", nullptr, "ZEMApplicationFrame", &argument);
    auto* command = dynamic_cast<ZEMFrmWindowCmd*>(made);
    if (!command) return false;
    EXPECT_EQ(command->GetAction(), argument);
    ZEMSysWeakRef ref(command);
    Turn();
    return !ref.IsAlive();
  }

private:
  // What the window tests switch on goes back once the frame has gone.
  struct Restore {
    ~Restore() {
      ZEMApplicationDocument::AllowTestServices(false);
      ZEMApplicationDocument::SetCommandStarter(nullptr);
      ZEMFrmLayout::SetWindowCounting(1);
      ZEMRecord::SetMain(nullptr);
    }
  } _restore;
  ZEMTestMainFrame _frame;
};
