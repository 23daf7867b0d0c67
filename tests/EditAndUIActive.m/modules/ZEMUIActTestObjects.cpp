// Test feature module: two objects of a document that are edited in place,
// "Wing" in the workshop "TstActWing" (default command "WingSketch") and
// "Rib" in "TstActRib" (default command "RibPocket"), each workshop with a
// menu of its own; and the command "ZEMUIActTstEditCommand", which makes the
// path from the current editor's document to the object its argument names
// the editor's active path.
#include <map>
#include <string>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrmEditor.h"
#include "ZEMIUIActivate.h"
#include "ZEMIWorkshop.h"
#include "ZEMInPlaceSite.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMPathElement.h"
#include "ZEMTestFactories.h"

namespace {

// UI-activable and a site; its activation makes the path the editor's
// UI-active object after telling its host, as the default behaviour does.
class ZEMUIActTstPart : public ZEMIUIActivate, public ZEMInPlaceSite {
public:
  ZEMUIActTstPart(const char* workshop, const char* command) : _workshop(workshop), _command(command) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUIActivate, ZEMInPlaceSite>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  void UIActivate(ZEMPathElement& path) override {
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    if (!editor) return;
    if (ZEMInPlaceSite_var host = editor->GetActivationSite(); host && host->CanInPlaceActivate()) {
      host->OnInPlaceActivate();
      host->OnUIActivate();
    }
    editor->SetUIActiveObject(path);
  }
  void UIDeactivate() override {
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor())
      if (ZEMInPlaceSite_var host = editor->GetDeactivationSite(); host) {
        host->OnUIDeactivate();
        host->OnInPlaceDeactivate();
      }
  }
  ZEMString& GetWorkshop() override { return _workshop; }
  ZEMString& GetDefaultCommand() override { return _command; }
  ZEMCmdContainer* GetContextualMenu() override { return nullptr; }
  ZEMCommandGlobalUndo* GetGlobalUndo() override { return nullptr; }
  ZEMDocument* GetDocument() override { return nullptr; }
  void SetDocument(ZEMDocument*) override {}
  void SetDropSource(ZEMFrmDropSource*) override {}
  ZEMFrmDropSource* GetDropSource() override { return nullptr; }
  void SetDropTarget(ZEMFrmDropTarget*) override {}
  ZEMFrmDropTarget* GetDropTarget() override { return nullptr; }
  void ChangePathToActivate(ZEMPathElement*) override {}
  void ObjectEdition(unsigned char) override {}
  int CanInPlaceActivate() override { return 1; }
  int OnInPlaceActivate() override { return 1; }
  int OnUIActivate() override { return 1; }
  int OnInPlaceDeactivate() override { return 1; }
  int OnUIDeactivate() override { return 1; }

private:
  ZEMString _workshop;
  ZEMString _command;
};

std::map<std::string, ZEMHandle<ZEMUIActTstPart>>& Parts() {
  static std::map<std::string, ZEMHandle<ZEMUIActTstPart>> parts;
  return parts;
}

ZEMUIActTstPart* Part(const std::string& name) {
  auto& part = Parts()[name];
  if (!part) {
    if (name == "Wing") part = ZEMHandle<ZEMUIActTstPart>::Take(new ZEMUIActTstPart("TstActWing", "WingSketch"));
    else if (name == "Rib") part = ZEMHandle<ZEMUIActTstPart>::Take(new ZEMUIActTstPart("TstActRib", "RibPocket"));
  }
  return part.get();
}

// A workshop whose menu bar part is one menu with one command.
ZEMCmdWorkshop* MakeWorkshop(const char* name, const char* menu, const char* command) {
  auto* workshop = new ZEMCmdWorkshop(ZEMString(name), ZEMCmdAccess::Declared);
  auto* bar = new ZEMCmdContainer(ZEMString((std::string(name) + "Menu").c_str()), ZEMCmdAccess::Declared);
  auto* own = new ZEMCmdContainer(ZEMString(menu), ZEMCmdAccess::Declared);
  own->AddChild(new ZEMCmdStarter(ZEMString(command), ZEMCmdAccess::Declared));
  bar->AddChild(own);
  workshop->SetMenu(bar);
  return workshop;
}

// The factory of a workshop of one menu with one command.
class ZEMUIActTstWorkshop : public ZEMTestWorkshopFactory {
public:
  ZEMUIActTstWorkshop(const char* name, const char* menu, const char* command)
      : _name(name), _menu(menu), _command(command) {}
  void DeclareHeaders() override { new ZEMCommandHeader(ZEMString(_command), 1); }
  ZEMCmdWorkshop* CreateAccessTree() override { return MakeWorkshop(_name, _menu, _command); }

private:
  const char* _name;
  const char* _menu;
  const char* _command;
};

class ZEMUIActTstWingWorkshop : public ZEMUIActTstWorkshop {
  ZEMDeclareClass;

public:
  ZEMUIActTstWingWorkshop() : ZEMUIActTstWorkshop("TstActWing", "WingTools", "WingSketch") {}
};
ZEMImplementExtension(ZEMUIActTstWingWorkshop, CodeExtension, ZEMExtension, TstActWingFactory, "Tests");
ZEMImplementTIE(ZEMIWorkshop, TstActWingFactory, ZEMUIActTstWingWorkshop);
[[maybe_unused]] const ZEMFactoryToken wingToken("TstActWingFactory", "TstActWing");

class ZEMUIActTstRibWorkshop : public ZEMUIActTstWorkshop {
  ZEMDeclareClass;

public:
  ZEMUIActTstRibWorkshop() : ZEMUIActTstWorkshop("TstActRib", "RibTools", "RibPocket") {}
};
ZEMImplementExtension(ZEMUIActTstRibWorkshop, CodeExtension, ZEMExtension, TstActRibFactory, "Tests");
ZEMImplementTIE(ZEMIWorkshop, TstActRibFactory, ZEMUIActTstRibWorkshop);
[[maybe_unused]] const ZEMFactoryToken ribToken("TstActRibFactory", "TstActRib");

}  // namespace

// Lets the parts go (the end of a test).
extern "C" __attribute__((visibility("default"))) void ZEMUIActTstReset() { Parts().clear(); }

// Edits the part its argument names ("Wing", "Rib") in the current editor,
// and ends.
class ZEMUIActTstEditCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMUIActTstEditCommand(void* argument) : ZEMCommand(ZEMString("ZEMUIActTstEditCommand")) {
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    ZEMUIActTstPart* part = argument ? Part(static_cast<const char*>(argument)) : nullptr;
    if (editor && editor->GetDocument() && part) {
      auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(editor->GetDocument()));
      path->AddChildElement(part);
      editor->SetActivePath(path.get(), 1);
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMUIActTstEditCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMUIActTstEditCommand);
