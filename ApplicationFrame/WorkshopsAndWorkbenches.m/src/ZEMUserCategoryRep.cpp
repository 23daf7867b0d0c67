/*
 * Builds a submenu for each user category that has workbenches, with one push item per deployed
 * workbench, and closes the group with a separator. The categories come from the application frame
 * through ZEMIDeployedWorkbenchesManager, while titles and icons of items come from ZEMWorkbench.
 * Widgets are kept as weak references in _items, from which DeletedCB drops those that go early.
 * Unmake, also run by the destructor, removes the rest.
 */
#include "ZEMUserCategoryRep.h"

#include <string>

#include "ZEMAfrStartWorkbench.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMIDeployedWorkbench.h"
#include "ZEMIDeployedWorkbenchesManager.h"
#include "ZEMIUserCategory.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMRscCatalog.h"
#include "ZEMWorkbench.h"

ZEMImplementClass(ZEMUserCategoryRep, Component, ZEMCmdStarterRep, "ApplicationFrame");

namespace {
constexpr unsigned long kStyle = 0x80000000UL;
}  // namespace

// Fails with E_FAIL when the frame gives no manager, which includes having no frame. Negative
// answers pass through unchanged, and other answers become S_OK: S_FALSE, which is 1, comes back
// as 0.
HRESULT ZEMUserCategoryRep::GetUserCategories(std::vector<ZEMHandle<ZEMBaseUnknown>>& categories) {
  ZEMHandle<ZEMIDeployedWorkbenchesManager> manager(ZEMApplicationFrame::GetFrame());
  if (!manager) return E_FAIL;
  const HRESULT answer = manager->ListUserCategories(categories);
  return answer < 0 ? answer : S_OK;
}

ZEMUserCategoryRep::ZEMUserCategoryRep(ZEMCmdStarter* starter, ZEMDialog* parentMenu, ZEMCommandHeader* header)
    : ZEMCmdStarterRep(starter, parentMenu, header), _parentMenu(parentMenu) {
  std::vector<ZEMHandle<ZEMBaseUnknown>> categories;
  // On failure nothing is made, and the representation stays valid but empty.
  if (!parentMenu || FAILED(GetUserCategories(categories))) return;
  for (const ZEMHandle<ZEMBaseUnknown>& object : categories) {
    auto category = ZEMHandle<ZEMIUserCategory>(object.get());
    if (!category) continue;
    ZEMString name("");
    std::vector<ZEMHandle<ZEMBaseUnknown>> workbenches;
    category->GetCategoryName(name);
    category->ListWorkbenches(workbenches);
    // Tested before the submenu is made, so a category that lists nothing leaves no trace in the
    // menu.
    if (workbenches.empty()) continue;
    auto* submenu = new ZEMDlgSubMenu(parentMenu, name, kStyle);
    submenu->SetFather(this);
    _items.emplace_back(submenu);
    const std::string key = name.str();
    // The category name is both the catalogue name and the key prefix: a category called Mine
    // looks up Mine.Title and Mine.Icon in the catalogue Mine. Without a catalogue or a usable
    // message no title is set.
    if (ZEMMsgCatalog* texts = ZEMMsgCatalog::Get(name.ConvertToChar())) {
      ZEMUnicodeString title;
      if (texts->GetMessage((key + ".Title").c_str(), title) == 0 && !title.IsEmpty()) submenu->SetTitle(title);
    }
    if (ZEMRscCatalog* icons = ZEMRscCatalog::Get(name.ConvertToChar())) {
      ZEMString icon("");
      if (icons->GetResource((key + ".Icon").c_str(), icon) == 0) submenu->SetIconName(icon);
    }
    for (const ZEMHandle<ZEMBaseUnknown>& held : workbenches) {
      auto deployed = ZEMHandle<ZEMIDeployedWorkbench>(held.get());
      ZEMString workbenchName("");
      // Any entry that cannot give its name is passed over, and the others are still listed.
      if (!deployed || FAILED(deployed->GetWorkbenchName(workbenchName))) continue;
      ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(workbenchName);
      // The name must lead to a registered workbench, since title, icons and help are read from
      // it. Transient ones are not offered.
      if (!entry || ZEMWorkbench::IsTransient(workbenchName.ConvertToChar())) continue;
      auto* item = new ZEMDlgPushItem(submenu, workbenchName, kStyle);
      _items.emplace_back(item);
      item->SetFather(this);
      item->SetTitle(entry->GetTitle());
      item->SetIconName(entry->GetIconName(ZEMWorkbench::NormalRep), entry->GetIconName(ZEMWorkbench::PressedRep),
                        entry->GetIconName(ZEMWorkbench::FocusRep));
      item->SetHelp(entry->GetHelp());
      AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                               ZEMCommandMethodCast(&ZEMUserCategoryRep::StartWorkbenchCB));
    }
  }
  // With no submenu there is nothing to set apart, so no separator is made.
  if (_items.empty()) return;
  // Delete callbacks are added in one pass over submenus and items, once all of them exist.
  for (const ZEMWeakRef<ZEMDialog>& held : _items)
    if (ZEMDialog* made = held.Get())
      AddCallback(made, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMUserCategoryRep::DeletedCB));
  // Made last, so it is created after the submenus. It is held outside _items and Unmake has to
  // delete it separately.
  _separator = new ZEMDlgSeparatorItem(parentMenu, ZEMString("WorkbenchRepSep"), kStyle);
}

ZEMUserCategoryRep::~ZEMUserCategoryRep() { Unmake(); }

// Entries count from 1, so entry 1 is _items[0]. Zero, a number past the count or a widget that
// has gone gives null.
ZEMDialog* ZEMUserCategoryRep::GetDialogMade(int entry) const {
  return entry >= 1 && entry <= GetDialogCount() ? _items[static_cast<std::size_t>(entry - 1)].Get() : nullptr;
}

void ZEMUserCategoryRep::Unmake() {
  if (ZEMDlgSeparatorItem* separator = _separator.Get()) {
    // The reference is cleared first, so a second call of Unmake finds no separator to delete.
    _separator.Reset();
    if (!separator->IsDestroyed()) separator->Deletion();
  }
  DeleteMadeWidgets(_items);
}

// Removes the deleted widget from _items, so that Unmake does not try to delete it again.
void ZEMUserCategoryRep::DeletedCB(const char*, void* publisher, ZEMNotification*, void*, int) {
  ForgetMadeWidget(_items, publisher);
}

void ZEMUserCategoryRep::StartWorkbenchCB(ZEMCommand* sender, ZEMNotification*, void*) {
  ZEMAfrStartChosenWorkbench(this, sender);
}
