/*
 * Loads a workbench by name on demand and keeps its command tree as the loader's delegate.
 * EnsureLoaded and ReloadOnActivation run LoadHeaders before LoadAccessTree, and both steps share
 * the _loading flag, so a call that comes back in while one runs does nothing. LinkDelegate and
 * DropDelegate keep the delegates of neighbouring placeholders in a chain of their own, where each
 * link owns one reference beside the loader's. Command sets that must wait sit in one list shared
 * by all loaders, and LoadHeaders replays at most one of them each time a context exists.
 */
#include "ZEMCmdWorkbenchLoader.h"

#include <vector>

#include "ZEMAfrDllMeasure.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMIWorkbench.h"
#include "ZEMObject.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The caller owns the returned interface and must release it. Null comes back for a null type, a
// type that is not a bare name, or an object that lacks the interface.
ZEMIWorkbench* WorkbenchOfType(const char* type) {
  if (!type || !ZEMIsBareName(type)) return nullptr;
  auto* object = new ZEMObject(type);
  void* out = nullptr;
  const HRESULT hr = object->QueryInterface(IID_ZEMIWorkbench, &out);
  object->Release();  // the interface, when found, keeps its object alive
  return SUCCEEDED(hr) ? static_cast<ZEMIWorkbench*>(out) : nullptr;
}

// The class name the headers declared by workbench take as their origin.
ZEMString ImplementationName(ZEMIWorkbench* workbench) {
  ZEMBaseUnknown* impl = workbench->GetImpl(1);
  // Every object made by WorkbenchOfType has the same C++ class, so its type name is asked for
  // instead of IsA(). With no implementation the name is empty.
  if (auto* object = dynamic_cast<ZEMObject*>(impl)) return ZEMString(object->GetType());
  return ZEMString(impl ? impl->IsA() : "");
}

// The struct has no destructor and copies its set pointers as they are, so a copy adds no
// reference. Of all copies of an entry, exactly one may go through ReleaseSets. The editor is held
// weakly, so a waiting entry does not keep it open.
struct PendingCommandSet {
  ZEMString topic;
  ZEMWeakRef<ZEMFrmEditor> editor;
  ZEMString workshop;
  ZEMBaseUnknown* defaultSet;  // one reference each
  ZEMBaseUnknown* finalSet;
};

std::vector<PendingCommandSet>& PendingCommandSets() {
  static std::vector<PendingCommandSet> pending;
  return pending;
}

// When set, this one is used ahead of the default installer below.
ZEMCmdWorkbenchLoader::CommandSetInstaller commandSetInstaller = nullptr;
ZEMCmdWorkbenchLoader::CommandSetInstaller defaultCommandSetInstaller = nullptr;

// Clearing the pointers makes a second call on the same entry harmless, but other copies of the
// entry still hold the old pointers.
void ReleaseSets(PendingCommandSet& entry) {
  if (entry.defaultSet) entry.defaultSet->Release();
  if (entry.finalSet) entry.finalSet->Release();
  entry.defaultSet = entry.finalSet = nullptr;
}

// Releases a node that a link handed back to us, unless it is keep.
void ReleaseHandedBack(ZEMCmdAccess* old, ZEMCmdAccess* keep) {
  if (old && old != keep) old->Release();
}
}  // namespace

// When several factories are registered for the name, the last one wins: with tokens A and B, only
// B's factory is tried. The caller must release the result.
ZEMIWorkbench* ZEMCmdWorkbenchLoader::FindWorkbenchFactory(const ZEMString& name) {
  if (name.IsEmpty()) return nullptr;
  // Only a factory registered for the name makes the workbench.
  const std::vector<const ZEMFactoryToken*> tokens = ZEMFactoryToken::GetTokensFromObject(name.ConvertToChar());
  const ZEMFactoryToken* last = tokens.empty() ? nullptr : tokens.back();
  return last ? WorkbenchOfType(last->GetFactory().ConvertToChar()) : nullptr;
}

ZEMCmdWorkbenchLoader::ZEMCmdWorkbenchLoader(const ZEMString& name, ZEMCmdWorkshop* owner)
    : _owner(owner), _name(name.IsNull() ? ZEMString("") : name) {}

ZEMCmdWorkbenchLoader::~ZEMCmdWorkbenchLoader() { DropDelegate(); }

// Runs on each activation, not just the first, so headers can be declared more than once for the
// same loader.
void ZEMCmdWorkbenchLoader::LoadHeaders() {
  if (_loading) return;
  _loading = true;
  // Looked up ahead of the real search so that no measure starts for a name without a factory.
  const bool tokens = !_name.IsEmpty() && !ZEMFactoryToken::GetTokensFromObject(_name.ConvertToChar()).empty();
  if (tokens) StartDllMeasure();
  if (ZEMIWorkbench* workbench = tokens ? FindWorkbenchFactory(_name) : nullptr) {
    EndDllMeasure(1, _name);
    SetCommandEnvironment(_name);
    ZEMApplicationFrame* envelope = ZEMApplicationFrame::GetFrame();
    // Headers declared from here on take the implementation's name as origin, whereas
    // LoadAccessTree sets the loader's own name. "undef" ends that span.
    if (envelope) envelope->SetAccessUnderConstruction(ImplementationName(workbench));
    workbench->DeclareHeaders();
    if (envelope) envelope->SetAccessUnderConstruction(ZEMString("undef"));
    if (ZEMFrmContext::GetContext()) {
      ReplayPendingCommandSet();
      // Declared again: the headers of its add-ins come again too.
      if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame(); frame && _delegate)
        frame->GetAddinsHeaders(workbench->GetAddinInterfaceName());
    }
    workbench->Release();
  }
  _loading = false;
}

void ZEMCmdWorkbenchLoader::LoadAccessTree() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  if (_delegate || _loading || !frame) return;
  _loading = true;
  ZEMHandle<l_ZEMApplicationFrame> holdFrame(frame);
  if (ZEMIWorkbench* workbench = FindWorkbenchFactory(_name)) {
    // Without a workshop no tree is built, but the add-ins below are still asked for, with a null
    // tree.
    if (_owner.Get()) {
      frame->SetAccessUnderConstruction(_name);
      SetCommandEnvironment(_name);
      ZEMCmdWorkbench* tree = workbench->CreateAccessTree();
      frame->SetAccessUnderConstruction(ZEMString("undef"));
      if (tree) {
        // The loader takes over the reference that CreateAccessTree returned, and DropDelegate
        // gives it back. It must be set before LinkDelegate, which reads it.
        _delegate = tree;
        if (ZEMCmdContainer* menu = tree->GetMenu()) menu->MakeLocal(ZEMCmdAccess::Configuration);
        std::vector<const IID*> standard;
        std::vector<const IID*> custom;
        workbench->GetInterfaceSubstitutions(standard, custom);
        tree->SetIIDList(&standard, &custom);
        LinkDelegate();
      }
    }
    // The workbench's add-ins, on its tree (none without one).
    if (const char* addins = workbench->GetAddinInterfaceName())
      frame->GetAddins(_name, addins, nullptr, _owner.Get() ? _delegate : nullptr);
    workbench->Release();
  }
  _loading = false;
}

// If loading yields no tree, _delegate stays null and the next call tries again, headers included.
void ZEMCmdWorkbenchLoader::EnsureLoaded() {
  if (_delegate || _loading) return;
  LoadHeaders();
  LoadAccessTree();
}

// Without a delegate this is a full first load. With one, the headers are always declared again,
// but the tree is rebuilt only when _reloadMode is above 0.
void ZEMCmdWorkbenchLoader::ReloadOnActivation() {
  if (_loading) return;
  if (!_delegate) {
    LoadHeaders();
    LoadAccessTree();
    return;
  }
  LoadHeaders();
  if (_reloadMode > 0) {
    // The old tree has to go first, because LoadAccessTree returns at once while a delegate
    // exists.
    DropDelegate();
    LoadAccessTree();
  }
}

// Finds this loader's placeholder in the workshop and joins its delegate to those of the
// placeholders directly beside it. For placeholders A, B, C with A and C loaded, loading B gives A
// -> B -> C. If A is not loaded, B gets no predecessor, even when a placeholder before A is
// loaded.
void ZEMCmdWorkbenchLoader::LinkDelegate() {
  ZEMCmdWorkshop* owner = _owner.Get();
  ZEMCmdWorkbench* delegate = _delegate;
  if (!owner || !delegate) return;
  ZEMCmdWorkbench* before = nullptr;
  ZEMCmdWorkbench* after = nullptr;
  ZEMCmdWorkbench* previous = nullptr;
  for (ZEMCmdAccess* access = owner->GetWorkbench(); access; access = access->GetNext()) {
    auto* placeholder = dynamic_cast<ZEMCmdWorkbench*>(access);
    if (!placeholder) break;
    if (placeholder->GetLoader() == this) {
      if (ZEMCmdWorkbenchLoader* loader = previous ? previous->GetLoader() : nullptr) before = loader->GetDelegate();
      auto* next = dynamic_cast<ZEMCmdWorkbench*>(placeholder->GetNext());
      if (ZEMCmdWorkbenchLoader* loader = next ? next->GetLoader() : nullptr) after = loader->GetDelegate();
      break;
    }
    previous = placeholder;
  }
  // Each link holds a reference of its own; the loaders keep theirs.
  if (after && after != delegate) {
    // The neighbours are joined to each other when DropDelegate took the old tree out from between
    // them, leaving A -> C. That link is cut first, and the reference taken here then pays for the
    // new link from delegate to after.
    if (after->GetOwner() == before && before && before->GetNext() == after) {
      after->AddRef();
      before->SetNext(nullptr);
      after->Release();  // the reference the link handed back; ours goes on
    } else if (!after->GetOwner()) {
      after->AddRef();
    } else {
      after = nullptr;  // held elsewhere: left where it is
    }
    if (after) {
      ZEMCmdAccess* old = delegate->GetNext();
      // Keeps the old successor alive across SetNext, so it can still be compared and released
      // afterwards.
      if (old) old->AddRef();
      if (SUCCEEDED(delegate->SetNext(after))) {
        if (old) old->Release();
        ReleaseHandedBack(old, after);
      } else {
        if (old) old->Release();
        // The link was refused, so the reference meant for it is given back.
        after->Release();
      }
    }
  }
  if (before && before != delegate) {
    ZEMCmdAccess* old = before->GetNext();
    if (old) old->AddRef();
    // This reference belongs to the link from before. The loader's own stays in _delegate.
    delegate->AddRef();
    if (SUCCEEDED(before->SetNext(delegate))) {
      if (old) old->Release();
      ReleaseHandedBack(old, delegate);
    } else {
      if (old) old->Release();
      delegate->Release();
    }
  }
}

// Takes the delegate out of the chain and closes the gap: A -> B -> C becomes A -> C when B is
// dropped. B then loses two references, the one from A's link and the loader's own.
void ZEMCmdWorkbenchLoader::DropDelegate() {
  ZEMCmdWorkbench* delegate = _delegate;
  if (!delegate) return;
  _delegate = nullptr;
  ZEMHandle<ZEMCmdWorkbench> hold(delegate);
  ZEMCmdAccess* following = delegate->GetNext();
  if (following) {
    following->AddRef();
    delegate->SetNext(nullptr);
    following->Release();  // the reference the link handed back; ours goes on
  }
  ZEMCmdAccess* before = delegate->GetOwner();
  if (before && before->GetNext() == delegate) {
    // The previous delegate now leads to the following one.
    if (SUCCEEDED(before->SetNext(following))) {
      delegate->Release();  // the reference its link handed back
      // The reference now belongs to the new link. If there was no predecessor or SetNext failed,
      // following stays set and is released below.
      following = nullptr;
    }
  }
  if (following) following->Release();
  delegate->Release();
}

// ---------------------------------------------------------------- command sets

void ZEMCmdWorkbenchLoader::AddPendingCommandSet(const ZEMString& topic, ZEMFrmEditor* editor,
                                                 const ZEMString& workshop, ZEMBaseUnknown* defaultSet,
                                                 ZEMBaseUnknown* finalSet) {
  // The list takes its own reference on each set, and either set may be null. Entries go to the
  // end, so replay meets the oldest first.
  if (defaultSet) defaultSet->AddRef();
  if (finalSet) finalSet->AddRef();
  PendingCommandSets().push_back(PendingCommandSet{topic, ZEMWeakRef<ZEMFrmEditor>(editor), workshop, defaultSet, finalSet});
}

int ZEMCmdWorkbenchLoader::GetPendingCommandSetCount() { return static_cast<int>(PendingCommandSets().size()); }

void ZEMCmdWorkbenchLoader::ClearPendingCommandSets() {
  // The list is emptied before anything is released, so code that runs during a release finds no
  // half-released entries in it.
  std::vector<PendingCommandSet> pending = std::move(PendingCommandSets());
  PendingCommandSets().clear();
  for (PendingCommandSet& entry : pending) ReleaseSets(entry);
}

int ZEMCmdWorkbenchLoader::GetPendingCommandSetCount(const ZEMString& topic) {
  int count = 0;
  for (const PendingCommandSet& entry : PendingCommandSets()) count += entry.topic == topic ? 1 : 0;
  return count;
}

// The copies take over the references, so the sets are released only after their entries have left
// the list. With topics a, b, a, removing a returns 2 and leaves b.
int ZEMCmdWorkbenchLoader::RemovePendingCommandSets(const ZEMString& topic) {
  std::vector<PendingCommandSet>& pending = PendingCommandSets();
  std::vector<PendingCommandSet> removed;
  for (PendingCommandSet& entry : pending)
    if (entry.topic == topic) removed.push_back(entry);
  std::erase_if(pending, [&topic](const PendingCommandSet& entry) { return entry.topic == topic; });
  for (PendingCommandSet& entry : removed) ReleaseSets(entry);
  return static_cast<int>(removed.size());
}

// Passing null brings the default installer back into use.
void ZEMCmdWorkbenchLoader::SetCommandSetInstaller(CommandSetInstaller installer) { commandSetInstaller = installer; }

void ZEMCmdWorkbenchLoader::SetDefaultCommandSetInstaller(CommandSetInstaller installer) {
  defaultCommandSetInstaller = installer;
}

// Installs at most one set per call: the oldest whose editor is active and whose workshop is
// current. With entries for W2, W1, W1 and W1 current, the second is installed and the other two
// wait.
void ZEMCmdWorkbenchLoader::ReplayPendingCommandSet() {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  std::vector<PendingCommandSet>& pending = PendingCommandSets();
  if (!context || pending.empty()) return;
  // Entries of editors that closed can never be installed again.
  for (PendingCommandSet& entry : pending)
    if (!entry.editor.Get()) ReleaseSets(entry);
  // Erasing an entry does not release its sets, so the loop above has to run first.
  std::erase_if(pending, [](const PendingCommandSet& entry) { return !entry.editor.Get(); });

  // This call owns the list and deletes it at the end. A null list counts as no active editor, so
  // nothing is installed.
  ZEMListPtrZEMFrmEditor* active = ZEMFrmContext::GetActiveEditorList();
  auto isActive = [active](ZEMFrmEditor* editor) {
    if (!active) return false;
    // The list counts from 1.
    for (int i = 1; i <= active->Size(); ++i)
      if ((*active)[i] == editor) return true;
    return false;
  };
  const ZEMString& workshop = context->GetWorkshopName();
  for (std::size_t i = 0; i < pending.size(); ++i) {
    ZEMFrmEditor* editor = pending[i].editor.Get();
    // A set of another workshop waits until that workshop is current.
    if (!isActive(editor) || pending[i].workshop != workshop) continue;
    // The entry leaves the list before the installer runs, since the installer may add or remove
    // entries and so move the vector's storage. From here this copy holds the references.
    PendingCommandSet entry = pending[i];
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    // With neither installer set, the entry is still used up and its sets are released.
    if (CommandSetInstaller install = commandSetInstaller ? commandSetInstaller : defaultCommandSetInstaller)
      install(editor, entry.topic, entry.defaultSet, entry.finalSet);
    ReleaseSets(entry);
    break;
  }
  delete active;
}
