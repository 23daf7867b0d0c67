/*
 * Puts the user's own workbench categories into a menu and removes them again. A starter holds the
 * ZEMUserCategoryRep between creation and removal, and the other kinds of representation are not
 * offered.
 */
#include "ZEMUserCategoryHeader.h"

#include <vector>

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCheck.h"
#include "ZEMCmdStarter.h"
#include "ZEMUserCategoryRep.h"

ZEMAfrImplementHeaderClass(ZEMUserCategoryHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMUserCategoryHeader, ZEMCommandHeader, "ZEMUserCategoryHeader")

ZEMUserCategoryHeader::ZEMUserCategoryHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMUserCategoryHeader::ZEMUserCategoryHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMCmdRep* ZEMUserCategoryHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  // Without categories to show there is nothing to make.
  std::vector<ZEMHandle<ZEMBaseUnknown>> categories;
  // This list serves as a test and is then dropped. The representation asks for the categories
  // again in its constructor.
  if (FAILED(ZEMUserCategoryRep::GetUserCategories(categories))) return nullptr;
  return new ZEMUserCategoryRep(starter, parent, this);
}

void ZEMUserCategoryHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  if (!starter) {
    ZEMReportCheck("item", __FILE__, __LINE__);
    return;
  }
  ZEMCmdRep* rep = starter->GetRep();
  // Cleared before the representation is touched, so the starter does not lead to a dying object.
  starter->SetRep(nullptr);
  // A category representation removes its widgets at once and itself later. One of another type is
  // deleted directly, and a null one needs nothing.
  if (auto* categories = dynamic_cast<ZEMUserCategoryRep*>(rep)) {
    categories->Unmake();
    categories->RequestDelayedDestruction();
  } else if (rep) {
    ZEMCommandDeletion(rep);
  }
}

ZEMCmdRep* ZEMUserCategoryHeader::CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMUserCategoryHeader::DestroyToolbarRep(ZEMCmdStarter*) {}

ZEMCmdRep* ZEMUserCategoryHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMUserCategoryHeader::DestroyCtxMenuRep(ZEMCmdStarter*) {}
