// What the library makes known when it is loaded, row by row, checked in a
// process that builds no frame: class factories, interface implementations
// of the dictionary, interface identifiers, environment switches and static
// objects (the trace channels are TraceChannelsTest's table). A row whose
// class is not built yet is marked Pending: the work that builds it turns
// its row on by changing that one word.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "SurfaceTestSupport.h"
#include "ZEMAbendInfo.h"
#include "ZEMActiveObject.h"
#include "ZEMCSO.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmEditor.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMICCHelp.h"
#include "ZEMICmdArg.h"
#include "ZEMICmdHeader.h"
#include "ZEMIDocumentController.h"
#include "ZEMIFrameController.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMJournalMode.h"
#include "ZEMPathElement.h"
#include "ZEMRollAvailability.h"
#include "ZEMTestPath.h"
#include "ZEMUIActivateTestSupport.h"

namespace {

// Rows marked Pending are skipped by the loops over factories, entries and static objects, so
// their expectations stay listed without being checked.
enum State { Built, Pending };

// --- class factories -------------------------------------------------------------

enum class Argument { Any, Text, Int };

struct FactoryRow {
  const char* className;
  // Chooses which pointer the test passes as the untyped argument: Text gives a ZEMString, Int an
  // int. Any means that the type doesn't matter to the test, and such a row gets the ZEMString
  // too.
  Argument argument;  // what a header hands to this class
  State state;
};

// The names are handed to the factory as text, so a misspelt row shows up when the test runs and
// not when it is compiled. ZEMDnDCustomize is the one row that takes an int.
const FactoryRow kFactories[] = {
    {"ZEMDnDCustomize", Argument::Int, Built},
    {"ZEMRenameToolBar", Argument::Any, Built},
    {"ZEMRenameWorkbench", Argument::Any, Built},
    {"ZEMRestoreToolBar", Argument::Any, Built},
    {"ZEMCommandsList", Argument::Any, Built},
    {"ZEMAfrDumpToDeclarativeCmd", Argument::Any, Built},
    {"ZEMAfrWksExpositionCmd", Argument::Any, Built},
    {"ZEMFrmUndefCmd", Argument::Text, Built},
    {"ZEMLastCommand", Argument::Any, Built},
    {"ZEMRecordInfoCmd", Argument::Any, Built},
    {"ZEMSelActObjCmd", Argument::Any, Built},
    {"ZEMFrmWorkbenchPanel", Argument::Any, Built},
    {"ZEMFrmActivateCommand", Argument::Any, Built},
    {"ZEMFrmDeactivateCommand", Argument::Any, Built},
    {"ZEMMentorixBB", Argument::Any, Built},
    {"ZEMMentorixStart", Argument::Any, Built},
    {"ZEMContextualHelpCommand", Argument::Any, Built},
    {"ZEMNebulon", Argument::Any, Built},
    {"ZEMHelpAboutCommand", Argument::Any, Built},
    {"ZEMHelpOnCurrentCommand", Argument::Any, Built},
    {"ZEMHtmlHelpCommand", Argument::Any, Built},
    {"ZEMFrmReframeOnPSO", Argument::Any, Built},
    {"ZEMFrmViewCmd", Argument::Any, Built},
    {"ZEMFrmWindowCmd", Argument::Text, Built},
    {"ZEMSpaceCmdCamera", Argument::Any, Built},
    {"ZEMSpaceCmdConfig", Argument::Any, Built},
    {"ZEMSpaceCmdDominantToggle", Argument::Any, Built},
    {"ZEMSpaceCmdFastZoomToggle", Argument::Any, Built},
    {"ZEMSpaceCmdRotationToggle", Argument::Any, Built},
    {"ZEMSpaceCmdSensitivityDecrease", Argument::Any, Built},
    {"ZEMSpaceCmdSensitivityIncrease", Argument::Any, Built},
    {"ZEMSpaceCmdSensitivityReset", Argument::Any, Built},
    {"ZEMSpaceCmdShowMapping", Argument::Any, Built},
    {"ZEMSpaceCmdTranslationToggle", Argument::Any, Built},
    {"ZEMViewpointToggle", Argument::Any, Built},
};

// Made by name as a header makes it, then let go as the frame lets a
// command go (a command ends through the platform's destruction).
ZEMBaseUnknown_var MadeByName(const char* className, void* argument) {
  ZEMBaseUnknown* made = ZEMCreateExternalObject(className, nullptr, "ZEMApplicationFrame", argument);
  // The reference from creation is given up below, yet the caller still compares and queries the
  // object. That works only because held has a reference of its own, so it has to be set up before
  // the object is let go.
  ZEMBaseUnknown_var held(made);
  // A null result fails the cast and then the else-if as well, so nothing is released and the
  // caller receives an empty held, which its ASSERT_TRUE reports under the class name.
  if (auto* command = dynamic_cast<ZEMCommand*>(made))
    command->RequestDelayedDestruction();
  else if (made)
    made->Release();
  return held;
}

// A header may hand over an argument or none, so each class is made both ways. The object made
// with null must exist just as the one made with an argument does.
TEST(RegistrationTable, ClassFactoriesMakeANewObjectWithOrWithoutArgument) {
  for (const FactoryRow& row : kFactories) {
    if (row.state == Pending) continue;
    SCOPED_TRACE(row.className);
    ZEMString text("CascadeWin");
    int number = 0;
    // Text and Any end in the same pointer; only Int differs. Both locals outlive the creation and
    // the loop runs below, so a command that reads its argument late still finds it in place.
    void* argument = row.argument == Argument::Text ? static_cast<void*>(&text)
                     : row.argument == Argument::Int ? static_cast<void*>(&number)
                                                      : static_cast<void*>(&text);
    ZEMBaseUnknown_var withNull = MadeByName(row.className, nullptr);
    // Lets the work requested for the first object run before the second one is made, so the two
    // creations do not overlap in the event loop.
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMBaseUnknown_var withArgument = MadeByName(row.className, argument);
    ZEMEventLoop::Get().RunUntilIdle();
    ASSERT_TRUE(withNull);
    ASSERT_TRUE(withArgument);
    // Both objects are still held here, so different addresses prove two objects. Had the first
    // been freed, the second could have been placed at the same address and the comparison would
    // mean nothing.
    EXPECT_NE(withNull.get(), withArgument.get());
    // A row passes when the object is of the class named or is at least a command, so a factory
    // name need not be the name of the class it makes. The class found is printed on failure.
    EXPECT_TRUE(withArgument->IsAKindOf(row.className) || withArgument->IsAKindOf("ZEMCommand")) << withArgument->IsA();
  }
}

// --- interface implementations ----------------------------------------------------

// Asks component for the interface and answers the class of the object that
// answers, "" when none does.
template <class I>
std::string Answerer(ZEMBaseUnknown* component) {
  void* out = nullptr;
  // A null component, a refused query and a success that leaves out null all give the empty name,
  // which equals no implementation name in the table.
  if (!component || component->QueryInterface(I::ClassId(), &out) != S_OK || !out) return "";
  I* answer = static_cast<I*>(out);
  std::string name;
  // An interface based on IUnknown has no static path to ZEMBaseUnknown, so the object behind it
  // is found with dynamic_cast at run time. If the answering object is no ZEMBaseUnknown, the name
  // is "?", which keeps that case apart from "", no answer at all.
  if constexpr (std::is_base_of_v<IUnknown, I>) {
    auto* object = dynamic_cast<ZEMBaseUnknown*>(static_cast<IUnknown*>(answer));
    name = object ? object->IsA() : "?";
  } else {
    name = static_cast<ZEMBaseUnknown*>(answer)->IsA();
  }
  // Releases the reference QueryInterface gave. The class name has been copied into name by then,
  // so the result does not depend on the object living on.
  answer->Release();
  return name;
}

using Probe = std::string (*)(ZEMBaseUnknown*);
using Maker = ZEMBaseUnknown* (*)();

// The makers from here to NewDocument take no argument and return a new object as its base class,
// so that one table column fits them. The caller owns the result and ends it through LetGo, which
// treats commands differently from the rest.
ZEMBaseUnknown* NewCommand() { return new ZEMCommand(ZEMString("TstCommand")); }
ZEMBaseUnknown* NewHeader() { return new ZEMCommandHeader(ZEMString("TstHeader"), 1); }
ZEMBaseUnknown* NewEditor() { return new ZEMFrmEditor(); }
ZEMBaseUnknown* NewCSO() { return new ZEMCSO(); }
ZEMBaseUnknown* NewAttributes() { return new ZEMHeaderAttributes(); }
ZEMBaseUnknown* NewContainer() { return new ZEMCmdContainer(ZEMString("TstContainer"), ZEMCmdAccess::Declared); }
ZEMBaseUnknown* NewSeparator() { return new ZEMCmdSeparator(ZEMString("TstSeparator"), ZEMCmdAccess::Declared); }
ZEMBaseUnknown* NewStarter() { return new ZEMCmdStarter(ZEMString("TstStarter"), ZEMCmdAccess::Declared); }
ZEMBaseUnknown* NewDocument() { return new ZEMDocument(); }

struct EntryRow {
  const char* interfaceName;
  const char* implementation;
  // Together with the interface this is the key of the dictionary question; implementation is not
  // part of it. The first probed row, for instance, asks whether ZEMICmdArg is implemented for
  // ZEMCommand, and the answering object must then be a ZEMECmdArg.
  const char* type;  // the class (or late type) it is entered for
  State state;
  // Without a maker the row is checked in the dictionary only. A row that sets make must set probe
  // too, because the test calls probe whenever make is there.
  Maker make = nullptr;  // a component of that type, when one is made without a frame
  Probe probe = nullptr;
};

// Turns an interface type into a plain function pointer for the table. The type has to be known at
// compile time, so a probed interface needs its header included, while the other rows get by with
// names.
#define PROBE(I) &Answerer<I>
// An interface may appear in several rows, as ZEMMarshallableCorba does, once for each type that
// implements it, so neither column identifies a row alone. A type may repeat as well: ZEMCommand
// stands in the rows of ZEMICmdArg, ZEMIInteractiveCommand and ZEMICCHelp.
const EntryRow kEntries[] = {
    {"IClassFactory", "ClassObjectZEMAfrXmlHeader", "ClassObjectZEMAfrXmlHeader", Built},
    {"ZEMICmdArg", "ZEMECmdArg", "ZEMCommand", Built, &NewCommand, PROBE(ZEMICmdArg)},
    {"ZEMICmdHeader", "ZEMECommandHeader", "ZEMCommandHeader", Built, &NewHeader, PROBE(ZEMICmdHeader)},
    {"ZEMIDocumentController", "ZEMEDocumentController", "ZEMFrmEditor", Built, &NewEditor, PROBE(ZEMIDocumentController)},
    {"ZEMIFrameController", "ZEMEFrameController", "ZEMApplicationFrame", Built},
    {"ZEMIInteractiveCommand", "ZEMIInteractiveCommandImpl", "ZEMCommand", Built},
    {"ZEMIConnectionPointContainerInit", "ZEMCSOEvents", "ZEMCSO", Built},
    {"ZEMIObjectSet", "ZEMEObjectSetCSO", "ZEMCSO", Built},
    {"ZEMI2DGeoVisu", "ZEMISO2DVisu", "ZEMISO", Pending},
    {"ZEMI3DGeoVisu", "ZEMISO3DVisu", "ZEMISO", Pending},
    {"ZEMIModelEvents", "ZEMISOModelEvents", "ZEMISO", Pending},
    {"ZEMIMessageReceiver", "ZEMSrvPlugInReceiver", "ZEMSrvPlugInReceiver", Built},
    {"ZEMICreateInstance", "ZEMSrvPlugInStream_CreateExt", "ZEMSrvPlugInStream", Built},
    {"ZEMISrvPlugInStream", "ZEMSrvPlugInStream", "ZEMSrvPlugInStream", Built},
    {"ZEMIStreamMsg", "ZEMSrvPlugInStream", "ZEMSrvPlugInStream", Built},
    {"ZEMIUIActivate", "ZEMExtIUIActivate", "ZEMExtIUIActivate", Built},
    {"ZEMIHelp", "TIEZEMIHelpZEMCommandHeader", "ZEMCommandHeader", Built},
    {"ZEMMarshallableCorba", "ZEMMarshallableHeaderAttributes", "ZEMHeaderAttributes", Built},
    {"ZEMICCHelp", "ZEMCommandHelp", "ZEMCommand", Built, &NewCommand, PROBE(ZEMICCHelp)},
    {"ZEMMarshallableCorba", "ZEMMarshallableCmdAccess", "ZEMCmdAccess", Built},
    {"ZEMMarshallableCorba", "ZEMMarshallableCmdContainer", "ZEMCmdContainer", Built},
    {"ZEMMarshallableCorba", "ZEMMarshallableCmdSeparator", "ZEMCmdSeparator", Built},
    {"ZEMMarshallableCorba", "ZEMMarshallableCmdStarter", "ZEMCmdStarter", Built},
    {"ZEMMarshallableCorba", "ZEMMarshallableCmdWorkbench", "ZEMCmdWorkbench", Built},
    {"ZEMMarshallableCorba", "ZEMMarshallableCmdWorkshop", "ZEMCmdWorkshop", Built},
    {"ZEMMarshallableCorba", "ZEMMarshallablePalette", "ZEMPalette", Built},
    {"ZEMICreateInstance", "ZEMECreateInstanceForSimpleCommandMessage", "ZEMSimpleCommandMessage", Built},
    {"ZEMInPlaceSite", "ZEMFrmDocumentSite", "ZEMDocument", Built},
    {"ZEMIMessageReceiver", "ZEMSimpleCommandMessageHandler", "ZEMSimpleCommandMessageHandler", Built},
    {"ZEMIProgressTaskUI", "ZEMIProgressTaskUIImpl", "ZEMIProgressTaskUIImpl", Built},
    {"ZEMIUndoTransaction", "ZEMCSOTransaction", "ZEMCSO", Built},
    {"ZEMIUndoTransaction", "ZEMJournalUndo", "ZEMJournalUndo", Built},
    {"ZEMI2DCamera", "ZEMFrm2DCamera", "ZEMFrm2DCamera", Built},
    {"ZEMI3DCamera", "ZEMFrm3DCamera", "ZEMFrm3DCamera", Built},
    {"ZEMIContainer", "ZEMFrmCameraContainerExt", "cameraContainer", Built},
    {"ZEMIPersistentCamera", "ZEMFrmCameraContainerExt", "cameraContainer", Built},
    {"ZEMIStream2", "ZEMFrmCameraContainerExt", "cameraContainer", Built},
    {"ZEMIPersistentCamera", "ZEMFrmPersistCameraImpl", "toto", Built},
    {"ZEMIReframeCamera", "ZEMFrmReframeCamera", "ZEMFrm2DCamera", Built},
    {"ZEMITemporaryCamera", "ZEMFrmTemporaryCameraImpl", "ZEMPart", Built},
    {"ZEMINavigElement", "ZEMLtWorkshopNavigModifyImpl", "ZEMLtWorkshop_node", Built},
    {"ZEMINavigModify", "ZEMLtWorkshopNavigModifyImpl", "ZEMLtWorkshop_node", Built},
    {"ZEMINavigateObject", "ZEMLtWorkshopNavigateImpl", "ZEMLtWorkshop", Built},
    {"ZEMIStreamMsg", "ZEMSimpleCommandMessage", "ZEMSimpleCommandMessage", Built},
};
#undef PROBE

// The entries the probes reach need more rows than the probe list: the
// component's other interfaces come from the same rows.
const struct {
  // These probes find the interface by name and check only that the component answers, not which
  // class does. They therefore need no interface header, and one maker can serve several rows, as
  // NewCSO does three times.
  const char* interfaceName;
  Maker make;
} kMoreProbes[] = {
    {"ZEMIInteractiveCommand", &NewCommand}, {"ZEMIObjectSet", &NewCSO},
    {"ZEMIConnectionPointContainerInit", &NewCSO}, {"ZEMIUndoTransaction", &NewCSO},
    {"ZEMIHelp", &NewHeader}, {"ZEMIHelp", &NewCommand}, {"ZEMMarshallableCorba", &NewAttributes},
    {"ZEMMarshallableCorba", &NewContainer}, {"ZEMMarshallableCorba", &NewSeparator},
    {"ZEMMarshallableCorba", &NewStarter}, {"ZEMInPlaceSite", &NewDocument},
};

// Four interfaces give their identifier through their own class; the others are looked up in the
// dictionary by name. A name the dictionary does not know is expected to come back as null, which
// the test asserts against before it uses the pointer.
const IID* IdentifierOf(const EntryRow& row) {
  const std::string name = row.interfaceName;
  if (name == "ZEMICmdArg") return &ZEMICmdArg::ClassId();
  if (name == "ZEMICmdHeader") return &ZEMICmdHeader::ClassId();
  if (name == "ZEMIDocumentController") return &ZEMIDocumentController::ClassId();
  if (name == "ZEMIFrameController") return &ZEMIFrameController::ClassId();
  return ZEMInterfaceDictionary::GetInterfaceId(row.interfaceName);
}

// Ends a component made by one of the makers and must not be given null. A command goes through
// its delayed destruction, which needs the loop to run; for other components the Release is enough
// and the loop only clears what is left to do.
void LetGo(ZEMBaseUnknown* component) {
  if (auto* command = dynamic_cast<ZEMCommand*>(component))
    command->RequestDelayedDestruction();
  else
    component->Release();
  ZEMEventLoop::Get().RunUntilIdle();
}

// Checks each built row in two steps: the dictionary must know the pair of type and interface, and
// where a component can be made, a real query must be answered by the class named. The second step
// catches an entry that is known but leads to another implementation.
TEST(RegistrationTable, EveryImplementationIsInTheDictionaryRightAfterLoad) {
  for (const EntryRow& row : kEntries) {
    if (row.state == Pending) continue;
    SCOPED_TRACE(std::string(row.interfaceName) + " by " + row.implementation);
    const IID* id = IdentifierOf(row);
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(ZEMInterfaceDictionary::IsImplemented(row.type, *id)) << row.type;
    // Leaves the rows that have no maker here, after their dictionary check. ZEMApplicationFrame
    // is such a type, as this process builds no frame.
    if (!row.make) continue;
    ZEMBaseUnknown* component = row.make();
    EXPECT_EQ(row.probe(component), row.implementation);
    LetGo(component);
  }
  for (const auto& more : kMoreProbes) {
    SCOPED_TRACE(more.interfaceName);
    ZEMBaseUnknown* component = more.make();
    void* out = nullptr;
    EXPECT_EQ(component->QueryInterface(*ZEMInterfaceDictionary::GetInterfaceId(more.interfaceName), &out), S_OK);
    if (out) static_cast<ZEMBaseUnknown*>(component)->Release();  // the answer's reference is the component's
    LetGo(component);
  }
}

// Looks at the dictionary from the identifier's side: for these three interfaces the meta object
// found is that of the tie, not one of kind Interface as in the identifier table below.
TEST(RegistrationTable, TheIUnknownBasedInterfacesAreKnownThroughTheirTies) {
  for (Maker make : {&NewCommand, &NewHeader, &NewEditor}) {
    ZEMBaseUnknown* component = make();
    // The names returned are dropped on purpose; only the queries matter. Each component is asked
    // for the three interfaces and answers at least its own, so each interface has been queried in
    // this process before the dictionary is examined, even when this test runs alone.
    Answerer<ZEMICmdArg>(component);
    Answerer<ZEMICmdHeader>(component);
    Answerer<ZEMIDocumentController>(component);
    LetGo(component);
  }
  const struct {
    const IID& id;
    const char* name;
    // The tie's name is TIE, then the interface, then the implementation: ZEMICmdArg and
    // ZEMECmdArg give TIEZEMICmdArgZEMECmdArg. Renaming either class therefore changes the text
    // expected here.
    const char* tie;
  } ties[] = {
      {ZEMICmdArg::ClassId(), "ZEMICmdArg", "TIEZEMICmdArgZEMECmdArg"},
      {ZEMICmdHeader::ClassId(), "ZEMICmdHeader", "TIEZEMICmdHeaderZEMECommandHeader"},
      {ZEMIDocumentController::ClassId(), "ZEMIDocumentController", "TIEZEMIDocumentControllerZEMEDocumentController"},
  };
  for (const auto& t : ties) {
    SCOPED_TRACE(t.name);
    EXPECT_STREQ(ZEMInterfaceDictionary::GetInterfaceName(t.id), t.name);
    ZEMMetaClass* meta = ZEMInterfaceDictionary::GetInterfaceMeta(t.id);
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetName(), t.tie);
    EXPECT_EQ(meta->GetKind(), ZEMMetaClass::UnknownTie);
    ASSERT_NE(meta->GetClassId(), nullptr);
    // Closes the circle: the identifier led to the meta object, and the meta object must carry the
    // same identifier. The values are compared, not the addresses, so a copy is accepted.
    EXPECT_EQ(*meta->GetClassId(), t.id);
  }
}

// --- interface identifiers --------------------------------------------------------

struct IdentifierRow {
  const char* name;
  // The direct base only. A longer chain is spread over rows: ZEMI3DAsymmetricalCamera names
  // ZEMI3DCamera, whose row names ZEMICamera, whose row names ZEMBaseUnknown.
  const char* base;
  const char* framework;
};

// The order of rows carries no meaning: ZEMICCHelp stands before its base ZEMIHelp, since a base
// is compared by name and need not have been visited. A name may appear only once, as a second row
// with the same identifier would fail the check for distinct ones.
const IdentifierRow kIdentifiers[] = {
    {"ZEMIAfrDocEdit", "ZEMNull", "ApplicationFrame"},
    {"ZEMIAfrDnDExternalText", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIProgressTask", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIProgressTaskUI", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrAvailableCommandSet", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrStatusBarAddin", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMICmdSelect", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMICommandSet", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIDelegate", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIDropManager", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIFileMenuMethods", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIInteractiveCommand", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMILayersAndFilters", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIPDMInteropToolbar", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIProductAttributesAccess", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIRepeatableCommand", "ZEMBaseUnknown", "Command"},  // the command library's, used by the frame
    {"ZEMISendToMethod", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIUnitConverter", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMICSOFilter", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMI3DCompassVisibility", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMICmdAvailabilityMng", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIDocumentEdit", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIHideShow", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIWriteBehavior", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMISrvPlugInStream", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrActivateWorkbench", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrUIActivation", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIContextualSubMenu", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIEdit", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIEditVeto", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIInSelect", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIUIActivate", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrBottomToolbarHeaderArgument", "ZEMIAfrCommandHeaderArgument", "ApplicationFrame"},
    {"ZEMIAfrCommandHeaderArgument", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrCommandHeaderFactory", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIHeaderGraphicProperties", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIHeaderSpecialize", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrXmlHeaderBehavior", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMICCHelp", "ZEMIHelp", "ApplicationFrame"},
    {"ZEMIHelp", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIHelpAbout", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrCommandHeaderRep", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIInPlaceSiteVeto", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMInPlace3DSite", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMInPlaceSite", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrCmdPaletteOptions", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrPaletteOptions", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMI2DCamera", "ZEMICamera", "ApplicationFrame"},
    {"ZEMI3DAsymmetricalCamera", "ZEMI3DCamera", "ApplicationFrame"},
    {"ZEMI3DCamera", "ZEMICamera", "ApplicationFrame"},
    {"ZEMICamera", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIFeatCamera", "ZEMI3DCamera", "ApplicationFrame"},
    {"ZEMIPersistentCamera", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIPersistentWindowData", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIReframeCamera", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMITemporaryCamera", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIAfrGeneralWksAddin", "ZEMIWorkbenchAddin", "ApplicationFrame"},
    {"ZEMIMultiWorkshopWorkbench", "ZEMIWorkbench", "ApplicationFrame"},
    {"ZEMIWorkbench", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIWorkbenchAddin", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIWorkbenchExit", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIWorkbenchInitialization", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIWorkbenchTransition", "ZEMBaseUnknown", "ApplicationFrame"},
    {"ZEMIWorkshop", "ZEMBaseUnknown", "ApplicationFrame"},
};

TEST(RegistrationTable, EveryIdentifierGivesItsNameAndMetaObjectRightAfterLoad) {
  std::vector<IID> seen;
  for (const IdentifierRow& row : kIdentifiers) {
    SCOPED_TRACE(row.name);
    const IID* id = ZEMInterfaceDictionary::GetInterfaceId(row.name);
    ASSERT_NE(id, nullptr);
    // Goes back from the identifier to the name, so both directions of the dictionary must agree
    // for the row.
    EXPECT_STREQ(ZEMInterfaceDictionary::GetInterfaceName(*id), row.name);
    ZEMMetaClass* meta = ZEMInterfaceDictionary::GetInterfaceMeta(*id);
    ASSERT_NE(meta, nullptr);
    // Compares pointers: looking up by identifier and by class name must reach the very same meta
    // object, not two with equal contents.
    EXPECT_EQ(meta, ZEMMetaClass::Find(row.name));
    EXPECT_EQ(meta->GetKind(), ZEMMetaClass::Interface);
    EXPECT_STREQ(meta->GetBaseName(), row.base);
    EXPECT_STREQ(meta->GetFrameworkName(), row.framework);
    EXPECT_STREQ(ZEMInterfaceDictionary::GetIdentifierFactory(*id), "MetaObject");
    // Compares with the identifiers of the earlier rows, so two interfaces that share one are
    // caught at the later row, whose name the trace shows.
    for (const IID& other : seen) EXPECT_NE(other, *id) << "an identifier of its own";
    seen.push_back(*id);
  }
}

// --- environment switches ---------------------------------------------------------

TEST(RegistrationTableChild, Switches) {
  // Has to stay first: in an ordinary run it leaves the test at once, before anything is made or
  // printed. The body runs only in a process started by SurfaceRunChild.
  SURFACE_CHILD_ONLY();
  // Two containers that differ in name only. The case that sets TRACK_ACCESS to TstTracked expects
  // lines for this one and none for TstOther, which shows that the switch selects by name.
  auto* tracked = new ZEMCmdContainer(ZEMString("TstTracked"), ZEMCmdAccess::Declared);
  auto* other = new ZEMCmdContainer(ZEMString("TstOther"), ZEMCmdAccess::Declared);
  // Released right away, since the case with tracking expects a destroyed line as well as a
  // created one.
  tracked->Release();
  other->Release();
  auto* activable = new ZEMTstUIActivable();
  auto* editor = new ZEMFrmEditor();
  registerUI(*ZEMMakeTestPath({activable}), editor);
  // The parent can see only what this process writes, so the answer goes to standard output as a
  // line of its own: 1 with ENABLE_SAFE_UIACTIVATION set, 0 without it.
  std::printf("registered %d\n", isRegisteredUI(activable, nullptr));
  // The registration is withdrawn while the editor still exists, because it is the editor's
  // pointer that names what to withdraw. The editor's deletion, the run of the loop and the
  // release of activable follow in that order.
  unregisterEditorUI(editor);
  ZEMCommandDeletion(editor);
  ZEMEventLoop::Get().RunUntilIdle();
  activable->Release();
}

// The switches are read while the library loads, so changing the environment of this running
// process would come too late. Each case therefore starts this program again with its own entries
// and judges it by its output.
TEST(RegistrationTable, EnvironmentSwitchesAreReadAtLoad) {
  struct Case {
    // Entries in the form NAME=value, placed in front of the child's command line by env, on top
    // of the environment it inherits.
    std::vector<std::string> env;
    std::vector<std::string> shown;    // in standard output
    std::vector<std::string> absent;
  };
  // The first case is the default: no access lines and no registration. The last two differ only
  // in the value, 1 against nothing after the equals sign, and expect the same line, so being set
  // is what counts. Each case expects a registered line, which also proves that the child's body
  // ran.
  const Case cases[] = {
      {{}, {"registered 0\n"}, {"created", "destroyed"}},
      {{"TRACK_ACCESS=TstTracked"},
       {"@0x", " [TstTracked] created\n", " [TstTracked] destroyed\n", "registered 0\n"},
       {"[TstOther]"}},
      {{"ENABLE_SAFE_UIACTIVATION=1"}, {"registered 1\n"}, {"created"}},
      {{"ENABLE_SAFE_UIACTIVATION="}, {"registered 1\n"}, {}},  // set, whatever its value
  };
  for (const Case& c : cases) {
    // The text must match the suite and test name of the child above, since it becomes the test
    // filter. Renaming the child there means renaming it here.
    SurfaceOutcome child = SurfaceRunChild("RegistrationTableChild.Switches", c.env);
    // Shows both outputs of the child when a check fails; the searches below look at standard
    // output alone.
    SCOPED_TRACE(child.out + child.err);
    EXPECT_EQ(child.code, 0);
    for (const std::string& text : c.shown) EXPECT_NE(child.out.find(text), std::string::npos) << text;
    for (const std::string& text : c.absent) EXPECT_EQ(child.out.find(text), std::string::npos) << text;
  }
}

// --- static objects ---------------------------------------------------------------

struct StaticRow {
  const char* object;
  // A plain function pointer, so the lambdas in the table must capture nothing and reach their
  // object through its global accessors.
  bool (*present)();
  State state;
};

// Each check looks for the object from the side of its users. The crash record, for example, must
// be the very object found in slot 0, compared by address, so an equal record elsewhere would not
// do.
const StaticRow kStatics[] = {
    {"the crash-context record ZEMFrmAbendInfo",
     [] { return ZEMAbendInfo::GetAbendInfo(0) == &ZEMFrmAbendInfo::Get(); }, Built},
    {"the journal mode ZEMJournalMode, mode 1",
     [] { return ZEMJournalMode::GetJournalMode() != nullptr && ZEMJournalMode::GetMode() == 1; }, Built},
    {"the roll availability ZEMFrmRollAvailability",
     [] {
       ZEMRollAvailability* instance = ZEMRollAvailability::GetInstance();
       // GetInstance returns the base type, so the presence of an instance would not tell whose it
       // is. The class name shows that it is the frame's.
       return instance != nullptr && instance->IsAKindOf("ZEMFrmRollAvailability");
     },
     Built},
};

// The objects are asked for without anything being set up first, so what is found comes from the
// load or from the accessor itself. A failure is reported with the row's text and the remaining
// rows are still checked.
TEST(RegistrationTable, StaticObjectsAreMadeAtLoad) {
  for (const StaticRow& row : kStatics)
    if (row.state == Built) {
      EXPECT_TRUE(row.present()) << row.object;
    }
}

}  // namespace
