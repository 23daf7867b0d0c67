// The interfaces the frame defines: one metaobject each, built once, of
// kind interface in the framework "ApplicationFrame", with the base the
// interface derives from and an identifier of its own; handles that ask a
// component for their interface; and the base of external-text services,
// which the main window's external-text route reaches.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <type_traits>

#include "ZEMApplicationDocument.h"
#include "ZEMEAfrDnDExternalText.h"
#include "ZEMExtension.h"
#include "ZEMI3DCompassVisibility.h"
#include "ZEMIAfrAvailableCommandSet.h"
#include "ZEMIAfrCmdPaletteOptions.h"
#include "ZEMIAfrDocEdit.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIAfrPaletteOptions.h"
#include "ZEMIAfrStatusBarAddin.h"
#include "ZEMICCHelp.h"
#include "ZEMICSOFilter.h"
#include "ZEMICmdAvailabilityMng.h"
#include "ZEMICmdSelect.h"
#include "ZEMICommandSet.h"
#include "ZEMIDelegate.h"
#include "ZEMIDocumentEdit.h"
#include "ZEMIDropManager.h"
#include "ZEMIFileMenuMethods.h"
#include "ZEMIHelpAbout.h"
#include "ZEMIHideShow.h"
#include "ZEMIInteractiveCommand.h"
#include "ZEMILayersAndFilters.h"
#include "ZEMIMultiWorkshopWorkbench.h"
#include "ZEMIPDMInteropToolbar.h"
#include "ZEMIProductAttributesAccess.h"
#include "ZEMIProgressTask.h"
#include "ZEMIProgressTaskUI.h"
#include "ZEMIRepeatableCommand.h"
#include "ZEMISendToMethod.h"
#include "ZEMISrvPlugInStream.h"
#include "ZEMIUnitConverter.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkbenchAddin.h"
#include "ZEMIWorkbenchExit.h"
#include "ZEMIWorkbenchInitialization.h"
#include "ZEMIWorkbenchTransition.h"
#include "ZEMIWorkshop.h"
#include "ZEMIWriteBehavior.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"
#include "ZEMTestSupport.h"

namespace {

// The row stores accessor functions instead of their results, so the test can call each one
// repeatedly and see whether the same object comes back. Filling the table calls none of them.
struct FamilyRow {
  const char* name;
  ZEMMetaClass* (*meta)();
  const IID& (*id)();
  const char* base;  // "ZEMNull" for none
};
// The # operator makes the name from the type itself, so the two cannot drift apart.
// ROW(ZEMICCHelp, "ZEMIHelp") becomes {"ZEMICCHelp", &ZEMICCHelp::MetaObject,
// &ZEMICCHelp::ClassId, "ZEMIHelp"}. A new interface needs one row, with its direct base as text.
#define ROW(I, Base) {#I, &I::MetaObject, &I::ClassId, Base}

// The interfaces of the frame's own family, with their bases.
const FamilyRow kFamily[] = {
    ROW(ZEMIWorkshop, "ZEMBaseUnknown"),
    ROW(ZEMIWorkbench, "ZEMBaseUnknown"),
    ROW(ZEMIMultiWorkshopWorkbench, "ZEMIWorkbench"),
    ROW(ZEMIWorkbenchAddin, "ZEMBaseUnknown"),
    ROW(ZEMIAfrGeneralWksAddin, "ZEMIWorkbenchAddin"),
    ROW(ZEMIWorkbenchInitialization, "ZEMBaseUnknown"),
    ROW(ZEMIWorkbenchTransition, "ZEMBaseUnknown"),
    ROW(ZEMIWorkbenchExit, "ZEMBaseUnknown"),
    ROW(ZEMIDelegate, "ZEMBaseUnknown"),
    ROW(ZEMIAfrAvailableCommandSet, "ZEMBaseUnknown"),
    ROW(ZEMICommandSet, "ZEMBaseUnknown"),
    ROW(ZEMICmdSelect, "ZEMBaseUnknown"),
    ROW(ZEMIInteractiveCommand, "ZEMBaseUnknown"),
    ROW(ZEMICSOFilter, "ZEMBaseUnknown"),
    ROW(ZEMICmdAvailabilityMng, "ZEMBaseUnknown"),
    ROW(ZEMIDocumentEdit, "ZEMBaseUnknown"),
    ROW(ZEMIHideShow, "ZEMBaseUnknown"),
    ROW(ZEMIFileMenuMethods, "ZEMBaseUnknown"),
    ROW(ZEMIPDMInteropToolbar, "ZEMBaseUnknown"),
    ROW(ZEMIAfrDnDExternalText, "ZEMBaseUnknown"),
    ROW(ZEMIProgressTask, "ZEMBaseUnknown"),
    ROW(ZEMIProgressTaskUI, "ZEMBaseUnknown"),
    ROW(ZEMIAfrDocEdit, "ZEMNull"),
    ROW(ZEMIAfrStatusBarAddin, "ZEMBaseUnknown"),
    ROW(ZEMIDropManager, "ZEMBaseUnknown"),
    ROW(ZEMILayersAndFilters, "ZEMBaseUnknown"),
    ROW(ZEMIProductAttributesAccess, "ZEMBaseUnknown"),
    ROW(ZEMISendToMethod, "ZEMBaseUnknown"),
    ROW(ZEMIUnitConverter, "ZEMBaseUnknown"),
    ROW(ZEMI3DCompassVisibility, "ZEMBaseUnknown"),
    ROW(ZEMIWriteBehavior, "ZEMBaseUnknown"),
    ROW(ZEMICCHelp, "ZEMIHelp"),
    ROW(ZEMIHelpAbout, "ZEMBaseUnknown"),
    ROW(ZEMISrvPlugInStream, "ZEMBaseUnknown"),
    ROW(ZEMIAfrPaletteOptions, "ZEMBaseUnknown"),
    ROW(ZEMIAfrCmdPaletteOptions, "ZEMBaseUnknown"),
};
#undef ROW

// Each row is checked in both directions: from the type to its metaobject, and from the name and
// the identifier back to the same metaobject.
TEST(InterfaceFamily, EachMetaObjectIsBuiltOnceWithItsKindFrameworkBaseAndIdentifier) {
  for (const FamilyRow& row : kFamily) {
    ZEMMetaClass* meta = row.meta();
    // A null metaobject ends the test, because the following lines read through the pointer. The
    // other checks are mostly non-fatal, so one run can report several wrong rows.
    ASSERT_NE(meta, nullptr) << row.name;
    EXPECT_EQ(row.meta(), meta) << row.name;
    EXPECT_EQ(ZEMMetaClass::Find(row.name), meta) << row.name;
    EXPECT_STREQ(meta->GetName(), row.name);
    EXPECT_EQ(meta->GetKind(), ZEMMetaClass::Interface) << row.name;
    EXPECT_STREQ(meta->GetFrameworkName(), "ApplicationFrame") << row.name;
    EXPECT_STREQ(meta->GetBaseName(), row.base) << row.name;
    // Addresses are compared here, not values: ClassId must return a reference to one lasting
    // object instead of making a new one for each call.
    EXPECT_EQ(&row.id(), &row.id()) << "the same identifier object, " << row.name;
    ASSERT_NE(meta->GetClassId(), nullptr) << row.name;
    // The identifier held by the metaobject is compared by value, so it may be a separate copy.
    EXPECT_EQ(*meta->GetClassId(), row.id()) << row.name;
    EXPECT_EQ(ZEMInterfaceDictionary::GetInterfaceMeta(row.id()), meta) << row.name;
    EXPECT_STREQ(ZEMInterfaceDictionary::GetIdentifierFactory(row.id()), "MetaObject") << row.name;
  }
}

// Walks the metaclasses registered in the process instead of kFamily, so an interface that was
// never added to the table is still checked for a clash.
TEST(InterfaceFamily, EveryInterfaceOfTheFrameHasAnIdentifierOfItsOwn) {
  // IID has no ordering of its own, so its fields are put in a tuple that a set can sort. The
  // eight bytes of Data4 are copied as a range, which keeps zero bytes that a C string would cut
  // off.
  std::set<std::tuple<std::uint32_t, std::uint16_t, std::uint16_t, std::string>> seen;
  int interfaces = 0;
  // Indices start at 1 and include the count itself.
  for (int i = 1; i <= ZEMMetaClass::GetCount(); ++i) {
    ZEMMetaClass* meta = ZEMMetaClass::GetFromIndex(i);
    // Classes of another kind and interfaces of other frameworks are skipped. The framework name
    // is made a std::string so that its characters are compared and not its address.
    if (meta->GetKind() != ZEMMetaClass::Interface || std::string(meta->GetFrameworkName()) != "ApplicationFrame")
      continue;
    ++interfaces;
    ASSERT_NE(meta->GetClassId(), nullptr) << meta->GetName();
    const IID& id = *meta->GetClassId();
    // emplace reports false in second when an equal identifier is already in the set, so the
    // message names the later of the two interfaces that clash.
    EXPECT_TRUE(seen.emplace(id.Data1, id.Data2, id.Data3, std::string(id.Data4, id.Data4 + 8)).second)
        << meta->GetName() << " shares its identifier";
    EXPECT_STREQ(ZEMInterfaceDictionary::GetInterfaceName(id), meta->GetName());
  }
  // Without a lower bound the test would pass even if the filter matched nothing. The walk may
  // find more interfaces than the table has, but not fewer.
  EXPECT_GE(interfaces, static_cast<int>(std::size(kFamily)));
}

TEST(InterfaceFamily, TheExampleIdentifiersAreTheGivenOnes) {
  struct Example {
    // The reference is bound to the real identifier, while expected is a literal written out here,
    // so a changed identifier shows up as a difference.
    const IID& id;
    IID expected;
  };
  const Example examples[] = {
      {IID_ZEMIAfrDnDExternalText, {0x2418FFF3, 0xA07A, 0x4FB4, {0x86, 0x5C, 0x54, 0x49, 0x5E, 0xC9, 0x80, 0xF4}}},
      {IID_ZEMIProgressTask, {0xDC18EAB8, 0x5186, 0x11D4, {0x84, 0x07, 0x00, 0x60, 0x94, 0xEB, 0x7E, 0xE6}}},
      {IID_ZEMIWorkbenchExit, {0x0D9AF350, 0xA8BC, 0x11D4, {0x9F, 0x1A, 0x00, 0xD0, 0xB7, 0x51, 0x23, 0x4A}}},
  };
  // The fields take 4, 2, 2 and 8 bytes and leave no padding, so comparing the raw 16 bytes is the
  // same as comparing the values.
  for (const Example& e : examples) EXPECT_EQ(std::memcmp(&e.id, &e.expected, sizeof(IID)), 0);
}

// The interfaces that have a handle.
static_assert(std::is_same_v<ZEMIWorkshop_var, ZEMHandle<ZEMIWorkshop>>);
// These are compile-time checks: a handle alias that is missing or names another type stops the
// build before any test runs.
static_assert(std::is_same_v<ZEMIWorkbench_var, ZEMHandle<ZEMIWorkbench>>);
static_assert(std::is_same_v<ZEMIWorkbenchAddin_var, ZEMHandle<ZEMIWorkbenchAddin>>);
static_assert(std::is_same_v<ZEMIWorkbenchInitialization_var, ZEMHandle<ZEMIWorkbenchInitialization>>);
static_assert(std::is_same_v<ZEMIWorkbenchTransition_var, ZEMHandle<ZEMIWorkbenchTransition>>);
static_assert(std::is_same_v<ZEMIWorkbenchExit_var, ZEMHandle<ZEMIWorkbenchExit>>);
static_assert(std::is_same_v<ZEMIDelegate_var, ZEMHandle<ZEMIDelegate>>);
static_assert(std::is_same_v<ZEMICommandSet_var, ZEMHandle<ZEMICommandSet>>);
static_assert(std::is_same_v<ZEMICmdSelect_var, ZEMHandle<ZEMICmdSelect>>);
static_assert(std::is_same_v<ZEMICSOFilter_var, ZEMHandle<ZEMICSOFilter>>);
static_assert(std::is_same_v<ZEMICmdAvailabilityMng_var, ZEMHandle<ZEMICmdAvailabilityMng>>);
static_assert(std::is_same_v<ZEMIDocumentEdit_var, ZEMHandle<ZEMIDocumentEdit>>);
static_assert(std::is_same_v<ZEMIHideShow_var, ZEMHandle<ZEMIHideShow>>);
static_assert(std::is_same_v<ZEMIFileMenuMethods_var, ZEMHandle<ZEMIFileMenuMethods>>);
static_assert(std::is_same_v<ZEMIProgressTask_var, ZEMHandle<ZEMIProgressTask>>);
static_assert(std::is_same_v<ZEMIProgressTaskUI_var, ZEMHandle<ZEMIProgressTaskUI>>);
static_assert(std::is_same_v<ZEMIDropManager_var, ZEMHandle<ZEMIDropManager>>);
static_assert(std::is_same_v<ZEMILayersAndFilters_var, ZEMHandle<ZEMILayersAndFilters>>);
static_assert(std::is_same_v<ZEMIProductAttributesAccess_var, ZEMHandle<ZEMIProductAttributesAccess>>);
static_assert(std::is_same_v<ZEMI3DCompassVisibility_var, ZEMHandle<ZEMI3DCompassVisibility>>);
static_assert(std::is_same_v<ZEMIWriteBehavior_var, ZEMHandle<ZEMIWriteBehavior>>);
// This interface has no row in kFamily, so its handle is checked here but its name and base are
// not checked by the table.
static_assert(std::is_same_v<ZEMIRepeatableCommand_var, ZEMHandle<ZEMIRepeatableCommand>>);
// Not based on the component root.
static_assert(!std::is_base_of_v<ZEMBaseUnknown, ZEMIAfrDocEdit>);

// A component of late type "TstOnlyWorkbench" answers ZEMIWorkbench only.
class TstWorkbenchOnly : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  // The own interface is tried first, and any other request goes on to the base class. Without
  // that last step the extension would stop answering what its base answers.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The test only asks for the interface and calls neither of these methods, so they do nothing.
  void DeclareHeaders() override {}
  ZEMCmdWorkbench* CreateAccessTree() override { return nullptr; }
};
// Binds the class to the late type, and the line below ties the interface to it. A ZEMObject
// created with the same late type name then finds this code, so the names must match exactly.
ZEMImplementExtension(TstWorkbenchOnly, CodeExtension, ZEMExtension, TstOnlyWorkbench, "Tests");
ZEMImplementTIE(ZEMIWorkbench, TstOnlyWorkbench, TstWorkbenchOnly);

TEST(InterfaceFamily, AHandleAsksTheComponentAndStaysNullWhenItDoesNotAnswer) {
  auto component = ZEMBaseUnknown_var::Take(new ZEMObject("TstOnlyWorkbench"));
  // Building a handle from a component asks that component for the interface. The late type has a
  // tie for ZEMIWorkbench and none for ZEMIWorkshop, so the first handle is filled and the second
  // stays null.
  ZEMIWorkbench_var workbench(component.get());
  EXPECT_TRUE(workbench);
  ZEMIWorkshop_var workshop(component.get());
  EXPECT_FALSE(workshop);
  ZEMIWorkshop_var assigned;
  // Assignment is a separate way into the handle and has to ask the component just as construction
  // does.
  assigned = component.get();
  EXPECT_FALSE(assigned);
}

// Services derived from the base, found by the main window's route.
class TstPlainService : public ZEMEAfrDnDExternalText {
  ZEMDeclareClass;
};
// The late type is made of a service name and a fixed ending. The serviceId in the JSON texts
// below equals the part before the underscore, which is how the route reaches this class.
ZEMImplementExtension(TstPlainService, CodeExtension, ZEMEAfrDnDExternalText, Vaultrix_AfrDnDExternalText, "Tests");
ZEMImplementTIE(ZEMIAfrDnDExternalText, Vaultrix_AfrDnDExternalText, TstPlainService);

// Shared by the tests that use TstDropService, so each clears it before a drop; otherwise a call
// that never arrived could pass on an old value.
std::string dropped;
class TstDropService : public ZEMEAfrDnDExternalText {
  ZEMDeclareClass;

public:
  // Writes down the text together with the state kept by the base class, as one line that tests
  // can compare. Shift and alt without control, and a path of one element, give " keys 101 path 1"
  // after the text.
  HRESULT ExternalTextDropped(const ZEMUnicodeString& text) override {
    dropped = text.ToUTF8() + " keys " + std::to_string(_shift) + std::to_string(_control) + std::to_string(_alt) +
              " path " + std::to_string(_path.GetSize());
    return S_OK;
  }
};
ZEMImplementExtension(TstDropService, CodeExtension, ZEMEAfrDnDExternalText, Corvane_AfrDnDExternalText, "Tests");
ZEMImplementTIE(ZEMIAfrDnDExternalText, Corvane_AfrDnDExternalText, TstDropService);

TEST(ExternalTextBase, AServiceThatOverridesNothingRefusesEveryText) {
  const ZEMUnicodeString text = ZEMUStr(R"({"serviceId":"Vaultrix","text":"a"})");
  EXPECT_EQ(ZEMApplicationDocument::RouteExternalTextDraggedOver(text, 0), E_FAIL);
  // The path may be null here; the refusal comes from the base class, since this service overrides
  // nothing.
  EXPECT_EQ(ZEMApplicationDocument::RouteExternalTextDropped(text, 0x4 | 0x20, nullptr), E_FAIL);
}

TEST(ExternalTextBase, TheRouteHandsTheKeysAndThePathToADerivedService) {
  dropped.clear();
  const ZEMUnicodeString text = ZEMUStr(R"({"serviceId":"Corvane"})");
  auto object = ZEMBaseUnknown_var::Take(new ZEMObject("TstDropped"));
  auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(object.get()));
  // The two flag bits arrive at the service as shift 1, control 0 and alt 1, hence "101" in the
  // next line. The service receives the whole JSON text, not a part taken out of it.
  EXPECT_EQ(ZEMApplicationDocument::RouteExternalTextDropped(text, 0x4 | 0x20, path.get()), S_OK);
  EXPECT_EQ(dropped, text.ToUTF8() + " keys 101 path 1");
  EXPECT_EQ(ZEMApplicationDocument::RouteExternalTextDraggedOver(text, 0), E_FAIL) << "dragging is not overridden";
}

TEST(ExternalTextBase, StartsWithoutKeysOrPathAndCopiesThemWithItself) {
  // The service is created with new and used directly, without a component. The reference from its
  // creation is given back at the end of the test, after the copies have been made.
  auto* service = new TstPlainService();
  ZEMIAfrDnDExternalText* asked = nullptr;
  ASSERT_EQ(service->QueryInterface(IID_ZEMIAfrDnDExternalText, reinterpret_cast<void**>(&asked)), S_OK);
  unsigned char shift = 1, control = 0, alt = 1;
  EXPECT_EQ(asked->SetModifiers(shift, control, alt), S_OK);
  auto object = ZEMBaseUnknown_var::Take(new ZEMObject("TstPath"));
  ZEMPathElement path(object.get());
  EXPECT_EQ(asked->SetPathElement(path), S_OK);
  // This gives back just the reference from QueryInterface; service stays valid for the copying
  // below.
  asked->Release();

  TstPlainService copy(*service);
  TstDropService assigned;
  // The two services are sibling classes, so the cast to their common base picks the base's
  // assignment, which copies the keys and the path. The target keeps its own override and can
  // therefore report what it received.
  static_cast<ZEMEAfrDnDExternalText&>(assigned) = *service;
  for (TstDropService* target : {&assigned}) {
    dropped.clear();
    target->ExternalTextDropped(ZEMUStr("x"));
    EXPECT_EQ(dropped, "x keys 101 path 1");
  }
  // A new object shows the starting state, "keys 000 path 0", and also that the state set above
  // belongs to one object and is not shared by the class.
  TstDropService fresh;
  dropped.clear();
  fresh.ExternalTextDropped(ZEMUStr("y"));
  EXPECT_EQ(dropped, "y keys 000 path 0");
  // The copy is still a TstPlainService, so it refuses the text like its source.
  EXPECT_EQ(copy.ExternalTextDropped(ZEMUStr("z")), E_FAIL);
  service->Release();
}

}  // namespace
