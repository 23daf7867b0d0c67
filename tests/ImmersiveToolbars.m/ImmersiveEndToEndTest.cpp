// A toolbar of the frame switched into the 3D navigation viewer of the
// current window, used with the pointer, and switched back.
#include "ImmersiveTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMVisIconBox.h"
#include "ZEMPalette.h"

namespace {

using ImmersiveEndToEndTest = ImmersiveTest;

// Takes toolbars from the frame into the 3D viewer and back, going through the letter by toolbar
// name as a user's command would. Each starter becomes a button tied to the command header with
// the same id, so a click starts the command and changes of the header come back as button states.
// The palette links the two sides: it gives access to the toolbar in the viewer and keeps the
// docking place after the return. Clicks and drags are played on the manipulators, and Turn runs
// the event loop before their effects on commands are checked.
TEST_F(ImmersiveEndToEndTest, AToolbarInTheViewerStartsAndFollowsItsCommands) {
  Main();
  ZEMNavigation3DViewer* viewer = ShowViewer();
  static const char* const kArguments[] = {"one", "two", "three"};
  std::vector<ZEMCommandHeader*> headers;
  auto* bar = new ZEMCmdContainer(ZEMString("Immersive"), ZEMCmdAccess::Declared);
  for (const char* argument : kArguments) {
    // Header and starter share this id, which is how the button in the viewer finds its command.
    const ZEMString id = ZEMString("Vis") + argument;
    headers.push_back(new ZEMCommandHeader(id, ZEMString("ZEMVisTestCommands"), ZEMString("ZEMVisTstRunCommand"),
                                           const_cast<char*>(argument), 1));
    ASSERT_EQ(bar->AddChild(new ZEMCmdStarter(id, ZEMCmdAccess::Declared)), S_OK);
  }
  ASSERT_EQ(Letter()->AddChild(bar), S_OK);
  // The side given here decides where the toolbar docks in the viewer.
  bar->AddView(0, ZEMCmdContainer::Left);

  Letter()->CreateImmersiveContainer(ZEMString("Immersive"), 1.0f);
  ZEMPalette* palette = bar->GetPalette();
  ASSERT_NE(palette, nullptr);
  ZEMVisToolbar* toolbar = palette->GetVisToolbar();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(bar->GetImmersiveState(), 1);
  EXPECT_EQ(toolbar->GetDockState(), ZEMVisDockedLeft);
  EXPECT_TRUE(viewer->HasViewpoint(toolbar->GetViewpoint()));
  // The fixture reset the call counts, so this one call comes from the switch into the viewer.
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 1);
  ASSERT_EQ(toolbar->GetChildCount(), 3);
  std::vector<ZEMVisCmd*> buttons;
  for (int k = 1; k <= 3; ++k) {
    buttons.push_back(dynamic_cast<ZEMVisCmd*>(toolbar->GetVisChild(k)));
    ASSERT_NE(buttons.back(), nullptr);
    // Places in the toolbar count from 1, the headers from 0.
    EXPECT_EQ(buttons.back()->GetHeader(), headers[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(Pixel(buttons.back(), 0), 25) << k << ": placed at the left edge";
    // Gives 50, 72 and 94 for the three buttons.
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
  // State and icon are numbered differently: state 1, a running command, shows icon 2, while
  // states 0, 3 and 4 show the icon of their own number.
  EXPECT_EQ(buttons[1]->GetState(), 1);
  EXPECT_EQ(buttons[1]->GetShownIcon(), 2) << "pressed";
  // Its command ends elsewhere: the button comes back, nothing is stopped twice.
  headers[1]->StopCommand();
  Turn();
  // A single "end two" proves that the button, when it follows its header, does not stop the
  // command a second time.
  EXPECT_EQ(ZEMVisTstLog(), (std::vector<std::string>{"start two", "end two"}));
  EXPECT_EQ(buttons[1]->GetState(), 0);
  EXPECT_EQ(buttons[1]->GetShownIcon(), 0);

  // Started from a menu, interrupted by another command, resumed.
  auto fromMenu = [](ZEMCommandHeader* header) {
    // Starts the command through its header and leaves the button out, so the icon can change only
    // by following the header.
    ZEMEventLoop::Get().RunAsAnalysis([header] { header->StartCommand(); });
  };
  fromMenu(headers[0]);
  Turn();
  EXPECT_EQ(buttons[0]->GetShownIcon(), 2);
  // Starting the third command suspends the first instead of ending it; stopping the third lets
  // the first resume without a new click.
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
  // Model y of -390 is pixel row 790 of 800, ten pixels from the bottom edge and near enough to
  // dock there.
  handle->Manipulate(ZEMMathPoint(0, 400 - 790, 0));
  handle->EndManipulate();
  EXPECT_EQ(toolbar->GetDockState(), ZEMVisDockedBottom);
  // The switch back deletes the toolbar and its buttons, so weak references are taken now; the raw
  // pointers must not be used after it.
  ZEMWeakRef<ZEMVisDialog> toolbarRef(toolbar);
  ZEMWeakRef<ZEMVisDialog> buttonRef(buttons[0]);
  Letter()->DestroyImmersiveContainer(ZEMString("Immersive"));
  EXPECT_EQ(bar->GetImmersiveState(), 0);
  EXPECT_FALSE(toolbarRef);
  EXPECT_FALSE(buttonRef);
  EXPECT_EQ(palette->GetVisToolbar(), nullptr);
  EXPECT_EQ(viewer->GetViewpointCount(), 0);
  // The starter must let go of its button too, or it would keep a pointer to a deleted element.
  EXPECT_EQ(bar->GetChild()->GetVisRep(), nullptr);
  // The bar began at the left; the palette takes over the edge where the toolbar was last docked
  // in the viewer.
  EXPECT_EQ(palette->GetPosition(), ZEMCmdContainer::Bottom);
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 2);

  // An unknown name must be ignored without a new layout, so the count stays at 2.
  Letter()->CreateImmersiveContainer(ZEMString("NoSuchBar"), 1.0f);
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 2) << "nothing for an unknown name";
}

// A workshop of three toolbars, one of them with a group of three commands,
// shown in the viewer as a new user meets them: docked along the edges,
// the group's fly-out, a resize, the contextual menu and a workbench switch.
TEST_F(ImmersiveEndToEndTest, AWorkshopsToolbarsDockInTheViewerAndFollowItsResizeItsMenuAndItsWorkbenches) {
  Main();
  // Must exist before the group's box is made, as a box without the file has no mark.
  WriteIcon("IconBox.bmp", 12, 12);
  ZEMNavigation3DViewer* viewer = ShowViewer();
  auto toolbar = [](const char* name, ZEMCmdContainer::ComponentPosition position,
                    std::vector<const char*> commands) {
    auto* bar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
    for (const char* argument : commands) {
      const ZEMString id = ZEMString("Vis") + argument;
      // The header is not kept here; the starter made next refers to it by id.
      new ZEMCommandHeader(id, ZEMString("ZEMVisTestCommands"), ZEMString("ZEMVisTstRunCommand"),
                           const_cast<char*>(argument), 1);
      bar->AddChild(new ZEMCmdStarter(id, ZEMCmdAccess::Declared));
    }
    // An undocked bar gets no view of its own: it is the group, shown as a child of another bar.
    if (position != ZEMCmdContainer::Undocked) bar->AddView(0, position);
    return bar;
  };
  auto* workshop = new ZEMCmdWorkshop(ZEMString("VisTstWs"), ZEMCmdAccess::Declared);
  ZEMCmdContainer* left = toolbar("VisLeftBar", ZEMCmdContainer::Left, {"l1", "l2"});
  // Added after l1 and l2, so the group takes the third place of the left toolbar.
  ASSERT_EQ(left->AddChild(toolbar("VisGroup", ZEMCmdContainer::Undocked, {"g1", "g2", "g3"})), S_OK);
  ZEMCmdContainer* bottom = toolbar("VisBottomBar", ZEMCmdContainer::Bottom, {"b1", "b2"});
  ZEMCmdContainer* right = toolbar("VisRightBar", ZEMCmdContainer::Right, {"r1", "r2"});
  for (ZEMCmdContainer* bar : {left, bottom, right}) ASSERT_EQ(workshop->AddChild(bar), S_OK);
  auto* first = new ZEMCmdWorkbench(ZEMString("VisWbA"), ZEMCmdAccess::Declared);
  auto* second = new ZEMCmdWorkbench(ZEMString("VisWbB"), ZEMCmdAccess::Declared);
  // The second workbench is chained to the first, so that the workshop can switch to it later by
  // SetCurrentWorkbench.
  ASSERT_EQ(first->SetNext(second), S_OK);
  workshop->SetWorkbench(first);
  ASSERT_EQ(Letter()->SetNext(workshop), S_OK);
  // Workshop and workbench are made current before the toolbars enter the viewer, so the later
  // switch is a real change from the first workbench to the second.
  Letter()->SetCurrentWorkshopFromContext(workshop, 0);
  workshop->SetCurrentWorkbench(first);
  ASSERT_EQ(Letter()->GetCurrentWorkshop(), workshop);

  for (const char* name : {"VisLeftBar", "VisBottomBar", "VisRightBar"})
    Letter()->CreateImmersiveContainer(ZEMString(name), 1.0f);
  ZEMVisToolbar* inLeft = left->GetPalette()->GetVisToolbar();
  ZEMVisToolbar* inBottom = bottom->GetPalette()->GetVisToolbar();
  ZEMVisToolbar* inRight = right->GetPalette()->GetVisToolbar();
  ASSERT_TRUE(inLeft && inBottom && inRight);
  auto at = [](ZEMVisDialog* element) { return std::make_pair(Pixel(element, 0), Pixel(element, 1)); };
  using P = std::pair<int, int>;
  // The bottom toolbar stands 25 pixels above the lower edge, 800 - 25 = 775, and the right one 15
  // pixels inside its edge, 1000 - 15 = 985.
  EXPECT_EQ(at(inLeft), (P{25, 50}));
  EXPECT_EQ(at(inBottom), (P{50, 775}));
  EXPECT_EQ(at(inRight), (P{985, 30}));
  for (ZEMVisToolbar* bar : {inLeft, inBottom, inRight}) EXPECT_TRUE(viewer->HasViewpoint(bar->GetViewpoint()));

  // The group: one place of the left toolbar, opening to the right.
  ASSERT_EQ(inLeft->GetChildCount(), 3);
  auto* box = dynamic_cast<ZEMVisIconBox*>(inLeft->GetVisChild(3));
  ASSERT_NE(box, nullptr);
  // Third place of the column: 50 + 2 * 22 = 94.
  EXPECT_EQ(at(box), (P{25, 94}));
  ASSERT_EQ(box->GetButtonCount(), 3);
  auto* third = dynamic_cast<ZEMVisCmd*>(box->GetButton(3));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetHeader()->GetID(), ZEMString("Visg3"));
  EXPECT_EQ(third->GetVisibility(), ZEMVisHidden);

  // A drag on the box to the group's third command starts it; the box shows it from then on.
  ZEM3DManipulator* fly = box->GetManipulator();
  fly->BeginManipulate();
  // The group opens to the right, so its third button lies two steps from the box: 25 + 2 * 22 =
  // 69.
  EXPECT_EQ(at(third), (P{69, 94}));
  // The tested pixel is 7 right of and 12 below the dragged point, so pixel (62, 82) is passed to
  // test (69, 94). As a model point that is (-438, 318).
  fly->Manipulate(ZEMMathPoint(69 - 7 - 500, 400 - (94 - 12), 0));
  EXPECT_EQ(third->GetState(), 4) << "focused";
  fly->EndManipulate();
  Turn();
  EXPECT_EQ(ZEMVisTstLog(), (std::vector<std::string>{"start g3"}));
  // The release swapped the third button with the first, so it now stands in the box's own place
  // and is the one left visible.
  EXPECT_EQ(box->GetButton(1), third);
  EXPECT_EQ(at(third), (P{25, 94}));
  EXPECT_EQ(third->GetVisibility(), ZEMVisShown);
  EXPECT_EQ(box->GetButton(2)->GetVisibility(), ZEMVisHidden);
  EXPECT_EQ(box->GetButton(3)->GetVisibility(), ZEMVisHidden);

  // A smaller viewer: the bottom and right toolbars follow their edges.
  viewer->SetGraphicSize(800, 600);
  // The left toolbar is placed from the top left corner and stays. The others keep their distance
  // from the edge that moved: 600 - 25 = 575 and 800 - 15 = 785.
  EXPECT_EQ(at(inLeft), (P{25, 50}));
  EXPECT_EQ(at(inBottom), (P{50, 575}));
  EXPECT_EQ(at(inRight), (P{785, 30}));
  EXPECT_EQ(at(inBottom->GetVisChild(2)), (P{72, 575}));

  // The menu gathered at a pixel shows the copies of the shown buttons; a click runs one and closes it.
  ZEMVisLayoutManager::GetVisLayoutManager()->GatherToolbars(300, 200);
  ZEMVisContextMenu* menu = ZEMVisLayoutManager::GetVisLayoutManager()->GetContextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(viewer->HasViewpoint(menu->GetViewpoint()));
  std::vector<std::string> shown;
  for (int k = 1; k <= menu->GetChildCount(); ++k) {
    auto* copy = dynamic_cast<ZEMVisCmd*>(menu->GetVisChild(k));
    // The menu also holds copies of hidden buttons, such as those of g1 and g2, so only the
    // visible ones are gathered.
    if (copy->GetVisibility() == ZEMVisShown) shown.push_back(copy->GetHeader()->GetID().str());
  }
  // Visg3 appears for the group because the fly-out made it the button shown.
  EXPECT_EQ(shown, (std::vector<std::string>{"Visl1", "Visl2", "Visg3", "Visb1", "Visb2", "Visr1", "Visr2"}));
  ZEMVisCmd* copy = menu->GetCopy(inRight->GetVisChild(2));
  ASSERT_NE(copy, nullptr);
  // Two steps right of the gathering pixel and one below it: 300 + 44 and 200 + 22.
  EXPECT_EQ(at(copy), (P{344, 222})) << "the second row of the grid";
  copy->GetManipulator()->Preactivate();
  copy->GetManipulator()->Activate();
  Turn();
  // Only the last line is compared, as the log still holds what the fly-out's command wrote.
  EXPECT_EQ(ZEMVisTstLog().back(), "start r2");
  EXPECT_EQ(menu->GetVisibility(), ZEMVisHidden);
  EXPECT_FALSE(viewer->HasViewpoint(menu->GetViewpoint()));

  // The right toolbar dragged down its edge; the next workbench places it again.
  ZEM3DManipulator* handle = inRight->GetManipulator();
  handle->BeginManipulate();
  // The viewer is now 800 x 600, so its centre is (400, 300) and this model point (380, 0) is
  // pixel (780, 300).
  handle->Manipulate(ZEMMathPoint(780 - 400, 300 - 300, 0));
  handle->EndManipulate();
  ASSERT_EQ(inRight->GetDockState(), ZEMVisDockedRight);
  // Docked again, but left where it was released, 20 pixels from the edge instead of the usual 15.
  // That makes the new placement by the next workbench visible.
  EXPECT_EQ(at(inRight), (P{780, 300}));
  workshop->SetCurrentWorkbench(second);
  ASSERT_EQ(workshop->GetCurrentWorkbench(), second);
  // The switch moves the existing toolbar back to its first place and does not build another, so
  // pointers to it remain valid.
  EXPECT_EQ(right->GetPalette()->GetVisToolbar(), inRight) << "kept while immersive";
  EXPECT_EQ(at(inRight), (P{785, 30}));
  EXPECT_EQ(inRight->GetVisibility(), ZEMVisShown);

  for (const char* name : {"VisLeftBar", "VisBottomBar", "VisRightBar"})
    Letter()->DestroyImmersiveContainer(ZEMString(name));
  // The menu's viewpoint was already gone after the click, so removing the three toolbars must
  // leave the viewer empty.
  EXPECT_EQ(viewer->GetViewpointCount(), 0);
}

}  // namespace
