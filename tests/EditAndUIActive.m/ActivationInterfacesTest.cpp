// The ten activation interfaces: their identifiers, their handles, and the
// document as the outermost site.
#include "UIActivationTestSupport.h"
#include "ZEMIAfrActivateWorkbench.h"
#include "ZEMIAfrUIActivation.h"
#include "ZEMIContextualSubMenu.h"
#include "ZEMIEdit.h"
#include "ZEMIEditVeto.h"
#include "ZEMIInSelect.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMInterfaceDictionary.h"

namespace {

// Writes the identifier in the usual 8-4-4-4-12 grouping with capital digits. That takes 36
// characters and the terminating null, so 37 of the 40 places are used.
std::string Text(const IID& iid) {
  char text[40];
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", iid.Data1, iid.Data2,
                iid.Data3, iid.Data4[0], iid.Data4[1], iid.Data4[2], iid.Data4[3], iid.Data4[4], iid.Data4[5],
                iid.Data4[6], iid.Data4[7]);
  return text;
}

TEST(ActivationInterfacesTest, EachHasItsIdentifierAndIsKnownByIt) {
  struct Case {
    const IID* iid;
    const char* name;
    const char* text;
  };
  // Some identifiers are close to each other: those of ZEMIEdit and ZEMIEditVeto differ just in
  // the last digit of their first two groups, 71A-89DD against 71B-89DE. Comparing the full text
  // catches a mix-up.
  const Case cases[] = {
      {&IID_ZEMIUIActivate, "ZEMIUIActivate", "7E4559A4-8ADA-0000-0280-030BB0000000"},
      {&IID_ZEMInPlaceSite, "ZEMInPlaceSite", "7E4AE3D6-8893-0000-0280-030BB0000000"},
      {&IID_ZEMIInPlaceSiteVeto, "ZEMIInPlaceSiteVeto", "A62A75A5-6DC8-11D4-9EF7-00D0B751234A"},
      {&IID_ZEMInPlace3DSite, "ZEMInPlace3DSite", "8188C34F-5164-0000-0280-030D02000000"},
      {&IID_ZEMIAfrUIActivation, "ZEMIAfrUIActivation", "A653019A-2679-0000-0280-03115A000000"},
      {&IID_ZEMIAfrActivateWorkbench, "ZEMIAfrActivateWorkbench", "A6AD7D02-26AF-0000-0280-03115A000000"},
      {&IID_ZEMIEdit, "ZEMIEdit", "7E27E71A-89DD-0000-0280-030A55000000"},
      {&IID_ZEMIEditVeto, "ZEMIEditVeto", "7E27E71B-89DE-0000-0280-030A55000000"},
      {&IID_ZEMIContextualSubMenu, "ZEMIContextualSubMenu", "80C4CB13-FAEC-0000-0280-030D02000000"},
      {&IID_ZEMIInSelect, "ZEMIInSelect", "7F237EF1-39A7-0000-0280-030A55000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(*c.iid), c.text) << c.name;
    // Stops the test on an unknown identifier, since the comparison below needs a name to read.
    ASSERT_NE(ZEMInterfaceDictionary::GetInterfaceName(*c.iid), nullptr) << c.name;
    EXPECT_STREQ(ZEMInterfaceDictionary::GetInterfaceName(*c.iid), c.name);
  }
  EXPECT_EQ(ZEMIUIActivate::ClassId(), IID_ZEMIUIActivate);
  ASSERT_NE(ZEMInPlaceSite::MetaObject(), nullptr);
  EXPECT_STREQ(ZEMInPlaceSite::ClassName(), "ZEMInPlaceSite");
}

// A handle made from an object asks it for the interface and stays null if the object does not
// answer. This lets callers test the handle instead of a result code.
TEST(ActivationInterfacesTest, HandlesAreNullForAnObjectThatDoesNotAnswer) {
  auto plain = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  EXPECT_FALSE(ZEMIUIActivate_var(plain.get()));
  EXPECT_FALSE(ZEMInPlaceSite_var(plain.get()));
  EXPECT_FALSE(ZEMIInPlaceSiteVeto_var(plain.get()));
  EXPECT_FALSE(ZEMInPlace3DSite_var(plain.get()));
  EXPECT_FALSE(ZEMIEdit_var(plain.get()));
  EXPECT_FALSE(ZEMIContextualSubMenu_var(plain.get()));
  EXPECT_FALSE(ZEMIInSelect_var(plain.get()));
  auto activable = ZEMHandle<ZEMTstUIActivable>::Take(new ZEMTstUIActivable());
  // The cast to ZEMBaseUnknown makes the handle query the object for the interface. Passing the
  // object as it is would already offer a ZEMIUIActivate pointer.
  ZEMIUIActivate_var answered(static_cast<ZEMBaseUnknown*>(activable.get()));
  EXPECT_EQ(answered.get(), static_cast<ZEMIUIActivate*>(activable.get()));
  // Starts from an interface pointer, not the base object: being UI-activable does not make the
  // object a site.
  EXPECT_FALSE(ZEMInPlaceSite_var(answered.get()));
}

TEST(ActivationInterfacesTest, EveryDocumentIsASiteThatAlwaysAnswersOne) {
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMInPlaceSite_var site(static_cast<ZEMBaseUnknown*>(document.get()));
  ASSERT_TRUE(site);
  // The site is a separate object attached to the document, and GetImpl leads back to it. A second
  // handle gives the same pointer, so the document keeps one site and does not make one per query.
  EXPECT_EQ(site->GetImpl(0), static_cast<ZEMBaseUnknown*>(document.get())) << "an extension of the document";
  EXPECT_EQ(ZEMInPlaceSite_var(static_cast<ZEMBaseUnknown*>(document.get())).get(), site.get()) << "made once";
  // The document is the outermost site, so no step of activating or deactivating is refused: the
  // five calls answer 1 with nothing activated beforehand.
  EXPECT_EQ(site->CanInPlaceActivate(), 1);
  EXPECT_EQ(site->OnInPlaceActivate(), 1);
  EXPECT_EQ(site->OnUIActivate(), 1);
  EXPECT_EQ(site->OnInPlaceDeactivate(), 1);
  EXPECT_EQ(site->OnUIDeactivate(), 1);
  EXPECT_FALSE(ZEMIUIActivate_var(site.get())) << "a site, not UI-activable";
}

}  // namespace
