// A dialog command header of a feature module: its widgets come from its
// ZEMIAfrCommandHeaderRep implementation, through the frame's rep.
#include "RepsTestSupport.h"
#include "ZEMAfrCommandHeaderRep.h"
#include "ZEMAfrDialogHeaderRep.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmToolBar.h"

namespace {

// Loads a command header by class name from the test module and takes it through making and
// destroying its reps, the starter holding the current rep in between. The first test makes a
// menu, a toolbar and a contextual menu and compares the rep's module-side object with the widget
// found under the parent dialog. The second deletes the parent while the rep still lives and
// expects the module-side object to report the loss. Both destroy the rep through the header
// before they release the starter.
class DialogHeaderRepTest : public RepsTest {};

TEST_F(DialogHeaderRepTest, TheModuleDrawsItsWidgetsWhereTheStarterStands) {
  ZEMBaseUnknown* made = ZEMCreateExternalObject("ZEMHdrTstDialogHeader", nullptr, kRepsTestModule, nullptr);
  auto* header = dynamic_cast<ZEMCommandHeader*>(made);
  ASSERT_NE(header, nullptr);
  auto* menu = new ZEMDlgSubMenu(Window(), ZEMString("Menu"));
  auto* toolbar = new ZEMFrmToolBar(Window(), ZEMString("Tlb"));
  auto* popup = new ZEMDlgSubMenu(Window(), ZEMString("Popup"));
  struct Case {
    const char* what;
    ZEMDialog* parent;
    std::function<ZEMCmdRep*(ZEMCmdStarter*)> create;
    const char* widget;  // null: the module's answer fails, nothing drawn
  };
  const Case cases[] = {
      {"a menu", menu, [&](ZEMCmdStarter* s) { return header->CreateMenuRep(s, menu); }, "TstDialogItem"},
      {"a toolbar", toolbar, [&](ZEMCmdStarter* s) { return header->CreateToolbarRep(s, toolbar); },
       "TstDialogButton"},
      {"a contextual menu", popup, [&](ZEMCmdStarter* s) { return header->CreateCtxMenuRep(s, popup); }, nullptr},
  };
  for (const Case& c : cases) {
    auto* starter = new ZEMCmdStarter(ZEMString("TstDialogHdr"), ZEMCmdAccess::Declared);
    auto* rep = dynamic_cast<ZEMAfrDialogHeaderRep*>(c.create(starter));
    ASSERT_NE(rep, nullptr) << c.what;
    // The create call has to put the rep on the starter itself: nothing here calls SetRep.
    EXPECT_EQ(starter->GetRep(), rep) << c.what;
    // A failed module answer still gives a rep, so the contextual menu case expects a rep whose
    // GetCommandHeaderRep() is null.
    EXPECT_EQ(rep->GetCommandHeaderRep() != nullptr, c.widget != nullptr) << c.what;
    // Each case has its own parent dialog, so the count starts from 0 and is 1 only if this create
    // drew something.
    EXPECT_EQ(c.parent->GetChildCount(), c.widget ? 1 : 0) << c.what;
    if (c.widget) {
      EXPECT_NE(c.parent->FindChild(ZEMString(c.widget)), nullptr) << c.what;
      const ZEMDialog* parent = nullptr;
      EXPECT_EQ(rep->GetCommandHeaderRep()->GetDialogParent(&parent), 0);
      EXPECT_EQ(parent, c.parent);
    }
    // The same destroy call serves all three cases: it must clear the starter whichever create
    // call made the rep.
    header->DestroyMenuRep(starter);
    EXPECT_EQ(starter->GetRep(), nullptr) << c.what;
    Turns();
    starter->Release();
  }
  // Counted after the loop, so the check below doesn't depend on whether the destroy calls removed
  // the widgets.
  const int widgets = menu->GetChildCount() + toolbar->GetChildCount() + popup->GetChildCount();
  EXPECT_EQ(header->CreateMenuRep(nullptr, menu), nullptr);
  EXPECT_EQ(header->CreateToolbarRep(nullptr, toolbar), nullptr);
  EXPECT_EQ(header->CreateCtxMenuRep(nullptr, popup), nullptr);
  EXPECT_EQ(menu->GetChildCount() + toolbar->GetChildCount() + popup->GetChildCount(), widgets)
      << "no starter, nothing made";
  // These only have to return: a null starter must not be dereferenced.
  header->DestroyToolbarRep(nullptr);
  header->DestroyCtxMenuRep(nullptr);
  menu->Deletion();
  toolbar->Deletion();
  popup->Deletion();
  made->Release();
}

TEST_F(DialogHeaderRepTest, TheWidgetsObjectLosesItsParent) {
  ZEMBaseUnknown* made = ZEMCreateExternalObject("ZEMHdrTstDialogHeader", nullptr, kRepsTestModule, nullptr);
  auto* header = dynamic_cast<ZEMCommandHeader*>(made);
  ASSERT_NE(header, nullptr);
  auto* menu = new ZEMDlgSubMenu(Window(), ZEMString("Menu"));
  auto* starter = new ZEMCmdStarter(ZEMString("TstDialogHdr"), ZEMCmdAccess::Declared);
  auto* rep = dynamic_cast<ZEMAfrDialogHeaderRep*>(header->CreateMenuRep(starter, menu));
  ASSERT_NE(rep, nullptr);
  ZEMAfrCommandHeaderRep* widgets = rep->GetCommandHeaderRep();
  ASSERT_NE(widgets, nullptr);
  menu->Deletion();
  const ZEMDialog* parent = nullptr;
  // E_FAIL. The literal is unsigned while HRESULT is signed, hence the cast.
  EXPECT_EQ(widgets->GetDialogParent(&parent), static_cast<HRESULT>(0x80004005));
  EXPECT_EQ(parent, nullptr);
  // The rep outlived its parent dialog, so this destroy runs with the dialog already gone.
  header->DestroyMenuRep(starter);
  Turns();
  starter->Release();
  made->Release();
}

}  // namespace
