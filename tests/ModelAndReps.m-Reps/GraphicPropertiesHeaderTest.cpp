// The graphic properties headers: the painter and the wizard are plain
// buttons; every other one shows the control that another module's
// ZEMIHeaderGraphicProperties makes (and destroys), or nothing, and starts
// nothing; none shows in a menu or a contextual menu.
#include <string>

#include "RepsTestSupport.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMExtension.h"
#include "ZEMFrmToolBar.h"
#include "ZEMHeaderGraphicProperties.h"
#include "ZEMIHeaderGraphicProperties.h"
#include "ZEMInterfaceDictionary.h"

namespace {
// What the module's side did, in order.
std::string sideLog;
}  // namespace

// A graphic properties header of a module that answers the interface.
class TstGraphicHeader : public ZEMHeaderGraphicProperties {
  ZEMDeclareClass;

public:
  // Takes the same module and command as the plain header in the test, so that the two differ only
  // in their class.
  explicit TstGraphicHeader(const char* id)
      : ZEMHeaderGraphicProperties(ZEMString(id), ZEMString(kRepsTestModule), ZEMString("ZEMHdrTstCommand"), nullptr) {}
};
ZEMImplementClass(TstGraphicHeader, Component, ZEMHeaderGraphicProperties, "Tests");

// The module's control: a push button named after the header.
class TstColorControl : public ZEMExtension, public ZEMIHeaderGraphicProperties {
  ZEMDeclareClass;

public:
  explicit TstColorControl(ZEMBaseUnknown* component = nullptr) : ZEMExtension(component) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The control's own interface is tried first, and the base class answers for the others.
    if (ZEMAnswerInterfaces<ZEMIHeaderGraphicProperties>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override {
    sideLog += "create;";
    auto* rep = new ZEMCmdRep(starter, parent);
    // The button is made as a child of the toolbar and given to the rep, which is how
    // DestroyToolbarRep() finds it again.
    rep->SetDialog(new ZEMDlgPushButton(parent, ZEMString("TstColorControl")));
    starter->SetRep(rep);
    return rep;
  }
  void DestroyToolbarRep(ZEMCmdStarter* starter) override {
    sideLog += "destroy;";
    ZEMCmdRep* rep = starter->GetRep();
    // The call is logged before this test, so a destroy without a rep would still show in sideLog.
    if (!rep) return;
    ZEMDialog* button = rep->GetDialog();
    // The dialog is read first, then the rep is made to forget it, so the rep holds no pointer to
    // a button that is about to be deleted.
    rep->ForgetDialog();
    if (button) button->Deletion();
    // The starter lets go of the rep before the rep is deleted, so it never points to a deleted
    // one.
    starter->SetRep(nullptr);
    ZEMCommandDeletion(rep);
  }
};
ZEMImplementExtension(TstColorControl, DataExtension, ZEMExtension, TstGraphicHeader, "Tests");
// The interface is tied to TstGraphicHeader only. A plain ZEMHeaderGraphicProperties doesn't
// answer it, and this is the whole difference between the answered and the unanswered cases.
ZEMImplementTIE(ZEMIHeaderGraphicProperties, TstGraphicHeader, TstColorControl);

namespace {

class GraphicPropertiesHeaderTest : public RepsTest {
protected:
  // The log is at namespace scope and outlives a test, so it has to be emptied.
  GraphicPropertiesHeaderTest() { sideLog.clear(); }
};

TEST_F(GraphicPropertiesHeaderTest, ThePainterAndTheWizardArePlainButtonsTheOthersShowTheModulesControl) {
  struct Case {
    const char* id;
    bool answered;  // the header answers ZEMIHeaderGraphicProperties
    const char* widget;  // the toolbar's only child, null for none
    const char* side;    // what the module's side did
    bool starts;
  };
  // The painter and the wizard give the same result answered or not, and an empty side log shows
  // that the module isn't even asked. The colour header shows the control only when answered, and
  // otherwise draws nothing.
  const Case cases[] = {
      {"ZEMPainterHdr", true, "TstGpStarter", "", true},
      {"ZEMPainterHdr", false, "TstGpStarter", "", true},
      {"ZEMGraphicPropertiesWizardHdr", true, "TstGpStarter", "", true},
      {"ZEMGraphicPropertiesWizardHdr", false, "TstGpStarter", "", true},
      {"ZEMChangeColorHdr", true, "TstColorControl", "create;destroy;", false},
      {"ZEMChangeColorHdr", false, nullptr, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.answered ? " answered" : " not answered"));
    sideLog.clear();
    ZEMCommandHeader* header =
        c.answered ? new TstGraphicHeader(c.id)
                   : new ZEMHeaderGraphicProperties(ZEMString(c.id), ZEMString(kRepsTestModule),
                                                    ZEMString("ZEMHdrTstCommand"), nullptr);
    auto* toolbar = new ZEMFrmToolBar(Window(), ZEMString("GraphicProperties"));
    auto* menu = new ZEMDlgSubMenu(Window(), ZEMString("Menu"));
    auto* starter = new ZEMCmdStarter(ZEMString("TstGpStarter"), ZEMCmdAccess::Declared);
    ZEMCmdRep* rep = header->CreateToolbarRep(starter, toolbar);
    EXPECT_EQ(rep != nullptr, c.widget != nullptr);
    // The module's control has already put its rep on the starter, so for it this sets the same
    // rep again.
    if (rep) starter->SetRep(rep);
    ASSERT_EQ(toolbar->GetChildCount(), c.widget ? 1 : 0);
    if (c.widget) {
      // Children are numbered from 1, so this is the only child. A plain button is named after the
      // starter, the control by the module.
      EXPECT_EQ(toolbar->GetChildFromChildNumber(1)->GetName(), c.widget);
    }
    // Checked for the painter and the wizard too: being plain buttons doesn't give them a menu
    // item.
    EXPECT_EQ(header->CreateMenuRep(starter, menu), nullptr);
    EXPECT_EQ(header->CreateCtxMenuRep(starter, menu), nullptr);
    header->DestroyMenuRep(starter);
    header->DestroyCtxMenuRep(starter);
    EXPECT_EQ(starter->GetRep(), rep) << "a menu's destroy leaves the toolbar's rep";
    EXPECT_EQ(menu->GetChildCount(), 0);

    ZEMCommand* started = header->StartCommand();
    // The plain buttons start the command named at construction. The colour header gives null even
    // when it has a control.
    EXPECT_EQ(started != nullptr, c.starts);
    Turns();

    // Also called when nothing was made. In the unanswered colour case it must leave the side log
    // empty.
    header->DestroyToolbarRep(starter);
    EXPECT_EQ(starter->GetRep(), nullptr);
    Turns();
    // Counted after Turns(), so a button whose deletion is put off has had time to go.
    EXPECT_EQ(toolbar->GetChildCount(), 0);
    // Exactly one create and one destroy, in that order: the menu calls above must not have
    // reached the module.
    EXPECT_EQ(sideLog, c.side);
    starter->Release();
    toolbar->Deletion();
    menu->Deletion();
    // The next case makes a header with the same identifier, so this one leaves the current list
    // before it is released and can't be found in its place.
    ZEMCommandHeaderList::GetCurrentList()->Unsubscribe(header);
    header->Release();
  }
}

}  // namespace
