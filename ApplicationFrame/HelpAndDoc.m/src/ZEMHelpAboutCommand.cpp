/*
 * Shows the About box, taking logo and title from the current editor when it offers ZEMIHelpAbout,
 * and from the application frame otherwise. The constructor settles these two and calls Build,
 * which creates the labels in display order and then gives them their grid rows. Text comes from
 * message catalogues as UTF-8, some with an English fallback. OK and window close both lead to
 * EndCB, which asks for delayed destruction.
 */
#include "ZEMHelpAboutCommand.h"

#include <string>
#include <vector>

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgSeparator.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMIALevelInfo.h"
#include "ZEMIHelpAbout.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMHelpAboutCommand, Component, ZEMFrmDialog, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMHelpAboutCommand);

namespace {
// The product names of the maker that the box treats apart (names of ours).
constexpr const char* kSuffixedName = "ZEMIAP3";  // shown without its suffix
constexpr const char* kSuffixlessName = "ZEMIA";
// Compared with the name after the suffix is dropped but before ZEMVIEW is renamed.
constexpr const char* kTrademarked[] = {"ZEMIA", "ZEMDRAFT", "ZEMVIEW"};
constexpr const char* kRenamedFrom = "ZEMVIEW";
constexpr const char* kRenamedTo = "ZEMVIEWER";

ZEMDialog* Parent() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? static_cast<ZEMDialog*>(frame->GetApplicationDocument()) : nullptr;
}

// A text of the box's resources, "" when missing.
std::string Text(const char* key) { return ZEMAfrGetCatalogMsg("ZEMHelpAboutCommand", key).ToUTF8(); }

// Supplies the English wording when the catalogue has no text.
std::string Or(const std::string& text, const char* english) { return text.empty() ? english : text; }

ZEMDlgLabel* Line(ZEMDialog* column, const char* name, const std::string& title) {
  auto* label = new ZEMDlgLabel(column, ZEMString(name), ZEMDlgLabLeft);
  label->SetTitle(ZEMUnicodeString::FromUTF8(title));
  return label;
}
}  // namespace

ZEMHelpAboutCommand::ZEMHelpAboutCommand(void*)
    : ZEMFrmDialog(Parent(), ZEMString("HelpAboutWindow"), 0x40600) {
  // Tests false when the current editor does not provide the interface, which selects the frame's
  // logo and release name instead.
  ZEMHandle<ZEMIHelpAbout> about(ZEMFrmEditor::GetCurrentEditor());
  if (about) {
    const std::string prefix = ZEMAfrGetCatalogMsg("Orvix", "HelpAboutTitle").ToUTF8();
    const ZEMUnicodeString name = about->GetProductName();
    // The editor receives the dialog before Build runs, so none of the labels exist yet at this
    // point.
    about->SetAboutDialog(this);
    ZEMString logo("");
    about->GetLogoName(logo);
    SetTitle(ZEMUnicodeString::FromUTF8(prefix + name.ToUTF8()));
    Build(logo);
  } else if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame(); !ZEMCheckFailed(frame)) {
    ZEMString logo("");
    frame->GetSplashScreen(logo);
    ZEMUnicodeString release;
    frame->GetReleaseName(release);
    SetTitle(ZEMUnicodeString::FromUTF8(Or(Text("TitleBeginning"), "About ") + release.ToUTF8()));
    Build(logo);
  }
  // Registered in either case, even without a frame, so the box can still be closed when it has no
  // content.
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMHelpAboutCommand::EndCB));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMHelpAboutCommand::EndCB));
  SetVisibility(ZEMDlgShow);
}

ZEMHelpAboutCommand::~ZEMHelpAboutCommand() = default;

ZEMString ZEMHelpAboutCommand::GetResourceFilename(int index) const {
  // Puts this class's own catalogue first and shifts the inherited ones by one: index 1 asks the
  // base class for its index 0.
  return index == 0 ? ZEMString("ZEMHelpAboutCommand") : ZEMFrmDialog::GetResourceFilename(index - 1);
}

// Called from a notification of the dialog itself, so the object must survive until the callback
// has returned.
void ZEMHelpAboutCommand::EndCB(ZEMCommand*, ZEMNotification*, void*) { RequestDelayedDestruction(); }

void ZEMHelpAboutCommand::Build(const ZEMString& logo) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMCheckReturnVoid(frame);
  auto* f3 = new ZEMDlgFrame(this, ZEMString("F3"), 0x80000);
  auto* f4 = new ZEMDlgFrame(f3, ZEMString("F4"), 0x80000);
  auto* icon = new ZEMDlgLabel(this, ZEMString("ZEMIAIcon"));
  icon->SetIconName(logo, ZEMString(""), ZEMString(""));

  // The column of F4, top to bottom; lines not shown are not made.
  std::vector<ZEMDialog*> column;
  ZEMUnicodeString copyright;
  frame->GetCopyrightInfo(copyright);
  if (!copyright.IsEmpty()) column.push_back(Line(f4, "ZEMIArQzR1", copyright.ToUTF8()));
  column.push_back(Line(f4, "LevelLabel", Or(Text("LevelLabel"), "Build Level: ") + ZEMGetBuildLevel().str()));
  ZEMIALevelInfo level;
  // Discards whatever a failed call may have left in level.
  if (ZEMGetZEMIALevelInfo(level) != 0) level = ZEMIALevelInfo{};
  const std::string buildNumber = std::to_string(level.buildNumber);
  if (level.servicePack >= 1 && !buildNumber.empty())
    column.push_back(Line(f4, "ServicePack",
                          "Service Pack " + std::to_string(level.servicePack) + ", Build Number " + buildNumber));
  // Independent of the service pack line: either can appear without the other.
  if (level.hotFix >= 1) column.push_back(Line(f4, "HotFix", "Hot Fix " + std::to_string(level.hotFix)));
  column.push_back(Line(f4, "CopyrightWarn00", Text("F3.F4.CopyrightWarn00.Title")));
  column.push_back(Line(f4, "CopyrightWarn0", Text("F3.F4.CopyrightWarn0.Title")));

  // The application name line; the patents are in the catalogue it names.
  ZEMUnicodeString application;
  frame->GetApplicationName(application);
  const std::string catalog = application.ToUTF8();
  // Only the displayed name changes; catalog keeps the full name for the patent lookup below.
  // ZEMIAP3 is shown as ZEMIA, which then also gets the trademark ending.
  std::string name = catalog == kSuffixedName ? kSuffixlessName : catalog;
  std::string ending;
  for (const char* trademarked : kTrademarked)
    if (name == trademarked)
      ending = Or(Text("F3.F4.CopyrightWarn01.TitleEnding"), " is a registered trademark of the Orvix makers.");
  // Must follow the trademark test: ZEMVIEWER is not in kTrademarked, so renaming earlier would
  // lose the ending.
  if (name == kRenamedFrom) name = kRenamedTo;
  column.push_back(Line(f4, "CopyrightWarn01", name + ending));
  // Each patent line only after the one before it.
  const char* patents[][2] = {{"CopyrightWarn1.Title", "Patent1"},
                              {"CopyrightWarn2.Title", "Patent2"},
                              {"CopyrightWarn3.Title", "Patent3"}};
  for (const auto& patent : patents) {
    // An empty application name gives no catalogue to ask, so no patent line is made.
    const std::string text = catalog.empty() ? "" : ZEMAfrGetCatalogMsg(catalog.c_str(), patent[0]).ToUTF8();
    // Stops at the first missing text: with the first and third present, just Patent1 appears.
    if (text.empty()) break;
    column.push_back(Line(f4, patent[1], text));
  }
  column.push_back(new ZEMDlgSeparator(f4, ZEMString("Sep0")));
  // These texts come from the box's own catalogue, unlike the patents, which use similar keys in
  // the application's catalogue. The lines are made even when their text is empty.
  for (int n = 1; n <= 6; ++n) {
    const std::string lineName = "CopyrightWarn" + std::to_string(n);
    column.push_back(Line(f4, lineName.c_str(), Text(("F3.F4." + lineName + ".Title").c_str())));
  }
  auto* separator = new ZEMDlgSeparator(this, ZEMString("Sep"));

  // Rows are given last, once it is known which optional lines exist. A new line therefore only
  // needs to be pushed at its place in the order.
  for (std::size_t row = 0; row < column.size(); ++row) column[row]->SetGridConstraints(static_cast<int>(row), 0);
  // The logo, the separator and F3 one below the other; F4 fills F3.
  icon->SetGridConstraints(0, 0);
  separator->SetGridConstraints(1, 0);
  f3->SetGridConstraints(2, 0);
  f4->SetGridConstraints(0, 0);
  // The separator stretches across the width, while F3 follows the dialog on all sides.
  SetAttachment(separator, ZEMDlgAttachLeft | ZEMDlgAttachRight);
  SetAttachment(f3, ZEMDlgAttachAllSides);
}
