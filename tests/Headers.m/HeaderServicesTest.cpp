/*
 * Covers the functions that reach headers by identifier, the interfaces around headers, and the
 * sensitivity manager. A test factory and a test workbench are registered under names that the
 * frame can look up, so the functions find them without being handed a pointer. The identifier
 * functions report through HRESULT codes, and the lookup clears its output when nothing is found.
 * Starting a command by identifier is the call that may load a workbench; finding and setting work
 * on headers that already exist.
 */
#include <map>
#include <string>
#include <vector>

#include "HeadersStartSupport.h"
#include "ZEMFactoryToken.h"
#include "ZEMAfrHeaderFunctions.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdHeaderSensitivityMngt.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDocument.h"
#include "ZEMExtension.h"
#include "ZEMFrmContext.h"
#include "ZEMIAfrBottomToolbarHeaderArgument.h"
#include "ZEMIAfrCommandHeaderArgument.h"
#include "ZEMIAfrCommandHeaderFactory.h"
#include "ZEMIHeaderGraphicProperties.h"
#include "ZEMIHeaderSpecialize.h"
#include "ZEMIHelp.h"
#include "ZEMIWorkbench.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"

namespace {

// ---------------------------------------------------------------- header factories

// What the factory of the prefix "ZEMTst" was asked for.
std::vector<std::string> factoryCalls;

class TstHeaderFactory : public ZEMExtension, public ZEMIAfrCommandHeaderFactory {
  ZEMDeclareClass;

public:
  // Answers the factory interface itself and leaves the rest to the base class, so the object
  // keeps its extension interfaces.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrCommandHeaderFactory>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The call is recorded before the refusal, so a refused identifier still counts as asked. On
  // success the header registers itself in the global list, which is why its pointer is not kept.
  HRESULT CreateHeader(ZEMString identifier) override {
    factoryCalls.push_back(identifier.str());
    if (identifier == "ZEMTstRefused") return E_INVALIDARG;
    new ZEMCommandHeader(identifier, 1);
    return S_OK;
  }
};
// The component name joins the six characters "ZEMTst" to "HdrFactory". The lookup by prefix
// depends on it, so renaming the component would leave these identifiers without a factory.
ZEMImplementExtension(TstHeaderFactory, CodeExtension, ZEMExtension, ZEMTstHdrFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIAfrCommandHeaderFactory, ZEMTstHdrFactory, TstHeaderFactory);

class HeadersFunctionsTest : public HeadersStartTest {
protected:
  // The record is a global, so what an earlier test asked for is cleared here.
  HeadersFunctionsTest() { factoryCalls.clear(); }
};

TEST_F(HeadersFunctionsTest, HeadersAreCreatedByTheFactoryOfTheirFirstSixCharacters) {
  struct Case {
    const char* identifier;
    HRESULT answer;
    bool asked;
  };
  // An identifier needs at least 10 characters and a prefix with a factory: "ZEMTst123" has 9 and
  // is turned down before the factory is asked, while "ZEMOtherHeader" is long enough but no
  // factory answers for "ZEMOth". A refusal by the factory itself passes its own code through.
  for (const Case& c : {
           Case{"ZEMTstFirstHdr", S_OK, true},
           Case{"ZEMTst.second", S_OK, true},  // whatever the first 6 characters are
           Case{"ZEMTstRefused", E_INVALIDARG, true},
           Case{"ZEMTst123", E_NOTIMPL, false},  // fewer than 10 characters
           Case{"ZEMOtherHeader", E_NOTIMPL, false},
           Case{"", E_NOTIMPL, false},
       }) {
    factoryCalls.clear();
    EXPECT_EQ(ZEMAfrCreateCommandHeader(ZEMString(c.identifier)), c.answer) << c.identifier;
    EXPECT_EQ(factoryCalls, c.asked ? std::vector<std::string>{c.identifier} : std::vector<std::string>{})
        << c.identifier;
    // A header must exist exactly when the answer is S_OK, so a refusal leaves nothing behind in
    // the list.
    EXPECT_EQ(Find(c.identifier) != nullptr, c.answer == S_OK) << c.identifier;
  }
}

TEST_F(HeadersFunctionsTest, FindSetAndStartByIdentifierAnswerResultCodes) {
  ZEMCommandHeader* header = Declare("Reached", "ZEMHdrTstCommand");
  ZEMCommandHeader* found = nullptr;
  EXPECT_EQ(ZEMAfrGetCommandHeader(ZEMString("Reached"), found), S_OK);
  EXPECT_EQ(found, header);
  EXPECT_EQ(ZEMAfrSetCommandHeaderIconName(ZEMString("Reached"), ZEMString("I_Reached")), S_OK);
  EXPECT_EQ(header->GetIconName(0), "I_Reached");
  EXPECT_EQ(ZEMAfrSetCommandHeaderTitle(ZEMString("Reached"), ZEMUStr("Reached!")), S_OK);
  EXPECT_EQ(header->GetTitle(), ZEMUStr("Reached!"));

  for (const char* missing : {"", "Unreached"}) {
    // Set to a real header first, so that the null below shows the failed lookup cleared it.
    found = header;
    EXPECT_EQ(ZEMAfrGetCommandHeader(ZEMString(missing), found), E_FAIL) << missing;
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(ZEMAfrSetCommandHeaderIconName(ZEMString(missing), ZEMString("I_x")), E_FAIL) << missing;
    EXPECT_EQ(ZEMAfrSetCommandHeaderTitle(ZEMString(missing), ZEMUStr("x")), E_FAIL) << missing;
  }

  struct Case {
    const char* identifier;
    HRESULT answer;
  };
  Declare("RefusedVariant", "ZEMHdrTstCommand", 0, true);
  Declare("NotMade", "ZEMHdrTstMissing");
  // The three rows separate a start, a variant that refuses because its state is 0, and a header
  // whose class cannot be made. Both failures give E_FAIL and leave the command null.
  for (const Case& c : {Case{"Reached", S_OK}, Case{"RefusedVariant", E_FAIL}, Case{"NotMade", E_FAIL}}) {
    ZEMCommand* command = nullptr;
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMAfrStartCommand(ZEMString(c.identifier), command), c.answer); });
    Track(command);
    EXPECT_EQ(command != nullptr, c.answer == S_OK) << c.identifier;
  }
}

// The workbench "TstSrvWb" of workshop "SrvWks" declares "ZEMSrvLateHdr".
class TstServicesWorkbench : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The header goes straight into the global list on construction, so running this method is what
  // makes the identifier findable.
  void DeclareHeaders() override {
    new ZEMCommandHeader(ZEMString("ZEMSrvLateHdr"), ZEMString(kTestModule), ZEMString("ZEMHdrTstCommand"), nullptr,
                         1);
  }
  ZEMCmdWorkbench* CreateAccessTree() override { return new ZEMCmdWorkbench(ZEMString("TstSrvWb"), ZEMCmdAccess::Declared); }
};
ZEMImplementExtension(TstServicesWorkbench, CodeExtension, ZEMExtension, TstSrvWb, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, TstSrvWb, TstServicesWorkbench);
// The factory of each workbench is registered for its name.
[[maybe_unused]] const ZEMFactoryToken tokenTstSrvWb("TstSrvWb", "TstSrvWb");

TEST_F(HeadersFunctionsTest, OnlyStartingLoadsTheWorkbenchThatDeclaresAHeader) {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("SrvWks"), ZEMCmdAccess::Declared);
  auto* placeholder = new ZEMCmdWorkbench(ZEMString("TstSrvWb"), workshop);
  workshop->SetWorkbench(placeholder);
  // The workbench current at entry: built already, so entering loads nothing.
  auto* home = new ZEMCmdWorkbench(ZEMString("SrvHome"), ZEMCmdAccess::Declared);
  // Priority 1 makes this workbench the current one although the placeholder stands before it in
  // the chain. Otherwise entering the workshop could load the placeholder and spoil the count of 0
  // checked below.
  home->SetPriority(1);
  placeholder->SetNext(home);
  ZEMFrmContext::GetContext()->SetWorkshop(workshop, 0);

  ZEMCommandHeader* found = nullptr;
  EXPECT_EQ(ZEMAfrGetCommandHeader(ZEMString("ZEMSrvLateHdr"), found), E_FAIL);
  EXPECT_EQ(ZEMAfrSetCommandHeaderTitle(ZEMString("ZEMSrvLateHdr"), ZEMUStr("x")), E_FAIL);
  EXPECT_EQ(workshop->WorkbenchesLoaded(), 0);
  ZEMCommand* command = nullptr;
  // Starting loads the placeholder's workbench, whose DeclareHeaders creates the header, and then
  // starts its command. The lookup that failed above succeeds afterwards because the header is now
  // in the list.
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMAfrStartCommand(ZEMString("ZEMSrvLateHdr"), command), S_OK); });
  Track(command);
  EXPECT_NE(command, nullptr);
  EXPECT_EQ(ZEMAfrGetCommandHeader(ZEMString("ZEMSrvLateHdr"), found), S_OK);

  EndAllCommands();
  // The context lets go of the workshop before it is released, so it does not keep a pointer to a
  // destroyed tree.
  ZEMFrmContext::GetContext()->SetWorkshop(nullptr, 0);
  workshop->Release();
}

// ---------------------------------------------------------------- interfaces

class BottomArgument : public ZEMIAfrBottomToolbarHeaderArgument {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Both the bottom toolbar interface and its base are listed, so that a query for either
    // identifier is answered by the same object.
    if (ZEMAnswerInterfaces<ZEMIAfrBottomToolbarHeaderArgument, ZEMIAfrCommandHeaderArgument>(this, iid, out))
      return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
};
ZEMImplementClass(BottomArgument, Component, ZEMBaseUnknown, "ApplicationFrameTests");

TEST(HeadersInterfaces, AreKnownByNameAndIdentifierAndAnsweredByQueryInterface) {
  const std::map<std::string, const IID*> interfaces = {
      {"ZEMIAfrCommandHeaderArgument", &IID_ZEMIAfrCommandHeaderArgument},
      {"ZEMIAfrBottomToolbarHeaderArgument", &IID_ZEMIAfrBottomToolbarHeaderArgument},
      {"ZEMIAfrCommandHeaderFactory", &IID_ZEMIAfrCommandHeaderFactory},
      {"ZEMIHeaderGraphicProperties", &IID_ZEMIHeaderGraphicProperties},
      {"ZEMIHeaderSpecialize", &IID_ZEMIHeaderSpecialize},
      {"ZEMIHelp", &IID_ZEMIHelp},
  };
  for (const auto& [name, iid] : interfaces) {
    EXPECT_STREQ(ZEMInterfaceDictionary::GetInterfaceName(*iid), name.c_str());
    ASSERT_NE(ZEMMetaClass::Find(name.c_str()), nullptr) << name;
    EXPECT_EQ(ZEMMetaClass::Find(name.c_str())->GetKind(), ZEMMetaClass::Interface) << name;
  }
  EXPECT_EQ(IID_ZEMIAfrCommandHeaderArgument.Data1, 0x080527ACu);
  EXPECT_EQ(IID_ZEMIAfrCommandHeaderFactory.Data4[7], 0xA4);
  EXPECT_TRUE(ZEMMetaClass::Find("ZEMIAfrBottomToolbarHeaderArgument")->IsAKindOf("ZEMIAfrCommandHeaderArgument"));

  auto* argument = new BottomArgument();
  ZEMHandle<ZEMIAfrCommandHeaderArgument> asArgument(static_cast<ZEMBaseUnknown*>(argument));
  ZEMHandle<ZEMIAfrBottomToolbarHeaderArgument> asBottom(static_cast<ZEMBaseUnknown*>(argument));
  EXPECT_TRUE(asArgument);
  EXPECT_TRUE(asBottom);
  ZEMIHeaderSpecialize_var none(static_cast<ZEMBaseUnknown*>(argument));
  EXPECT_FALSE(none);
  // Both handles are emptied before the argument is released, so neither points at it when it
  // goes.
  asArgument = nullptr;
  asBottom = nullptr;
  argument->Release();
}

TEST_F(HeadersTest, AHeaderAnswersItsHelpThroughZEMIHelp) {
  auto* header = new ZEMCommandHeader(ZEMString("Helpful"), 1);
  ZEMHandle<ZEMIHelp> help(static_cast<ZEMBaseUnknown*>(header));
  ASSERT_TRUE(help);
  EXPECT_EQ(help->SetContextualHelp(ZEMUStr("Helpful.Page")), S_OK);
  EXPECT_EQ(header->GetContextualHelp(), ZEMUStr("Helpful.Page"));
  EXPECT_EQ(help->GetContextualHelp(), ZEMUStr("Helpful.Page"));
  // Clones share the identifier's help.
  ZEMHandle<ZEMIHelp> cloneHelp(static_cast<ZEMBaseUnknown*>(header->Clone()));
  EXPECT_EQ(cloneHelp->GetContextualHelp(), ZEMUStr("Helpful.Page"));
}

// ---------------------------------------------------------------- sensitivity

TEST_F(HeadersTest, TheSensitivityManagerIsTheGlobalWorkshop) {
  // A non-null start value that is not dereferenced; it lets the null below show that the failed
  // call cleared the output.
  ZEMBaseUnknown* manager = reinterpret_cast<ZEMBaseUnknown*>(1);
  EXPECT_EQ(ZEMCmdHeaderSensitivityMngt::GetSensitivityManager(manager), E_FAIL) << "no frame";
  EXPECT_EQ(manager, nullptr);
  auto* frame = new l_ZEMApplicationFrame();
  EXPECT_EQ(ZEMCmdHeaderSensitivityMngt::GetSensitivityManager(manager), S_OK);
  EXPECT_EQ(manager, static_cast<ZEMBaseUnknown*>(frame));

  // A toolbar "Tools" of the global workshop with a starter "Hammer" never shown.
  auto* toolbar = new ZEMCmdContainer(ZEMString("Tools"), ZEMCmdAccess::Declared);
  ASSERT_EQ(toolbar->AddChild(new ZEMCmdStarter(ZEMString("Hammer"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(frame->SetChild(toolbar), S_OK);
  struct Case {
    const char* container;
    const char* starter;
  };
  // Each row gets one step further before it fails: the container is unknown, then the starter in
  // a known container, then the starter exists but has no representation to carry the state.
  for (const Case& c : {Case{"Nowhere", "Hammer"}, Case{"Tools", "Nail"}, Case{"Tools", "Hammer"}}) {
    ZEMString container(c.container);
    ZEMString starter(c.starter);
    EXPECT_EQ(ZEMCmdHeaderSensitivityMngt::SetSensitivity(container, starter, 16), E_FAIL)
        << c.container << "/" << c.starter;
  }
  EXPECT_EQ(frame->GetContainer(ZEMString("Tools")), toolbar);

  // Shown: its button takes the state given, and the call succeeds.
  auto* window = new ZEMDlgDocument(nullptr, ZEMString("Main"));
  ZEMCmdAccess* hammer = toolbar->GetChild(ZEMString("Hammer"));
  // The starter finds its header by the shared name "Hammer", so the header has to exist before
  // the representation is created.
  new ZEMCommandHeader(ZEMString("Hammer"), 1);
  ASSERT_NE(hammer->CreateToolbarRep(window), nullptr);
  ZEMDialog* button = hammer->GetRep()->GetDialog();
  ASSERT_NE(button, nullptr);
  for (unsigned long state : {ZEMDlgDisable, ZEMDlgEnable}) {
    ZEMString container("Tools");
    ZEMString starter("Hammer");
    EXPECT_EQ(ZEMCmdHeaderSensitivityMngt::SetSensitivity(container, starter, state), S_OK) << state;
    EXPECT_EQ(button->GetSensitivity(), state);
  }
  // Taken down from the inside out: the representation goes before the window that shows its
  // button, and the header list before the frame.
  hammer->DestroyToolbarRep();
  window->Deletion();
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  frame->Release();
}

}  // namespace
