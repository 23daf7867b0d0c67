/*
 * Builds toolbar icon boxes of selection starters, and keeps the header's own availability in step
 * with the selection command it starts. Each box made by CreateToolbarRep is kept in _boxes, where
 * DestroyToolbarRep finds it again by its representation. StartCommand launches "Select" in the
 * proper editor, keeps it in _select and subscribes to its events, whose callbacks then change the
 * header.
 */
#include "ZEMSelectBoxHeader2.h"

#include <cstdlib>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommand.h"
#include "ZEMEnvironment.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMSelectBoxHeader2, Component, ZEMCommandHeader, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMSelectBoxHeader2, ZEMCommandHeader, "ZEMSelectBoxHeader2")

namespace {
// Read once per process: unset, or a text whose leading integer is 1.
bool OffersNotOccludedFreeHand() {
  static const bool offered = [] {
    const char* value = ZEMGetEnv("FreeHandNotOccludedSelectionTrapUI");
    // strtol reads the leading digits: "1 on" gives 1 and offers the mode, while "10" and "yes"
    // (which gives 0) do not.
    return !value || std::strtol(value, nullptr, 10) == 1;
  }();
  return offered;
}

// The starters of the icon box, in order: name, header.
struct Entry {
  const char* name;
  const char* header;
};
// The two names may differ: the starter "TrapModeInside" runs the header "TrapSelectModeInside".
constexpr Entry kEntries[] = {
    {"Select", "Select"},
    {"TrapSelectionOnGeometry", "TrapSelectionOnGeometry"},
    {"TrapModeInside", "TrapSelectModeInside"},
    {"TrapModeInsideIntersecting", "TrapSelectModeInsideIntersecting"},
    {"TrapSelectModePolygon", "TrapSelectModePolygon"},
    {"TrapSelectModeFreeHand", "TrapSelectModeFreeHand"},
    {"TrapSelectModeFreeHandNotOccluded", "TrapSelectModeFreeHandNotOccluded"},
    {"TrapSelectModeOutside", "TrapSelectModeOutside"},
    {"TrapSelectModeOutsideIntersecting", "TrapSelectModeOutsideIntersecting"},
};
}  // namespace

// The source's boxes and followed command are not taken over by the copy.
ZEMSelectBoxHeader2::ZEMSelectBoxHeader2(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMSelectBoxHeader2::ZEMSelectBoxHeader2(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMSelectBoxHeader2::~ZEMSelectBoxHeader2() {
  // The command may outlive the header, so it must not keep callbacks that lead here.
  if (ZEMCommand* select = _select.Get()) RemoveSubscriberCallbacks(select);
  _boxes.clear();
}

ZEMCommandHeader* ZEMSelectBoxHeader2::Clone() { return new (std::nothrow) ZEMSelectBoxHeader2(this); }

ZEMCmdRep* ZEMSelectBoxHeader2::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  auto box = ZEMHandle<ZEMCmdContainer>::Take(new ZEMCmdContainer(ZEMString("SelectIconBox"), ZEMCmdAccess::Declared));
  box->SetTitle(GetTitle(), 0);
  for (const Entry& entry : kEntries) {
    if (std::string_view(entry.header) == "TrapSelectModeFreeHandNotOccluded" && !OffersNotOccludedFreeHand())
      continue;
    auto* node = new ZEMCmdStarter(ZEMString(entry.name), ZEMCmdAccess::Declared);
    node->SetCommand(ZEMString(entry.header), 0);
    box->AddChild(node);
  }
  // Keeps the box after this call, so that DestroyToolbarRep can find it.
  _boxes.push_back(box);
  return box->CreateToolbarRep(parent);
}

void ZEMSelectBoxHeader2::DestroyToolbarRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  // Taking a representation down may drop the last reference to this header, which the base call
  // at the end still needs.
  ZEMKeepAlive hold(this);
  ZEMCmdRep* rep = starter->GetRep();
  // A null representation stops the search, otherwise it would match a box that has none.
  for (auto it = _boxes.begin(); rep && it != _boxes.end(); ++it)
    if ((*it)->GetRep() == rep) {
      // This handle keeps the box alive once its entry is erased.
      ZEMHandle<ZEMCmdContainer> box = *it;
      _boxes.erase(it);
      box->DestroyToolbarRep();
      // Cleared so that the base call below does not meet a representation already destroyed.
      starter->SetRep(nullptr);
      break;
    }
  ZEMCommandHeader::DestroyToolbarRep(starter);
}

ZEMCommand* ZEMSelectBoxHeader2::StartCommand() {
  ZEMKeepAlive hold(this);
  // The old command is let go first, so a start that fails leaves nothing followed.
  if (ZEMCommand* old = _select.Get()) RemoveSubscriberCallbacks(old);
  _select.Reset();
  ZEMCommand* select = nullptr;
  ZEMFrmEditor* editor = GetEditor();
  if (editor && editor != ZEMAfrFrameServices::Get().GetCurrentEditor()) {
    // For an editor that is not current, the "Select" header comes from that editor's own list.
    if (ZEMCommandHeader* header = GetHeaderFromNoCurrentList(ZEMString("Select"), editor, 1))
      select = header->StartCommand();
  } else {
    select = ZEMCommandHeader::StartCommand(ZEMString("Select"));
  }
  if (!select) return nullptr;
  _select = select;
  AddCallback(select, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader2::SelectDeletedCB));
  // Cancelling and activating share one callback: both leave the header available.
  AddCallback(select, ZEMCommand::Cancel(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader2::SelectAvailableCB));
  AddCallback(select, ZEMCommand::Activate(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader2::SelectAvailableCB));
  AddCallback(select, ZEMCommand::Desactivate(), ZEMSubscriberMethodCast(&ZEMSelectBoxHeader2::SelectDeactivatedCB));
  return select;
}

void ZEMSelectBoxHeader2::SelectDeletedCB(const char*, void*, ZEMNotification*, void*, int) { _select.Reset(); }

void ZEMSelectBoxHeader2::SelectAvailableCB(const char*, void*, ZEMNotification*, void*, int) { BecomeAvailable(); }

void ZEMSelectBoxHeader2::SelectDeactivatedCB(const char*, void*, ZEMNotification*, void*, int) { BecomeUnavailable(); }
