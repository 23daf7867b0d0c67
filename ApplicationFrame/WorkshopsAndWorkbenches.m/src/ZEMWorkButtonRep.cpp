/*
 * Shows the current workbench as a toolbar button with its title, help and icons. The constructor
 * loads general texts and icons as defaults, makes the button and calls Refresh. UpdateContext
 * calls Refresh again whenever the context is updated. Refresh chooses among three sources: the
 * defaults without a workshop, the ZEMWorkbench entry if the name is registered, or else the
 * catalogues of that name.
 */
#include "ZEMWorkButtonRep.h"

#include <string>

#include "ZEMAfrToolbarStyleBit.h"
#include "ZEMApplication.h"
#include "ZEMCheck.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrmBalloons.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMRscCatalog.h"
#include "ZEMWorkbench.h"
#include "ZEMWorkbenchCtx.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMWorkButtonRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {

// The message of key name + suffix in the catalogue named after name; the
// name itself when missing or empty.
ZEMUnicodeString NamedText(const ZEMString& name, const char* suffix) {
  // The name serves twice: for Assembly and the suffix .Title, the key Assembly.Title is looked up
  // in the catalogue Assembly.
  const std::string key = name.str() + suffix;
  ZEMUnicodeString text = ZEMGetCatalogMessage(name.ConvertToChar(), key.c_str());
  return text.IsEmpty() ? ZEMUnicodeString::FromUTF8(name.str()) : text;
}

// A missing icon stays empty here, unlike a missing text, so that Refresh can tell and leave the
// button's icon alone.
ZEMString NamedIcon(const ZEMString& name, const char* suffix) {
  const std::string key = name.str() + suffix;
  return ZEMGetCatalogResource(name.ConvertToChar(), key.c_str());
}
}  // namespace

ZEMWorkButtonRep::ZEMWorkButtonRep(ZEMCmdStarter* starter, ZEMDialog* parentToolbar, ZEMCommandHeader* header)
    : ZEMCmdStarterRepTBar(starter, parentToolbar, header) {
  // Without a starter no button is made, and a later Refresh will report the missing dialog and
  // return.
  if (!starter) {
    ZEMReportCheck("description", __FILE__, __LINE__);
    return;
  }
  if (ZEMMsgCatalog* general = ZEMMsgCatalog::Get("General")) {
    general->GetMessage("General.Title", _title);
    general->GetMessage("General.Help", _help);
    general->GetMessage("General.ShortHelp", _shortHelp);
    // Help texts that are missing fall back on the title, so one message is enough to fill all
    // three.
    if (_help.IsEmpty()) _help = _title;
    if (_shortHelp.IsEmpty()) _shortHelp = _title;
  }
  if (ZEMRscCatalog* general = ZEMRscCatalog::Get("General")) {
    general->GetResource("General.Icon.NormalRep", _normalIcon);
    general->GetResource("General.Icon.PressedRep", _pressedIcon);
    general->GetResource("General.Icon.FocusRep", _focusIcon);
    // The pressed and focus icons fall back on the normal one. If that is empty too, Refresh sets
    // no default icon.
    if (_pressedIcon.IsEmpty()) _pressedIcon = _normalIcon;
    if (_focusIcon.IsEmpty()) _focusIcon = _normalIcon;
  }
  auto* button = new ZEMDragCheckButton(parentToolbar, starter->GetCustomerName(), ZEMAfrToolbarStyleBit());
  SetEventType(button->GetChkBModifyNotification());
  // The button must be set as dialog before Refresh, which fetches it with GetDialog and gives up
  // if there is none.
  SetDialog(button);
  Refresh();
  // The menu is the button's child: it lives and goes with the button.
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  // The pointer is not kept. A main application of another type, or one whose UI class is 1 or
  // lower, gets no contextual menu.
  if (application && application->GetUIClass() > 1) new ZEMWorkbenchCtx(button);
}

ZEMWorkButtonRep::~ZEMWorkButtonRep() = default;

int ZEMWorkButtonRep::UpdateContext() {
  // The base class updates first, and its answer is returned unchanged whatever Refresh finds.
  const int answer = ZEMCmdStarterRepTBar::UpdateContext();
  Refresh();
  return answer;
}

// Rewrites the button from the frame's current state and keeps nothing between calls. A missing
// frame or button is reported and leaves everything as it was.
void ZEMWorkButtonRep::Refresh() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  if (!frame) {
    ZEMReportCheck("l_ZEMApplicationFrame::GetFrame()", __FILE__, __LINE__);
    return;
  }
  ZEMDialog* button = GetDialog();
  if (!button) {
    ZEMReportCheck("_dialog", __FILE__, __LINE__);
    return;
  }
  ZEMCmdWorkshop* workshop = frame->GetCurrentWorkshop();
  if (!workshop) {
    button->SetTitle(_title);
    button->SetHelp(_help);
    if (ZEMFrmBalloons) button->SetShortHelp(_shortHelp);
    if (!_normalIcon.IsEmpty()) button->SetIconName(_normalIcon, _pressedIcon, _focusIcon);
    return;
  }
  ZEMCmdWorkbench* workbench = workshop->GetCurrentWorkbench();
  // Between a workshop and its current workbench, the workbench names the button. With none
  // current, the workshop's own name is used for the lookups below.
  const ZEMString name = workbench ? workbench->GetName() : workshop->GetName();
  if (ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(name)) {
    button->SetTitle(entry->GetTitle());
    button->SetHelp(entry->GetHelp());
    if (ZEMFrmBalloons) button->SetShortHelp(entry->GetShortHelp());
    // Without a normal icon the call is skipped, and the button keeps the icons it had.
    if (!entry->GetIconName(ZEMWorkbench::NormalRep).IsEmpty())
      button->SetIconName(entry->GetIconName(ZEMWorkbench::NormalRep), entry->GetIconName(ZEMWorkbench::PressedRep),
                          entry->GetIconName(ZEMWorkbench::FocusRep));
    return;
  }
  // Names that ZEMWorkbench does not know are looked up in their own catalogue. A missing title,
  // help or short help shows the plain name.
  button->SetTitle(NamedText(name, ".Title"));
  button->SetHelp(NamedText(name, ".Help"));
  if (ZEMFrmBalloons) button->SetShortHelp(NamedText(name, ".ShortHelp"));
  // The normal icon decides for all three: if it is missing, the pressed and focus icons are not
  // looked up.
  if (const ZEMString normal = NamedIcon(name, ".Icon.NormalRep"); !normal.IsEmpty())
    button->SetIconName(normal, NamedIcon(name, ".Icon.PressedRep"), NamedIcon(name, ".Icon.FocusRep"));
}
