// Test feature module of the headers made elsewhere. Its general add-in
//  - makes the XML-described header "XmlTstHello" through the library's
//    class object (ZEMDllGetClassObject), with its own catalogue
//    "ZEMSrfTstXmlHeaders" (the button's title), and puts it in its toolbar
//    "XmlTstToolbar"; the command it starts writes to the status bar;
//  - declares "XmlTstJournalOff", whose command sets the journal mode to 0;
//  - implements the colour control of the graphic properties toolbar
//    ("ZEMChangeColorHdr"): a button whose presses go round three colours.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ClassObjectZEMAfrXmlHeader.h"
#include "ZEMAfrControllers.h"
#include "ZEMAfrXmlHeader.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgPushButton.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMHeaderGraphicProperties.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIAfrXmlHeaderBehavior.h"
#include "ZEMIFrameController.h"
#include "ZEMIHeaderGraphicProperties.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMJournalMode.h"
#include "ZEMNotification.h"

namespace {
const char* const kLibrary = "ZEMSrfTstXmlHeaders";

const CLSID kXmlHeaderClass = {0x8CFBEE4F, 0xE45F, 0x0000, {0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x00}};

void Status(const wchar_t* text) {
  ZEMIFrameController* frame = nullptr;
  if (ZEMAfrGetFrameController(&frame) != S_OK || !frame) return;
  frame->SetMessage(0, text);
  frame->Release();
}

// An XML-described header made as a module that reads XML does: through
// the class object, initialised and given its resource file; the creator's
// reference goes, the header stays.
void MakeXmlHeader(const char* id, const char* command, const char* resourceFile) {
  void* object = nullptr;
  if (ZEMDllGetClassObject(kXmlHeaderClass, IID_IClassFactory, &object) != S_OK) return;
  auto* factory = static_cast<IClassFactory*>(object);
  void* made = nullptr;
  const HRESULT created = factory->CreateInstance(nullptr, IID_ZEMBaseUnknown, &made);
  factory->Release();
  if (created != S_OK) return;
  auto* unknown = static_cast<ZEMBaseUnknown*>(made);
  if (auto* header = dynamic_cast<ZEMAfrXmlHeader*>(unknown)) {
    header->Init(ZEMString(id), ZEMString(kLibrary), ZEMString(command));
    header->SetResourceFile(ZEMString(resourceFile));
  }
  unknown->Release();
}
}  // namespace

class ZEMSrfTstXmlAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    MakeXmlHeader("XmlTstHello", "ZEMSrfTstXmlHello", "ZEMSrfTstXmlHeaders");
    new ZEMCommandHeader(ZEMString("XmlTstJournalOff"), ZEMString(kLibrary), ZEMString("ZEMSrfTstJournalOff"), nullptr,
                         1);
  }
  ZEMCmdContainer* CreateToolbars() override {
    auto* toolbar = new ZEMCmdContainer(ZEMString("XmlTstToolbar"), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("XmlTstHello"), ZEMCmdAccess::Declared));
    return toolbar;
  }
};
ZEMImplementExtension(ZEMSrfTstXmlAddin, CodeExtension, ZEMExtension, ZEMSrfTstXmlHeaders, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMSrfTstXmlHeaders, ZEMSrfTstXmlAddin);

// The command of the XML header.
class ZEMSrfTstXmlHello : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSrfTstXmlHello(void*) : ZEMCommand(ZEMString("ZEMSrfTstXmlHello")) {
    Status(L"Hello from the XML header");
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMSrfTstXmlHello, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMSrfTstXmlHello);

class ZEMSrfTstJournalOff : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSrfTstJournalOff(void*) : ZEMCommand(ZEMString("ZEMSrfTstJournalOff")) {
    ZEMJournalMode::SetMode(ZEMJournalMode::JournalOff);
    Status(L"Journal mode 0");
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMSrfTstJournalOff, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMSrfTstJournalOff);

// The XML header's life, told on standard error when ZEM_XML_TST_HOOKS is
// set.
class ZEMSrfTstXmlBehavior : public ZEMExtension, public ZEMIAfrXmlHeaderBehavior {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrXmlHeaderBehavior>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void LogicalBirth() override { Tell("birth"); }
  void DoShow() override { Tell("show"); }
  void DoHide() override { Tell("hide"); }
  void LogicalDeath() override { Tell("death"); }

private:
  static void Tell(const char* hook) {
    if (std::getenv("ZEM_XML_TST_HOOKS")) std::fprintf(stderr, "XmlTstHello %s\n", hook);
  }
};
ZEMImplementExtension(ZEMSrfTstXmlBehavior, DataExtension, ZEMExtension, ZEMAfrXmlHeader, "Tests");
ZEMImplementTIE(ZEMIAfrXmlHeaderBehavior, ZEMAfrXmlHeader, ZEMSrfTstXmlBehavior);

// The colour control: a button titled with the current colour.
class ZEMSrfTstColorRep : public ZEMCmdRep {
  ZEMDeclareClass;

public:
  ZEMSrfTstColorRep(ZEMCmdStarter* starter, ZEMDialog* parent) : ZEMCmdRep(starter, parent) {
    auto* button = new ZEMDlgPushButton(parent, ZEMString("ColorControl"));
    button->SetFather(this);
    SetDialog(button);
    Show();
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification()->IsA(),
                             [this](ZEMCommand*, ZEMNotification*, void*) {
                               _colour = (_colour + 1) % 3;
                               Show();
                             });
  }

private:
  void Show() {
    static const char* const colours[] = {"Red", "Green", "Blue"};
    if (ZEMDialog* button = GetDialog())
      button->SetTitle(ZEMUnicodeString::FromUTF8(std::string("Color: ") + colours[_colour]));
  }
  int _colour = 0;
};
ZEMImplementClass(ZEMSrfTstColorRep, Component, ZEMCmdRep, "Tests");

class ZEMSrfTstGraphicProperties : public ZEMExtension, public ZEMIHeaderGraphicProperties {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIHeaderGraphicProperties>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // Only the colour: the other properties have no control of this module.
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override {
    auto* header = dynamic_cast<ZEMCommandHeader*>(GetComponent());
    if (!starter || !header || header->GetID() != "ZEMChangeColorHdr") return nullptr;
    auto* rep = new ZEMSrfTstColorRep(starter, parent);
    starter->SetRep(rep);
    return rep;
  }
  void DestroyToolbarRep(ZEMCmdStarter* starter) override {
    ZEMCmdRep* rep = starter ? starter->GetRep() : nullptr;
    if (!rep) return;
    starter->SetRep(nullptr);
    ZEMDialog* button = rep->GetDialog();
    rep->ForgetDialog();
    if (button) button->RequestDelayedDestruction();
    rep->RequestDelayedDestruction();
  }
};
ZEMImplementExtension(ZEMSrfTstGraphicProperties, DataExtension, ZEMExtension, ZEMHeaderGraphicProperties, "Tests");
ZEMImplementTIE(ZEMIHeaderGraphicProperties, ZEMHeaderGraphicProperties, ZEMSrfTstGraphicProperties);
