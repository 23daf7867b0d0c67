// The view command of the view headers, the modules' view header class and
// the reframe on the object under the contextual menu.
#include "ViewsTestSupport.h"
#include "ZEMFrmReframeOnPSO.h"
#include "ZEMFrmViewCmd.h"
#include "ZEMGraphicWindow.h"
#include "ZEMHSO.h"
#include "ZEMPathElement.h"
#include "ZEMReframeOn.h"
#include "ZEMVisContextualManager.h"
#include "ZEMWindowHeader.h"

namespace {

// What the header service sets while a header starts its command.
struct Argument : ZEMCommandHeader {
  using ZEMCommandHeader::SetCurrentArgument;
};

class ViewCmdTest : public ViewsTest {
protected:
  // The command a view header of that identifier starts (the header
  // itself may be unavailable for the viewer).
  static ZEMSysWeakRef Press(const char* id) {
    // A weak reference, because the command may end by itself: the tests ask whether it is alive
    // instead of keeping a pointer that could dangle.
    ZEMString name(id);
    return ZEMSysWeakRef(new ZEMFrmViewCmd(&name));
  }
};

TEST_F(ViewCmdTest, ManipulationsStayUntilTheViewerEndsThem) {
  struct Case {
    Kind kind;
    const char* name;
    bool stays;
    const char* after;  // in the viewer's state once ended
  };
  // A command stays when its name is a manipulation of that kind of viewer: Zoom stays in 2D
  // navigation, Rotate does not. ZoomIn runs once and ends, so its call and the clean-up's are
  // both in the state. An empty text is found in any state.
  const Case cases[] = {
      {Kind::Nav3D, "Rotate", true, " StopViewpointChange"},
      {Kind::Nav3D, "Zoom", true, " StopViewpointChange"},
      {Kind::Nav3D, "ZoomIn", false, " ZoomIn StopViewpointChange"},
      {Kind::Nav2D, "Zoom", true, " manipulation=0"},
      {Kind::Nav2D, "Rotate", false, " manipulation=0"},
      {Kind::ThreeD, "Rotate", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.name);
    ZEMViewer* viewer = Open(c.kind);
    ZEMSysWeakRef command = Press(c.name);
    Turn();
    EXPECT_EQ(command.IsAlive(), c.stays);
    if (c.stays) {
      // The 2D viewer shows its running zoom as manipulation 2, the 3D one has recorded no call
      // yet. Either way the command ends on the viewer's own notice.
      if (c.kind == Kind::Nav2D) {
        EXPECT_NE(State(viewer).find(" manipulation=2"), std::string::npos);
        dynamic_cast<ZEMNavigation2DViewer*>(viewer)->SendActionEnded();
      } else {
        EXPECT_TRUE(viewer->GetCalls().empty());
        dynamic_cast<ZEMNavigation3DViewer*>(viewer)->SendActionEnded();
      }
      Turn();
      EXPECT_FALSE(command.IsAlive());
    }
    EXPECT_NE(State(viewer).find(c.after), std::string::npos) << State(viewer);
  }
}

TEST_F(ViewCmdTest, TheCleanUpRunsOnceAndAnEmptyNameTakesTheHeadersArgument) {
  auto* viewer = OpenAs<ZEMNavigation3DViewer>(Kind::Nav3D);
  // The argument is in place just while the constructor runs and is then reset, so the command
  // must have read it there.
  Argument::SetCurrentArgument(ZEMString("Translate"));
  auto* command = new ZEMFrmViewCmd(nullptr);
  Argument::SetCurrentArgument(ZEMString(""));
  ZEMSysWeakRef held(command);
  EXPECT_EQ(command->GetViewCommandName(), ZEMString("Translate"));
  EXPECT_EQ(viewer->GetManipulationMode(), 3);
  // 0xFFFFFFFF stands for no callback: the command holds one while it runs and has given it up
  // after the clean-up.
  EXPECT_NE(command->GetCallback(), 0xFFFFFFFFu);
  // Three ways to end the same command, one after the other; a single StopViewpointChange shows
  // that the clean-up ran for the first alone.
  command->Desactivate(nullptr, nullptr);
  command->Cancel(nullptr, nullptr);
  viewer->SendActionEnded();
  EXPECT_EQ(viewer->GetCalls(), std::vector<std::string>{"StopViewpointChange"});
  EXPECT_EQ(command->GetCallback(), 0xFFFFFFFFu);
  Turn();
  EXPECT_FALSE(held.IsAlive());

  // A name given wins over the header's argument.
  ZEMString name("ZoomOut");
  Argument::SetCurrentArgument(ZEMString("ZoomIn"));
  command = new ZEMFrmViewCmd(&name);
  Argument::SetCurrentArgument(ZEMString(""));
  EXPECT_EQ(command->GetViewCommandName(), name);
  Turn();
}

TEST_F(ViewCmdTest, AViewerThatGoesEndsItsManipulation) {
  ZEMViewer* viewer = Open(Kind::Nav3D);
  ZEMSysWeakRef command = Press("Rotate");
  Turn();
  ASSERT_TRUE(command.IsAlive());
  // The window lets go of the viewer first, so it does not keep a pointer to an object about to
  // go.
  Layout()->GetCurrentWindow()->SetViewer(nullptr);
  ZEMCommandDeletion(viewer);
  Turn();
  EXPECT_FALSE(command.IsAlive());
}

TEST_F(ViewCmdTest, WithoutWindowOrViewerTheCommandEndsUnrun) {
  // First there is no window at all, then a window without a viewer; in both cases the command
  // must still end.
  ZEMString name("FScreen");
  ZEMSysWeakRef noWindow(new ZEMFrmViewCmd(&name));
  Turn();
  EXPECT_FALSE(noWindow.IsAlive());
  OpenWindow("NoViewer");
  ZEMSysWeakRef noViewer(new ZEMFrmViewCmd(&name));
  Turn();
  EXPECT_FALSE(noViewer.IsAlive());
}

TEST_F(ViewCmdTest, AWindowHeaderStartsTheViewCommandWithItsArgument) {
  auto* header = new ZEMWindowHeader(ZEMString("TstFitAll"), ZEMString("Reframe"), 1);
  EXPECT_EQ(header->GetClass(), ZEMString("ZEMFrmViewCmd"));
  ASSERT_NE(header->GetOwnArgument(), nullptr);
  EXPECT_EQ(*header->GetOwnArgument(), ZEMString("Reframe"));
  EXPECT_EQ(header->GetResourceFile(0), ZEMString("ZEMWindowHeader"));
  ZEMCommandHeader base(ZEMString("TstBase"), 1);
  // The header's own resource file comes at index 0 and pushes the base class's list back by one.
  EXPECT_EQ(header->GetResourceFile(1), base.GetResourceFile(0));
  ZEMCommandHeader* clone = header->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_STREQ(clone->IsA(), "ZEMWindowHeader");
  EXPECT_EQ(dynamic_cast<ZEMWindowHeader*>(clone)->GetOwnArgument(), nullptr);

  ZEMViewer* viewer = Open(Kind::ThreeD);
  EXPECT_NE(header->StartCommand(), nullptr);
  Turn();
  EXPECT_EQ(viewer->GetCalls(), std::vector<std::string>{"Reframe"});
  // The clone outlives its source and still runs the name.
  header->Release();
  viewer->ClearCalls();
  EXPECT_NE(clone->StartCommand(), nullptr);
  Turn();
  EXPECT_EQ(viewer->GetCalls(), std::vector<std::string>{"Reframe"});
  clone->Release();
}

TEST_F(ViewCmdTest, ReframeOnPSOTakesTheObjectUnderTheMenuElseTheHighlightedSet) {
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMFrmEditor* editor = NewEditorOf(document.get());
  ZEMViewer* viewer = Open(Kind::ThreeD, "View", editor);
  auto leaf = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMPathElement());
  ZEMSetObjectBounds(leaf.get(), ZEM3DBoundingSphere(ZEMMathPoint(0, 9, 0), 1.0f));
  auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
  path->AddChildElement(leaf.get());
  ZEMVisContextualManager::GetContextualManager()->SetSelection(path.get());
  // The selection is needed only while the constructor runs: it is cleared at once, and the target
  // is checked before Turn, so this reframe is done inside the constructor.
  ZEMSysWeakRef command(new ZEMFrmReframeOnPSO());
  ZEMVisContextualManager::GetContextualManager()->SetSelection(nullptr);
  EXPECT_TRUE(Near(viewer->GetMain3DViewpoint()->GetTarget(), 0, 9, 0));
  // No forced draw on this path, in contrast to the header's below.
  EXPECT_EQ(viewer->GetSupport()->GetForcedDrawCount(), 0);
  Turn();
  EXPECT_FALSE(command.IsAlive());

  // Nothing under the menu: "ReframeOnHSO" on the highlighted set, and the
  // next draw is forced.
  auto other = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
  ZEMSetObjectBounds(other.get(), ZEM3DBoundingSphere(ZEMMathPoint(-2, 0, 0), 1.0f));
  editor->GetHSO()->AddElement(other.get());
  // What the editor's activation grants its headers.
  Header("ReframeOnHSO")->BecomeAvailable();
  // With the contextual selection empty the reframe goes through a header's command, so Turn must
  // run before the target is checked.
  new ZEMFrmReframeOnPSO();
  Turn();
  EXPECT_TRUE(Near(viewer->GetMain3DViewpoint()->GetTarget(), -2, 0, 0));
  EXPECT_EQ(viewer->GetSupport()->GetForcedDrawCount(), 1);
  // The set is emptied before the handle to its element ends.
  editor->GetHSO()->Empty();
}

}  // namespace
