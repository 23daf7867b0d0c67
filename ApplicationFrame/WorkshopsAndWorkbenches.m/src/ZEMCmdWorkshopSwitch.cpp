#include "ZEMCmdWorkshopSwitch.h"

#include <typeinfo>
#include <vector>

#include "ZEMAfrCommandModelFunctions.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDnDCustomize.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMHandle.h"
#include "ZEMIWorkbenchInitialization.h"
#include "ZEMModelingScale.h"
#include "ZEMObject.h"
#include "ZEMStatisticsManager.h"
#include "ZEMTrace.h"
#include "ZEMVisLayoutManager.h"
#include "l_ZEMApplicationFrame.h"

namespace {
int lastEventID = -1;
unsigned char repsCreated = 0;
// Duplicates waiting for their representations to go.
std::vector<ZEMSysWeakRef>& PendingDuplicates() {
  static std::vector<ZEMSysWeakRef> pending;
  return pending;
}

void CallInitialization(const ZEMString& workbenchName, bool enter) {
  if (workbenchName.IsEmpty()) return;
  auto* object = new ZEMObject((workbenchName + "_init").ConvertToChar());
  void* out = nullptr;
  const HRESULT hr = object->QueryInterface(IID_ZEMIWorkbenchInitialization, &out);
  object->Release();
  if (FAILED(hr) || !out) return;
  auto* initialization = static_cast<ZEMIWorkbenchInitialization*>(out);
  if (enter) initialization->EnterWorkbench();
  else initialization->LeaveWorkbench();
  initialization->Release();
}

// The menus shown stay through a switch that remakes them (representations
// made, a main window, no customisation under way): their entries follow
// the edits and the headers of the list entered instead of being destroyed
// and made again.
bool menusKept = false;

bool KeepsMenus(l_ZEMApplicationFrame* frame, int mode) {
  if (mode != 0 || ZEMCustomizeMode || ZEMCurrentCustomizeDialog || ZEMAfrMainWindowClosing ||
      !ZEMAfrIsRepCreationOn() || frame->IsDestroying())
    return false;
  ZEMFrmBarMenu* bar = frame->GetMainMenu();
  ZEMCmdContainer* menu = l_ZEMApplicationFrame::GetFrameMenu();
  auto* rep = dynamic_cast<ZEMCmdContainerRep*>(menu ? menu->GetRep() : nullptr);
  return bar && frame->GetApplicationDocument() && rep && rep->GetDialog() == bar && rep->IsSettled();
}

// Each entry shown below container follows the header the list answers
// now. From the first that cannot (another kind of representation, one
// made now where there was none), the entries are destroyed and made again
// as a switch that remakes the menus does, so that the order stays the
// model's and each header forgets what it made.
void FollowHeaders(ZEMCmdContainer* container) {
  auto* rep = dynamic_cast<ZEMCmdContainerRep*>(container->GetRep());
  ZEMDialog* widget = rep ? rep->GetDialog() : nullptr;
  if (!widget) return;
  ZEMHandle<ZEMCmdContainer> hold(container);
  ZEMHandle<ZEMCmdContainerRep> holdRep(rep);
  auto remakeFrom = [rep](ZEMCmdAccess* from) {
    for (ZEMCmdAccess* node = from; node; node = node->GetNext()) node->DestroyMenuRep();
    rep->MakeFrom(from);
  };
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext()) {
    ZEMCmdRep* shown = child->GetRep();
    if (auto* starter = dynamic_cast<ZEMCmdStarter*>(child)) {
      if (shown) {
        if (starter->FollowCurrentHeader()) continue;
      } else {
        // Asked again as the switch asks every entry; a widget made now
        // lands last, in its place only for the last entry.
        child->DestroyMenuRep();
        if (!child->CreateMenuRep(widget) || !child->GetNext()) continue;
      }
    } else if (auto* inner = dynamic_cast<ZEMCmdContainer*>(child)) {
      auto* innerRep = dynamic_cast<ZEMCmdContainerRep*>(shown);
      if (innerRep && typeid(*innerRep) == typeid(ZEMCmdContainerRep) && innerRep->IsSettled() &&
          dynamic_cast<ZEMFrmSubMenu*>(innerRep->GetDialog())) {
        FollowHeaders(inner);
        continue;
      }
    } else if (shown && dynamic_cast<ZEMCmdSeparator*>(child)) {
      continue;
    }
    remakeFrom(child);
    return;
  }
}

void ClearViewsOf(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* workshop, int mode) {
  if (workshop) {
    workshop->ClearViews(mode);
    if (workshop != frame) frame->ClearViews(mode);
    workshop->ClearVisViews();
  } else {
    frame->ClearViews(mode);
  }
  frame->ClearVisViews();
}

void DumpMenu(const char* what, ZEMCmdContainer* menu) {
  ZEMTrace trace("FRAME");
  if (!trace.IsActive()) return;
  trace.Trace("%s\n", what);
  if (menu) ZEMCmdAccess::FlatDump(menu, ZEMCmdAccess::TraceAddresses, 0);
}
}  // namespace

void ZEMCmdWorkshopSwitch::Enter(const ZEMString& workbenchName) { CallInitialization(workbenchName, true); }

void ZEMCmdWorkshopSwitch::Leave(const ZEMString& workbenchName) { CallInitialization(workbenchName, false); }

void ZEMCmdWorkshopSwitch::BeforeWorkshopChange(l_ZEMApplicationFrame*, ZEMCmdWorkshop* previous,
                                                ZEMCmdWorkshop* target) {
  if (target) {
    target->SetInitialWorkbench();
    return;
  }
  if (ZEMCmdWorkbench* workbench = previous ? previous->GetCurrentWorkbench() : nullptr)
    Leave(workbench->GetName());
  ZEMFrmAbendInfo::SetWorkshop(ZEMString(""), ZEMString(""));
}

void ZEMCmdWorkshopSwitch::SwapWorkshopMenus(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* previous,
                                             ZEMCmdWorkshop* target, int mode) {
  if (!frame) return;
  menusKept = KeepsMenus(frame, mode);
  if (menusKept) {
    repsCreated = 0;
    ZEMHandle<l_ZEMApplicationFrame> holdFrame(frame);
    ZEMHandle<ZEMCmdWorkshop> hold(previous);
    ClearViewsOf(frame, previous, mode);
  } else {
    DestroyReps(frame, previous, mode);
  }
  if (ZEMCmdContainer* bar = l_ZEMApplicationFrame::GetFrameMenu()) {
    ZEMHandle<ZEMCmdContainer> hold(bar);
    // Kept menus make the entries the workshops bring once, at the end.
    ZEMCmdContainerRep::Hold holdMenus;
    if (previous) {
      DumpMenu("Extract menus of the workshop left", previous->GetMenu());
      previous->ExtractMenus(bar, ZEMCmdAccess::Workshop);
    }
    if (target) {
      DumpMenu("Insert menus of the workshop entered", target->GetMenu());
      target->InsertMenus(bar);
    }
  }
}

void ZEMCmdWorkshopSwitch::AfterWorkshopChange(l_ZEMApplicationFrame*, ZEMCmdWorkshop* target) {
  if (target) {
    CloseWorkbenchEvent();
    OpenWorkbenchEvent(target);
    // Outside the standard scale (asked once per process), the headers lose
    // the grant of the scale they are not made for.
    static const ZEMModelingScale::Scale scale = ZEMModelingScale::GetSessionScale();
    if (scale == ZEMModelingScale::Small) ZEMAfrApplyHeaderAvailability(8, 1, nullptr);
    else if (scale == ZEMModelingScale::Large) ZEMAfrApplyHeaderAvailability(16, 1, nullptr);
  } else {
    CloseWorkbenchEvent();
  }
  ReleaseDuplicateHeaders(0);
}

// ---------------------------------------------------------------- reps

void ZEMCmdWorkshopSwitch::DestroyReps(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* workshop, int mode) {
  repsCreated = 0;
  menusKept = false;
  if (!frame || !frame->GetApplicationDocument()) return;
  ZEMHandle<l_ZEMApplicationFrame> holdFrame(frame);
  ZEMHandle<ZEMCmdWorkshop> hold(workshop);
  if (ZEMCmdContainer* menu = l_ZEMApplicationFrame::GetFrameMenu()) {
    ZEMHandle<ZEMCmdContainer> holdMenu(menu);
    if (ZEMCmdRep* rep = menu->GetRep()) {
      menu->SetRep(nullptr);
      rep->SetDialog(nullptr);
      ZEMCommandDeletion(rep);
    }
    for (ZEMCmdAccess* child = menu->GetChild(); child; child = child->GetNext()) child->DestroyMenuRep();
  }
  ClearViewsOf(frame, workshop, mode);
}

void ZEMCmdWorkshopSwitch::CreateReps(l_ZEMApplicationFrame* frame, ZEMCmdWorkshop* workshop) {
  if (!frame) return;
  repsCreated = 1;
  ZEMApplicationDocument* window = frame->GetApplicationDocument();
  // A main window on its way out shows nothing more.
  if (!window || ZEMAfrMainWindowClosing) return;
  ZEMHandle<l_ZEMApplicationFrame> holdFrame(frame);
  ZEMHandle<ZEMCmdWorkshop> hold(workshop);
  ZEMFrmBarMenu* bar = frame->GetMainMenu();
  ZEMCmdContainer* menu = l_ZEMApplicationFrame::GetFrameMenu();
  auto* kept = dynamic_cast<ZEMCmdContainerRep*>(menusKept && menu ? menu->GetRep() : nullptr);
  menusKept = false;
  if (kept && bar && kept->GetDialog() == bar) {
    ZEMHandle<ZEMCmdContainer> holdMenu(menu);
    FollowHeaders(menu);
  } else if (menu && bar) {
    ZEMHandle<ZEMCmdContainer> holdMenu(menu);
    ZEMTrace("FRAME").Trace("on re-affiche le menu sauf si...\n");
    for (ZEMCmdAccess* child = menu->GetChild(); child; child = child->GetNext())
      if (!child->GetRep()) child->CreateMenuRep(bar);
    // The menu bar follows the frame menu's changes from now on.
    if (ZEMCmdRep* old = menu->GetRep()) {
      menu->SetRep(nullptr);
      old->SetDialog(nullptr);
      ZEMCommandDeletion(old);
    }
    auto* rep = new ZEMCmdContainerRep(menu, window);
    menu->SetRep(rep);
    rep->SetDialog(bar);
  }
  frame->FillViews(window);
  if (workshop && workshop != frame) {
    workshop->FillViews(window);
    frame->FillVisViews();
    workshop->FillVisViews();
  } else {
    frame->FillVisViews();
  }
  // The in-viewer toolbars shown again are placed along the viewer's edges.
  ZEMVisLayoutManager::GetVisLayoutManager()->SetLayout();
}

unsigned char ZEMCmdWorkshopSwitch::RepsCreated() { return repsCreated; }

// ---------------------------------------------------------------- statistics

void ZEMCmdWorkshopSwitch::OpenWorkbenchEvent(ZEMCmdWorkshop* workshop) {
  if (!workshop) return;
  ZEMStatisticsManager* manager = ZEMGetStatisticsManager();
  ZEMStatisticsCategory* category = manager ? manager->GetCategory("Workbench") : nullptr;
  if (!category) return;
  category->Prepare(0x310000, 0);
  ZEMCmdAccess* access = workshop->GetCurrentWorkbench();
  if (!access) access = workshop;
  const int id = category->OpenRecord("Workbench", access->GetAliasName().ConvertToChar());
  // A title of its own, else the name: a catalogue search here would run
  // at every switch, before the catalogues of the session are in place.
  const std::string title = access->HasTitle() ? access->GetTitle().ToUTF8() : access->GetName().str();
  if (id != -1) category->AddText(id, "NLS", title.c_str());
  lastEventID = id;
}

void ZEMCmdWorkshopSwitch::CloseWorkbenchEvent() {
  const int id = lastEventID;
  lastEventID = -1;
  if (id == -1) return;
  if (ZEMStatisticsManager* manager = ZEMGetStatisticsManager())
    if (ZEMStatisticsCategory* category = manager->GetCategory("Workbench")) category->CloseRecord(id, 0);
}

int ZEMCmdWorkshopSwitch::GetLastEventID() { return lastEventID; }

void ZEMCmdWorkshopSwitch::SetLastEventID(int id) { lastEventID = id; }

// ---------------------------------------------------------------- duplicates

void ZEMCmdWorkshopSwitch::ReleaseDuplicateHeaders(int collect) {
  std::vector<ZEMSysWeakRef>& pending = PendingDuplicates();
  if (ZEMCommandHeaderList* list = collect ? ZEMCommandHeaderList::GetCurrentList() : nullptr) {
    for (ZEMCommandHeader* header : list->GetHeaders()) {
      if (ZEMCommandHeader::GetHeaderFromList(header->GetID(), 0) == header) continue;
      bool known = false;
      for (const ZEMSysWeakRef& ref : pending) known = known || ref.Get() == static_cast<ZEMBaseUnknown*>(header);
      if (!known) pending.emplace_back(static_cast<ZEMBaseUnknown*>(header));
    }
  }
  // Released once each, and only once nothing shows them.
  std::vector<ZEMSysWeakRef> waiting;
  std::vector<ZEMCommandHeader*> release;
  for (const ZEMSysWeakRef& ref : pending) {
    auto* header = dynamic_cast<ZEMCommandHeader*>(ref.Get());
    if (!header) continue;
    if (header->NbRep() > 0) waiting.push_back(ref);
    else release.push_back(header);
  }
  pending = std::move(waiting);
  for (ZEMCommandHeader* header : release) header->Release();
}
