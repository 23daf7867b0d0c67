#pragma once
// The frame as start-up makes it, with the workbench test module loaded by
// name, and small helpers to build and read access trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WbTestJournal.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmLayout.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

class WorkbenchTest : public ZEMIsolatedTest {
protected:
  // The frame is made at once unless a test needs settings written first.
  explicit WorkbenchTest(bool startFrame = true);
  ~WorkbenchTest() override;

  void StartFrame();
  // The envelope goes (and its letter with it); the layout stays.
  void StopFrame();
  ZEMApplicationFrame* Envelope() const { return _envelope; }
  static l_ZEMApplicationFrame* Letter() { return l_ZEMApplicationFrame::GetFrame(); }
  static ZEMFrmContext* Context() { return ZEMFrmContext::GetContext(); }
  ZEMIWbTestJournal* Journal() const { return _journal; }
  std::vector<std::string>& Lines() const { return _journal->Lines(); }
  // The lines that start with prefix ("enter", "leave", "declare TstWbA").
  std::vector<std::string> LinesStarting(const std::string& prefix) const;

  // The module's workshop, made current through the editing context; its
  // chain holds the placeholders TstWbA, TstWbB, TstWbC.
  ZEMCmdWorkshop* EnterTestWorkshop();
  // The frame's menu bar, made with "FILE" (items "Open", "EXIT") and
  // "EDIT" (item "Undo") when the frame has none.
  ZEMCmdContainer* FrameMenu();

private:
  ZEMIWbTestJournal* _journal = nullptr;
  ZEMFrmLayout* _layout = nullptr;
  ZEMApplicationFrame* _envelope = nullptr;
};

// Access nodes for trees built in the tests (one reference each).
ZEMCmdContainer* Menu(const std::string& name, const std::vector<std::string>& items = {},
                      ZEMCmdAccess::Persistence persistence = ZEMCmdAccess::Declared);
ZEMCmdStarter* Item(const std::string& name, const char* anchor = nullptr);
// Links the nodes as siblings under parent, in order (takes them over).
void Children(ZEMCmdContainer* parent, const std::vector<ZEMCmdAccess*>& nodes);
// "FILE(Open EXIT) EDIT(Undo)": top menus and their items.
std::string DumpBar(const ZEMCmdContainer* bar);
// Names of the nodes of a chain.
std::string Names(const ZEMCmdAccess* first);
// A placeholder of name appended to workshop's chain.
ZEMCmdWorkbench* AddPlaceholder(ZEMCmdWorkshop* workshop, const char* name);
