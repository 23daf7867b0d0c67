// Test feature module of the standard views. Its general add-in declares
// two headers: "TstViewWindow" opens a window with a 3D viewer on a new
// document, made current; "TstStandardView <name>" applies the standard
// view of that name to the current window's viewer and tells the outcome in
// the status bar (an information message).
#include "ZEMApplicationFrame.h"
#include "ZEMCameraTools.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMTestViewerWindow.h"

namespace {
const char* const kLibrary = "ZEMCamTstViews";

std::vector<ZEMHandle<ZEMDocument>>& Documents() {
  static std::vector<ZEMHandle<ZEMDocument>> documents;
  return documents;
}

void Message(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}
}  // namespace

class ZEMCamTstViewsAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    new ZEMCommandHeader(ZEMString("TstViewWindow"), ZEMString(kLibrary), ZEMString("ZEMCamTstViewWindow"), nullptr,
                         1);
    new ZEMCommandHeader(ZEMString("TstStandardView"), ZEMString(kLibrary), ZEMString("ZEMCamTstStandardView"),
                         nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override { return nullptr; }
};
ZEMImplementExtension(ZEMCamTstViewsAddin, CodeExtension, ZEMExtension, ZEMCamTstViews, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMCamTstViews, ZEMCamTstViewsAddin);

// A window of a new editor showing a 3D viewer, made current.
class ZEMCamTstViewWindow : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCamTstViewWindow(void*) : ZEMCommand(ZEMString("ZEMCamTstViewWindow")) {
    if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) {
      // A document of the session, so that its editor closes with its window.
      Documents().push_back(ZEMHandle<ZEMDocument>::Take(new ZEMDocument()));
      ZEMTestOpenViewerWindow(layout, Documents().back().get(), "Views");
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstViewWindow, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstViewWindow);

class ZEMCamTstStandardView : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCamTstStandardView(void*) : ZEMCommand(ZEMString("ZEMCamTstStandardView")) {
    const std::string name(ZEMCommandHeader::GetCurrentArgument().view());
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    ZEMViewer* viewer = window ? window->GetViewer() : nullptr;
    if (!viewer) Message("No viewer");
    else if (ApplyStandardCamera(viewer, ZEMUnicodeString::FromUTF8(name))) Message("View " + name + " applied");
    else Message("No view " + name);
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstStandardView, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstStandardView);
