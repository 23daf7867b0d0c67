/*
 * An access that stands for a command, found by identifier in the list of headers. SetCommand
 * stores the command and makes sure a header exists; BindHeader then ties the starter to that
 * header, which makes and destroys the menu, toolbar and context menu representations. The starter
 * counts at most one representation on a header at a time, in _repCounted and _countedOn, and each
 * AddRep must be matched by one ReleaseRep. Since a header can be replaced or vanish meanwhile,
 * the count is returned to the header recorded, not to the one the list answers now.
 */
#include "ZEMCmdStarter.h"

#include <cstdio>
#include <cstdlib>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMDialog.h"
#include "ZEMFrmToolBar.h"
#include "ZEMPalette.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMCmdStarterRepMenu.h"
#include "ZEMCommandHeader.h"
#include "ZEMHandle.h"
#include "ZEMMetaClass.h"
#include "ZEMAfrTraces.h"
#include "ZEMTrace.h"
#include "ZEMVisCmd.h"

ZEMImplementClass(ZEMCmdStarter, Component, ZEMCmdAccess, "ApplicationFrame");

namespace {
// The name is taken from the declared event class, so callers get the same pointer at each call.
const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent(name, nullptr, "ApplicationFrame")->GetName();
}
}  // namespace

const char* ZEMCmdStarter::SetCommandEvent() {
  static const char* const name = EventName("ZEMCmdStarterSetCommandEventEvt");
  return name;
}
const char* ZEMCmdStarter::SetSelectEvent() {
  static const char* const name = EventName("ZEMCmdStarterSetSelectEventEvt");
  return name;
}

ZEMCmdStarter::ZEMCmdStarter(Persistence persistence) : ZEMCmdAccess(persistence) {
  SetTypeField(ZEMString("Starter"));
}

ZEMCmdStarter::ZEMCmdStarter(const ZEMString& name, Persistence persistence) : ZEMCmdAccess(name, persistence, 0) {
  SetTypeField(ZEMString("Starter"));
}

ZEMCmdStarter::ZEMCmdStarter(ZEMCmdStarter& source)
    : ZEMBaseUnknown(), ZEMCmdAccess(source), _command(source._command), _headerOrigin(source._headerOrigin) {}

ZEMCmdStarter::~ZEMCmdStarter() {
  // Gone without its representation destroyed: the header must not count
  // it as shown for ever.
  ReleaseCount(GetRep());
}

// ---------------------------------------------------------------- command

ZEMString ZEMCmdStarter::GetHeaderIdentifier() const {
  if (_command.IsNull()) return GetName();
  const int colon = _command.SearchSubString(":");
  const ZEMString prefix(HeaderPrefix);
  if (colon >= 0 && colon + 1 == prefix.GetLengthInChar() && _command.StartsWith(prefix.view()))
    return _command.SubString(colon + 1, _command.GetLengthInChar() - colon - 1);
  return _command;
}

ZEMCommandHeader* ZEMCmdStarter::GetHeader(unsigned char load) const {
  const ZEMString identifier = GetHeaderIdentifier();
  return identifier.IsEmpty() ? nullptr : ZEMCommandHeader::GetHeaderFromList(identifier, load);
}

void ZEMCmdStarter::SetCommand(const ZEMString& command, int userChange) {
  // The announcements below run subscribers' code, which may drop the last other reference to this
  // starter.
  ZEMHandle<ZEMCmdStarter> hold(this);
  _command = command.IsNull() ? ZEMString("") : command;
  // GetTitle and GetIconName prefer the starter's own values, so after a change by the user the
  // old ones would hide those of the new command.
  if (userChange) {
    UnsetTitle(0, 0);
    UnsetIconName(0, 0);
  }
  const ZEMString identifier = GetHeaderIdentifier();
  ZEMCommandHeader* header = GetHeader(1);
  // An unknown command keeps a header of its own, under the identifier
  // without prefix so that every later lookup finds it. The header's list
  // holds it; its command class is only ever made by a registered factory.
  if (!header && !identifier.IsEmpty()) header = new ZEMCommandHeader(identifier, 1);
  if (header) _headerOrigin = header->GetOrigin();
  // Comes after the header is in place, so a subscriber that looks it up finds the new one.
  Announce(SetCommandEvent());
  if (userChange) {
    Announce(SetTitleEvent());
    Announce(SetIconEvent());
  }
}

// Avoids a full SetCommand when the command is the same and the representation already shows the
// header the list gives for it. Then the command and the origin are simply stored again.
void ZEMCmdStarter::RepointCommand(const ZEMString& command) {
  auto* rep = dynamic_cast<ZEMCmdStarterRep*>(GetRep());
  ZEMCommandHeader* shown = rep ? rep->GetHeader() : nullptr;
  if (!shown || GetCommand() != command || shown != GetHeader(0)) {
    SetCommand(command, 0);
    return;
  }
  SetCommandOnly(command);
  _headerOrigin = shown->GetOrigin();
}

// Moves an existing menu representation to the header now listed instead of making it again.
// Returns 1 when that worked; at 0 the binding, the representation and the counts are as before,
// and the caller has to remake it.
int ZEMCmdStarter::FollowCurrentHeader() {
  auto* rep = dynamic_cast<ZEMCmdStarterRepMenu*>(GetRep());
  ZEMCommandHeader* shown = rep ? rep->GetHeader() : nullptr;
  // Counted on another header than the one shown: made again, which gives
  // both counts back.
  if (!shown || !_repCounted || _countedOn.Get() != shown) return 0;
  // Bound only once it is sure to be followed: the representation made
  // by the header bound is destroyed by it.
  ZEMCommandHeader* header = GetHeader(1);
  if (!header || !header->CanCreateRep() || !rep->CanFollow(header)) return 0;
  ZEMHandle<ZEMCmdStarter> hold(this);
  ZEMHandle<ZEMCommandHeader> holdHeader(header);
  ZEMHandle<ZEMCommandHeader> holdShown(shown);
  if (header != _header.Get()) SetHeaderBis(header);
  rep->Follow(header);
  // The new header is counted before the old one is released; when the header is the same, its
  // count already stands.
  if (header != shown) {
    header->AddRep();
    _countedOn = header;
    shown->ReleaseRep();
  }
  return 1;
}

// Runs SetCommand on the command already stored, for its effect of finding or creating the header.
// The 0 keeps the starter's own title and icon.
void ZEMCmdStarter::CreateOwnHeader() {
  if (!HasCommand()) return;
  ZEMAfrFrameTrace().Trace("CreateHeaders %s: %s\n", GetName().ConvertToChar(), _command.ConvertToChar());
  SetCommand(_command, 0);
}

// ---------------------------------------------------------------- texts

ZEMUnicodeString ZEMCmdStarter::GetTitle() {
  // The starter's own title comes first, then the header's, then the base class's answer when
  // there is no header.
  if (HasTitle()) return ZEMCmdAccess::GetTitle();
  if (ZEMCommandHeader* header = GetHeader(0)) return header->GetTitle();
  return ZEMCmdAccess::GetTitle();
}

ZEMString ZEMCmdStarter::GetIconName() {
  ZEMString own = ZEMCmdAccess::GetIconName();
  if (!own.IsNull()) return own;
  if (ZEMCommandHeader* header = GetHeader(0)) {
    const ZEMString& icon = header->GetIconName(0);
    if (!icon.IsEmpty()) return icon;
  }
  return ZEMString();
}

// ---------------------------------------------------------------- representations

void ZEMCmdStarter::SetHeaderBis(ZEMCommandHeader* header) { _header = header; }

// The binding is updated even when null is returned: a header that cannot create a representation
// is bound, but not handed to the caller.
ZEMCommandHeader* ZEMCmdStarter::BindHeader() {
  ZEMCommandHeader* header = GetHeader(1);
  if (header != _header.Get()) SetHeaderBis(header);
  ZEMCommandHeader* bound = GetHeaderBis();
  return bound && bound->CanCreateRep() ? bound : nullptr;
}

void ZEMCmdStarter::ReleaseCount(ZEMCmdRep* rep) {
  if (!_repCounted) return;
  // Cleared before any ReleaseRep, so a nested call cannot give the same count back twice.
  _repCounted = 0;
  ZEMCommandHeader* counted = _countedOn.Get();
  _countedOn.Reset();
  if (counted) counted->ReleaseRep();
  // A header that took over the representation (a replacement of its
  // identifier) counted it too.
  auto* starterRep = dynamic_cast<ZEMCmdStarterRep*>(rep);
  // If the count was taken on header A and the representation now shows B, both A and B are
  // released once; when they are the same header, just once in all.
  ZEMCommandHeader* current = starterRep ? starterRep->GetHeader() : nullptr;
  if (current && current != counted) current->ReleaseRep();
}

// Gives null when creation is switched off, leaving the old representation alone; context menus
// are exempt from the switch. Without a usable header the old count is returned and the starter
// has no representation.
ZEMCmdRep* ZEMCmdStarter::CreateRep(RepKind kind, ZEMDialog* parent) {
  if (kind != CtxMenuRep && !ZEMAfrIsRepCreationOn()) return nullptr;
  ZEMHandle<ZEMCmdStarter> hold(this);
  ZEMCmdRep* oldRep = GetRep();
  ZEMCommandHeader* header = BindHeader();
  if (!header) {
    ReleaseCount(oldRep);
    SetRep(nullptr);
    return nullptr;
  }
  ZEMHandle<ZEMCommandHeader> holdHeader(header);
  // Counted before the old count is released below. With the same header the number goes from 1 to
  // 2 and back to 1, and never touches 0 on the way.
  header->AddRep();
  ZEMCmdRep* rep = nullptr;
  switch (kind) {
    case MenuRep: rep = header->CreateMenuRep(this, parent); break;
    case ToolbarRep: rep = header->CreateToolbarRep(this, parent); break;
    case CtxMenuRep: rep = header->CreateCtxMenuRep(this, parent); break;
  }
  // One representation counted per starter: the one made before is no
  // longer the node's.
  ReleaseCount(oldRep);
  if (rep) {
    _repCounted = 1;
    _countedOn = header;
  } else {
    // Nothing was made, so the count taken in advance is given back.
    header->ReleaseRep();
  }
  SetRep(rep);
  return rep;
}

void ZEMCmdStarter::DestroyRep(RepKind kind) {
  ZEMHandle<ZEMCmdStarter> hold(this);
  // The bound header is used rather than a fresh lookup, as it is the one that made the
  // representation.
  if (ZEMCommandHeader* header = GetHeaderBis()) {
    ZEMHandle<ZEMCommandHeader> holdHeader(header);
    switch (kind) {
      case MenuRep: header->DestroyMenuRep(this); break;
      case ToolbarRep: header->DestroyToolbarRep(this); break;
      case CtxMenuRep: header->DestroyCtxMenuRep(this); break;
    }
  } else if (kind == ToolbarRep) {
    DestroyOrphanButton();
  }
  // Released on the header that counted it, whatever the list answers now.
  ReleaseCount(GetRep());
  SetRep(nullptr);
}

void ZEMCmdStarter::DestroyOrphanButton() {
  ZEMCmdRep* rep = GetRep();
  if (!rep) return;
  // The header went (a window's own commands go with the last window) but
  // its button is still in the toolbar: left there, the next rep made for
  // this starter would show the command twice.
  if (ZEMDialog* button = rep->GetDialog()) {
    ZEMDialog* parent = button->GetParent();
    auto* toolbar = dynamic_cast<ZEMFrmToolBar*>(parent);
    // Done while the representation still knows its button, so before ForgetDialog.
    if (ZEMCustomizeMode && toolbar)
      if (ZEMPalette* palette = toolbar->GetPalette()) palette->UnsetDragDropMode(rep);
    rep->ForgetDialog();
    button->Detach();
    // A button of another parent goes with that parent.
    if (toolbar || !parent) {
      // In customize mode the button's destruction is put off, unless the frame itself is being
      // destroyed.
      if (ZEMCustomizeMode && !ZEMAfrFrameServices::Get().IsDestroying()) button->RequestDelayedDestruction();
      else button->Deletion();
    }
  }
  ReleaseCount(rep);
  SetRep(nullptr);
  ZEMCommandDeletion(rep);
}

ZEMCmdRep* ZEMCmdStarter::CreateMenuRep(ZEMDialog* parent) { return CreateRep(MenuRep, parent); }

ZEMCmdRep* ZEMCmdStarter::CreateToolbarRep(ZEMDialog* parent) { return CreateRep(ToolbarRep, parent); }

ZEMCmdRep* ZEMCmdStarter::CreateCtxMenuRep(ZEMDialog* parent) { return CreateRep(CtxMenuRep, parent); }

void ZEMCmdStarter::DestroyMenuRep() { DestroyRep(MenuRep); }

void ZEMCmdStarter::DestroyCtxMenuRep() { DestroyRep(CtxMenuRep); }

void ZEMCmdStarter::DestroyToolbarRep() {
  // A starter with neither a representation nor a count has nothing to give back, so the bound
  // header is not bothered.
  if (!GetRep() && !_repCounted) return;
  DestroyRep(ToolbarRep);
}

// Reuses an existing ZEMVisCmd by giving it the header again, and sets its sensitivity both ways
// because it may hold an old state. A new one is told only when the command is unavailable.
// Without a usable header the current button is returned untouched, possibly null.
ZEMVisDialog* ZEMCmdStarter::CreateToolbarVisRep(ZEMVisDialog* visDialog) {
  ZEMCommandHeader* header = BindHeader();
  if (!header) return GetVisRep();
  const ZEMVisAvailability sensitivity = header->IsAvailable() ? ZEMVisAvailable : ZEMVisUnavailable;
  if (auto* button = dynamic_cast<ZEMVisCmd*>(GetVisRep())) {
    button->RemindHeader(header);
    button->SetSensitivity(sensitivity);
    return button;
  }
  auto* button = new ZEMVisCmd(header, visDialog, 1);
  if (sensitivity == ZEMVisUnavailable) button->SetSensitivity(sensitivity);
  SetVisRep(button);
  return button;
}

void ZEMCmdStarter::DestroyToolbarVisRep() {
  ZEMVisDialog* button = GetVisRep();
  if (!button) return;
  // Unlinked first, so the starter does not offer a button that is being cleaned.
  SetVisRep(nullptr);
  button->Clean();
  ZEMCommandDeletion(button);
}

// ---------------------------------------------------------------- copies

ZEMCmdAccess* ZEMCmdStarter::Clone(int onlyThis, ZEMCmdAccess* into) {
  if (!into) into = new ZEMCmdStarter(*this);
  ZEMCmdAccess::Clone(onlyThis, into);
  // The copy goes through SetCommand itself, so its header is looked up or made and its origin
  // set. The 0 keeps the title and icon it was cloned with. An object passed in that is not a
  // starter is skipped.
  if (HasCommand())
    if (auto* copy = dynamic_cast<ZEMCmdStarter*>(into)) copy->SetCommand(_command, 0);
  return into;
}

// ---------------------------------------------------------------- source text

char* ZEMCmdStarter::GenerateVariableName(const char* prefix) {
  static int counter = 0;
  return NumberedVariable(prefix, counter);
}

void ZEMCmdStarter::SourceDeclaration(std::FILE* out, char** variable) {
  // The caller's earlier name is released with free, so it must be null or come from malloc; the
  // new name then belongs to the caller.
  std::free(*variable);
  *variable = GenerateVariableName("ZEMCmdStarter");
  std::fprintf(out, "\nNewAccess(ZEMCmdStarter,%s,%s);\n", *variable, SourceName(GetName()).c_str());
}

void ZEMCmdStarter::SourceCompletion(std::FILE* out, const char* variable) {
  if (HasCommand()) std::fprintf(out, "SetAccessCommand(%s,\"%s\");\n", variable, SourceText(_command.view()).c_str());
  std::fputs("\n", out);
}
