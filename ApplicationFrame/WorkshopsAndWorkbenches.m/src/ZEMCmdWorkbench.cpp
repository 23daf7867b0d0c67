/*
 * Implements a workbench that can stand as a placeholder: its loader may lead to a delegate, the
 * loaded form, and most calls are passed on to that. Reached follows the delegates without
 * loading, while methods that need the content call EnsureLoaded first. The workbench's menu is
 * kept apart from its children: InsertMenus copies its items into a menu bar, and ExtractMenus
 * moves the local items of a bar back into it. References are counted by hand: a link setter that
 * succeeds takes the caller's reference and hands back the one it held, and after a failure the
 * caller still owns its node.
 */
#include "ZEMCmdWorkbench.h"

#include <cstdio>
#include <cstdlib>

#include <cstdio>
#include <cstring>
#include <string>

#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMHandle.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRscCatalog.h"
#include "ZEMTrace.h"
#include "ZEMWorkbench.h"

ZEMImplementClass(ZEMCmdWorkbench, Component, ZEMCmdContainer, "ApplicationFrame");

namespace {
// Guards against a loaded workbench that leads back to itself.
constexpr int kMaxSteps = 64;
// ClearViews passes over the toolbar with this name.
const char* const kStatusToolbar = "ZEMAfrStatusToolbar";

void MenuTrace(const char* what, const ZEMString& name, const ZEMCmdAccess* dump) {
  ZEMTrace trace("FRAME");
  if (!trace.IsActive()) return;
  trace.Trace("%s%s\n", what, name.ConvertToChar());
  if (dump) ZEMCmdAccess::FlatDump(dump, ZEMCmdAccess::TraceAddresses, 0);
}

// A copy of a top menu with its attributes only (no items, no menu).
ZEMCmdContainer* CopyOfMenu(ZEMCmdContainer* menu) {
  // The clone may still come with items, so these are cut off below. A clone that is not a
  // container is of no use here and is released.
  ZEMCmdAccess* clone = menu->Clone(1, nullptr);
  auto* copy = dynamic_cast<ZEMCmdContainer*>(clone);
  if (!copy) {
    if (clone) clone->Release();
    return nullptr;
  }
  if (ZEMCmdAccess* items = copy->GetChild()) {
    // The extra reference keeps the items alive while they are unlinked. With no other holder the
    // count goes from 1 to 2, then to 1 and 0 after a successful SetChild; if that fails, only the
    // extra one is given up and the items stay linked.
    items->AddRef();
    if (SUCCEEDED(copy->SetChild(nullptr))) items->Release();  // the link's reference
    items->Release();
  }
  return copy;
}

// Puts replacement (the caller's reference) where the link after previous,
// or parent's first-child link, was; the node it held passes to the caller.
HRESULT Unhook(ZEMCmdContainer* parent, ZEMCmdAccess* previous, ZEMCmdAccess* replacement) {
  return previous ? previous->SetNext(replacement) : parent->SetChild(replacement);
}

// Two items without an anchor count as having the same one, so InsertMenusOf keeps them in one
// run.
bool SameAnchor(const ZEMCmdAccess* a, const ZEMCmdAccess* b) {
  const ZEMString& x = a->GetAnchorName();
  const ZEMString& y = b->GetAnchorName();
  if (x.IsEmpty() || y.IsEmpty()) return x.IsEmpty() && y.IsEmpty();
  return x == y;
}
}  // namespace

ZEMCmdWorkbench::ZEMCmdWorkbench(const ZEMString& name, Persistence persistence) : ZEMCmdContainer(name, persistence) {}

// Creates the placeholder form: the loader made here belongs to this object and is deleted in the
// destructor. The priority can be overridden from a resource, so a workbench named Sketch looks up
// "Sketch.Priority".
ZEMCmdWorkbench::ZEMCmdWorkbench(const ZEMString& name, ZEMCmdWorkshop* workshop)
    : ZEMCmdContainer(name, Dynamic), _loader(new ZEMCmdWorkbenchLoader(name, workshop)) {
  if (const ZEMRscCatalog* catalog = ZEMRscCatalog::Get("ZEMWorkbenchPriority")) {
    ZEMString value;
    if (catalog->GetResource((GetName() + ".Priority").ConvertToChar(), value) == 0 && !value.IsEmpty()) {
      ZEMTrace trace("FRAME");
      if (trace.IsActive())
        trace.Trace("%s-- getting priority from resource file: %s\n", GetName().ConvertToChar(), value.ConvertToChar());
      int priority = 0;
      // A value that does not start with a number leaves the priority as it was; "12abc" would
      // still give 12.
      if (std::sscanf(value.ConvertToChar(), "%d", &priority) == 1) _priority = priority;
    }
  }
  _transient = static_cast<unsigned char>(ZEMWorkbench::IsTransient(GetName().ConvertToChar()));
}

// The loader is not taken over, because each loader has one owner that deletes it. The IID lists
// are copied as lists of pointers, so both workbenches refer to the same IIDs.
ZEMCmdWorkbench::ZEMCmdWorkbench(ZEMCmdWorkbench& source)
    : ZEMBaseUnknown(),
      ZEMCmdContainer(source),
      _priority(source._priority),
      _exclusive(source._exclusive),
      _transient(source._transient),
      _toolbarStyle(source._toolbarStyle),
      _removedToolbar(source._removedToolbar) {
  if (source._standardIIDs) _standardIIDs = std::make_unique<std::vector<const IID*>>(*source._standardIIDs);
  if (source._customIIDs) _customIIDs = std::make_unique<std::vector<const IID*>>(*source._customIIDs);
}

// Copies the loaded form when there is one, but does not load it for the purpose. A caller may
// pass in the object to fill; otherwise one is created here.
ZEMCmdAccess* ZEMCmdWorkbench::Clone(int onlyThis, ZEMCmdAccess* into) {
  ZEMCmdWorkbench* delegate = _loader ? _loader->GetDelegate() : nullptr;
  if (delegate && delegate != this) return delegate->Clone(onlyThis, into);
  if (!into) into = new ZEMCmdWorkbench(*this);
  ZEMCmdContainer::Clone(onlyThis, into);
  auto* copy = dynamic_cast<ZEMCmdWorkbench*>(into);
  // The qualified calls avoid the overrides of this class, which would go to a delegate again. The
  // menu is cloned whole, whatever onlyThis says, and only if the copy has none yet.
  ZEMCmdContainer* menu = ZEMCmdContainer::GetMenu();
  if (copy && menu && !copy->ZEMCmdContainer::GetMenu())
    if (auto* menuCopy = dynamic_cast<ZEMCmdContainer*>(menu->Clone(0, nullptr)))
      if (FAILED(copy->ZEMCmdContainer::SetMenu(menuCopy))) menuCopy->Release();
  return into;
}

// Filters the menu as well as the children, since the menu is not among them. A menu left without
// items is taken off the workbench.
void ZEMCmdWorkbench::FilterOwnChildren(Persistence p, int keep, int depth) {
  ZEMCmdWorkbench* target = Reached();
  ZEMHandle<ZEMCmdWorkbench> hold(target);
  if (ZEMCmdContainer* menu = target->ZEMCmdContainer::GetMenu()) {
    ZEMHandle<ZEMCmdContainer> holdMenu(menu);
    menu->FilterPersistence(p, keep, depth);
    // The link is read again because filtering may have changed it; only the menu that was
    // filtered may be removed and released here.
    if (!menu->GetChild() && target->ZEMCmdContainer::GetMenu() == menu &&
        SUCCEEDED(target->ZEMCmdContainer::SetMenu(nullptr)))
      menu->Release();  // the reference the menu link handed back
  }
  ZEMCmdContainer::FilterOwnChildren(p, keep, depth);
}

ZEMCmdWorkbench::~ZEMCmdWorkbench() {
  ZEMCmdWorkbenchLoader* loader = _loader;
  // The member is cleared first, so that a call coming back to this workbench during the deletion
  // finds no loader.
  _loader = nullptr;
  delete loader;
}

// Follows delegates to the last form available now. A placeholder A whose delegate B has no loader
// gives B; a workbench without a delegate, or with itself as delegate, gives itself. The step
// limit ends a circle at whichever workbench it has come to.
const ZEMCmdWorkbench* ZEMCmdWorkbench::Reached() const {
  const ZEMCmdWorkbench* workbench = this;
  for (int step = 0; step < kMaxSteps; ++step) {
    const ZEMCmdWorkbenchLoader* loader = workbench->_loader;
    const ZEMCmdWorkbench* delegate = loader ? loader->GetDelegate() : nullptr;
    if (!delegate || delegate == workbench) break;
    workbench = delegate;
  }
  return workbench;
}

ZEMCmdWorkbench* ZEMCmdWorkbench::Reached() {
  return const_cast<ZEMCmdWorkbench*>(static_cast<const ZEMCmdWorkbench*>(this)->Reached());
}

void ZEMCmdWorkbench::AlwaysReload() {
  if (_loader) _loader->SetReloadMode(ZEMCmdWorkbenchLoader::ReloadAlways);
}

// ---------------------------------------------------------------- attributes

int ZEMCmdWorkbench::GetPriority() const { return Reached()->_priority; }
void ZEMCmdWorkbench::SetPriority(int priority) { Reached()->_priority = priority; }
ZEMCmdWorkbench::ZEMAfrToolbarStyle ZEMCmdWorkbench::GetToolbarStyle() const { return Reached()->_toolbarStyle; }
void ZEMCmdWorkbench::SetToolbarStyle(ZEMAfrToolbarStyle style) { Reached()->_toolbarStyle = style; }
int ZEMCmdWorkbench::GetToolbarsExclusivity() const { return Reached()->_exclusive; }
void ZEMCmdWorkbench::SetToolbarsExclusive() { Reached()->_exclusive = 1; }
unsigned char ZEMCmdWorkbench::GetTransient() const { return Reached()->_transient; }

// The flag is held in two places, here and in the ZEMWorkbench entry of the same name, and both
// have to be changed together.
void ZEMCmdWorkbench::SetTransient(unsigned char transient) {
  ZEMCmdWorkbench* target = Reached();
  target->_transient = transient;
  if (ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(target->GetName())) entry->SetTransient(transient);
}

const ZEMString& ZEMCmdWorkbench::GetRemovedToolbar() const { return Reached()->_removedToolbar; }
void ZEMCmdWorkbench::RemoveToolbar(const ZEMString& name) { Reached()->_removedToolbar = name; }

// A null argument leaves that list as it is. The vectors are copied but the IIDs are not, so these
// have to outlive the workbench. Entries belong together by index.
void ZEMCmdWorkbench::SetIIDList(const std::vector<const IID*>* standard, const std::vector<const IID*>* custom) {
  ZEMCmdWorkbench* target = Reached();
  if (standard) target->_standardIIDs = std::make_unique<std::vector<const IID*>>(*standard);
  if (custom) target->_customIIDs = std::make_unique<std::vector<const IID*>>(*custom);
}

// Returns the custom IID that stands at the index where the standard list holds iid, or iid itself
// when there is none. The result may be the very reference passed in, so the caller's IID has to
// live as long as the result is used. Unlike Reached, this loads each placeholder on the way.
const IID& ZEMCmdWorkbench::GetCustomIID(const IID& iid) {
  ZEMHandle<ZEMCmdWorkbench> hold(this);
  ZEMCmdWorkbench* target = this;
  for (int step = 0; step < kMaxSteps; ++step) {
    if (ZEMCmdWorkbenchLoader* loader = target->_loader) {
      loader->EnsureLoaded();
      ZEMCmdWorkbench* delegate = loader->GetDelegate();
      if (delegate && delegate != target) {
        target = delegate;
        continue;
      }
    }
    break;
  }
  const auto* standard = target->_standardIIDs.get();
  const auto* custom = target->_customIIDs.get();
  if (!standard || !custom || standard->empty()) return iid;
  // Searched from the end, so the last of several equal entries decides. With standard A, B, A and
  // custom X, Y, Z, asking for A gives Z; with custom X, Y only, index 2 has no partner and A
  // comes back.
  for (std::size_t i = standard->size(); i-- > 0;) {
    const IID* candidate = (*standard)[i];
    if (!candidate || std::memcmp(candidate, &iid, sizeof(IID)) != 0) continue;
    // The custom list may be shorter: no replacement then.
    if (i < custom->size() && (*custom)[i]) return *(*custom)[i];
    return iid;
  }
  return iid;
}

// ---------------------------------------------------------------- title, merge, dump

ZEMUnicodeString ZEMCmdWorkbench::GetTitle() {
  ZEMCmdWorkbench* delegate = _loader ? _loader->GetDelegate() : nullptr;
  if (delegate && delegate != this) return delegate->GetTitle();
  // The catalog is asked at most once for each object. The flag is set before the search, so a
  // missing title does not cause another search on the next call.
  if (!HasTitle() && !_titleLookedUp) {
    _titleLookedUp = 1;
    if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(GetName().ConvertToChar())) {
      ZEMUnicodeString title = catalog->BuildMessage((GetCustomerName() + ".Title").ConvertToChar());
      if (!title.IsEmpty()) SetTitle(title, 0);
    }
  }
  return ZEMCmdAccess::GetTitle();
}

// Takes the children of other and then its menu into this workbench. Merging with itself or with
// its own loaded form does nothing, since the source would be emptied into itself.
void ZEMCmdWorkbench::Merge(ZEMCmdWorkbench* other) {
  if (!other) return;
  ZEMCmdWorkbench* target = Reached();
  if (other == target || other == this) return;
  ZEMHandle<ZEMCmdWorkbench> hold(target);
  ZEMHandle<ZEMCmdWorkbench> holdOther(other);
  target->SaveClone();
  target->ZEMCmdContainer::Merge(other, 0);
  // Merging loads a placeholder: its menu is its loaded form's.
  target = Reached();
  ZEMCmdContainer* theirs = other->GetMenu();
  if (!theirs) return;
  // The menu has to survive being unlinked from other, hence the extra reference. If unlinking
  // fails, it is given back and other keeps its menu.
  theirs->AddRef();
  if (FAILED(other->SetMenu(nullptr))) {
    theirs->Release();
    return;
  }
  theirs->Release();  // ours now is the reference the menu link handed back
  ZEMCmdContainer* mine = target->ZEMCmdContainer::GetMenu();
  // With no menu here, theirs is taken over whole and the link receives the reference; only a
  // failure leaves it to be released.
  if (!mine) {
    if (FAILED(target->ZEMCmdContainer::SetMenu(theirs))) theirs->Release();
    return;
  }
  mine->Merge(theirs, 1);
  // Whatever the merge did not take is cut off before the menu shell is released, with the same
  // extra reference as in CopyOfMenu.
  if (ZEMCmdAccess* left = theirs->GetChild()) {
    left->AddRef();
    if (SUCCEEDED(theirs->SetChild(nullptr))) left->Release();
    left->Release();
  }
  theirs->Release();
}

// The text is passed as an argument and not as the format, so a percent sign in a name is printed
// as it is.
void ZEMCmdWorkbench::DumpWrite(DumpMode mode, const std::string& text) {
  if (mode == Print) std::printf("%s", text.c_str());
  else ZEMTrace("FRAME").Trace("%s", text.c_str());
}

// In print mode the brackets tell the persistence: a User workbench gives "Name[Class] " and any
// other "Name(Class) ".
std::string ZEMCmdWorkbench::DumpHeading(const ZEMCmdWorkbench& node, DumpMode mode) {
  if (mode != Print) return node.DumpName(mode).ConvertToChar();
  const bool user = node.GetPersistence() == User;
  return std::string(node.GetName().ConvertToChar()) + (user ? "[" : "(") + node.IsA() + (user ? "] " : ") ");
}

void ZEMCmdWorkbench::FlatDump(DumpMode mode, int onlyThis) const {
  const ZEMCmdWorkbench* delegate = _loader ? _loader->GetDelegate() : nullptr;
  if (delegate && delegate != this) return delegate->FlatDump(mode, onlyThis);
  const bool print = mode == Print;
  // Leaves before any text is built when the trace is off; print mode does not depend on the
  // trace.
  if (!print && !ZEMTrace("FRAME").IsActive()) return;
  auto write = [mode](const std::string& text) { DumpWrite(mode, text); };
  if (onlyThis) {
    ZEMCmdAccess::FlatDump(mode, 1);
    write("\n");
  } else {
    // Goes through this workbench and the siblings after it, writing a workbench's menu ahead of
    // its own line.
    for (const ZEMCmdAccess* node = this; node; node = node->GetNext()) {
      const auto* workbench = dynamic_cast<const ZEMCmdWorkbench*>(node);
      if (const ZEMCmdContainer* menu = workbench ? workbench->GetMenu() : nullptr) {
        write("\n========== menu for " + DumpHeading(*workbench, mode) + ":\n");
        menu->FlatDump(mode, 0);
      }
      // The qualified call writes one node only. The virtual one would enter this override again
      // for a sibling workbench.
      node->ZEMCmdAccess::FlatDump(mode, 1);
      write("\n");
    }
  }
  if (print) std::fflush(stdout);
}

// ---------------------------------------------------------------- menu

ZEMCmdContainer* ZEMCmdWorkbench::GetMenu() const {
  const ZEMCmdWorkbench* delegate = _loader ? _loader->GetDelegate() : nullptr;
  if (delegate && delegate != this) return delegate->ZEMCmdContainer::GetMenu();
  return ZEMCmdContainer::GetMenu();
}

// Chooses the holder in the same way as GetMenu, so that both work on the same link. The reference
// rules are those of the container's SetMenu.
HRESULT ZEMCmdWorkbench::SetMenu(ZEMCmdContainer* menu) {
  ZEMCmdWorkbench* delegate = _loader ? _loader->GetDelegate() : nullptr;
  if (delegate && delegate != this) return delegate->ZEMCmdContainer::SetMenu(menu);
  return ZEMCmdContainer::SetMenu(menu);
}

// ---------------------------------------------------------------- views

int ZEMCmdWorkbench::FillViews(ZEMDialog* parent) {
  // Held for the whole call, because loading runs other code that might drop the last reference to
  // this workbench.
  ZEMHandle<ZEMCmdWorkbench> hold(this);
  if (_loader) _loader->EnsureLoaded();
  // Looked up after loading, since only then does the delegate lead to the content. The count
  // returned is the sum over the visible containers.
  ZEMCmdWorkbench* target = Reached();
  int count = 0;
  for (ZEMCmdAccess* child = target->GetChild(); child; child = child->GetNextVisible())
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(child)) count += container->FillViews(parent);
  return count;
}

// Clears the views of the visible containers except the status toolbar, whose views stay when the
// others go.
void ZEMCmdWorkbench::ClearViews(int mode) {
  ZEMHandle<ZEMCmdWorkbench> hold(this);
  if (_loader) _loader->EnsureLoaded();
  ZEMCmdWorkbench* target = Reached();
  for (ZEMCmdAccess* child = target->GetChild(); child; child = child->GetNextVisible())
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(child); container && container->GetName() != kStatusToolbar)
      container->ClearViews(mode);
}

void ZEMCmdWorkbench::FillVisViews() {
  ZEMHandle<ZEMCmdWorkbench> hold(this);
  if (_loader) _loader->EnsureLoaded();
  for (ZEMCmdAccess* child = Reached()->GetChild(); child; child = child->GetNextVisible())
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(child)) container->FillVisViews();
}

// Works on whatever form is there already; unlike FillVisViews it does not load one just to clear
// it.
void ZEMCmdWorkbench::ClearVisViews() {
  for (ZEMCmdAccess* child = Reached()->GetChild(); child; child = child->GetNextVisible())
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(child)) container->ClearVisViews();
}

// ---------------------------------------------------------------- merging

ZEMCmdContainer* ZEMCmdWorkbench::GetContainer(const ZEMString& name) {
  ZEMHandle<ZEMCmdWorkbench> hold(this);
  if (_loader) _loader->EnsureLoaded();
  ZEMCmdWorkbench* target = Reached();
  return dynamic_cast<ZEMCmdContainer*>(target->GetChild(name));
}

void ZEMCmdWorkbench::InsertMenus(ZEMCmdContainer* menuBar) {
  if (!menuBar) return;
  ZEMHandle<ZEMCmdWorkbench> hold(this);
  if (_loader) _loader->EnsureLoaded();
  ZEMCmdWorkbench* target = Reached();
  InsertMenusOf(target->ZEMCmdContainer::GetMenu(), menuBar);
}

// Copies the items of each top menu into the bar, run by run, and leaves the source menu
// unchanged. Items with anchors A, A, B make two runs, the first of two items and the second of
// one, so each run can go to its own place.
void ZEMCmdWorkbench::InsertMenusOf(ZEMCmdContainer* sourceMenu, ZEMCmdContainer* menuBar) {
  if (!sourceMenu || !menuBar) return;
  ZEMHandle<ZEMCmdContainer> holdSource(sourceMenu);
  ZEMHandle<ZEMCmdContainer> holdBar(menuBar);
  for (ZEMCmdAccess* top = sourceMenu->GetChild(); top; top = top->GetNext()) {
    auto* menu = dynamic_cast<ZEMCmdContainer*>(top);
    if (!menu) continue;
    ZEMString menuAnchor = menu->GetAnchorName();
    // A top menu without an anchor uses the name of the menu after it, which keeps the source
    // order where that neighbour is in the bar. The last one has no neighbour and passes none.
    if (menuAnchor.IsEmpty() && menu->GetNext()) menuAnchor = menu->GetNext()->GetName();
    const ZEMString* anchor = menuAnchor.IsEmpty() ? nullptr : &menuAnchor;

    ZEMCmdAccess* item = menu->GetChild();
    if (!item) {
      // A menu without items is still passed on, so that the top menu itself appears in the bar.
      InsertMenuContents(menu, nullptr, menuBar, anchor, nullptr);
      continue;
    }
    while (item) {
      // One run: consecutive items with the same anchor, copied and chained.
      ZEMCmdAccess* first = item;
      ZEMCmdAccess* head = nullptr;
      ZEMCmdAccess* tail = nullptr;
      // The first item always matches itself, so each run takes at least one item and the outer
      // loop moves on.
      for (; item && SameAnchor(item, first); item = item->GetNext()) {
        ZEMCmdAccess* copy = item->Clone(1, nullptr);
        if (!copy) continue;
        // The head is the reference handed to InsertMenuContents; later copies are given to the
        // link of the one before. A copy that cannot be linked is dropped and the run goes on
        // without it.
        if (!head) head = copy;
        else if (FAILED(tail->SetNext(copy))) {
          copy->Release();
          continue;
        }
        tail = copy;
      }
      const ZEMString& runAnchor = first->GetAnchorName();
      InsertMenuContents(menu, head, menuBar, anchor, runAnchor.IsEmpty() ? nullptr : &runAnchor);
    }
  }
}

// Takes over the caller's reference to run on every path: it goes to the target menu or is
// released. A top menu missing from the bar is first created as an empty copy.
void ZEMCmdWorkbench::InsertMenuContents(ZEMCmdContainer* menu, ZEMCmdAccess* run, ZEMCmdContainer* menuBar,
                                         const ZEMString* menuAnchor, const ZEMString* itemAnchor) {
  if (!menu || !menuBar) {
    if (run) run->Release();
    return;
  }
  // Items that name no anchor of their own are added with the anchor EXIT.
  const ZEMString anchor = itemAnchor ? *itemAnchor : ZEMString("EXIT");
  MenuTrace("Insert menu ", menu->GetName(), run);
  auto* target = dynamic_cast<ZEMCmdContainer*>(menuBar->GetChild(menu->GetName()));
  if (!target) {
    target = CopyOfMenu(menu);
    if (!target) {
      if (run) run->Release();
      return;
    }
    if (FAILED(menuBar->AddChild(target, menuAnchor))) {
      target->Release();
      if (run) run->Release();
      return;
    }
  } else if (menu->GetPersistence() == User) {
    // User persistence carries over to a menu already in the bar, and it is never taken away here.
    target->SetPersistence(User);
  }
  if (run && FAILED(target->AddChild(run, &anchor))) run->Release();
}

// Works in three steps: it cuts the local items out of each top menu of the bar, makes them the
// new content of this workbench's menu, and then removes top menus that have no items. Of the
// items a, L1, L2, b, where L1 and L2 are local, the bar keeps a, b and the workbench gets L1, L2
// with b as their anchor.
void ZEMCmdWorkbench::ExtractMenus(ZEMCmdContainer* menuBar, LocalMode mode) {
  if (!menuBar) return;
  ZEMCmdWorkbench* owner = Reached();
  ZEMHandle<ZEMCmdWorkbench> hold(owner);
  ZEMHandle<ZEMCmdContainer> holdBar(menuBar);
  std::vector<ZEMCmdContainer*> extracted;  // one reference each
  bool userItem = false;

  for (ZEMCmdAccess* top = menuBar->GetChild(); top; top = top->GetNext()) {
    auto* menu = dynamic_cast<ZEMCmdContainer*>(top);
    if (!menu) continue;
    // Finds or makes the one copy for this top menu. Looking it up by name brings all runs cut
    // from the same menu together under a single copy.
    auto copyFor = [&]() -> ZEMCmdContainer* {
      for (ZEMCmdContainer* copy : extracted)
        if (copy->GetName() == menu->GetName()) return copy;
      ZEMCmdContainer* copy = CopyOfMenu(menu);
      if (copy) extracted.push_back(copy);
      return copy;
    };
    if (!menu->GetChild()) {
      // A local menu that is empty has no run to cut but still gets a copy, so that it is
      // remembered.
      if (menu->IsLocal(mode)) copyFor();
      continue;
    }
    // The last item staying in the bar before the current run. It is null while the run stands at
    // the start, and Unhook then changes the menu's first-child link instead.
    ZEMCmdAccess* kept = nullptr;
    ZEMCmdAccess* item = menu->GetChild();
    while (item) {
      if (!item->IsLocal(mode)) {
        kept = item;
        item = item->GetNext();
        continue;
      }
      ZEMCmdAccess* last = item;
      if (item->GetPersistence() == User) userItem = true;
      // Extends the run over neighbouring local items, so they move as one chain and keep their
      // order.
      while (last->GetNext() && last->GetNext()->IsLocal(mode)) {
        last = last->GetNext();
        if (last->GetPersistence() == User) userItem = true;
      }
      // Cut the run out: the node after it takes its place.
      ZEMCmdAccess* following = last->GetNext();
      if (following) {
        // After these three lines the run no longer leads to the rest of the menu, and one
        // reference to the following node is in hand. Unhook passes that reference to the link
        // that now points there.
        following->AddRef();
        last->SetNext(nullptr);
        following->Release();  // the reference the run's link handed back
      }
      // Needed so that the run survives leaving the menu: one reference comes back from the link,
      // one is ours, and a single one remains for the copy to take.
      item->AddRef();
      if (FAILED(Unhook(menu, kept, following))) {
        // Put the run back as it was and leave this menu alone.
        if (following && FAILED(last->SetNext(following))) following->Release();
        item->Release();
        // Leaves the item loop only; the next top menu is still handled, and runs already moved
        // stay moved.
        break;
      }
      item->Release();  // the reference the holder's link handed back
      if (following) {
        // The name of the item that followed becomes the anchor, so a later InsertMenus can find
        // the place again. A run at the end of its menu is given no new anchor.
        for (ZEMCmdAccess* node = item; node; node = node->GetNext()) node->SetAnchorName(following->GetName());
      }
      ZEMCmdContainer* copy = copyFor();
      if (!copy || FAILED(copy->AddChild(item, nullptr))) item->Release();
      item = following;
    }
  }

  // When nothing was extracted, the workbench's menu keeps its former content.
  if (!extracted.empty()) {
    ZEMCmdContainer* ownMenu = owner->ZEMCmdContainer::GetMenu();
    if (!ownMenu) {
      ownMenu = new ZEMCmdContainer(owner->GetName() + "Menu", User);
      if (FAILED(owner->ZEMCmdContainer::SetMenu(ownMenu))) {
        // Without a menu to hold them, the chained copies are released further down.
        ownMenu->Release();
        ownMenu = nullptr;
      }
    } else {
      // Has to happen before the old items are removed, and only when an item with User
      // persistence was among those moved.
      if (userItem) ownMenu->SaveClone();
      // The extracted items replace the old content and are not added to it; otherwise items
      // inserted earlier and now coming back would appear twice.
      if (ZEMCmdAccess* old = ownMenu->GetChild()) {
        old->AddRef();
        if (SUCCEEDED(ownMenu->SetChild(nullptr))) old->Release();
        old->Release();
      }
    }
    // Chain the copies and give them to the menu.
    ZEMCmdContainer* head = nullptr;
    ZEMCmdContainer* tail = nullptr;
    // Each copy in the list carries one reference, which passes to the link before it. The first
    // one's goes to the menu below or is released there.
    for (ZEMCmdContainer* copy : extracted) {
      if (!head) head = copy;
      else if (FAILED(tail->SetNext(copy))) {
        copy->Release();
        continue;
      }
      tail = copy;
    }
    if (head && (!ownMenu || FAILED(ownMenu->SetChild(head)))) head->Release();
    ZEMTrace trace("FRAME");
    if (trace.IsActive()) {
      trace.Trace(">>> Remaining menu items:\n");
      ZEMCmdAccess::FlatDump(menuBar, TraceAddresses, 0);
      trace.Trace("\n\n>>> Local menu items:\n");
      if (ownMenu) ZEMCmdAccess::FlatDump(ownMenu, TraceAddresses, 0);
    }
  }

  // Top menus left without items leave the bar.
  ZEMCmdAccess* previous = nullptr;
  ZEMCmdAccess* top = menuBar->GetChild();
  while (top) {
    auto* menu = dynamic_cast<ZEMCmdContainer*>(top);
    // Menus that still have items stay, and so do nodes that are not containers; previous then
    // moves up to the last node kept.
    if (!menu || menu->GetChild()) {
      previous = top;
      top = top->GetNext();
      continue;
    }
    MenuTrace("Remove ", menu->GetName(), nullptr);
    // Read before the node is unlinked, since the node is released below and must not be used
    // after that.
    ZEMCmdAccess* following = top->GetNext();
    if (following) {
      following->AddRef();
      top->SetNext(nullptr);
      following->Release();
    }
    top->AddRef();
    // If the bar refuses the change, the old link is restored and the empty menu stays, now
    // counted as kept so that the loop can go on.
    if (FAILED(Unhook(menuBar, previous, following))) {
      if (following && FAILED(top->SetNext(following))) following->Release();
      top->Release();
      previous = top;
      top = top->GetNext();
      continue;
    }
    top->Release();  // the reference the bar's link handed back
    top->Release();  // gone
    top = following;
  }
}

// ---------------------------------------------------------------- source text

void ZEMCmdWorkbench::SourceCompletion(std::FILE* out, const char* variable) {
  // The container's part comes first; a workbench without a menu adds nothing to it.
  ZEMCmdContainer::SourceCompletion(out, variable);
  ZEMCmdContainer* menu = GetMenu();
  if (!menu) return;
  char* menuVariable = nullptr;
  // The menu is written before the line that refers to it, and this call supplies the variable
  // name used there.
  menu->SaveAsSource(out, &menuVariable, 1);
  std::fprintf(out, "SetWorkbenchMenu(%s,%s);\n", variable, menuVariable ? menuVariable : "");
  // The name is released here with free, which also accepts the null left when no name was set.
  std::free(menuVariable);
}
