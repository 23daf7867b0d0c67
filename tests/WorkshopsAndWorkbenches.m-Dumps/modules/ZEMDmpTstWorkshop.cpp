// The workshop of the dump tests, a feature module loaded by name: the
// workshop "TstDmpWs" (documents of that type) and its workbench
// "TstDmpWb". Their trees hold what the dumps must tell apart: a palette,
// an anchor, a separator, an icon box, a derived container, a header used
// twice, a header named like another's class, a hidden header, a toolbar
// nested five levels deep, an empty toolbar, the "START" menu, and the
// contributions of the add-ins "TstDmpAddinA" (a toolbar and a menu item),
// "TstDmpAddinB" (two toolbars and a menu) and "TstDmpWbAddin" (a toolbar
// of the workbench).
#include <initializer_list>
#include <string>

#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMExtension.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"

namespace {
// Supplies a workshop and a workbench whose command trees are built in code, for the dumps to work
// on. Static objects register both types when the module is loaded, and QueryInterface then hands
// out the matching interface. DeclareHeaders creates the command headers and CreateAccessTree
// builds a tree whose starters refer to them by identifier, so an identifier changed in one method
// must change in the other. The golden texts and expected rows of the tests depend on these names
// and on the order of the nodes.
constexpr IID kDmpConfiguration = {0x3e8a51c7, 0x2b14, 0x4d0a, {0x9b, 0x61, 0x07, 0x3c, 0x5d, 0xe2, 0x18, 0x4f}};

// The pointer is not kept or returned, so nothing in this module frees a header afterwards.
void Header(const char* identifier, const char* className, int visible = 1) {
  auto* header = new ZEMCommandHeader(ZEMString(identifier), ZEMString("ZEMDmpTstWorkshop"), ZEMString(className),
                                      nullptr, 1);
  if (!visible) header->SetVisibility(0);
}

// Children are linked in the order of the list. Arguments are evaluated first, so nested calls
// build a tree from the inside out and each child is complete when it is added.
ZEMCmdContainer* Container(const char* name, std::initializer_list<ZEMCmdAccess*> children = {}) {
  auto* container = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
  for (ZEMCmdAccess* child : children) container->AddChild(child);
  return container;
}

// Without a command the starter carries its name alone, as DmpOpen does, whose name is also a
// header identifier. DmpNewAgain matches no header and therefore names DmpNew as its command.
ZEMCmdStarter* Starter(const char* name, const char* command = nullptr, const char* anchor = nullptr) {
  auto* starter = new ZEMCmdStarter(ZEMString(name), ZEMCmdAccess::Declared);
  if (command) starter->SetCommand(ZEMString(command), 0);
  if (anchor) starter->SetAnchorName(ZEMString(anchor));
  return starter;
}

// Marks the node alone (still unlinked) as the add-in's contribution.
template <class Node>
Node* Of(const char* addin, Node* node) {
  node->SetAddin(ZEMString(addin), 1);
  return node;
}

class DmpWorkshop : public ZEMExtension, public ZEMIWorkshop {
  ZEMDeclareClass;

public:
  // The workshop interface is answered here and every other request goes on to the base class,
  // which must stay the fallback for the extension to answer its own interfaces.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {
    Header("DmpNew", "DmpNewCmd");
    // DmpSharedClass is the class of this header and the identifier of the next one, whose class
    // is DmpOtherCmd. A lookup that mixes up the two kinds of name would pick the wrong header.
    Header("DmpOpen", "DmpSharedClass");
    Header("DmpSharedClass", "DmpOtherCmd");
    Header("DmpHidden", "DmpHiddenCmd", 0);
    Header("DmpDeepCmd", "DmpDeepCmd");
    Header("DmpAddinACmd", "DmpAddinACmd");
    Header("DmpAddinBCmd", "DmpAddinBCmd");
    // Static, so that the address given to the header stays valid after this method returns.
    static int pointed = 0;
    new ZEMCommandHeader(ZEMString("DmpWithPointer"), ZEMString("ZEMDmpTstWorkshop"), ZEMString("DmpPointerCmd"),
                         &pointed, 1);
    new ZEMCommandHeader(ZEMString("DmpWithText"), ZEMString("DmpTextCmd"), ZEMString("an argument"), 0);
  }
  ZEMCmdWorkshop* CreateAccessTree() override {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("TstDmpWs"), ZEMCmdAccess::Declared);
    // The header DmpNew is reached twice in this toolbar, directly and through DmpNewAgain in the
    // box. DmpOpen takes its sibling DmpNew as anchor.
    ZEMCmdContainer* tools =
        Container("DmpTools", {Starter("DmpNew"), Starter("DmpOpen", nullptr, "DmpNew"),
                               new ZEMCmdSeparator(ZEMString("DmpSep"), ZEMCmdAccess::Declared),
                               Container("DmpBox", {Starter("DmpNewAgain", "DmpNew"), Starter("DmpSharedClass")}),
                               Starter("DmpHidden")});
    tools->AddView(3, ZEMCmdContainer::Left);
    // A workbench node serves as the derived container: it takes children like a plain container
    // but has another class, which the dumps must notice.
    auto* derived = new ZEMCmdWorkbench(ZEMString("DmpDerived"), ZEMCmdAccess::Declared);
    derived->AddChild(Starter("DmpInsideDerived", "DmpNew"));
    tools->AddChild(derived);
    workshop->AddChild(tools);
    workshop->AddChild(Of("TstDmpAddinA", Container("DmpAddinATools", {Starter("DmpAddinA", "DmpAddinACmd")})));
    // Counting the workshop as level 1, DmpDeep is level 2, the names DmpLevel3 to DmpLevel5 give
    // their own depth, and the starter sits below them at level 6.
    workshop->AddChild(Container(
        "DmpDeep", {Container("DmpLevel3", {Container("DmpLevel4", {Container("DmpLevel5", {Starter("DmpDeepCmd")})})})}));
    // DmpEmpty stands between the two toolbars of TstDmpAddinB, so contributions of one add-in
    // cannot be found by looking at neighbours alone.
    workshop->AddChild(Of("TstDmpAddinB", Container("DmpAddinBTools1", {Starter("DmpAddinB1", "DmpAddinBCmd")})));
    workshop->AddChild(Container("DmpEmpty", {Container("DmpEmptyBox")}));
    workshop->AddChild(Of("TstDmpAddinB", Container("DmpAddinBTools2", {Starter("DmpAddinB2", "DmpAddinBCmd")})));

    ZEMCmdContainer* file = Container("DmpFile", {Starter("DmpNew"), new ZEMCmdSeparator(ZEMCmdAccess::Declared)});
    // Here an add-in contributes a single item inside the workshop's own menu; below, TstDmpAddinB
    // contributes a whole menu to the bar.
    file->AddChild(Of("TstDmpAddinA", Starter("DmpAddinAItem", "DmpAddinACmd")));
    ZEMCmdContainer* bar = Container("DmpMenuBar", {Container("START", {Starter("DmpStartItem", "DmpNew")}), file});
    bar->AddChild(Of("TstDmpAddinB", Container("DmpAddinMenu", {Starter("DmpAddinBItem", "DmpAddinBCmd")})));
    bar->AddChild(Container("DmpNothing"));
    workshop->SetMenu(bar);
    // This node carries only the name of the workbench. The toolbars and menus come from
    // DmpWorkbench::CreateAccessTree, whose root has the same name.
    workshop->SetWorkbench(new ZEMCmdWorkbench(ZEMString("TstDmpWb"), workshop));
    return workshop;
  }
  // The same interface name is registered for TstDmpWb at the end of the file, and the two must
  // agree for the workbench to belong to this workshop.
  const char* GetConfigurationInterfaceName() override { return "ZEMITstDmpConfiguration"; }
  const char* GetAddinInterfaceName() override { return "ZEMITstDmpWsAddin"; }
};
ZEMImplementExtension(DmpWorkshop, CodeExtension, ZEMExtension, TstDmpWs, "ZEMDmpTstWorkshop");
ZEMImplementTIE(ZEMIWorkshop, TstDmpWs, DmpWorkshop);
// Nothing refers to this object; it exists for what its constructor does when the module is
// loaded.
[[maybe_unused]] const ZEMFactoryToken workshopToken("TstDmpWs", "TstDmpWs");

// The workbench side follows the same scheme as the workshop. The name TstDmpWb is repeated in the
// macros, the token, the dictionary entry, the tree's root and the node set by the workshop, and
// has to stay the same in all of them.
class DmpWorkbench : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {
    Header("DmpWbCmd", "DmpWbCmd");
    Header("DmpWbAddinCmd", "DmpWbAddinCmd");
  }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString("TstDmpWb"), ZEMCmdAccess::Declared);
    ZEMCmdContainer* tools = Container("DmpWbTools", {Starter("DmpWbItem", "DmpWbCmd")});
    tools->AddView(0, ZEMCmdContainer::Top);
    workbench->AddChild(tools);
    workbench->AddChild(Of("TstDmpWbAddin", Container("DmpWbAddinTools", {Starter("DmpWbAddinItem", "DmpWbAddinCmd")})));
    // The menu gets a starter object of its own with the same name and command as the one in the
    // toolbar, since each tree builds its own nodes.
    workbench->SetMenu(Container("DmpWbMenuBar", {Container("DmpWbMenu", {Starter("DmpWbItem", "DmpWbCmd")})}));
    return workbench;
  }
  const char* GetAddinInterfaceName() override { return "ZEMITstDmpWbAddin"; }
};
ZEMImplementExtension(DmpWorkbench, CodeExtension, ZEMExtension, TstDmpWb, "ZEMDmpTstWorkshop");
ZEMImplementTIE(ZEMIWorkbench, TstDmpWb, DmpWorkbench);
[[maybe_unused]] const ZEMFactoryToken workbenchToken("TstDmpWb", "TstDmpWb");
// The variable only gives the call a place to run during static initialisation, so the entry is in
// the dictionary once the module is loaded.
[[maybe_unused]] const int workbenchListed =
    ZEMInterfaceDictionary::Register("TstDmpWb", kDmpConfiguration, "ZEMITstDmpConfiguration", nullptr);
}  // namespace
