#pragma once
// Fixture of the container tests: the representation fixture, plus
// toolbars shown through palettes and menus built under a menu bar as the
// frame builds them.
#include <string>
#include <vector>

#include "../ModelAndReps.m-Reps/RepsTestSupport.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMDialog.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmToolBar.h"
#include "ZEMPalette.h"
#include "ZEMSettingRepository.h"

class ContainersTest : public RepsTest {
protected:
  // A container of starters shown as a toolbar through its palette.
  ZEMCmdContainer* Toolbar(const char* name, const std::vector<std::string>& children) {
    for (const std::string& child : children)
      if (child != "-" && !ZEMCommandHeader::GetHeaderFromList(ZEMString(child), 0)) Declare(child.c_str());
    ZEMCmdContainer* bar = Tree(name, children);
    bar->AddView(0, ZEMCmdContainer::Top);
    bar->FillViews(Window());
    return bar;
  }
  static ZEMDlgToolBar* WindowOf(ZEMCmdContainer* bar) {
    ZEMPalette* palette = bar->GetPalette();
    return palette ? palette->GetToolbar() : nullptr;
  }
  // A menu bar widget showing the container as the frame shows its menu.
  ZEMFrmBarMenu* MenuBar(ZEMCmdContainer* menus) {
    auto* bar = new ZEMFrmBarMenu(Window());
    auto* rep = new ZEMCmdContainerRep(menus, Window());
    menus->SetRep(rep);
    rep->SetDialog(bar);
    for (ZEMCmdAccess* child = menus->GetChild(); child; child = child->GetNext()) child->CreateMenuRep(bar);
    return bar;
  }
  // The names of the widgets shown in widget (labels and menus of the
  // toolbar window left out), blank-separated.
  static std::string Shown(const ZEMDialog* widget) {
    std::string names;
    if (!widget) return "<none>";
    for (int number = 1; number <= widget->GetChildCount(); ++number) {
      const ZEMDialog* child = widget->GetChildFromChildNumber(number);
      if (std::string(child->IsA()) == "ZEMFrameCtxMenu") continue;
      if (!names.empty()) names += ' ';
      names += child->GetName().str();
      if (child->GetVisibility() == ZEMDlgHide) names += "(hidden)";
    }
    return names;
  }
  // The model's children names, blank-separated.
  static std::string Model(const ZEMCmdContainer* container) {
    std::string names;
    for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext()) {
      if (!names.empty()) names += ' ';
      names += child->GetName().str();
    }
    return names;
  }
  static ZEMCmdStarter* NewStarter(const char* name) {
    if (!ZEMCommandHeader::GetHeaderFromList(ZEMString(name), 0)) Declare(name);
    return new ZEMCmdStarter(ZEMString(name), ZEMCmdAccess::Declared);
  }
  // The hidden state stored for a container name, or the text "absent".
  static std::string Stored(const char* name) {
    ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
    ZEMSettingRepository states;
    if (!general || FAILED(general->ReadSetting("ToolBarVisibility", states))) return "absent";
    int value = 0;
    if (FAILED(states.ReadSetting(name, value))) return "absent";
    return std::to_string(value);
  }
};
