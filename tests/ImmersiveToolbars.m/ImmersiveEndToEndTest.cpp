// A toolbar of the frame switched into the 3D navigation viewer of the
// current window, used with the pointer, and switched back.
#include "ImmersiveTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMPalette.h"

namespace {

using ImmersiveEndToEndTest = ImmersiveTest;

TEST_F(ImmersiveEndToEndTest, AToolbarInTheViewerStartsAndFollowsItsCommands) {
  Main();
  ZEMNavigation3DViewer* viewer = ShowViewer();
  static const char* const kArguments[] = {"one", "two", "three"};
  std::vector<ZEMCommandHeader*> headers;
  auto* bar = new ZEMCmdContainer(ZEMString("Immersive"), ZEMCmdAccess::Declared);
  for (const char* argument : kArguments) {
    const ZEMString id = ZEMString("Vis") + argument;
    headers.push_back(new ZEMCommandHeader(id, ZEMString("ZEMVisTestCommands"), ZEMString("ZEMVisTstRunCommand"),
                                           const_cast<char*>(argument), 1));
    ASSERT_EQ(bar->AddChild(new ZEMCmdStarter(id, ZEMCmdAccess::Declared)), S_OK);
  }
  ASSERT_EQ(Letter()->AddChild(bar), S_OK);
  bar->AddView(0, ZEMCmdContainer::Left);

  Letter()->CreateImmersiveContainer(ZEMString("Immersive"), 1.0f);
  ZEMPalette* palette = bar->GetPalette();
  ASSERT_NE(palette, nullptr);
  ZEMVisToolbar* toolbar = palette->GetVisToolbar();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(bar->GetImmersiveState(), 1);
  EXPECT_EQ(toolbar->GetDockState(), ZEMVisDockedLeft);
  EXPECT_TRUE(viewer->HasViewpoint(toolbar->GetViewpoint()));
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 1);
  ASSERT_EQ(toolbar->GetChildCount(), 3);
  std::vector<ZEMVisCmd*> buttons;
  for (int k = 1; k <= 3; ++k) {
    buttons.push_back(dynamic_cast<ZEMVisCmd*>(toolbar->GetVisChild(k)));
    ASSERT_NE(buttons.back(), nullptr);
    EXPECT_EQ(buttons.back()->GetHeader(), headers[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(Pixel(buttons.back(), 0), 25) << k << ": placed at the left edge";
    EXPECT_EQ(Pixel(buttons.back(), 1), 50 + (k - 1) * 22) << k << ": one step apart, downwards";
    EXPECT_EQ(buttons.back()->GetVisibility(), ZEMVisShown);
  }

  // The pointer over the second button, a click: its command starts.
  buttons[1]->GetManipulator()->Preactivate();
  EXPECT_EQ(buttons[1]->GetShownIcon(), 4) << "focused";
  buttons[1]->GetManipulator()->Activate();
  Turn();
  EXPECT_EQ(ZEMVisTstLog(), (std::vector<std::string>{"start two"}));
  EXPECT_EQ(headers[1]->GetCmdState(), 1);
  EXPECT_EQ(buttons[1]->GetState(), 1);
  EXPECT_EQ(buttons[1]->GetShownIcon(), 2) << "pressed";
  // Its command ends elsewhere: the button comes back, nothing is stopped twice.
  headers[1]->StopCommand();
  Turn();
  EXPECT_EQ(ZEMVisTstLog(), (std::vector<std::string>{"start two", "end two"}));
  EXPECT_EQ(buttons[1]->GetState(), 0);
  EXPECT_EQ(buttons[1]->GetShownIcon(), 0);

  // Started from a menu, interrupted by another command, resumed.
  auto fromMenu = [](ZEMCommandHeader* header) {
    ZEMEventLoop::Get().RunAsAnalysis([header] { header->StartCommand(); });
  };
  fromMenu(headers[0]);
  Turn();
  EXPECT_EQ(buttons[0]->GetShownIcon(), 2);
  fromMenu(headers[2]);
  Turn();
  EXPECT_EQ(buttons[0]->GetState(), 3) << "suspended";
  EXPECT_EQ(buttons[0]->GetShownIcon(), 3);
  EXPECT_EQ(buttons[2]->GetShownIcon(), 2);
  headers[2]->StopCommand();
  Turn();
  EXPECT_EQ(buttons[2]->GetShownIcon(), 0);
  EXPECT_EQ(buttons[0]->GetState(), 1) << "resumed";
  EXPECT_EQ(buttons[0]->GetShownIcon(), 2);
  headers[0]->StopCommand();
  Turn();
  EXPECT_EQ(buttons[0]->GetShownIcon(), 0);

  // Dragged to the bottom edge, then switched back: the palette keeps that place.
  ZEM3DManipulator* handle = toolbar->GetManipulator();
  handle->BeginManipulate();
  handle->Manipulate(ZEMMathPoint(0, 400 - 790, 0));
  handle->EndManipulate();
  EXPECT_EQ(toolbar->GetDockState(), ZEMVisDockedBottom);
  ZEMWeakRef<ZEMVisDialog> toolbarRef(toolbar);
  ZEMWeakRef<ZEMVisDialog> buttonRef(buttons[0]);
  Letter()->DestroyImmersiveContainer(ZEMString("Immersive"));
  EXPECT_EQ(bar->GetImmersiveState(), 0);
  EXPECT_FALSE(toolbarRef);
  EXPECT_FALSE(buttonRef);
  EXPECT_EQ(palette->GetVisToolbar(), nullptr);
  EXPECT_EQ(viewer->GetViewpointCount(), 0);
  EXPECT_EQ(bar->GetChild()->GetVisRep(), nullptr);
  EXPECT_EQ(palette->GetPosition(), ZEMCmdContainer::Bottom);
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 2);

  Letter()->CreateImmersiveContainer(ZEMString("NoSuchBar"), 1.0f);
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 2) << "nothing for an unknown name";
}

}  // namespace
