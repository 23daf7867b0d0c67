// The workshop "SdoTst" of the contextual options tests, loaded by name as a
// feature module is: its workshop and its workbench "SdoTstDesign" give
// options through their late types, the command "SdoTstRun" gives its own
// while it runs, and the workbench's toolbar holds "SdoTstFields", a header
// over the editor's set of dialog objects: "SdoTstAddObject" puts a model
// object (a field "Teeth") into the set, "SdoTstRemoveObject" takes the last
// one out again.
#include <string>
#include <vector>

#include "ZEMAfrCommandActivateNotification.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderWithSDO.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMIAfrCmdPaletteOptions.h"
#include "ZEMIAfrPaletteOptions.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMPaletteOptionHeader.h"
#include "ZEMSDO.h"
#include "ZEMTestDialogModel.h"
#include "ZEMUnicodeString.h"

namespace {
// Registered below for SdoTstDesign together with the name "ZEMISdoTstConfiguration", which the
// workshop also returns; the two names must stay equal.
constexpr IID kSdoTstConfiguration = {0x3e1f5a70, 0x21b4, 0x4c3d, {0x8e, 0x10, 0x5a, 0x61, 0x72, 0x83, 0x94, 0xa5}};
// The module the headers name for their command classes; it must match the module string in the
// class macros below.
constexpr const char* kModule = "ZEMSdoTstWorkshop";

ZEMCommandHeader* Header(const char* id) { return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0); }

// An id without a header is skipped, so a list never holds null; it just comes out shorter when a
// header is not declared.
ZEMListPtrZEMCommandHeader Headers(std::initializer_list<const char*> ids) {
  ZEMListPtrZEMCommandHeader list;
  for (const char* id : ids)
    if (ZEMCommandHeader* h = Header(id)) list.Append(h);
  return list;
}

// Sends the activation the palette listens to: SdoTstRunCommand uses type 0 at its start and 2 at
// its end. Without a frame or a callback manager nothing is sent.
void Announce(int type, ZEMCommand* command) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMCallbackManager* manager = frame ? frame->GetCallbackManager() : nullptr;
  if (!manager) return;
  auto* notification = new ZEMAfrCommandActivateNotification(type, command);
  manager->DispatchCallbacks(ZEMAfrCommandActivateNotification::ClassName(), notification);
  notification->Release();
}

// The options' own commands: each tells the status bar it was chosen.
template <const char* Said>
class SdoTstOption : public ZEMCommand {
public:
  // The command does all its work in the constructor. Its destruction must be delayed, because the
  // object is still being built when it asks for it.
  SdoTstOption() : ZEMCommand(ZEMString("SdoTstOption"), ZEMCommandModeBackground) {
    if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->SetMessage(0, ZEMUnicodeString::FromUTF8(Said));
    RequestDelayedDestruction();
  }
};
// The text needs a named array, since a string literal cannot be a template argument. The macro
// also gives each class its metadata and a factory, so that a header can name it as its command.
#define SDO_TST_OPTION(Name, Text)                                               \
  constexpr char k##Name[] = Text;                                                \
  class Name : public SdoTstOption<k##Name> {                                     \
    ZEMDeclareClass;                                                              \
  };                                                                              \
  ZEMImplementClass(Name, Component, ZEMCommand, "ZEMSdoTstWorkshop");            \
  ZEMDeclareExternalFactory(Name)
SDO_TST_OPTION(SdoTstZoomCommand, "Zoom option chosen");
SDO_TST_OPTION(SdoTstPickCommand, "Pick option chosen");
SDO_TST_OPTION(SdoTstRunFastCommand, "Fast run chosen");
SDO_TST_OPTION(SdoTstRunSlowCommand, "Slow run chosen");

// The header over the set: what enters shows its fields, what leaves takes
// them away.
class SdoTstFieldsHeader : public ZEMCommandHeaderWithSDO {
  ZEMDeclareClass;

public:
  SdoTstFieldsHeader() : ZEMCommandHeaderWithSDO(ZEMString("SdoTstFields"), IID_ZEMIAfrDialog) {}
  // Clone goes through this constructor, so a copy is again a SdoTstFieldsHeader and keeps the two
  // handlers below; a copy of the base class would not react to the set in this way.
  explicit SdoTstFieldsHeader(SdoTstFieldsHeader* source) : ZEMCommandHeaderWithSDO(source) {}
  ZEMCommandHeader* Clone() override { return new SdoTstFieldsHeader(this); }
  void OnElementsAdded(ZEMListPtrZEMBaseUnknown& added) override { AddRep(added); }
  void OnElementsRemoved(ZEMListPtrZEMBaseUnknown& removed) override { RemoveRep(removed); }
};
ZEMImplementClass(SdoTstFieldsHeader, Component, ZEMCommandHeaderWithSDO, "ZEMSdoTstWorkshop");

// The running command: its options while it runs, none once it ends.
class SdoTstRunCommand : public ZEMCommand, public ZEMIAfrCmdPaletteOptions {
  ZEMDeclareClass;

public:
  SdoTstRunCommand() : ZEMCommand(ZEMString("SdoTstRunCommand"), ZEMCommandModeExclusive) {
    // The order matters: the command is recorded before it is announced, since listeners may ask
    // for its options during the dispatch. They already get the right answer, because _ended has
    // its value before the constructor's body runs and the calls resolve to this class.
    Running() = this;
    RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
    Announce(0, this);
  }
  ~SdoTstRunCommand() override {
    // Clears the record only if it still names this command, so that a newer one that took its
    // place stays recorded.
    if (Running() == this) Running() = nullptr;
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrCmdPaletteOptions>(this, iid, out)) return S_OK;
    return ZEMCommand::QueryInterface(iid, out);
  }
  ZEMListPtrZEMCommandHeader GetOptions() override {
    // The announcement of the end makes the palette ask again; the empty list it gets then is what
    // removes the two options.
    return _ended ? ZEMListPtrZEMCommandHeader() : Headers({"SdoTstRunFast", "SdoTstRunSlow"});
  }
  ZEMListPtrZEMCommandHeader GetStateOptions() override { return {}; }
  int Cancel(ZEMCommand* from, ZEMNotification* notification) override {
    // Ends before the base class cancels, so the options are withdrawn while the command is still
    // whole.
    End();
    return ZEMCommand::Cancel(from, notification);
  }
  // Its options go with it.
  void End() {
    // Cancel and SdoTstEndCommand can both come here; the flag lets only the first one announce
    // the end. It is set before the dispatch, so a call from within the dispatch returns at once
    // and GetOptions already answers with nothing.
    if (_ended) return;
    _ended = true;
    if (Running() == this) Running() = nullptr;
    // Keeps the command alive until the dispatch has returned, even if a listener drops the last
    // other reference to it.
    ZEMHandle<ZEMCommand> hold(this);
    Announce(2, this);
  }
  // Returns a reference to the static pointer, so that callers can set it as well as read it. The
  // pointer owns nothing, which is why End and the destructor must clear it.
  static SdoTstRunCommand*& Running() {
    static SdoTstRunCommand* running = nullptr;
    return running;
  }

private:
  bool _ended = false;
};
ZEMImplementClass(SdoTstRunCommand, Component, ZEMCommand, "ZEMSdoTstWorkshop");
ZEMDeclareExternalFactory(SdoTstRunCommand);

// Ends the running command.
class SdoTstEndCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  SdoTstEndCommand() : ZEMCommand(ZEMString("SdoTstEndCommand"), ZEMCommandModeBackground) {
    // The pointer is copied here because End clears the record, and it is still needed to ask for
    // the destruction. With no command running, this one only removes itself.
    if (SdoTstRunCommand* running = SdoTstRunCommand::Running()) {
      running->End();
      running->RequestDelayedDestruction();
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(SdoTstEndCommand, Component, ZEMCommand, "ZEMSdoTstWorkshop");
ZEMDeclareExternalFactory(SdoTstEndCommand);

// The model objects put into the sets, newest last.
std::vector<ZEMSysWeakRef>& Added() {
  // The references are weak: the record does not keep an object alive, and an entry whose object
  // is gone gives null.
  static std::vector<ZEMSysWeakRef> added;
  return added;
}

class SdoTstAddObject : public ZEMCommand {
  ZEMDeclareClass;

public:
  SdoTstAddObject() : ZEMCommand(ZEMString("SdoTstAddObject"), ZEMCommandModeBackground) {
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    // Without a current editor or its set nothing is added, and the record stays as it is.
    if (ZEMSDO* set = editor ? editor->GetSDO() : nullptr) {
      // The number follows the size of the record: the first object is "Teeth" with the text 10 +
      // 2 * 1 = 12, a second one "Teeth2" with 14.
      const int n = static_cast<int>(Added().size()) + 1;
      auto model = ZEMHandle<ZEMTestDialogModel>::Take(new ZEMTestDialogModel(n == 1 ? "Teeth" : "Teeth" + std::to_string(n)));
      // Set before the object enters the set, because entering it is what makes the headers show
      // the field.
      model->text = std::to_string(10 + 2 * n);
      set->AddElement(model.get(), 1);
      Added().emplace_back(model.get());
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(SdoTstAddObject, Component, ZEMCommand, "ZEMSdoTstWorkshop");
ZEMDeclareExternalFactory(SdoTstAddObject);

class SdoTstRemoveObject : public ZEMCommand {
  ZEMDeclareClass;

public:
  SdoTstRemoveObject() : ZEMCommand(ZEMString("SdoTstRemoveObject"), ZEMCommandModeBackground) {
    // Drops the entries whose objects are gone, so that the last one left names a living object.
    std::erase_if(Added(), [](const ZEMSysWeakRef& r) { return !r.Get(); });
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    if (ZEMSDO* set = editor ? editor->GetSDO() : nullptr; set && !Added().empty()) {
      // The handle holds the object through the removal, since the set may have held the last
      // other reference to it.
      ZEMHandle<ZEMBaseUnknown> last(Added().back().Get());
      Added().pop_back();
      set->RemoveElement(last.get(), 1);
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(SdoTstRemoveObject, Component, ZEMCommand, "ZEMSdoTstWorkshop");
ZEMDeclareExternalFactory(SdoTstRemoveObject);

class SdoTstWorkshop : public ZEMExtension, public ZEMIWorkshop {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The header is not kept here; GetOptions finds it later by its id. The separator it asks for is
  // the first of the two blanks that follow SdoTstZoom in the palette.
  void DeclareHeaders() override {
    auto* zoom = new ZEMPaletteOptionHeader();
    zoom->Initialize(ZEMString("SdoTstZoom"), ZEMString(kModule), ZEMString("SdoTstZoomCommand"));
    zoom->AddSeparator();
  }
  ZEMCmdWorkshop* CreateAccessTree() override {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("SdoTst"), ZEMCmdAccess::Declared);
    // The workbench's name must match the late type SdoTstDesign below, whose extension builds the
    // toolbar and declares the commands.
    workshop->SetWorkbench(new ZEMCmdWorkbench(ZEMString("SdoTstDesign"), workshop));
    return workshop;
  }
  const char* GetConfigurationInterfaceName() override { return "ZEMISdoTstConfiguration"; }
  const char* GetAddinInterfaceName() override { return nullptr; }
};
ZEMImplementExtension(SdoTstWorkshop, CodeExtension, ZEMExtension, SdoTst, "ZEMSdoTstWorkshop");
ZEMImplementTIE(ZEMIWorkshop, SdoTst, SdoTstWorkshop);
// Nothing reads this object; it is there for what its constructor does when the module is loaded,
// and so it is marked as possibly unused.
[[maybe_unused]] const ZEMFactoryToken workshopToken("SdoTst", "SdoTst");

class SdoTstDesignWorkbench : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // Each header ties an id to a command class of this module, and the ids are what the toolbar and
  // the option lists use. SdoTstFields names no command: its content comes from the editor's set.
  void DeclareHeaders() override {
    new ZEMCommandHeader(ZEMString("SdoTstRun"), ZEMString(kModule), ZEMString("SdoTstRunCommand"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("SdoTstEnd"), ZEMString(kModule), ZEMString("SdoTstEndCommand"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("SdoTstAddObject"), ZEMString(kModule), ZEMString("SdoTstAddObject"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("SdoTstRemoveObject"), ZEMString(kModule), ZEMString("SdoTstRemoveObject"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("SdoTstPick"), ZEMString(kModule), ZEMString("SdoTstPickCommand"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("SdoTstRunFast"), ZEMString(kModule), ZEMString("SdoTstRunFastCommand"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("SdoTstRunSlow"), ZEMString(kModule), ZEMString("SdoTstRunSlowCommand"), nullptr, 1);
    new SdoTstFieldsHeader();
  }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString("SdoTstDesign"), ZEMCmdAccess::Declared);
    auto* toolbar = new ZEMCmdContainer(ZEMString("SdoTstToolbar"), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    // The order here is the order in the toolbar. SdoTstFields comes last, so the fields of the
    // set's objects follow the four commands.
    for (const char* id : {"SdoTstRun", "SdoTstEnd", "SdoTstAddObject", "SdoTstRemoveObject", "SdoTstFields"})
      toolbar->AddChild(new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared));
    workbench->AddChild(toolbar);
    return workbench;
  }
};
ZEMImplementExtension(SdoTstDesignWorkbench, CodeExtension, ZEMExtension, SdoTstDesign, "ZEMSdoTstWorkshop");
ZEMImplementTIE(ZEMIWorkbench, SdoTstDesign, SdoTstDesignWorkbench);
[[maybe_unused]] const ZEMFactoryToken designToken("SdoTstDesign", "SdoTstDesign");
// The initialiser makes the call run when the module is loaded; the result is kept only because a
// namespace-scope call needs something to initialise.
[[maybe_unused]] const int designListed =
    ZEMInterfaceDictionary::Register("SdoTstDesign", kSdoTstConfiguration, "ZEMISdoTstConfiguration", nullptr);

// The options of the workshop and of its workbench, on their late types.
class SdoTstWorkshopOptions : public ZEMExtension, public ZEMIAfrPaletteOptions {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrPaletteOptions>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // Asked through the late type SdoTst_Palette, the workshop's name with "_Palette" added; a
  // renamed workshop needs the new name in both macros below.
  ZEMListPtrZEMCommandHeader GetOptions() override { return Headers({"SdoTstZoom"}); }
};
ZEMImplementExtension(SdoTstWorkshopOptions, CodeExtension, ZEMExtension, SdoTst_Palette, "ZEMSdoTstWorkshop");
ZEMImplementTIE(ZEMIAfrPaletteOptions, SdoTst_Palette, SdoTstWorkshopOptions);

class SdoTstDesignOptions : public ZEMExtension, public ZEMIAfrPaletteOptions {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrPaletteOptions>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // SdoTstFields is also in the workbench's toolbar, so an object in the set shows its field in
  // both places.
  ZEMListPtrZEMCommandHeader GetOptions() override { return Headers({"SdoTstPick", "SdoTstFields"}); }
};
ZEMImplementExtension(SdoTstDesignOptions, CodeExtension, ZEMExtension, SdoTstDesign_Palette, "ZEMSdoTstWorkshop");
ZEMImplementTIE(ZEMIAfrPaletteOptions, SdoTstDesign_Palette, SdoTstDesignOptions);
}  // namespace
