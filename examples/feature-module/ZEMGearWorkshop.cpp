// A feature module of its own: the workshop "Gear" (documents of type
// "Gear") with one workbench, "GearDesign", whose toolbar holds two
// commands, "GearAddTooth" and "GearRemoveTooth". The titles come from the
// catalogues beside the module; the commands tell the tooth count in the
// status bar.
#include <string>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMUnicodeString.h"

namespace {
// Adds a workshop, its workbench and two tooth commands to the application, linked by strings and
// not by direct calls. Static objects register the names when the module loads; the workshop's
// tree then names the workbench, whose factory declares headers that name the command classes.
// Constructing a command does its whole work on the tooth count that both commands share. A name
// changed in one place must therefore be changed wherever it is repeated.
constexpr IID kGearConfiguration = {0x6b2d1ef2, 0x3c4d, 0x4e6f, {0x90, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67, 0x78}};

// One count for both commands, set to 12 on first use and kept until the process ends; it belongs
// to no document.
int& Teeth() {
  static int teeth = 12;
  return teeth;
}

// The headers of the module, a family of their own: their titles come from
// the catalogue "ZEMGearHeader".
class ZEMGearHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  // The class name must be that of a command class in this module, since the header holds it only
  // as text.
  ZEMGearHeader(const char* identifier, const char* className)
      : ZEMCommandHeader(ZEMString(identifier), ZEMString("ZEMGearWorkshop"), ZEMString(className), nullptr, 1) {}
  explicit ZEMGearHeader(ZEMGearHeader* source) : ZEMCommandHeader(source) {}
  // Puts the module's own catalogue in front of the inherited ones: index 0 gives "ZEMGearHeader",
  // index 1 gives what the base class has at 0, index 2 what it has at 1.
  ZEMString GetResourceFile(int index) override {
    return index <= 0 ? ZEMString("ZEMGearHeader") : ZEMCommandHeader::GetResourceFile(index - 1);
  }
  // Copies as the derived type, so that a clone still finds its titles in the module's catalogue.
  ZEMCommandHeader* Clone() override { return new ZEMGearHeader(this); }
};
ZEMImplementClass(ZEMGearHeader, Component, ZEMCommandHeader, "ZEMGearWorkshop");

// A one-shot command: it changes the count by its step and ends.
template <int Step>
class ZEMGearToothCommand : public ZEMCommand {
public:
  ZEMGearToothCommand() : ZEMCommand(ZEMString("ZEMGearToothCommand"), ZEMCommandModeBackground) {
    // The count never falls below 3: removing a tooth from 4 gives 3, but from 3 it would give 2,
    // so the count stays. The message below is shown in either case.
    if (Teeth() + Step >= 3) Teeth() += Step;
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
      frame->SetMessage(0, ZEMUnicodeString::FromUTF8("Gear: " + std::to_string(Teeth()) + " teeth"));
    // Asks for destruction later, as the object is still inside its own constructor here.
    RequestDelayedDestruction();
  }
};

// Gives the template instance a plain class name, the one that the "GearAddTooth" header refers
// to.
class ZEMGearAddTooth : public ZEMGearToothCommand<1> {
  ZEMDeclareClass;
};
ZEMImplementClass(ZEMGearAddTooth, Component, ZEMCommand, "ZEMGearWorkshop");
ZEMDeclareExternalFactory(ZEMGearAddTooth);

class ZEMGearRemoveTooth : public ZEMGearToothCommand<-1> {
  ZEMDeclareClass;
};
ZEMImplementClass(ZEMGearRemoveTooth, Component, ZEMCommand, "ZEMGearWorkshop");
ZEMDeclareExternalFactory(ZEMGearRemoveTooth);

class GearWorkshop : public ZEMExtension, public ZEMIWorkshop {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // Nothing to declare here, as the commands' headers come from the workbench's factory.
  void DeclareHeaders() override {}
  ZEMCmdWorkshop* CreateAccessTree() override {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("Gear"), ZEMCmdAccess::Declared);
    // Carries only the name and the owning workshop; the toolbar is built in
    // GearDesignWorkbench::CreateAccessTree.
    workshop->SetWorkbench(new ZEMCmdWorkbench(ZEMString("GearDesign"), workshop));
    return workshop;
  }
  // Has to equal the interface name under which "GearDesign" is registered at the end.
  const char* GetConfigurationInterfaceName() override { return "ZEMIGearConfiguration"; }
  const char* GetAddinInterfaceName() override { return nullptr; }
};
ZEMImplementExtension(GearWorkshop, CodeExtension, ZEMExtension, Gear, "ZEMGearWorkshop");
ZEMImplementTIE(ZEMIWorkshop, Gear, GearWorkshop);
// Nothing reads this object; constructing it at load is what registers the name.
[[maybe_unused]] const ZEMFactoryToken gearToken("Gear", "Gear");

class GearDesignWorkbench : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The first argument is the identifier that the toolbar's starters use, the second the command
  // class.
  void DeclareHeaders() override {
    new ZEMGearHeader("GearAddTooth", "ZEMGearAddTooth");
    new ZEMGearHeader("GearRemoveTooth", "ZEMGearRemoveTooth");
  }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString("GearDesign"), ZEMCmdAccess::Declared);
    auto* toolbar = new ZEMCmdContainer(ZEMString("GearToolbar"), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("GearAddTooth"), ZEMCmdAccess::Declared));
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("GearRemoveTooth"), ZEMCmdAccess::Declared));
    workbench->AddChild(toolbar);
    return workbench;
  }
};
ZEMImplementExtension(GearDesignWorkbench, CodeExtension, ZEMExtension, GearDesign, "ZEMGearWorkshop");
ZEMImplementTIE(ZEMIWorkbench, GearDesign, GearDesignWorkbench);
// The frame finds a workbench's factory through the token of its name.
[[maybe_unused]] const ZEMFactoryToken designToken("GearDesign", "GearDesign");

// The variable exists only so that Register runs at load. It lists the workbench under the
// workshop's configuration interface and passes no creation function.
[[maybe_unused]] const int designListed =
    ZEMInterfaceDictionary::Register("GearDesign", kGearConfiguration, "ZEMIGearConfiguration", nullptr);
}  // namespace
