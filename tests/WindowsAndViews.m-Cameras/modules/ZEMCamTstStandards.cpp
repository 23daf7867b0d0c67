// Test feature module of graphic standards. Its general add-in declares:
// "TstStdWindow" opens a window with a 3D viewer on a new document, made
// current; "TstApplyStandard" applies its drafting standard "DRAFT" (line
// thicknesses, three line types and a line-type font) to that window's
// viewer; "TstStdOptions" opens its options page "StdOptions", built on the
// visualization options frame; "TstStdGrey" is the module's switch that
// greys the page out, or back in.
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgVisuOptionsFrame.h"
#include "ZEMDocument.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMInMemoryStandard.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMSetStandard.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestViewerWindow.h"

namespace {
// Each header below is declared with this library name next to the name of the command class it
// creates.
const char* const kLibrary = "ZEMCamTstStandards";

// The list is created at first use and nothing here takes a document out of it, so each one keeps
// a reference for the rest of the process.
std::vector<ZEMHandle<ZEMDocument>>& Documents() {
  static std::vector<ZEMHandle<ZEMDocument>> documents;
  return documents;
}

// Weak, because the dialog can go away between two commands: Get() then gives null, TstStdOptions
// may build the page anew and TstStdGrey does nothing.
ZEMWeakRef<ZEMDlgVisuOptionsFrame>& Page() {
  static ZEMWeakRef<ZEMDlgVisuOptionsFrame> page;
  return page;
}

// Without an application frame the text is dropped silently.
void Message(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}

// Null when there is no current layout or no current window, so callers must test the result
// before use.
ZEMViewer* CurrentViewer() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

// The module's drafting standard.
ZEMInMemoryStandard* Draft() {
  // The caller receives the reference that new gives and must release it, as
  // ZEMCamTstApplyStandard does once the standard is applied.
  auto* s = new ZEMInMemoryStandard();
  // The three lists grow together, so the entry at index i - 1 in each describes thickness i; a
  // thickness added to one list must be added to the others.
  for (int i = 1; i <= 55; ++i) {
    s->At("DRAFT.LineThickness.Availability").ints.push_back(i <= 8 ? 1 : 0);
    // Integer division gives two neighbouring thicknesses the same pixel width: 1 and 2 give 1, 3
    // and 4 give 2, and 55 gives 28.
    s->At("DRAFT.LineThickness.Pixel").ints.push_back((i + 1) / 2);
    // Widths grow in steps of 0.13: thickness 1 is 0.13, thickness 8, the last available one, is
    // 1.04, and thickness 55 is 7.15.
    s->At("DRAFT.LineThickness.mm").reals.push_back(0.13 * i);
  }
  // The count must agree with the rows of the table below and with the bound of the loop that
  // names them.
  s->AddObject("DRAFT.LineTypes", 3);
  const struct {
    int pattern, type, ratio;
    std::vector<double> segments;
  } types[] = {{0xFFFF, 1, 1, {}}, {0xF0F0, 1, 2, {3.0, -1.5}}, {0xAAAA, 2, 0, {}}};
  // Names count from 1 and the table from 0, so LineType2 takes types[1], the row with the
  // segments 3.0 and -1.5.
  for (int i = 1; i <= 3; ++i) {
    const std::string base = "DRAFT.LineTypes.LineType" + std::to_string(i);
    s->At(base + ".Availability").ints = {1};
    s->At(base + ".Pattern").ints = {types[i - 1].pattern};
    s->At(base + ".Type").ints = {types[i - 1].type};
    s->At(base + ".Ratio").ints = {types[i - 1].ratio};
    // A line type without segments gets no Segment entry at all rather than an empty list; here
    // that leaves LineType2 as the one that has it.
    if (!types[i - 1].segments.empty()) s->At(base + ".Segment").reals = types[i - 1].segments;
  }
  s->At("DRAFT.font").text = std::string("STROKE 2\n3.0 -1.5\n");
  return s;
}
}  // namespace

class ZEMCamTstStandardsAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  // The add-in interface is answered here first; other identifiers go on to the base class, which
  // must stay reachable for the extension's own interfaces.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    // The class name is built from the identifier: "TstStdGrey" becomes "ZEMCamTstStdGrey". A new
    // command needs a class that follows this pattern, or its header names a class that does not
    // exist.
    for (const char* id : {"TstStdWindow", "TstApplyStandard", "TstStdOptions", "TstStdGrey"})
      new ZEMCommandHeader(ZEMString(id), ZEMString(kLibrary), ZEMString((std::string("ZEMCam") + id).c_str()),
                           nullptr, 1);
  }
  ZEMCmdContainer* CreateToolbars() override { return nullptr; }
};
ZEMImplementExtension(ZEMCamTstStandardsAddin, CodeExtension, ZEMExtension, ZEMCamTstStandards, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMCamTstStandards, ZEMCamTstStandardsAddin);

class ZEMCamTstStdWindow : public ZEMCommand {
  ZEMDeclareClass;

public:
  // The whole command runs in its constructor. The document enters the list before the window
  // opens on it, so a counted reference already holds it when the bare pointer is passed on.
  explicit ZEMCamTstStdWindow(void*) : ZEMCommand(ZEMString("ZEMCamTstStdWindow")) {
    if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout()) {
      Documents().push_back(ZEMHandle<ZEMDocument>::Take(new ZEMDocument()));
      ZEMTestOpenViewerWindow(layout, Documents().back().get(), "Drafting");
    }
    // Outside the test, so that the command also ends when there was no layout. The destruction is
    // delayed because the constructor is still running.
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstStdWindow, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstStdWindow);

class ZEMCamTstApplyStandard : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCamTstApplyStandard(void*) : ZEMCommand(ZEMString("ZEMCamTstApplyStandard")) {
    if (ZEMViewer* viewer = CurrentViewer()) {
      // One standard object serves both calls, the general settings first and the line types
      // second; both look it up under the same name, "DRAFT".
      ZEMInMemoryStandard* standard = Draft();
      char name[] = "DRAFT";
      ZEMSetStandard(standard, name, viewer);
      ZEMSetLineTypeStandard(standard, name, viewer);
      // Gives back the reference from Draft(), after the last use of the pointer in this command.
      standard->Release();
      Message("Standard DRAFT applied");
    } else {
      Message("No viewer");
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstApplyStandard, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstApplyStandard);

class ZEMCamTstStdOptions : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCamTstStdOptions(void*) : ZEMCommand(ZEMString("ZEMCamTstStdOptions")) {
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    ZEMApplicationDocument* main = frame ? frame->GetApplicationDocument() : nullptr;
    // A page that is still alive blocks a second one, so running the command again leaves the
    // existing dialog as it is.
    if (main && !Page().Get()) {
      auto* dialog = new ZEMDlgDialog(main, ZEMString("StdOptions"), 0);
      dialog->SetTitle(ZEMUnicodeString::FromUTF8("Line Types"));
      auto* page = new ZEMDlgVisuOptionsFrame(dialog, ZEMString("LineOptions"), ZEMString("I_LineTypes"), 0);
      // The button's parent is the inner options frame, not the page itself.
      new ZEMDlgCheckButton(page->GetOptionsFrame(), ZEMString("ShowLineTypes"));
      // Remembered for TstStdGrey, which reaches the page through this reference alone.
      Page() = page;
      dialog->SetVisibility(ZEMDlgShow);
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstStdOptions, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstStdOptions);

class ZEMCamTstStdGrey : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMCamTstStdGrey(void*) : ZEMCommand(ZEMString("ZEMCamTstStdGrey")) {
    // Static because each run is a new command object, and the state has to last from one run to
    // the next.
    static bool greyed = false;
    // Without a living page the flag stays as it was and no message is shown, so a run before
    // TstStdOptions does not count as a switch.
    if (ZEMDlgVisuOptionsFrame* page = Page().Get()) {
      greyed = !greyed;
      page->SetSensitivity(greyed ? 0ul : ZEMDlgEnable);
      Message(greyed ? "Line options greyed" : "Line options sensitive");
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMCamTstStdGrey, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMCamTstStdGrey);
