// Test module: the two choosers of the customise dialog's toolbars page
// opened on their own, as their openers do, so that a person at the console
// or on the desktop picks several lines in them.
//   VwtTstChooseCommands   the commands list in multiple-selection mode
//   VwtTstToolbarCommands  the commands of the toolbar "Standard"
// The opener's OK tells the chosen identifiers in the status bar and closes
// the chooser.
#include <string>

#include "ZEMAfrDumpToDeclarativeCmd.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandsList.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNotification.h"
#include "ZEMToolbarCommandsList.h"
#include "l_ZEMApplicationFrame.h"

namespace {
const char* const kLibrary = "ZEMVwtTstChoosers";

ZEMCmdContainer* StandardToolbar() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  for (ZEMCmdAccess* child = frame ? frame->GetChild() : nullptr; child; child = child->GetNext())
    if (auto* toolbar = dynamic_cast<ZEMCmdContainer*>(child); toolbar && toolbar->GetTitle().ToUTF8() == "Standard")
      return toolbar;
  return nullptr;
}

// The opener: father of the chooser, it hears its OK.
template <class Chooser>
class Opener : public ZEMCommand {
public:
  Opener(const char* name, Chooser* chooser) : ZEMCommand(ZEMString(name), ZEMCommandModeShared), _chooser(chooser) {
    _chooser->SetFather(this);
    AddAnalyseNotificationCB(_chooser, _chooser->GetDiaOKNotification()->IsA(),
                             ZEMAnalyseFunction([this](ZEMCommand*, ZEMNotification*, void*) { Chosen(); }));
  }

private:
  void Chosen() {
    ZEMListValZEMString* ids = _chooser->GetSelectedCommands();
    std::string text = "Chosen:";
    for (int i = 1; ids && i <= ids->Size(); ++i) text += (i > 1 ? ", " : " ") + (*ids)[i].str();
    delete ids;
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
      frame->SetMessage(ZEMApplicationFrame::MessageType(0), ZEMUnicodeString::FromUTF8(text));
    ZEMAfrDumpToDeclarativeCmd::Close(_chooser);
    RequestDelayedDestruction();
  }
  Chooser* _chooser;
};
}  // namespace

class ZEMVwtTstChoosersAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    for (const char* name : {"VwtTstChooseCommands", "VwtTstToolbarCommands"})
      new ZEMCommandHeader(ZEMString(name), ZEMString(kLibrary), ZEMString(std::string("ZEM") + (name + 3)), nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override { return nullptr; }
};
ZEMImplementExtension(ZEMVwtTstChoosersAddin, CodeExtension, ZEMExtension, ZEMVwtTstChoosers, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMVwtTstChoosers, ZEMVwtTstChoosersAddin);

class ZEMTstChooseCommands : public Opener<ZEMCommandsList> {
  ZEMDeclareClass;

public:
  explicit ZEMTstChooseCommands(void*) : Opener("ZEMTstChooseCommands", new ZEMCommandsList(1)) {}
};
ZEMImplementClass(ZEMTstChooseCommands, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMTstChooseCommands);

class ZEMTstToolbarCommands : public Opener<ZEMToolbarCommandsList> {
  ZEMDeclareClass;

public:
  explicit ZEMTstToolbarCommands(void*) : Opener("ZEMTstToolbarCommands", new ZEMToolbarCommandsList(StandardToolbar())) {}
};
ZEMImplementClass(ZEMTstToolbarCommands, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMTstToolbarCommands);
