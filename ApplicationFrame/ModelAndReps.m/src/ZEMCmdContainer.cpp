/*
 * Holds an ordered list of commands and nested containers, with an optional menu and palette, and
 * makes and destroys the widgets that show them. A container may be a placeholder for a workbench
 * loaded elsewhere; many calls are therefore passed on to the loaded container, under a shared
 * depth limit. Edits of the list go through the link helpers, which announce changes, and detached
 * nodes are released as whole chains, so a node is cut from its followers first. Widgets are made
 * from the container inwards and mostly destroyed from the children outwards. Handles keep
 * containers and children alive while events and nested calls run.
 */
#include "ZEMCmdContainer.h"

#include <cstdio>
#include <cstdlib>

#include <unordered_set>
#include <utility>
#include <vector>

#include "ZEMAfrCustomizeMarks.h"
#include "ZEMAfrFrameServices.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMFrmIBox.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMFrmToolBar.h"
#include "ZEMHandle.h"
#include "ZEMMetaClass.h"
#include "ZEMPalette.h"
#include "ZEMRscCatalog.h"
#include "ZEMAfrTraces.h"
#include "ZEMTrace.h"
#include "ZEMVisIconBox.h"

ZEMImplementClass(ZEMCmdContainer, Component, ZEMCmdAccess, "ApplicationFrame");

namespace {

const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent(name, nullptr, "ApplicationFrame")->GetName();
}

// Loaders whose workbenches lead back to each other must not make a
// forwarded call endless.
constexpr int MaxForwarding = 32;
// One count for all containers: it measures how many forwarded calls are nested at this moment,
// not how often a single container forwarded.
int forwardingDepth = 0;

// Counts one forwarded call for as long as it lives, so the depth is given back on every way out
// of the block. Copying is barred because a copy would lower the count twice for one rise.
struct Forwarding {
  Forwarding() { ++forwardingDepth; }
  ~Forwarding() { --forwardingDepth; }
  Forwarding(const Forwarding&) = delete;
  Forwarding& operator=(const Forwarding&) = delete;
};

// The direct children, each held while the caller works on it.
std::vector<ZEMHandle<ZEMCmdAccess>> Children(ZEMCmdAccess* first) {
  std::vector<ZEMHandle<ZEMCmdAccess>> children;
  for (ZEMCmdAccess* child = first; child; child = child->GetNext()) children.emplace_back(child);
  return children;
}

// The workbench a placeholder loaded, while forwarding may go on.
ZEMCmdContainer* ForwardedTo(const ZEMCmdContainer* container) {
  // At the limit the answer is null, which callers read as "not a placeholder", so the call ends
  // on the container it has reached.
  return forwardingDepth < MaxForwarding ? ZEMAfrFrameServices::Get().GetLoadedWorkbench(container, false) : nullptr;
}

}  // namespace

const char* ZEMCmdContainer::SetChildEvent() {
  // The event is declared on the first call and its name kept, so later calls return the same
  // pointer.
  static const char* const name = EventName("ZEMCmdContainerSetChildEventEvt");
  return name;
}
const char* ZEMCmdContainer::ShowEvent() {
  static const char* const name = EventName("ZEMCmdContainerShowEventEvt");
  return name;
}
const char* ZEMCmdContainer::HideEvent() {
  static const char* const name = EventName("ZEMCmdContainerHideEventEvt");
  return name;
}
const char* ZEMCmdContainer::StartTransaction() {
  static const char* const name = EventName("ZEMCmdContainerStartTransactionEvt");
  return name;
}
const char* ZEMCmdContainer::StopTransaction() {
  static const char* const name = EventName("ZEMCmdContainerStopTransactionEvt");
  return name;
}

// ---------------------------------------------------------------- making

ZEMCmdContainer::ZEMCmdContainer(Persistence persistence) : ZEMCmdAccess(persistence) {
  SetTypeField(ZEMString("Toolbar"));
  _addin = ZEMAfrFrameServices::Get().GetAddinBeingLoaded();
}

ZEMCmdContainer::ZEMCmdContainer(const ZEMString& name, Persistence persistence) : ZEMCmdAccess(name, persistence, 0) {
  SetTypeField(ZEMString("Toolbar"));
  _addin = ZEMAfrFrameServices::Get().GetAddinBeingLoaded();
}

// Children and palette are not taken over here. Clone adds them once the copy exists.
ZEMCmdContainer::ZEMCmdContainer(ZEMCmdContainer& source)
    : ZEMBaseUnknown(), ZEMCmdAccess(source), _selected(source._selected), _addin(source._addin) {}

ZEMCmdContainer::~ZEMCmdContainer() {
  // Once, before the children go: the node part does not send it again.
  AnnounceDeletion();
  // Link hands back the old head of the list after emptying the field, so the tree being released
  // can no longer be reached from this container.
  ReleaseTree(Link(_child, nullptr));
  ReleaseTree(Link(_menu, nullptr));
  _addin.Reset();
}

// The two chains this container owns besides its place among its siblings, the same pair the
// destructor releases.
void ZEMCmdContainer::GetOwnedLinks(ZEMCmdAccess*& first, ZEMCmdAccess*& second) const {
  first = _child;
  second = _menu;
}

// ---------------------------------------------------------------- placeholders

ZEMCmdContainer* ZEMCmdContainer::Loaded() const { return ForwardedTo(this); }

// Differs from Loaded in the flag given to the frame services, and is used by calls that need the
// workbench's real content, such as those on views.
ZEMCmdContainer* ZEMCmdContainer::LoadedAfterLoad() {
  if (forwardingDepth >= MaxForwarding) return nullptr;
  return ZEMAfrFrameServices::Get().GetLoadedWorkbench(this, true);
}

// Goes to the end of a chain of placeholders in a loop, without touching the forwarding depth. If
// A leads to B and B to C, A gives C; a container that leads nowhere gives itself, so the result
// is never null. A ring of placeholders ends after 32 steps at whichever container was reached.
ZEMCmdContainer* ZEMCmdContainer::Followed() const {
  const ZEMCmdContainer* container = this;
  for (int step = 0; step < MaxForwarding; ++step) {
    ZEMCmdContainer* loaded = ZEMAfrFrameServices::Get().GetLoadedWorkbench(container, false);
    if (!loaded) break;
    container = loaded;
  }
  return const_cast<ZEMCmdContainer*>(container);
}

// ---------------------------------------------------------------- children

ZEMCmdAccess* ZEMCmdContainer::GetChild() const {
  if (ZEMCmdContainer* loaded = Loaded()) {
    Forwarding forwarding;
    return loaded->GetChild();
  }
  return _child;
}

// Searches this container's own list without following placeholders, so callers apply Followed
// first. Among children of equal name the first one is found.
ZEMCmdAccess* ZEMCmdContainer::FindChild(const ZEMString& name) const {
  for (ZEMCmdAccess* child = _child; child; child = child->_next)
    if (child->GetName() == name) return child;
  return nullptr;
}

ZEMCmdAccess* ZEMCmdContainer::GetChild(const ZEMString& name) {
  ZEMCmdContainer* target = Followed();
  ZEMAfrFrameTrace().Trace("Get child of %s: %s\n", target->GetName().ConvertToChar(), name.ConvertToChar());
  return target->FindChild(name);
}

ZEMCmdAccess* ZEMCmdContainer::GetChild(const ZEMUnicodeString& title) {
  ZEMCmdContainer* target = Followed();
  for (ZEMCmdAccess* child = target->_child; child; child = child->_next)
    if (child->GetTitle() == title) return child;
  return nullptr;
}

int ZEMCmdContainer::GetNumberOfChildren() {
  int count = 0;
  for (ZEMCmdAccess* child = Followed()->_child; child; child = child->_next) ++count;
  return count;
}

// Puts a new head on the list and returns the old one, which the caller then has to link elsewhere
// or release. Null comes back both when the list was empty and when child already was the head. No
// CanLink test is made here, so callers check first where the node comes from outside.
ZEMCmdAccess* ZEMCmdContainer::RelinkChild(ZEMCmdAccess* child) {
  ZEMCmdAccess* old = _child;
  if (old == child) return nullptr;
  ZEMHandle<ZEMCmdContainer> hold(this);
  // The old head hears of its removal while it is still linked, and the container announces the
  // new child only once it is in place. The handle keeps the container through both events.
  if (old) old->Announce(UnsetChildEvent());
  old = Link(_child, child);
  Announce(SetChildEvent());
  return old;
}

// Failures differ in what has happened by then: E_INVALIDARG comes before any event, E_FAIL after
// the old child has already been told that it is being unset.
HRESULT ZEMCmdContainer::SetChild(ZEMCmdAccess* child) {
  ZEMCmdContainer* target = Followed();
  if (child == target->_child) return S_OK;
  if (FAILED(target->CanLink(child))) return E_INVALIDARG;
  ZEMHandle<ZEMCmdContainer> hold(target);
  if (ZEMCmdAccess* old = target->_child) {
    old->Announce(UnsetChildEvent());
    // A subscriber may have edited the tree meanwhile.
    if (child != target->_child && FAILED(target->CanLink(child))) return E_FAIL;
  }
  target->Link(target->_child, child);
  target->Announce(SetChildEvent());
  return S_OK;
}

// The node may bring followers, which come along behind it. On an empty list it becomes the head,
// with the events that go with that.
void ZEMCmdContainer::AppendChild(ZEMCmdAccess* node) {
  ZEMCmdAccess* last = _child;
  if (!last) {
    RelinkChild(node);
    return;
  }
  while (last->_next) last = last->_next;
  last->RelinkNext(node);
}

// Adds a whole chain in one of three ways. With children A, B, C and a chain X, anchor B gives A,
// X, B, C. Without an anchor, a chain B, Y gives A, B, Y, C and releases the old B. If neither
// test matches, also when the anchor is not found, the chain goes to the end. Only the chain's
// first name is compared with the children.
HRESULT ZEMCmdContainer::AddChild(ZEMCmdAccess* chain, const ZEMString* anchor) {
  if (!chain) return S_FALSE;
  if (ZEMCmdContainer* loaded = Loaded()) {
    Forwarding forwarding;
    return loaded->AddChild(chain, anchor);
  }
  if (FAILED(CanLink(chain))) return E_INVALIDARG;
  ZEMHandle<ZEMCmdContainer> hold(this);
  const ZEMString key = chain->GetName();
  ZEMCmdAccess* last = chain;
  while (last->_next) last = last->_next;
  ZEMCmdAccess* previous = nullptr;
  // The first child to pass either test decides. A child that has the chain's name and stands
  // before the anchor is thus replaced, and the anchor is not reached.
  for (ZEMCmdAccess* child = _child; child; previous = child, child = child->_next) {
    if (anchor && child->GetName() == *anchor) {
      // In front of the anchor: the chain's last node takes it.
      ZEMCmdAccess* anchored = previous ? previous->RelinkNext(chain) : RelinkChild(chain);
      // The relinking above returned the anchor with everything behind it, and without this step
      // that part of the list would be lost.
      last->RelinkNext(anchored);
      return S_OK;
    }
    if (child->GetName() == key) {
      // The chain takes the same-named child's place, the child goes.
      ZEMCmdAccess* rest = CutNext(child);
      if (previous) previous->RelinkNext(chain);
      else Link(_child, chain);
      if (rest) last->RelinkNext(rest);
      ReleaseTree(child);
      return S_OK;
    }
  }
  if (previous) previous->RelinkNext(chain);
  else RelinkChild(chain);
  return S_OK;
}

// Removes the first child of that name, or, with inName, the first one inside the direct child
// called inName. S_FALSE means that nothing was found and the list is unchanged.
HRESULT ZEMCmdContainer::RemoveChild(const ZEMString& name, const ZEMString* inName) {
  ZEMCmdContainer* target = Followed();
  if (inName) {
    auto* inner = dynamic_cast<ZEMCmdContainer*>(target->FindChild(*inName));
    // The inner call follows placeholders again by itself. An inner container equal to the one
    // being searched is refused.
    return inner && inner != target ? inner->RemoveChild(name, nullptr) : S_FALSE;
  }
  ZEMHandle<ZEMCmdContainer> hold(target);
  ZEMCmdAccess* previous = nullptr;
  for (ZEMCmdAccess* child = target->_child; child; previous = child, child = child->_next) {
    if (child->GetName() != name) continue;
    // After the cut the child stands alone, so releasing it spares the siblings, which are joined
    // to the previous node or become the new head.
    ZEMCmdAccess* rest = CutNext(child);
    if (previous) previous->RelinkNext(rest);
    else target->RelinkChild(rest);
    ReleaseTree(child);
    return S_OK;
  }
  return S_FALSE;
}

// Removes a run of neighbouring children that matches the pattern chain by name. With children A,
// B, C, D and the pattern B, C, X, the run is B, C and the list becomes A, D. The pattern itself
// is only read.
HRESULT ZEMCmdContainer::RemoveChild(ZEMCmdAccess* pattern, const ZEMString* inName) {
  if (!pattern) return S_FALSE;
  ZEMCmdContainer* target = Followed();
  if (inName) {
    auto* inner = dynamic_cast<ZEMCmdContainer*>(target->FindChild(*inName));
    return inner && inner != target ? inner->RemoveChild(pattern, nullptr) : S_FALSE;
  }
  ZEMHandle<ZEMCmdContainer> hold(target);
  ZEMCmdAccess* previous = nullptr;
  ZEMCmdAccess* first = target->_child;
  while (first && first->GetName() != pattern->GetName()) {
    previous = first;
    first = first->_next;
  }
  if (!first) return S_FALSE;
  // The run: as long as the children's names follow the pattern's.
  ZEMCmdAccess* runLast = first;
  // The run ends at the first name that differs or when either chain ends. A partial match is
  // enough, provided the pattern's first name was found.
  for (ZEMCmdAccess* expected = pattern->_next; expected && runLast->_next && runLast->_next->GetName() == expected->GetName();
       expected = expected->_next)
    runLast = runLast->_next;
  // Cutting behind the last matched node makes the run a chain of its own, which one ReleaseTree
  // can remove.
  ZEMCmdAccess* rest = CutNext(runLast);
  if (previous) previous->RelinkNext(rest);
  else target->RelinkChild(rest);
  ReleaseTree(first);
  return S_OK;
}

// Finds which direct child of this container the node lies under, at any depth, and gives in
// holder the container whose list it is in. If this holds T, T holds S and S holds the node, the
// result is T and holder is S. For a direct child the result is this container itself. Menus are
// not searched, and holder is left as it was when nothing is found.
ZEMCmdContainer* ZEMCmdContainer::GetBranch(ZEMCmdAccess* node, ZEMCmdContainer** holder) {
  if (!node) return nullptr;
  struct Level {
    ZEMCmdContainer* container;  // whose children are searched
    ZEMCmdContainer* branch;     // the direct child of this container it lies under
  };
  std::vector<Level> levels{{Followed(), this}};
  // Containers already queued, by their followed address. Without it, workbenches that lead back
  // to each other would keep the search going for ever.
  std::unordered_set<ZEMCmdContainer*> seen;
  while (!levels.empty()) {
    const Level level = levels.back();
    levels.pop_back();
    for (ZEMCmdAccess* child = level.container->_child; child; child = child->_next) {
      if (child == node) {
        if (holder) *holder = level.container;
        return level.branch;
      }
      if (auto* inner = dynamic_cast<ZEMCmdContainer*>(child)) {
        ZEMCmdContainer* followed = inner->Followed();
        if (!seen.insert(followed).second) continue;  // reached twice through placeholders
        // The first level starts a branch with each inner container; deeper levels hand theirs
        // down. The branch stays the placeholder as it stands in the list, while the search goes
        // on in what it loaded.
        levels.push_back({followed, level.branch == this ? inner : level.branch});
      }
    }
  }
  return nullptr;
}

// Moves the children of other into this list one by one, leaving other without children. Each
// arrival is dropped, put at the place of a same-named child, put before its anchor or appended,
// in that order of choice.
HRESULT ZEMCmdContainer::Merge(ZEMCmdContainer* other, int replace) {
  if (!other) return S_FALSE;
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    return loaded->Merge(other, replace);
  }
  // Children of other linked under a container that lies in other's tree
  // would make a cycle.
  for (const ZEMCmdAccess* node = this; node; node = node->_owner)
    if (node == other) return E_INVALIDARG;
  ZEMHandle<ZEMCmdContainer> hold(this);
  ZEMHandle<ZEMCmdContainer> holdOther(other);
  ZEMAfrFrameTrace().Trace("merge %s\n", GetName().ConvertToChar());
  // Each pass detaches the present head of other, so the loop ends when that list is empty, and an
  // incoming child is a single node when it is placed.
  while (ZEMCmdAccess* incoming = other->_child) {
    // Out of other, which keeps no link to what it gave (no event there).
    other->Link(other->_child, incoming->RelinkNext(nullptr));
    ZEMAfrFrameTrace().Trace("merge %s\n", incoming->GetName().ConvertToChar());
    const bool titled = incoming->HasTitle();
    const ZEMUnicodeString title = titled ? incoming->GetTitle() : ZEMUnicodeString();
    ZEMCmdAccess* previous = nullptr;
    // Stops at the first child with the same name or the same title. The name is tested first, so
    // a child equal in both counts as the same one and not as a twin.
    ZEMCmdAccess* same = _child;
    bool twin = false;
    for (; same && same->GetName() != incoming->GetName(); previous = same, same = same->_next)
      if (titled && same->HasTitle() && same->GetTitle() == title) {
        twin = true;
        break;
      }
    // A twin has another name but an equal title. The incoming one is released whatever replace
    // says, so that the same title does not appear twice.
    if (twin) {
      ZEMAfrFrameTrace().Trace("************** 2 toolbars %s, deletion of %s\n", title.ToUTF8().c_str(),
                         incoming->GetName().ConvertToChar());
      ReleaseTree(incoming);
      continue;
    }
    // With own children A, B, C and an incoming B, replace gives A, new B, C and releases the old
    // one. Without replace the result is A, new B, old B, C.
    if (same) {
      // The cut is needed only for replacing: it keeps C out of the release of the old B.
      // Otherwise the old node goes back in with its followers still attached.
      ZEMCmdAccess* rest = replace ? CutNext(same) : nullptr;
      if (previous) previous->RelinkNext(incoming);
      else RelinkChild(incoming);
      if (!replace) {
        incoming->RelinkNext(same);
        auto* in = dynamic_cast<ZEMCmdContainer*>(incoming);
        auto* old = dynamic_cast<ZEMCmdContainer*>(same);
        // Both stay, so the newcomer's palette takes the position of the one it now precedes.
        if (in && old && in->_view && old->_view) in->_view->SetPosition(old->_view->GetPosition());
      } else {
        if (rest) incoming->RelinkNext(rest);
        ZEMAfrFrameTrace().Trace("%s replaced\n", same->GetName().ConvertToChar());
        ReleaseTree(same);
      }
      continue;
    }
    // A null anchor name and an anchor not found among the children both leave before null, and
    // the child is appended.
    const ZEMString& anchor = incoming->GetAnchorName();
    ZEMCmdAccess* before = nullptr;
    previous = nullptr;
    if (!anchor.IsNull())
      for (before = _child; before && before->GetName() != anchor; previous = before, before = before->_next) {
      }
    if (before) {
      // As in AddChild, the relinking returns the anchor with its followers, and these go behind
      // the incoming node. With A, B and the anchor B, X gives A, X, B.
      ZEMCmdAccess* anchored = previous ? previous->RelinkNext(incoming) : RelinkChild(incoming);
      incoming->RelinkNext(anchored);
    } else {
      AppendChild(incoming);
    }
  }
  return S_OK;
}

// ---------------------------------------------------------------- selection and menu

void ZEMCmdContainer::SetSelect(int position, int notify) {
  _selected = position;
  if (!notify) return;
  ZEMCmdAccess* child = _child;
  // Positions count from 1: for 3 the loop steps twice and ends on the third child. Values of 1 or
  // less give the first child, and a position past the end gives none, so no event is sent.
  for (int i = 2; child && i <= position; ++i) child = child->_next;
  if (child) child->Announce(ZEMCmdStarter::SetSelectEvent());
}

// The menu hangs on a link of its own, apart from the children, so child searches and counts do
// not meet it.
HRESULT ZEMCmdContainer::SetMenu(ZEMCmdContainer* menu) {
  if (menu == _menu) return S_OK;
  if (FAILED(CanLink(menu))) return E_INVALIDARG;
  Link(_menu, menu);
  return S_OK;
}

// ---------------------------------------------------------------- views

void ZEMCmdContainer::AddView(int numPerRow, ComponentPosition position) {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    loaded->AddView(numPerRow, position);
    return;
  }
  AddView(new ZEMPalette(numPerRow, position));
}

// A container has one palette at a time. A new one takes the place of the old and the count stays
// 1. SetModel gives the palette its way back to this container.
void ZEMCmdContainer::AddView(ZEMPalette* palette) {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    loaded->AddView(palette);
    return;
  }
  if (!palette) return;
  _view = palette;
  _viewCount = 1;
  palette->SetModel(this);
}

// Returns 1 if there was a palette to fill and 0 if there was none.
int ZEMCmdContainer::FillViews(ZEMDialog* parent) {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    return loaded->FillViews(parent);
  }
  ZEMPalette* view = _view.Get();
  if (!view) return 0;
  view->CreateButtons(parent, this, nullptr, 0);
  return 1;
}

void ZEMCmdContainer::ClearViews(int mode) {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    loaded->ClearViews(mode);
    return;
  }
  if (ZEMPalette* view = _view.Get()) view->DeleteButtons(mode, 0);
}

void ZEMCmdContainer::FillVisViews() {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    loaded->FillVisViews();
    return;
  }
  if (ZEMPalette* view = _view.Get()) view->CreateVisButtons();
}

void ZEMCmdContainer::ClearVisViews() {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    loaded->ClearVisViews();
    return;
  }
  if (ZEMPalette* view = _view.Get()) view->DeleteVisButtons();
}

// Steps through placeholders like Followed, but asks LoadedAfterLoad at each one. The result is
// null if the last container has no palette.
ZEMPalette* ZEMCmdContainer::GetPalette() {
  ZEMCmdContainer* container = this;
  for (int step = 0; step < MaxForwarding; ++step) {
    ZEMCmdContainer* loaded = container->LoadedAfterLoad();
    if (!loaded) break;
    container = loaded;
  }
  return container->_view.Get();
}

int ZEMCmdContainer::Show(ZEMDialog* parent) {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    return loaded->Show(parent);
  }
  // A subscriber to the show event may drop the last other reference to the container, which is
  // still needed for its palette afterwards.
  ZEMHandle<ZEMCmdContainer> hold(this);
  Announce(ShowEvent());
  ZEMAfrFrameServices::Get().NoteToolbarVisibilityChanged();
  ZEMPalette* view = _view.Get();
  // The event and the visibility note have gone out by now, so listeners hear of a show even when
  // 0 is returned for want of a palette.
  if (!view) return 0;
  view->Show(parent, this);
  return 1;
}

void ZEMCmdContainer::Hide(int mode) {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    loaded->Hide(mode);
    return;
  }
  ZEMHandle<ZEMCmdContainer> hold(this);
  Announce(HideEvent());
  ZEMAfrFrameServices::Get().NoteToolbarVisibilityChanged();
  if (ZEMPalette* view = _view.Get()) view->Hide(mode);
}

int ZEMCmdContainer::IsDisplayed() {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    return loaded->IsDisplayed();
  }
  ZEMPalette* view = _view.Get();
  if (!view) return 0;
  const int hidden = view->IsHidden();
  // Turns hidden into displayed for 0 and 1 and passes other values through, so a 2 from the
  // palette stays a 2.
  return hidden == 1 ? 0 : hidden == 0 ? 1 : hidden;
}

// ---------------------------------------------------------------- representations

namespace {
ZEMDlgStyle MenuStyle(const ZEMString& name) {
  if (name == "HELP") return 0x80060000UL;
  if (name == "START") return 0x800C0000UL;
  return 0x80040000UL;
}

// Representations made and destroyed while the frame is being torn down
// go at once.
bool FrameDestroying() { return ZEMAfrFrameServices::Get().IsDestroying(); }

using CreateOne = ZEMCmdRep* (ZEMCmdAccess::*)(ZEMDialog*);
using DestroyOne = void (ZEMCmdAccess::*)();

// The make of one kind of representation: forwarded to the workbench a
// placeholder loaded; else make(parent) gives the container's own
// representation and its widget (both null for none), the children make
// theirs in that widget (each then given to child), ready(rep) ends it and
// the container keeps it. Without a representation, the children are asked
// only if childrenAlone.
template <class Make, class Child, class Ready>
ZEMCmdRep* CreateKind(ZEMCmdContainer* container, ZEMDialog* parent, const char* trace, CreateOne createOne,
                      bool childrenAlone, Make make, Child child, Ready ready) {
  if (ZEMCmdContainer* loaded = ForwardedTo(container)) {
    Forwarding forwarding;
    return (loaded->*createOne)(parent);
  }
  ZEMAfrMoreFrameTrace().Trace(trace, container->GetName().ConvertToChar());
  ZEMHandle<ZEMCmdContainer> hold(container);
  auto [rep, widget] = make(parent);
  // With childrenAlone the work goes on without a representation, and the children are then called
  // with a null widget.
  if (!rep && !childrenAlone) return nullptr;
  // The list is taken once, with handles, because making one child's representation may change the
  // children.
  for (const ZEMHandle<ZEMCmdAccess>& each : Children(container->GetChild())) {
    (each.get()->*createOne)(widget);
    child(each.get());
  }
  if (!rep) return nullptr;
  // The extra step runs before the container keeps the representation, so it must use its argument
  // and not GetRep.
  ready(rep);
  container->SetRep(rep);
  return rep;
}

// The destroy of one kind: forwarded likewise; else the children's first,
// then the container's own, taken off its widget and ended by
// finish(rep, widget).
template <class Finish>
void DestroyKind(ZEMCmdContainer* container, const char* trace, DestroyOne destroyOne, Finish finish) {
  if (ZEMCmdContainer* loaded = ForwardedTo(container)) {
    Forwarding forwarding;
    (loaded->*destroyOne)();
    return;
  }
  ZEMAfrMoreFrameTrace().Trace(trace, container->GetName().ConvertToChar());
  ZEMHandle<ZEMCmdContainer> hold(container);
  // The children's widgets sit inside this container's widget, so they are taken down before it
  // goes.
  for (const ZEMHandle<ZEMCmdAccess>& each : Children(container->GetChild())) (each.get()->*destroyOne)();
  if (auto* rep = dynamic_cast<ZEMCmdContainerRep*>(container->GetRep())) {
    ZEMDialog* widget = rep->GetDialog();
    // The representation lets go of its widget first. From here finish is the one that decides how
    // each of the two ends, and in which order.
    rep->SetDialog(nullptr);
    finish(rep, widget);
  }
  // Also covers a representation of another class, which skipped the block above and is merely
  // dropped here.
  container->SetRep(nullptr);
}
}  // namespace

// The only one of the three kinds in which every child is also given this container as its parent.
ZEMCmdRep* ZEMCmdContainer::CreateMenuRep(ZEMDialog* parent) {
  // Without a parent there is no widget to live in: the children are asked
  // all the same.
  return CreateKind(
      this, parent, " ZEMCmdContainer::CreateMenuRep for : %s\n", &ZEMCmdAccess::CreateMenuRep, true,
      [this](ZEMDialog* in) -> std::pair<ZEMCmdContainerRep*, ZEMDialog*> {
        if (!in) return {nullptr, nullptr};
        auto* rep = new ZEMCmdContainerRep(this, in);
        auto* menu = new ZEMFrmSubMenu(in, GetCustomerName(), MenuStyle(GetName()));
        const ZEMString icon = GetIconName();
        if (!icon.IsNull() && !icon.IsEmpty()) menu->SetIconName(icon);
        menu->SetTitle(GetTitle());
        if (const char16_t mnemonic = GetMnemonic(); mnemonic != u'\0') menu->SetMnemonic(static_cast<char>(mnemonic));
        rep->SetDialog(menu);
        return {rep, menu};
      },
      [this](ZEMCmdAccess* child) { child->SetParent(this); }, [](ZEMCmdRep*) {});
}

void ZEMCmdContainer::DestroyMenuRep() {
  DestroyKind(this, "ZEMCmdContainer::DestroyMenuRep for %s\n", &ZEMCmdAccess::DestroyMenuRep,
              [](ZEMCmdContainerRep* rep, ZEMDialog* widget) {
                // The menu goes at once, while its representation loses its callbacks now and is
                // destroyed later.
                if (widget) widget->Deletion();
                rep->RemCBs();
                rep->RequestDelayedDestruction();
              });
}

// Unlike the two menu kinds this one does not ask the children on their own: with representation
// creation off, or without a parent, nothing is made and null is returned.
ZEMCmdRep* ZEMCmdContainer::CreateToolbarRep(ZEMDialog* parent) {
  return CreateKind(
      this, parent, "ZEMCmdContainer::CreateToolbarRep for : %s\n", &ZEMCmdAccess::CreateToolbarRep, false,
      [this](ZEMDialog* in) -> std::pair<ZEMCmdContainerRep*, ZEMDialog*> {
        if (!ZEMAfrIsRepCreationOn() || !in) return {nullptr, nullptr};
        auto* rep = new ZEMCmdContainerRep(this, in);
        auto* box = new ZEMFrmIBox(in, GetCustomerName(), 0x80000000UL);
        box->SetTitle(GetTitle());
        rep->SetDialog(box);
        return {rep, box};
      },
      [](ZEMCmdAccess*) {},
      [parent](ZEMCmdRep* rep) {
        // Only a box made directly in a toolbar takes part in drag and drop, since nested parents
        // are not of that class.
        if (auto* toolbar = dynamic_cast<ZEMFrmToolBar*>(parent); toolbar && ZEMCustomizeMode)
          if (ZEMPalette* palette = toolbar->GetPalette()) palette->SetDragDropMode(rep);
      });
}

void ZEMCmdContainer::DestroyToolbarRep() {
  DestroyKind(this, "ZEMCmdContainer::DestroyToolbarRep for %s\n", &ZEMCmdAccess::DestroyToolbarRep,
              [this](ZEMCmdContainerRep* rep, ZEMDialog* widget) {
                // Cleared before the representation goes, so the container does not point at it
                // during the deletion. DestroyKind clears it again at the end, which changes
                // nothing.
                SetRep(nullptr);
                // During teardown or customizing both objects go immediately. In normal use they
                // may still be part of the event being handled, so they are only detached and
                // queued.
                if (FrameDestroying() || ZEMCustomizeMode) {
                  if (widget) widget->Deletion();
                  ZEMCommandDeletion(rep);
                } else {
                  if (widget) {
                    // Out of the toolbar at once; the memory goes at the end of the turn.
                    widget->Detach();
                    widget->RequestDelayedDestruction();
                  }
                  rep->RemCBs();
                  rep->RequestDelayedDestruction();
                }
              });
}

ZEMCmdRep* ZEMCmdContainer::CreateCtxMenuRep(ZEMDialog* parent) {
  return CreateKind(
      this, parent, " ZEMCmdContainer::CreateCtxMenuRep for : %s\n", &ZEMCmdAccess::CreateCtxMenuRep, true,
      [this](ZEMDialog* in) -> std::pair<ZEMCmdContainerRep*, ZEMDialog*> {
        if (!in) return {nullptr, nullptr};
        auto* rep = new ZEMCmdContainerRep(this, in);
        auto* menu = new ZEMFrmSubMenu(in, GetCustomerName(), 0x80040000UL);
        menu->SetTitle(GetTitle());
        if (const char16_t mnemonic = GetMnemonic(); mnemonic != u'\0') menu->SetMnemonic(static_cast<char>(mnemonic));
        rep->SetDialog(menu);
        return {rep, menu};
      },
      [](ZEMCmdAccess*) {}, [](ZEMCmdRep*) {});
}

void ZEMCmdContainer::DestroyCtxMenuRep() {
  DestroyKind(this, "ZEMCmdContainer::DestroyCtxMenuRep for %s\n", &ZEMCmdAccess::DestroyCtxMenuRep,
              [this](ZEMCmdContainerRep* rep, ZEMDialog* widget) {
                SetRep(nullptr);
                // Here the representation goes before its widget, the reverse of the other two
                // kinds. This works because DestroyKind has already parted them.
                ZEMCommandDeletion(rep);
                // A menu opened again makes a new submenu: the old one must not stay.
                if (widget) widget->Deletion();
              });
}

ZEMVisDialog* ZEMCmdContainer::CreateToolbarVisRep(ZEMVisDialog* visDialog) {
  if (ZEMCmdContainer* loaded = Loaded()) {
    Forwarding forwarding;
    return loaded->CreateToolbarVisRep(visDialog);
  }
  ZEMHandle<ZEMCmdContainer> hold(this);
  // An icon box that is already there is used again, and the parent passed in then plays no part.
  // The children are asked each time in either case.
  if (!GetVisRep()) SetVisRep(new ZEMVisIconBox(visDialog, GetName()));
  ZEMVisDialog* iconBox = GetVisRep();
  for (const ZEMHandle<ZEMCmdAccess>& child : Children(_child)) child->CreateToolbarVisRep(iconBox);
  return iconBox;
}

void ZEMCmdContainer::DestroyToolbarVisRep() {
  if (ZEMCmdContainer* loaded = Loaded()) {
    Forwarding forwarding;
    loaded->DestroyToolbarVisRep();
    return;
  }
  ZEMHandle<ZEMCmdContainer> hold(this);
  if (ZEMVisDialog* iconBox = GetVisRep()) {
    // The field is emptied before the box is cleaned and deleted, so calls made meanwhile do not
    // find it. The children follow after the box.
    SetVisRep(nullptr);
    iconBox->Clean();
    ZEMCommandDeletion(iconBox);
  }
  for (const ZEMHandle<ZEMCmdAccess>& child : Children(_child)) child->DestroyToolbarVisRep();
}

// ---------------------------------------------------------------- batches and others

void ZEMCmdContainer::BeginTransaction() {
  ZEMCmdContainer* target = Followed();
  if (target->_transactions++ == 0) target->Announce(StartTransaction());
}

void ZEMCmdContainer::EndTransaction() {
  ZEMCmdContainer* target = Followed();
  if (target->_transactions == 0) return;  // no batch open
  if (--target->_transactions == 0) target->Announce(StopTransaction());
}

void ZEMCmdContainer::SetScale(float scale) { Followed()->_scale = scale; }

void ZEMCmdContainer::SetImmersiveState(int state) { Followed()->_immersiveState = state; }

int ZEMCmdContainer::GetImmersiveState() { return Followed()->_immersiveState; }

void ZEMCmdContainer::SetType(const ZEMString& type) {
  if (ZEMCmdContainer* loaded = LoadedAfterLoad()) {
    Forwarding forwarding;
    loaded->SetType(type);
    return;
  }
  SetTypeField(type);
}

// A placeholder yields a copy of the workbench it loaded. Without into a new container is made; a
// given node that is not a container gets the base part only and is returned.
ZEMCmdAccess* ZEMCmdContainer::Clone(int onlyThis, ZEMCmdAccess* into) {
  if (ZEMCmdContainer* loaded = Loaded()) {
    Forwarding forwarding;
    return loaded->Clone(onlyThis, into);
  }
  if (!into) into = new ZEMCmdContainer(*this);
  ZEMCmdAccess::Clone(onlyThis, into);
  auto* copy = dynamic_cast<ZEMCmdContainer*>(into);
  if (!copy) return into;
  // Children are copied with 0 for onlyThis even if the caller passed something else. A copy that
  // already has children keeps them.
  if (_child && !copy->_child) copy->Link(copy->_child, _child->Clone(0, nullptr));
  // The copy gets a palette of its own, so the two containers can be shown apart. "Tools" becomes
  // "ToolsBis", which keeps the names distinct.
  if (ZEMPalette* view = _view.Get()) {
    auto* palette = new ZEMPalette(*view);
    copy->AddView(palette);
    palette->SetName(palette->GetName() + "Bis");
  }
  return into;
}

// A name set on the node wins. Otherwise the catalogues are searched once and the outcome is kept,
// a failure included, so a missing icon does not cost a search at each call.
ZEMString ZEMCmdContainer::GetIconName() {
  ZEMString explicitName = ZEMCmdAccess::GetIconName();
  if (!explicitName.IsNull() || _iconLookedUp) return explicitName.IsNull() ? _foundIconName : explicitName;
  _iconLookedUp = 1;
  ZEMString names[4];
  int count = 0;
  CatalogueNames(false, names, count);
  const ZEMString key = GetCustomerName() + ".Icon";
  // The names are tried from the last to the first, and the first catalogue with a non-empty icon
  // for the key ends the search. GetResource reports success with 0.
  for (int i = count - 1; i >= 0; --i) {
    if (names[i].IsEmpty()) continue;
    const ZEMRscCatalog* catalog = ZEMRscCatalog::Get(names[i].ConvertToChar());
    ZEMString icon;
    if (!catalog || catalog->GetResource(key.ConvertToChar(), icon) != 0 || icon.IsEmpty()) continue;
    _foundIconName = icon;
    break;
  }
  return _foundIconName;
}

// Filters the children first and the head of the list last. A depth of 0 stops here and each level
// passes on one less, so a depth of 1 still handles this list but not the ones below it. A
// negative depth is not stopped by this test.
void ZEMCmdContainer::FilterOwnChildren(Persistence p, int keep, int depth) {
  ZEMCmdContainer* target = this;
  if (ZEMCmdContainer* loaded = Loaded()) target = loaded;
  ZEMCmdAccess* first = target->_child;
  if (!first || depth == 0) return;
  ZEMHandle<ZEMCmdContainer> hold(target);
  first->FilterPersistence(p, keep, depth - 1);
  // Read again because the filtering may have changed the list. The head is judged here since
  // removing it alters the container's own link.
  first = target->_child;
  if (!first) return;
  const Persistence persistence = first->GetPersistence();
  // With keep set, nodes of persistence p stay and the others go; with keep 0 it is the nodes of
  // persistence p that go.
  if (keep ? persistence == p : persistence != p) return;
  target->RelinkChild(CutNext(first));
  ReleaseTree(first);
}

void ZEMCmdContainer::FilterPersistence(Persistence p, int keep, int depth) {
  ZEMHandle<ZEMCmdContainer> hold(this);
  FilterOwnChildren(p, keep, depth);
  ZEMCmdAccess::FilterPersistence(p, keep, depth);
}

// Passes the change down to this container's own list without following a placeholder. Nested
// containers hand it on in the same way.
void ZEMCmdContainer::ParentChanged() {
  for (const ZEMHandle<ZEMCmdAccess>& child : Children(_child)) child->ParentChanged();
}

void ZEMCmdContainer::EditingContextChanged() {
  for (const ZEMHandle<ZEMCmdAccess>& child : Children(_child)) child->EditingContextChanged();
}

// ---------------------------------------------------------------- source text

char* ZEMCmdContainer::GenerateVariableName(const char* prefix) {
  // The counter is static and so shared by all containers, which lets their variables differ
  // within one generated text.
  static int counter = 0;
  return NumberedVariable(prefix, counter);
}

// For a placeholder the text is written from the loaded workbench, since that is where the
// children and the palette are.
ZEMCmdAccess* ZEMCmdContainer::SourceNode() {
  ZEMCmdContainer* loaded = LoadedAfterLoad();
  return loaded ? loaded : this;
}

void ZEMCmdContainer::SourceDeclaration(std::FILE* out, char** variable) {
  // A variable that is already set means the declaration has been written, so asking again adds
  // nothing to the output.
  if (*variable) return;
  *variable = GenerateVariableName("ZEMCmdContainer");
  std::fprintf(out, "\nNewAccess(%s,%s,%s);\n", IsA(), *variable, SourceName(GetName()).c_str());
}

void ZEMCmdContainer::SourceCompletion(std::FILE* out, const char* variable) {
  ZEMPalette* palette = GetViewCount() ? GetPalette() : nullptr;
  if (!palette) return;
  static const char* const words[] = {"Top", "Bottom", "Left"};
  // Positions 0 to 2 pick a word from the table and every other value is written as "Right", which
  // also keeps the index within bounds.
  const int position = static_cast<int>(palette->GetPosition());
  std::fprintf(out, "AddToolbarView(%s,%d,%s);\n", variable, palette->GetNbColumns(),
               position >= 0 && position <= 2 ? words[position] : "Right");
  std::fputs("\n", out);
}
