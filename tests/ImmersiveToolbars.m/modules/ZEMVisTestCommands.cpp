#include "ZEMVisTestCommands.h"

#include <cstdio>
#include <string>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMManipulator.h"
#include "ZEM3DManipulator.h"
#include "ZEMPalette.h"
#include "ZEMTestFactories.h"
#include "ZEMTestViewerWindow.h"
#include "ZEMVisCmd.h"
#include "ZEMVisContextMenu.h"
#include "ZEMVisIconBox.h"
#include "ZEMVisLayoutManager.h"
#include "ZEMVisToolbar.h"
#include "l_ZEMApplicationFrame.h"

std::vector<std::string>& ZEMVisTstLog() {
  static std::vector<std::string> log;
  return log;
}

namespace {
const char* const kLibrary = "ZEMVisTestCommands";
const char* const kToolbar = "VisTstToolbar";
constexpr IID kProductAddin = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x68}};

void Message(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}

// The toolbar "VisTstToolbar" as it shows in the viewer, or null.
ZEMVisToolbar* InViewerToolbar() {
  for (ZEMCmdAccess* access = l_ZEMApplicationFrame::GetFrame(); access; access = access->GetNextVisible())
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access))
      if (ZEMCmdContainer* container = workshop->GetContainer(ZEMString(kToolbar)))
        if (ZEMPalette* palette = container->GetPalette()) return palette->GetVisToolbar();
  return nullptr;
}

// The pixel the words of the command line give ("x y").
bool Pixel(int& x, int& y) {
  const std::string text = ZEMCommandHeader::GetCurrentArgument().str();
  char rest = 0;
  return std::sscanf(text.c_str(), "%d %d %c", &x, &y, &rest) == 2;
}

// A command that does its work when made and ends.
class Once : public ZEMCommand {
public:
  explicit Once(const char* name) : ZEMCommand(ZEMString(name)) { RequestDelayedDestruction(); }
};

struct Run {
  const char* id;
  const char* argument;
};
const Run kRuns[] = {{"VisTstOne", "one"},     {"VisTstTwo", "two"},     {"VisTstGroupA", "group A"},
                     {"VisTstGroupB", "group B"}, {"VisTstGroupC", "group C"}};
}  // namespace

// Takes the focus in shared mode and runs until it is cancelled.
class ZEMVisTstRunCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMVisTstRunCommand(void* argument)
      : ZEMCommand(ZEMString("ZEMVisTstRunCommand"), ZEMCommandModeShared),
        _text(argument ? static_cast<const char*>(argument) : "<null>") {
    ZEMVisTstLog().push_back("start " + _text);
    Message("In-viewer command started: " + _text);
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
  int Cancel(ZEMCommand* from, ZEMNotification* notification) override {
    ZEMVisTstLog().push_back("end " + _text);
    return ZEMCommand::Cancel(from, notification);
  }

private:
  std::string _text;
};
ZEMImplementClass(ZEMVisTstRunCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVisTstRunCommand);

// In orvix, an add-in of the "Product" workshop: the toolbar "VisTstToolbar"
// (two commands and the group "VisTstGroup" of three) and the commands that
// show it in a viewer and play the pointer there.
class ZEMVisTstAddin : public ZEMTestAddin<kProductAddin> {
  ZEMDeclareClass;

public:
  void CreateCommands() override {
    for (const Run& run : kRuns)
      new ZEMCommandHeader(ZEMString(run.id), ZEMString(kLibrary), ZEMString("ZEMVisTstRunCommand"),
                           const_cast<char*>(run.argument), 1);
    for (const char* id : {"VisTstWindow", "VisTstImmersive", "VisTstGather", "VisTstClick", "VisTstFlyOut"})
      new ZEMCommandHeader(ZEMString(id), ZEMString(kLibrary), ZEMString(std::string("ZEMVisTst") + (id + 6)), nullptr,
                           1);
  }
  ZEMCmdContainer* CreateToolbars() override {
    auto* toolbar = new ZEMCmdContainer(ZEMString(kToolbar), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Left);
    auto* group = new ZEMCmdContainer(ZEMString("VisTstGroup"), ZEMCmdAccess::Declared);
    for (const Run& run : kRuns) {
      auto* starter = new ZEMCmdStarter(ZEMString(run.id), ZEMCmdAccess::Declared);
      if (std::string(run.id).rfind("VisTstGroup", 0) == 0) group->AddChild(starter);
      else toolbar->AddChild(starter);
    }
    toolbar->AddChild(group);
    return toolbar;
  }
};
ZEMImplementExtension(ZEMVisTstAddin, CodeExtension, ZEMExtension, ZEMVisTestCommands, "Tests");
[[maybe_unused]] const int addinListed = ZEMInterfaceDictionary::Register(
    "ZEMVisTestCommands", kProductAddin, "ZEMIProductAddin", &ZEMMakeExtension<ZEMVisTstAddin>);

// A window of a new document showing a 3D navigation viewer, made current.
class ZEMVisTstWindow : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMVisTstWindow(void*) : Once("ZEMVisTstWindow") {
    static std::vector<ZEMHandle<ZEMDocument>> documents;
    if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) {
      documents.push_back(ZEMHandle<ZEMDocument>::Take(new ZEMDocument()));
      ZEMTestOpenViewerWindow(layout, documents.back().get(), "Scene");
    }
  }
};
ZEMImplementClass(ZEMVisTstWindow, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVisTstWindow);

// "VisTstToolbar" into the viewer, or back out when it is there.
class ZEMVisTstImmersive : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMVisTstImmersive(void*) : Once("ZEMVisTstImmersive") {
    l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
    if (!frame) return;
    if (InViewerToolbar()) {
      frame->DestroyImmersiveContainer(ZEMString(kToolbar));
      Message("VisTstToolbar left the viewer");
    } else {
      frame->CreateImmersiveContainer(ZEMString(kToolbar), 1.0f);
      Message(InViewerToolbar() ? "VisTstToolbar in the viewer" : "No viewer for VisTstToolbar");
    }
  }
};
ZEMImplementClass(ZEMVisTstImmersive, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVisTstImmersive);

// The contextual menu of the in-viewer buttons at the pixel "x y".
class ZEMVisTstGather : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMVisTstGather(void*) : Once("ZEMVisTstGather") {
    int x = 0, y = 0;
    if (!Pixel(x, y)) {
      Message("VisTstGather needs a pixel: x y");
      return;
    }
    ZEMVisLayoutManager::GetVisLayoutManager()->GatherToolbars(x, y);
  }
};
ZEMImplementClass(ZEMVisTstGather, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVisTstGather);

// A click of the pointer at the pixel "x y" on a shown in-viewer button of
// the toolbar, its group or the contextual menu.
class ZEMVisTstClick : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMVisTstClick(void*) : Once("ZEMVisTstClick") {
    int x = 0, y = 0;
    if (!Pixel(x, y)) {
      Message("VisTstClick needs a pixel: x y");
      return;
    }
    std::vector<ZEMVisDialog*> candidates;
    if (ZEMVisContextMenu* menu = ZEMVisLayoutManager::GetVisLayoutManager()->GetContextMenu())
      for (int k = 1; k <= menu->GetChildCount(); ++k) candidates.push_back(menu->GetVisChild(k));
    if (ZEMVisToolbar* toolbar = InViewerToolbar())
      for (int k = 1; k <= toolbar->GetChildCount(); ++k) {
        ZEMVisDialog* child = toolbar->GetVisChild(k);
        auto* box = dynamic_cast<ZEMVisIconBox*>(child);
        candidates.push_back(box ? box->GetButton(1) : child);
      }
    for (ZEMVisDialog* candidate : candidates) {
      auto* button = dynamic_cast<ZEMVisCmd*>(candidate);
      if (!button || button->GetVisibility() != ZEMVisShown || !button->IsInZone(x, y)) continue;
      ZEMHandle<ZEMVisCmd> hold(button);
      if (ZEM3DManipulator* manipulator = button->GetManipulator()) {
        manipulator->Preactivate();
        manipulator->Activate();
        manipulator->EndPreactivate();
      }
      return;
    }
    Message("Nothing in the viewer at " + std::to_string(x) + "," + std::to_string(y));
  }
};
ZEMImplementClass(ZEMVisTstClick, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVisTstClick);

// A drag on the toolbar's group released with the pointer on the pixel "x y".
class ZEMVisTstFlyOut : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMVisTstFlyOut(void*) : Once("ZEMVisTstFlyOut") {
    int x = 0, y = 0;
    ZEMVisToolbar* toolbar = InViewerToolbar();
    if (!Pixel(x, y) || !toolbar) {
      Message("VisTstFlyOut needs the toolbar in the viewer and a pixel: x y");
      return;
    }
    for (int k = 1; k <= toolbar->GetChildCount(); ++k)
      if (auto* box = dynamic_cast<ZEMVisIconBox*>(toolbar->GetVisChild(k))) {
        ZEM3DManipulator* manipulator = box->GetManipulator();
        if (!manipulator) return;
        ZEMHandle<ZEMVisIconBox> hold(box);
        // The pointer's test pixel is 7 right and 12 below the point dragged.
        ZEMMathPoint to;
        box->GetOriginFromPixel(to, x - 7, y - 12, 0);
        manipulator->BeginManipulate();
        manipulator->Manipulate(to);
        manipulator->EndManipulate();
        return;
      }
  }
};
ZEMImplementClass(ZEMVisTstFlyOut, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVisTstFlyOut);
