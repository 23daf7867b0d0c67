/*
 * Gives each test a working interface to build on and takes it down in a fixed order. A test
 * usually declares headers, names them in a tree, fetches a starter from it, lets the starter
 * create its representation and reads the widget that results. Headers and starters meet through
 * the identifier alone, so both must use the same text. Objects that a test may delete itself are
 * held by weak references, which lets the destructor skip what has already gone. The event loop is
 * drained between the stages of the teardown, so that pending work runs while the objects it needs
 * still exist.
 */
#pragma once
// Fixture of the representation tests: the frame, its envelope and the
// interactive application, a main window to put widgets in, and headers of
// the headers' test module commands. Everything started, shown or declared
// goes at the end of each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandSelector.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgDocument.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEventLoop.h"
#include "ZEMHandle.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNotification.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

inline constexpr const char* kRepsTestModule = "ZEMHdrTestCommands";

// The customise dialog, keeping the class names of what reaches it.
class RecordingCustomize : public ZEMDnDCustomize {
public:
  // Records the class name and stops there: the notification is not passed on to the base class.
  int AnalyseNotification(ZEMCommand*, ZEMNotification* notification) override {
    received.push_back(notification->IsA());
    return 1;
  }
  void EnableAcceleratorEditor() override { ++enabled; }
  std::vector<std::string> received;
  int enabled = 0;
};

class RepsTest : public ZEMIsolatedTest {
protected:
  // The members are built in the order of their declaration: frame, envelope, application, then
  // the window.
  RepsTest()
      : _frame(new l_ZEMApplicationFrame()),
        _envelope(new ZEMApplicationFrame()),
        _application(new ZEMInteractiveApplication()),
        _window(new ZEMDlgDocument(nullptr, ZEMString("Main"))) {
    ZEMInteractiveApplication::ResetDrag();
  }
  ~RepsTest() override {
    EndCustomize();
    EndAllCommands();
    // A root that a test has already released reads as null here and is not released twice.
    for (ZEMSysWeakRef& tree : _trees)
      if (ZEMBaseUnknown* root = tree.Get()) root->Release();
    if (_window.Get()) _window->Deletion();
    ZEMEventLoop::Get().RunUntilIdle();
    // Unset first, so that no list about to be deleted stays the current one.
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMInteractiveApplication::ResetDrag();
    if (_application.Get()) ZEMCommandDeletion(_application.Get());
    ZEMEventLoop::Get().RunUntilIdle();
    _envelope->Release();
    _frame->Release();
  }

  static ZEMCommandHeader* Declare(const char* identifier, const char* className = "ZEMHdrTstCommand") {
    // The fixture does not store the header; a test can find it again by its identifier.
    return new ZEMCommandHeader(ZEMString(identifier), ZEMString(kRepsTestModule), ZEMString(className), nullptr, 1);
  }
  // A container of the starters and separators named ("-" a separator); the
  // fixture keeps the tree and releases it at the end.
  ZEMCmdContainer* Tree(const char* name, const std::vector<std::string>& children) {
    auto* container = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
    _trees.emplace_back(container);
    for (const std::string& child : children) {
      ZEMCmdAccess* node = nullptr;
      if (child == "-") node = new ZEMCmdSeparator(ZEMCmdAccess::Declared);
      else node = new ZEMCmdStarter(ZEMString(child), ZEMCmdAccess::Declared);
      // EXPECT rather than ASSERT, which gtest allows only in functions returning void.
      EXPECT_EQ(container->AddChild(node), S_OK);
    }
    return container;
  }
  static ZEMCmdStarter* StarterOf(ZEMCmdContainer* container, const char* name) {
    // Null when the child of that name is not a starter, for example a separator.
    return dynamic_cast<ZEMCmdStarter*>(container->GetChild(ZEMString(name)));
  }
  static ZEMCmdStarterRep* RepOf(ZEMCmdAccess* node) { return dynamic_cast<ZEMCmdStarterRep*>(node->GetRep()); }

  RecordingCustomize* BeginCustomize() {
    auto* dialog = new RecordingCustomize();
    // Only the latest dialog is remembered, so end one before beginning the next.
    _customize = dialog;
    return dialog;
  }
  void EndCustomize() {
    // May be called by a test and again by the destructor: the weak reference is null once the
    // dialog has gone.
    if (_customize.Get()) ZEMCommandDeletion(_customize.Get());
  }
  static void Turns() { ZEMEventLoop::Get().RunUntilIdle(); }

  ZEMDlgDocument* Window() const { return _window.Get(); }
  ZEMInteractiveApplication* Application() const { return _application.Get(); }

private:
  void EndAllCommands() {
    ZEMCommandSelector* selector = ZEMCommandSelector::GetCommandSelectorInstance();
    // The list is asked for again on each turn because deletions change it. The guard ends the
    // loop after 1000 turns, so a command that never leaves the list cannot hang the run.
    for (int guard = 0; guard < 1000 && !selector->GetCommands().empty(); ++guard)
      ZEMCommandDeletion(selector->GetCommands().back());
    ZEMEventLoop::Get().RunUntilIdle();
  }

  // Released last, after the application and all that lived in the window.
  l_ZEMApplicationFrame* _frame;
  ZEMApplicationFrame* _envelope;
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  ZEMWeakRef<ZEMDlgDocument> _window;
  ZEMWeakRef<RecordingCustomize> _customize;
  std::vector<ZEMSysWeakRef> _trees;
};
