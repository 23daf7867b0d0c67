// The command model asks the frame through one set of services: the same
// questions get the frame's answers while it lives (also while it is being
// destroyed) and neutral ones before there is a frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDialog.h"
#include "ZEMDlgDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

namespace {

enum class FrameState { None, Live, Destroying };

const char* Name(FrameState state) {
  switch (state) {
    case FrameState::None: return "no frame yet";
    case FrameState::Live: return "frame live";
    case FrameState::Destroying: return "frame being destroyed";
  }
  return "";
}

// What the command model answers in one state.
struct Answers {
  std::string origin;          // of a header made now
  int available;               // of that header
  bool toolbarGoneAtOnce;      // the widget of a toolbar representation destroyed
  unsigned long styleBit;      // of a toolbar button made now
  unsigned char headerLoaded;  // of a list marked loaded now
};

class FrameStatesTest : public ZEMIsolatedTest {
protected:
  // The frame (when the state has one) with a current workshop whose
  // current workbench shows its toolbars as texts.
  void Enter(FrameState state) {
    if (state == FrameState::None) return;
    _frame = new l_ZEMApplicationFrame();
    auto* workshop = new ZEMCmdWorkshop(ZEMString("Part"), ZEMCmdAccess::Declared);
    auto* workbench = new ZEMCmdWorkbench(ZEMString("PartDesign"), ZEMCmdAccess::Declared);
    workshop->SetWorkbench(workbench);
    workshop->SetCurrentWorkbench(workbench);
    workbench->SetToolbarStyle(ZEMCmdWorkbench::TextStyle);
    _frame->SetNext(workshop);
    _frame->SetCurrentWorkshopFromContext(workshop, 0);
    if (state == FrameState::Destroying) _frame->Destroy();
  }

  Answers Ask() {
    Answers answers;
    auto* window = new ZEMDlgDocument(nullptr, ZEMString("Main"));
    // Kept by the global list, like every header declared.
    auto* header = new ZEMCommandHeader(ZEMString("TstStates"), 1);
    answers.origin = header->GetOrigin().str();
    answers.available = header->IsAvailable();

    auto* tools = new ZEMCmdContainer(ZEMString("Tools"), ZEMCmdAccess::Declared);
    EXPECT_EQ(tools->AddChild(new ZEMCmdStarter(ZEMString("TstStates"), ZEMCmdAccess::Declared)), S_OK);
    tools->CreateToolbarRep(window);
    ZEMCmdRep* buttonRep = tools->GetChild()->GetRep();
    answers.styleBit = buttonRep && buttonRep->GetDialog() ? buttonRep->GetDialog()->GetStyle() & 0x100000UL : 0;
    ZEMSysWeakRef box(tools->GetRep() ? tools->GetRep()->GetDialog() : nullptr);
    EXPECT_TRUE(box.IsAlive());
    tools->DestroyToolbarRep();
    answers.toolbarGoneAtOnce = !box.IsAlive();
    tools->Release();

    ZEMCommandHeaderList list;
    list.SetHeaderLoaded(1);
    answers.headerLoaded = list.GetHeaderLoaded();

    window->Deletion();
    ZEMEventLoop::Get().RunUntilIdle();
    return answers;
  }

  ~FrameStatesTest() override {
    ZEMEventLoop::Get().RunUntilIdle();
    if (_frame) _frame->SetCurrentWorkshopFromContext(nullptr, 0);
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    if (_frame) _frame->Release();
    ZEMEventLoop::Get().RunUntilIdle();
  }

  l_ZEMApplicationFrame* _frame = nullptr;
};

struct StateCase {
  FrameState state;
  Answers expected;
};

// Before a frame the header keeps its default origin, no workshop grants
// its availability, no workbench styles its buttons and no workshop loads
// headers. A frame being destroyed still answers as the frame (it grants),
// has let go of its current workshop, and makes representations go at once.
const StateCase kStates[] = {
    {FrameState::None, {"default", 0, false, 0, 0}},
    {FrameState::Live, {"Global", 1, false, 0x100000UL, 1}},
    {FrameState::Destroying, {"Global", 1, true, 0, 0}},
};

void PrintTo(const StateCase& row, std::ostream* out) { *out << Name(row.state); }

class FrameStatesTableTest : public FrameStatesTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(FrameStatesTableTest, TheCommandModelGetsTheAnswersOfTheState) {
  const StateCase& row = GetParam();
  Enter(row.state);
  const Answers got = Ask();
  EXPECT_EQ(got.origin, row.expected.origin) << "make a header";
  EXPECT_EQ(got.available, row.expected.available) << "ask its availability";
  EXPECT_EQ(got.toolbarGoneAtOnce, row.expected.toolbarGoneAtOnce) << "destroy a toolbar representation";
  EXPECT_EQ(got.styleBit, row.expected.styleBit) << "read the toolbar style bit";
  EXPECT_EQ(got.headerLoaded, row.expected.headerLoaded) << "ask whether a header is loaded";
}

INSTANTIATE_TEST_SUITE_P(States, FrameStatesTableTest, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<StateCase>& info) {
                           std::string name = Name(info.param.state);
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
