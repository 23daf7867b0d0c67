/*
 * Reports which workbenches and workshops are in use in the open editors. Both functions take the
 * objects active in each editor, ask them through ZEMIUIActivate for a workshop name, and look
 * that name up in the chain of workshops. They return a new list that the caller owns, or null
 * when there is no context or no open editor.
 */
#include "ZEMGetActiveWorkshops.h"

#include <memory>

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMIUIActivate.h"
#include "ZEMPathElement.h"

namespace {
// The workshop of that name in the chain that starts at the global one.
ZEMCmdWorkshop* WorkshopNamed(const ZEMString& name) {
  // The chain can hold other kinds of access, which the cast skips; the first workshop with a
  // matching name wins.
  for (ZEMCmdAccess* access = ZEMCmdWorkshop::GetGlobal(); access; access = access->GetNext())
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access); workshop && workshop->GetName() == name)
      return workshop;
  return nullptr;
}

// The open editors, or null when there is no context or none is open.
std::unique_ptr<ZEMListPtrZEMFrmEditor> OpenEditors() {
  if (!ZEMFrmContext::GetContext()) return nullptr;
  std::unique_ptr<ZEMListPtrZEMFrmEditor> editors(ZEMFrmContext::GetActiveEditorList());
  if (!editors || editors->IsEmpty()) return nullptr;
  return editors;
}

// The workshop named by what answers in place editing at that object.
ZEMCmdWorkshop* WorkshopOfObject(ZEMBaseUnknown* object) {
  ZEMIUIActivate* activable = nullptr;
  if (!object || FAILED(object->QueryInterface(IID_ZEMIUIActivate, reinterpret_cast<void**>(&activable))) ||
      !activable)
    return nullptr;
  // Adopts the reference obtained from QueryInterface, so it is released on return.
  auto held = ZEMIUIActivate_var::Take(activable);
  return WorkshopNamed(held->GetWorkshop());
}
}  // namespace

// Adds at most one name per editor and keeps duplicates: two editors in one workshop give the same
// name twice. The list can be empty without being null when no editor resolves.
ZEMListValZEMString* ZEMGetActiveWorkbenches() {
  const std::unique_ptr<ZEMListPtrZEMFrmEditor> editors = OpenEditors();
  if (!editors) return nullptr;
  auto* names = new ZEMListValZEMString;
  for (ZEMFrmEditor* editor : *editors) {
    if (!editor) continue;
    void* found = nullptr;
    if (FAILED(editor->GetUIActiveObject().Search(IID_ZEMIUIActivate, &found)) || !found) continue;
    auto activable = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(found));
    ZEMCmdWorkshop* workshop = WorkshopNamed(activable->GetWorkshop());
    if (!workshop) continue;
    ZEMCmdWorkbench* workbench = workshop->GetCurrentWorkbench();
    names->Append(workbench ? workbench->GetName() : workshop->GetName());
  }
  return names;
}

ZEMListPtrZEMCmdAccess* ZEMGetActiveWorkshops() {
  const std::unique_ptr<ZEMListPtrZEMFrmEditor> editors = OpenEditors();
  if (!editors) return nullptr;
  auto* workshops = new ZEMListPtrZEMCmdAccess;
  // The context needs no test here, because OpenEditors has already answered null without one.
  if (ZEMCmdWorkshop* current = ZEMFrmContext::GetContext()->GetWorkshop()) workshops->Append(current);
  for (ZEMFrmEditor* editor : *editors) {
    if (!editor) continue;
    const ZEMPathElement& path = editor->GetUIActiveObject();
    // Looks at every element of the active path, so one editor can contribute several workshops.
    for (int i = 0; i < path.GetSize(); ++i)
      if (ZEMCmdWorkshop* workshop = WorkshopOfObject(path[i])) workshops->Append(workshop);
  }
  // Needed because the current workshop is usually found again through its own editor.
  workshops->RemoveDuplicates();
  return workshops;
}
