// General add-ins: found in the dictionary, they give the global workshop
// headers, toolbars (anchored or appended) and menus.
#include <gtest/gtest.h>

#include <string>

#include "ZEMApplication.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMExtension.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIPDMInteropToolbar.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// These variables are at file level because the frame calls the add-ins itself and the tests hold
// no pointer to them; the add-ins write here and the tests read afterwards.
std::string accessWhileDeclaring;
// Each add-in overwrites it, so it ends up naming the one that declared its commands last.
std::string addinClassWhileDeclaring;
int toolbarRequests = 0;

// Joins the names of a node and its following siblings with single spaces, without going down to
// children. A null start gives an empty string.
std::string Chain(const ZEMCmdAccess* first) {
  std::string names;
  for (const ZEMCmdAccess* node = first; node; node = node->GetNext())
    names += (names.empty() ? "" : " ") + node->GetName().str();
  return names;
}

ZEMCmdContainer* Container(const char* name) { return new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared); }

// Two add-ins: TstAddinA brings a header, two toolbars (the second anchored
// before "WebBrowser", a third anchored to nothing) and a menu; TstAddinB
// brings only a header.
class TstAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  // Answers the add-in interface here and leaves other requests to the base class.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // One class extends both components, so the component's type tells which add-in is running. The
  // cast is not checked: the component must be a ZEMObject.
  std::string Type() const { return dynamic_cast<ZEMObject*>(GetComponent())->GetType(); }
  void CreateCommands() override {
    // Both values have to be read during the call, since the frame resets them afterwards, to
    // "undef" and to an empty name.
    accessWhileDeclaring = l_ZEMApplicationFrame::GetFrame()->GetAccessUnderConstruction().str();
    addinClassWhileDeclaring = l_ZEMApplicationFrame::GetAddinClassName().str();
    // The pointer is not kept: the tests find the header by its identifier, "TstAddinACmd" or
    // "TstAddinBCmd", in the header list.
    new ZEMCommandHeader(ZEMString(Type() + "Cmd"), 1);
  }
  // Returns the head of a sibling chain, with the menu bar hung on that first toolbar. The request
  // is counted before the type is looked at, so TstAddinB, which returns null, counts as well and
  // one start gives two requests.
  ZEMCmdContainer* CreateToolbars() override {
    ++toolbarRequests;
    if (Type() != "TstAddinA") return nullptr;
    ZEMCmdContainer* first = Container("AddinTlb");
    ZEMCmdContainer* anchored = Container("AnchoredTlb");
    anchored->SetAnchorName(ZEMString("WebBrowser"));
    ZEMCmdContainer* stray = Container("StrayTlb");
    stray->SetAnchorName(ZEMString("NoSuchToolbar"));
    first->SetNext(anchored);
    anchored->SetNext(stray);
    // This bar only carries the menu: "AddinMenu" joins the frame's own bar after HELP, and
    // "MenuBar" does not appear there.
    ZEMCmdContainer* bar = Container("MenuBar");
    ZEMCmdContainer* menu = Container("AddinMenu");
    auto* item = new ZEMCmdStarter(ZEMString("AddinItem"), ZEMCmdAccess::Declared);
    item->SetCommand(ZEMString("TstAddinACmd"), 0);
    menu->SetChild(item);
    bar->SetChild(menu);
    first->SetMenu(bar);
    return first;
  }
};
ZEMImplementExtension(TstAddin, CodeExtension, ZEMExtension, TstAddinA, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, TstAddinA, TstAddin);
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, TstAddinB, TstAddin);

// Product-data-management contributions: TstPdmGood answers the interface,
// TstPdmMute is listed for it but answers nothing.
int pdmHeaderCalls = 0;
int pdmToolbarCalls = 0;

class TstPdmContribution : public ZEMExtension, public ZEMIPDMInteropToolbar {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The type is tested first, so TstPdmMute falls through to the base class even though a TIE is
    // declared for it. Only TstPdmGood can therefore raise the two counters.
    if (dynamic_cast<ZEMObject*>(GetComponent())->GetType() == std::string("TstPdmGood") &&
        ZEMAnswerInterfaces<ZEMIPDMInteropToolbar>(this, iid, out))
      return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT CreateHeaders() override {
    ++pdmHeaderCalls;
    new ZEMCommandHeader(ZEMString("TstPdmCmd"), 1);
    return S_OK;
  }
  HRESULT FillToolbar(ZEMCmdContainer* toolbar) override {
    ++pdmToolbarCalls;
    auto* starter = new ZEMCmdStarter(ZEMString("PdmItem"), ZEMCmdAccess::Declared);
    starter->SetCommand(ZEMString("TstPdmCmd"), 0);
    // The starter becomes the child of the toolbar the frame passes in, which is how it shows up
    // under "PDM Interoperability".
    toolbar->SetChild(starter);
    return S_OK;
  }
};
ZEMImplementExtension(TstPdmContribution, CodeExtension, ZEMExtension, TstPdmGood, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIPDMInteropToolbar, TstPdmGood, TstPdmContribution);
ZEMImplementTIE(ZEMIPDMInteropToolbar, TstPdmMute, TstPdmContribution);

class GeneralAddinsTest : public ZEMIsolatedTest {
protected:
  // The counters are file-level and outlive a fixture, so they restart here, before Build() makes
  // the frame call the add-ins.
  GeneralAddinsTest() {
    accessWhileDeclaring.clear();
    toolbarRequests = 0;
    pdmHeaderCalls = pdmToolbarCalls = 0;
  }
  // The current list is unset before the list is deleted, so that nothing is left pointing at
  // freed memory, and the frame is released last. The start mode goes back to 0 because it is
  // global and would otherwise change how a later frame starts.
  ~GeneralAddinsTest() override {
    ZEMApplicationStartMode = 0;
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    if (_letter) _letter->Release();
  }
  // Constructing the frame is what loads the add-ins, so anything that steers the loading has to
  // be set before this call. The pointer stays in _letter for the destructor to release.
  l_ZEMApplicationFrame* Build() {
    _letter = new l_ZEMApplicationFrame(nullptr, ZEMString(""));
    return _letter;
  }
  l_ZEMApplicationFrame* _letter = nullptr;
};

TEST_F(GeneralAddinsTest, HeadersToolbarsAndMenusJoinTheGlobalWorkshop) {
  l_ZEMApplicationFrame* letter = Build();
  for (const char* id : {"TstAddinACmd", "TstAddinBCmd"}) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0);
    ASSERT_NE(header, nullptr) << id;
    // The first nine characters of the identifier are the add-in's class: "TstAddinACmd" gives
    // "TstAddinA".
    EXPECT_EQ(header->GetOrigin(), std::string(id, 9)) << "the add-in's class is the access under construction";
  }
  EXPECT_EQ(addinClassWhileDeclaring, "TstAddinB");
  EXPECT_EQ(l_ZEMApplicationFrame::GetAddinClassName(), "") << "cleared after each add-in";
  EXPECT_EQ(letter->GetAccessUnderConstruction(), "undef");
  EXPECT_EQ(toolbarRequests, 2);

  // AnchoredTlb stands directly before its anchor WebBrowser. AddinTlb has no anchor and StrayTlb
  // names one that does not exist, so both land at the end in the order of the add-in's chain.
  EXPECT_EQ(Chain(letter->GetChild()),
            "Standard AnchoredTlb WebBrowser GraphicProperties VIEW 3DxDevice ZEMAfrWorkbenchesTlb ContextualOptions AddinTlb StrayTlb");
  ZEMCmdAccess* addin = letter->GetChild(ZEMString("AddinTlb"));
  ASSERT_NE(addin, nullptr);
  ZEMString name;
  EXPECT_EQ(addin->GetAddin(name), 1);
  EXPECT_EQ(name, "TstAddinA");
  EXPECT_EQ(addin->IsAddin(), 1);

  ZEMCmdContainer* bar = letter->GetMenu();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Chain(bar->GetChild()), "START FILE EDIT VIEW INSERT TOOLS WINDOW HELP AddinMenu");
}

TEST_F(GeneralAddinsTest, ABatchStartLoadsNoAddin) {
  // Must be set before Build(), because the constructor is what would load the add-ins.
  ZEMApplicationStartMode = 1;
  l_ZEMApplicationFrame* letter = Build();
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstAddinACmd"), 0), nullptr);
  EXPECT_EQ(toolbarRequests, 0);
  EXPECT_EQ(letter->GetChild(), nullptr);
}

TEST_F(GeneralAddinsTest, OnlyTheHeadersWhenAskedForThem) {
  l_ZEMApplicationFrame* letter = Build();
  // Build() has already asked both add-ins for toolbars, so the count restarts to show only what
  // the next call does.
  toolbarRequests = 0;
  const std::string before = Chain(letter->GetChild());
  letter->GetAddinsHeaders("ZEMIAfrGeneralWksAddin");
  EXPECT_EQ(toolbarRequests, 0);
  EXPECT_EQ(Chain(letter->GetChild()), before);
  // An interface no add-in is listed for must simply be passed over; the test only needs the call
  // to return.
  letter->GetAddinsHeaders("NoSuchInterface");
}

TEST_F(GeneralAddinsTest, PdmContributionsOnlyWhenTheMergeVariableIsSet) {
  Build();
  EXPECT_EQ(pdmHeaderCalls, 0);
  EXPECT_EQ(pdmToolbarCalls, 0);
  EXPECT_EQ(_letter->GetChild(ZEMString("PDM Interoperability")), nullptr);

  // The first frame is taken down by hand, in the same order as in the destructor, because the
  // second Build() overwrites _letter and the first frame could then no longer be released.
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  _letter->Release();
  // Set before the second Build(), as the contributions are gathered while the frame is
  // constructed.
  ZEMScopedEnv merge("PDM_MERGE_TOOLBAR", "1");
  Build();
  EXPECT_EQ(pdmHeaderCalls, 1) << "the class that does not answer is passed over";
  EXPECT_EQ(pdmToolbarCalls, 1);
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstPdmCmd"), 0), nullptr);
  auto* pdm = dynamic_cast<ZEMCmdContainer*>(_letter->GetChild(ZEMString("PDM Interoperability")));
  ASSERT_NE(pdm, nullptr);
  EXPECT_EQ(Chain(pdm->GetChild()), "PdmItem");
  // The merged toolbar is placed directly before 3DxDevice, not appended at the end.
  EXPECT_EQ(pdm->GetNext()->GetName(), "3DxDevice");
}

}  // namespace
