// Test feature module of the view commands. Its general add-in declares
// "VwsTstWindow" (a window of a new document showing a navigation 3D viewer,
// made current) and "VwsTstShow2D" (the current window's viewer shows its 2D
// viewpoint, and the view headers follow), and puts "Rotate", "Fly",
// "ProjectionType" and "ViewModeOption" in its toolbar "VwsTstToolbar".
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmMenuManager.h"
#include "ZEMFrmWindow.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMTestViewerWindow.h"

namespace {
const char* const kLibrary = "ZEMVwsTstViews";

std::vector<ZEMHandle<ZEMDocument>>& Documents() {
  static std::vector<ZEMHandle<ZEMDocument>> documents;
  return documents;
}

ZEMViewer* CurrentViewer() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}
}  // namespace

class ZEMVwsTstViewsAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    new ZEMCommandHeader(ZEMString("VwsTstWindow"), ZEMString(kLibrary), ZEMString("ZEMVwsTstWindow"), nullptr, 1);
    new ZEMCommandHeader(ZEMString("VwsTstShow2D"), ZEMString(kLibrary), ZEMString("ZEMVwsTstShow2D"), nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override {
    auto* toolbar = new ZEMCmdContainer(ZEMString("VwsTstToolbar"), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    for (const char* id : {"Rotate", "Fly", "ProjectionType", "ViewModeOption"})
      toolbar->AddChild(new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared));
    return toolbar;
  }
};
ZEMImplementExtension(ZEMVwsTstViewsAddin, CodeExtension, ZEMExtension, ZEMVwsTstViews, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMVwsTstViews, ZEMVwsTstViewsAddin);

class ZEMVwsTstWindow : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMVwsTstWindow(void*) : ZEMCommand(ZEMString("ZEMVwsTstWindow")) {
    if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) {
      Documents().push_back(ZEMHandle<ZEMDocument>::Take(new ZEMDocument()));
      ZEMTestOpenViewerWindow(layout, Documents().back().get(), "Views");
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMVwsTstWindow, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVwsTstWindow);

class ZEMVwsTstShow2D : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMVwsTstShow2D(void*) : ZEMCommand(ZEMString("ZEMVwsTstShow2D")) {
    if (ZEMViewer* viewer = CurrentViewer()) {
      viewer->ShowMain2DViewpoint(1);
      // What a window does when its main viewpoint changes.
      ZEMFrmMenuManager::UpdateCommand(viewer);
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMVwsTstShow2D, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVwsTstShow2D);
