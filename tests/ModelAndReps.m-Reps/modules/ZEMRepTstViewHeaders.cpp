// Test feature module of the view headers: an add-in of the sample workshop
// "Product" whose toolbar "ViewHeadersToolbar" holds the view mode, examine
// or fly and the two performance sliders, and the commands a user tries
// them with:
//   TstVhWindow          a window with a navigation viewer, made current
//   TstVhViewMode <m>    the current viewer's view mode becomes m (0x.. too)
//   TstVhWriteCull <v>   "DynamicCull" of "VisualizationRepository" becomes v
//   TstVhQuality         the status bar tells the session's dynamic quality
//                        and the current viewer's
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ZEM3DPicking.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMDynamicQualitySettings.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestFactories.h"
#include "ZEMVizViewer.h"

namespace {
// Declare hands this to each command header as its library. The same name stands in the extension
// macro and in the dictionary registration below, so a renamed module has to change in all three
// places.
const char* const kLibrary = "ZEMRepTstViewHeaders";
// The sample workshop's add-in interface.
constexpr IID kProductAddin = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x68}};

// The editor gets a bare document pointer, so these handles are what this module holds on to its
// documents with. The list is only added to: each TstVhWindow adds one document, which stays after
// the command has ended.
std::vector<ZEMHandle<ZEMDocument>>& Documents() {
  static std::vector<ZEMHandle<ZEMDocument>> documents;
  return documents;
}

// Without a frame the text is dropped, so the commands need no check of their own before they
// report.
void Message(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}

// Goes from the current layout to its current window and that window's viewer. A missing step
// answers null, which callers have to test.
ZEMViewer* CurrentViewer() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

std::string Argument() { return std::string(ZEMCommandHeader::GetCurrentArgument().str()); }

// Nothing is kept of the new header here. The class name has to match a command class below that
// has an external factory.
void Declare(const char* identifier, const char* className) {
  new ZEMCommandHeader(ZEMString(identifier), ZEMString(kLibrary), ZEMString(className), nullptr, 1);
}

// A command that does its work when made and ends.
class Once : public ZEMCommand {
public:
  // The request is made before the derived constructor's body runs. The command thus ends
  // whichever way that body returns, early returns included, and the destruction has to be a
  // delayed one for the body to finish its work.
  explicit Once(const char* name) : ZEMCommand(ZEMString(name)) { RequestDelayedDestruction(); }
};
}  // namespace

class ZEMRepTstViewHeadersAddin : public ZEMTestAddin<kProductAddin> {
  ZEMDeclareClass;

public:
  void CreateCommands() override {
    Declare("TstVhWindow", "ZEMRepTstVhWindow");
    Declare("TstVhViewMode", "ZEMRepTstVhViewMode");
    Declare("TstVhWriteCull", "ZEMRepTstVhWriteCull");
    Declare("TstVhQuality", "ZEMRepTstVhQuality");
  }
  ZEMCmdContainer* CreateToolbars() override {
    ZEMCmdContainer* toolbar = ZEMTestToolbar("ViewHeadersToolbar");
    // The starters are added in this order. None of the four names is declared in CreateCommands,
    // and the TstVh commands are not on the toolbar.
    for (const char* header : {"ViewModeOption", "VRExamineFly", "FastEditLOD", "FastEditPCulling"})
      toolbar->AddChild(new ZEMCmdStarter(ZEMString(header), ZEMCmdAccess::Declared));
    return toolbar;
  }
};
ZEMImplementExtension(ZEMRepTstViewHeadersAddin, CodeExtension, ZEMExtension, ZEMRepTstViewHeaders, "Tests");
// Nothing reads the constant; it exists so that its initialiser registers the add-in's factory
// when the module is loaded.
[[maybe_unused]] const int addinListed = ZEMInterfaceDictionary::Register(
    "ZEMRepTstViewHeaders", kProductAddin, "ZEMIProductAddin", &ZEMMakeExtension<ZEMRepTstViewHeadersAddin>);

class ZEMRepTstVhWindow : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMRepTstVhWindow(void*) : Once("ZEMRepTstVhWindow") {
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    if (!layout) {
      Message("No layout");
      return;
    }
    // The document goes into the list first, since the editor below takes its pointer from the
    // last entry.
    Documents().push_back(ZEMHandle<ZEMDocument>::Take(new ZEMDocument()));
    auto* editor = new ZEMFrmEditor(Documents().back().get(), nullptr);
    editor->SetName(ZEMString("Scene"));
    auto* window = new ZEMFrmWindow(ZEMString("Scene"), editor);
    auto* viewer = new ZEMNavigation3DViewer(window, ZEMString("Viewer"));
    // The temporary handle gives up its reference at the end of this statement, so the command
    // itself keeps none on the picking object.
    viewer->Set3DPicking(ZEMHandle<ZEM3DPicking>::Take(new ZEM3DPicking(ZEMString("ZEMVRExamine"))).get());
    window->SetViewer(viewer);
    // Made current once it has its viewer: CurrentViewer looks through the layout's current
    // window, which is how the other commands find this one.
    layout->SetCurrentWindow(window);
  }
};
ZEMImplementClass(ZEMRepTstVhWindow, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMRepTstVhWindow);

class ZEMRepTstVhViewMode : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMRepTstVhViewMode(void*) : Once("ZEMRepTstVhViewMode") {
    const std::string text = Argument();
    char* end = nullptr;
    // Base 0 takes the base from the prefix: "16" and "0x10" both give 16, and "010" gives 8. For
    // "12a" the end pointer stops at the "a", which the test below refuses.
    const long mode = std::strtol(text.c_str(), &end, 0);
    ZEMViewer* viewer = CurrentViewer();
    // Empty text needs its own test, as strtol then leaves end on the terminator and *end is 0.
    // The bounds let -1 through and keep the cast to int exact.
    if (text.empty() || *end || mode < -1 || mode > 0x7fffffffL) {
      Message("No view mode " + text);
      return;
    }
    if (!viewer) {
      Message("No viewer");
      return;
    }
    viewer->SetViewMode(static_cast<int>(mode));
    Message("View mode " + text);
  }
};
ZEMImplementClass(ZEMRepTstVhViewMode, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMRepTstVhViewMode);

class ZEMRepTstVhWriteCull : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMRepTstVhWriteCull(void*) : Once("ZEMRepTstVhWriteCull") {
    const std::string text = Argument();
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository(ZEMVisualizationRepositoryName);
    // An argument that is not wholly a number and an absent repository give the same message, and
    // nothing is written.
    if (text.empty() || *end || !settings) {
      Message("No culling " + text);
      return;
    }
    settings->WriteSetting("DynamicCull", value);
    Message("DynamicCull " + text + " written");
  }
};
ZEMImplementClass(ZEMRepTstVhWriteCull, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMRepTstVhWriteCull);

class ZEMRepTstVhQuality : public Once {
  ZEMDeclareClass;

public:
  explicit ZEMRepTstVhQuality(void*) : Once("ZEMRepTstVhQuality") {
    float lod = 0;
    int cull = 0;
    ZEMVizViewer::GetSessionDynamicQuality(lod, cull);
    // Both quality calls fill the same two variables, so the session's values are put into the
    // text before the viewer's replace them. With a viewer the message reads like "Session
    // quality: 0.50 10; viewer: 0.50 10 (3 calls)", without one it ends after the first pair.
    char text[200];
    std::snprintf(text, sizeof text, "Session quality: %.2f %d", static_cast<double>(lod), cull);
    std::string message = text;
    if (ZEMViewer* viewer = CurrentViewer()) {
      viewer->GetDynamicQuality(lod, cull);
      std::snprintf(text, sizeof text, "; viewer: %.2f %d (%d calls)", static_cast<double>(lod), cull,
                    viewer->GetDynamicQualityCount());
      message += text;
    }
    Message(message);
  }
};
ZEMImplementClass(ZEMRepTstVhQuality, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMRepTstVhQuality);
