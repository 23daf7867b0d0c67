// A feature module as the frame sees it. At load it registers:
// - the workshop "TstWbWs" (factory "TstWbWsFactory"), whose tree holds the
//   placeholders TstWbA, TstWbB, TstWbC in that order;
// - the workbench factories "TstWb<X>Factory" for TstWbA, TstWbB, TstWbC
//   and TstWbBig, whose trees are "TstWb<X>Tree" with a toolbar
//   "TstWb<X>Tools" and a menu "EDIT" holding "TstWb<X>Item";
// - the initialisation objects "TstWbA_init", "TstWbB_init";
// - the workshop and its workbenches in the dictionary, for the catalogue.
#include <map>
#include <string>
#include <vector>

#include "WbTestJournal.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkbenchInitialization.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMTestFactories.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

// Journals what the frame asks of a test workshop and its workbenches. The factories and
// initialisation objects push lines into one state, reached through TheState, and the tree and
// header factories look up settings there to vary what they build. Tokens, ties and dictionary
// entries are set up by static objects while the module loads, before a factory is asked for
// anything. One C++ class serves several components, so an object finds out which workbench it
// stands for from its component type.
ZEMWbTestDefineJournalIID();

namespace {
// The state is a local static, built at the first call, so code that runs during load can't meet
// it unconstructed.
ZEMWbTestJournalState& TheState() {
  static ZEMWbTestJournalState state;
  return state;
}
// A key that was not set counts as 0. The lookup uses find, so asking for a setting does not add
// it to the map.
int Setting(const std::string& key) {
  auto it = TheState().settings.find(key);
  return it == TheState().settings.end() ? 0 : it->second;
}
// Gives "-" when there is no frame, so a journal line can be written in that case too.
std::string Access() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetAccessUnderConstruction().str() : std::string("-");
}
ZEMCmdContainer* Container(const std::string& name) {
  return new ZEMCmdContainer(ZEMString(name.c_str()), ZEMCmdAccess::Declared);
}
}  // namespace

class ZEMWbTestJournalObject : public ZEMWbTestJournalOf<&TheState> {};
ZEMDeclareExternalFactory(ZEMWbTestJournalObject);

// ---------------------------------------------------------------- workbenches

class TstWorkbenchFactory : public ZEMTestExtension<ZEMIWorkbench> {
  ZEMDeclareClass;

public:
  // "TstWbAFactory" makes "TstWbA".
  std::string Name() const {
    // The last seven characters are cut without being compared: "TstWbBigFactory" has 15, which
    // leaves the 8 of "TstWbBig". A component tied to this class must therefore have a name ending
    // in "Factory".
    std::string type = ComponentType();
    return type.substr(0, type.size() - std::string("Factory").size());
  }
  void DeclareHeaders() override {
    const std::string name = Name();
    // The access and the environment are read at the moment of the call, before a header exists,
    // so the line shows the state the frame had set up beforehand.
    TheState().lines.push_back("declare " + name + " access=" + Access() + " env=" + GetCommandEnvironment().str());
    new ZEMCommandHeader(ZEMString((name + "Cmd").c_str()), ZEMFrmState(1));
    // With "headers.TstWbBig" at 3 this adds TstWbBigCmd1 to TstWbBigCmd3 to the plain
    // TstWbBigCmd. Without the setting the loop does not run.
    for (int i = 1; i <= Setting("headers." + name); ++i)
      new ZEMCommandHeader(ZEMString((name + "Cmd" + std::to_string(i)).c_str()), ZEMFrmState(1));
  }
  ZEMCmdWorkbench* CreateAccessTree() override {
    const std::string name = Name();
    // Written before the null setting is looked at, so a refused tree still leaves its line.
    TheState().lines.push_back("tree " + name + " access=" + Access());
    if (Setting("null." + name)) return nullptr;
    auto* tree = new ZEMCmdWorkbench(ZEMString((name + "Tree").c_str()), ZEMCmdAccess::Declared);
    tree->SetChild(Container(name + "Tools"));
    ZEMCmdContainer* menu = Container(name + "Menu");
    ZEMCmdContainer* edit = Container("EDIT");
    // The item hangs three levels down, as menu, then EDIT, then starter; the menu goes to the
    // tree by SetMenu, while the toolbar is its child.
    edit->SetChild(new ZEMCmdStarter(ZEMString((name + "Item").c_str()), ZEMCmdAccess::Declared));
    menu->SetChild(edit);
    tree->SetMenu(menu);
    return tree;
  }
  // TstWbA: X Y X -> P Q R. TstWbB: X Y X -> P (shorter than the matches).
  void GetInterfaceSubstitutions(std::vector<const IID*>& standard, std::vector<const IID*>& custom) override {
    const std::string name = Name();
    // TstWbC and TstWbBig leave both lists as the caller passed them.
    if (name != "TstWbA" && name != "TstWbB") return;
    // ZEMIWorkbench stands first and third on purpose, so one interface has two places in the
    // list.
    standard = {&IID_ZEMIWorkbench, &IID_ZEMIWorkshop, &IID_ZEMIWorkbench};
    // Entries pair by position: ZEMIWorkbench meets ZEMBaseUnknown first and
    // ZEMIWorkbenchInitialization third, and ZEMIWorkshop in the middle meets itself.
    if (name == "TstWbA") custom = {&IID_ZEMBaseUnknown, &IID_ZEMIWorkshop, &IID_ZEMIWorkbenchInitialization};
    else custom = {&IID_ZEMBaseUnknown};
  }
};
ZEMImplementExtension(TstWorkbenchFactory, CodeExtension, ZEMExtension, TstWbAFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, TstWbAFactory, TstWorkbenchFactory);
// The extension is declared with TstWbAFactory; the further ties give the same class to the other
// factories, which is why Name() has to ask for the component type.
ZEMImplementTIE(ZEMIWorkbench, TstWbBFactory, TstWorkbenchFactory);
ZEMImplementTIE(ZEMIWorkbench, TstWbCFactory, TstWorkbenchFactory);
ZEMImplementTIE(ZEMIWorkbench, TstWbBigFactory, TstWorkbenchFactory);

// The tokens exist for what their constructors do at load. Nothing reads them afterwards, hence
// maybe_unused.
[[maybe_unused]] static const ZEMFactoryToken tokenA("TstWbAFactory", "TstWbA");
[[maybe_unused]] static const ZEMFactoryToken tokenB("TstWbBFactory", "TstWbB");
[[maybe_unused]] static const ZEMFactoryToken tokenC("TstWbCFactory", "TstWbC");
[[maybe_unused]] static const ZEMFactoryToken tokenBig("TstWbBigFactory", "TstWbBig");

class TstWorkbenchInitialization : public ZEMTestExtension<ZEMIWorkbenchInitialization> {
  ZEMDeclareClass;

public:
  std::string Name() const {
    std::string type = ComponentType();
    // Cuts the five characters of "_init", so "TstWbA_init" is journalled as "TstWbA", the same
    // name the factory lines use.
    return type.substr(0, type.size() - std::string("_init").size());
  }
  void EnterWorkbench() override { TheState().lines.push_back("enter " + Name()); }
  void LeaveWorkbench() override { TheState().lines.push_back("leave " + Name()); }
};
ZEMImplementExtension(TstWorkbenchInitialization, CodeExtension, ZEMExtension, TstWbA_init, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbenchInitialization, TstWbA_init, TstWorkbenchInitialization);
// Just TstWbA and TstWbB are tied to this class, so TstWbC and TstWbBig get no enter or leave
// lines from it.
ZEMImplementTIE(ZEMIWorkbenchInitialization, TstWbB_init, TstWorkbenchInitialization);

// ---------------------------------------------------------------- workshop

class TstWbWorkshopFactory : public ZEMTestWorkshopFactory {
  ZEMDeclareClass;

public:
  ZEMCmdWorkshop* CreateAccessTree() override {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("TstWbWs"), ZEMCmdAccess::Declared);
    workshop->SetChild(Container("TstWbWsTools"));
    ZEMCmdContainer* menu = Container("TstWbWsMenu");
    ZEMCmdContainer* file = Container("FILE");
    file->SetChild(new ZEMCmdStarter(ZEMString("TstWbWsItem"), ZEMCmdAccess::Declared));
    menu->SetChild(file);
    workshop->SetMenu(menu);
    ZEMCmdAccess* last = nullptr;
    // The first placeholder goes to the workshop and each later one to its predecessor, giving the
    // chain TstWbA, TstWbB, TstWbC. TstWbBig has a factory but no place here.
    for (const char* name : {"TstWbA", "TstWbB", "TstWbC"}) {
      auto* placeholder = new ZEMCmdWorkbench(ZEMString(name), workshop);
      // The constructor took the workshop where the other nodes take Declared, so the persistence
      // is given in a call of its own.
      placeholder->SetPersistence(ZEMCmdAccess::Declared);
      if (last) last->SetNext(placeholder);
      else workshop->SetWorkbench(placeholder);
      last = placeholder;
    }
    return workshop;
  }
};
ZEMImplementExtension(TstWbWorkshopFactory, CodeExtension, ZEMExtension, TstWbWsFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkshop, TstWbWsFactory, TstWbWorkshopFactory);
[[maybe_unused]] static const ZEMFactoryToken tokenWs("TstWbWsFactory", "TstWbWs");

// The catalogue finds the workshop and its workbenches in the dictionary.
constexpr IID kTstWbWsConfiguration = {0x3e5a7c01, 0x1b2d, 0x4f6e, {0x9a, 0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76}};
[[maybe_unused]] static const int workshopListed =
    ZEMInterfaceDictionary::Register("TstWbWs", ZEMIWorkshop::ClassId(), "ZEMIWorkshop", nullptr);
// The lambda lets a loop run as part of a static initialiser. Its 0 merely gives the variable a
// value.
[[maybe_unused]] static const int workbenchesListed = [] {
  for (const char* name : {"TstWbA", "TstWbB", "TstWbC"})
    ZEMInterfaceDictionary::Register(name, kTstWbWsConfiguration, "ZEMITstWbWsConfiguration", nullptr);
  return 0;
}();
