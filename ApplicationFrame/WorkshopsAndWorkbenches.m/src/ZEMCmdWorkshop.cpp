/*
 * Keeps a workshop's chain of workbenches, decides which one is current and moves menus, views and
 * settings along with it. A switch is handed to ZEMFrmContext first;
 * SetCurrentWorkbenchFromContext with a pointer carries it out, using ZEMCmdWorkshopSwitch for
 * events, initialisation and representations. SetInitialWorkbench tries four sources in turn and
 * then takes the same route through the context. The chosen name goes into a settings copy shared
 * by the process, and constructors read it back from there. The chain is counted by hand:
 * _workbenches holds one reference on its head, which the destructor drops.
 */
#include "ZEMCmdWorkshop.h"

#include <cstdio>
#include <string>

#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCmdWorkshopSwitch.h"
#include "ZEMCommandSetCmd.h"
#include "ZEMILinkableObject.h"
#include "ZEMIObjectProtection.h"
#include "ZEMDlgNotify.h"
#include "ZEMDnDCustomize.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAfrActivateWorkbench.h"
#include "ZEMIWorkbench.h"
#include "ZEMPathElement.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmCtxMenu.h"
#include "ZEMHandle.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "ZEMWorkbench.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMCmdWorkshop, Component, ZEMCmdWorkbench, "ApplicationFrame");

namespace {
const char* const kFrameGeneral = "FrameGeneral";
const char* const kWorkshopConfiguration = "WorkshopConfiguration";

// Two flags, because trying and succeeding differ: read is set at the first attempt, so a missing
// repository is not looked up again, while usable says that the repository was there.
struct WorkshopConfiguration {
  bool read = false;
  bool usable = false;
  ZEMSettingRepository values;
};

WorkshopConfiguration& TheConfiguration() {
  static WorkshopConfiguration configuration;
  // Kept for the process, but read again after the settings were forgotten
  // (tests).
  static const bool listening = [] {
    // The reset assigns a fresh value to the same static object, so a pointer obtained earlier
    // from GetWorkshopConfiguration still points at a live, now empty repository. The enclosing
    // static makes the registration happen once.
    ZEMSettingRepository::AddResetListener([] { configuration = WorkshopConfiguration{}; });
    return true;
  }();
  (void)listening;
  return configuration;
}

// The catalogue or a factory knows the workbench; one built directly is
// there already.
bool IsKnown(const ZEMCmdWorkbench* workbench) {
  // Null counts as unknown, so callers pass the result of FindWorkbench straight in.
  if (!workbench) return false;
  const ZEMString& name = workbench->GetName();
  if (ZEMWorkbench::GetWorkbench(name) || !workbench->GetLoader()) return true;
  // Only the existence of the factory matters here, so the reference it comes with is given back
  // at once.
  if (ZEMIWorkbench* factory = ZEMCmdWorkbenchLoader::FindWorkbenchFactory(name)) {
    factory->Release();
    return true;
  }
  return false;
}

// The auto-save manager hears of the move from one workbench (or
// workshop) to another; when it cannot take it (none, or E_FAIL) but left a
// title and a message, the user is warned on the main window.
void WarnOfWarmStart(l_ZEMApplicationFrame* frame, const ZEMString& from, const ZEMString& to) {
  ZEMUnicodeString title;
  ZEMUnicodeString message;
  ZEMOmbAutoSaveManager* manager = ZEMOmbAutoSaveManager::GetAutoSaveManager();
  // Without a manager both texts stay empty and the next line ends the call. E_FAIL alone leads to
  // the warning; another result code counts as taken.
  if (manager && manager->ChangeWorkbench(from, to, title, message) != E_FAIL) return;
  if (title.IsEmpty() || message.IsEmpty()) return;
  auto* box = new ZEMDlgNotify(frame->GetMainWindow(), ZEMString("WarmStartWarning"), 0x8004000);
  box->DisplayBlocked(message, title);
  box->RequestDelayedDestruction();
}

// The callback returns true to go on and false to stop. A node that is not a workbench also ends
// the walk. The next link is read after the callback returns, so the callback must leave its own
// node alive and linked.
template <class F>
void ForEachWorkbench(ZEMCmdWorkbench* first, F&& f) {
  for (ZEMCmdAccess* access = first; access; access = access->GetNext()) {
    auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(access);
    if (!workbench || !f(workbench)) break;
  }
}
}  // namespace

ZEMSettingRepository* ZEMCmdWorkshop::GetWorkshopConfiguration() {
  WorkshopConfiguration& configuration = TheConfiguration();
  if (!configuration.read) {
    configuration.read = true;
    if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository(kFrameGeneral)) {
      // Set whatever ReadSetting answers: with no stored setting the values stay empty but can
      // still be written, which lets RememberWorkbench store the very first entry.
      configuration.usable = true;
      general->ReadSetting(kWorkshopConfiguration, configuration.values);
    }
  }
  return configuration.usable ? &configuration.values : nullptr;
}

void ZEMCmdWorkshop::ReadLastWorkbenchesForTests() {
  TheConfiguration() = WorkshopConfiguration{};
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  for (ZEMCmdAccess* access = frame ? frame->GetFirstWorkshop() : nullptr; access; access = access->GetNext())
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access)) {
      // Emptied first, because ReadLastWorkbench leaves the name alone when the settings hold none
      // for this workshop.
      workshop->_lastWorkbenchName = ZEMString("");
      workshop->ReadLastWorkbench();
    }
}

ZEMCmdWorkshop::ZEMCmdWorkshop(const ZEMString& name, Persistence persistence)
    : ZEMCmdWorkbench(name, persistence), _lastWorkbenchName("") {
  ReadLastWorkbench();
}

// The chain of the source is not taken over here; Clone builds it. The last workbench comes from
// the settings, not from the source, so a name the source kept only in memory is not passed on.
ZEMCmdWorkshop::ZEMCmdWorkshop(ZEMCmdWorkshop& source)
    : ZEMBaseUnknown(), ZEMCmdWorkbench(source), _lastWorkbenchName("") {
  ReadLastWorkbench();
}

// The key is the workshop's own name and the value a workbench name. A workshop without a name has
// no key, and a failed read keeps the present value.
void ZEMCmdWorkshop::ReadLastWorkbench() {
  if (ZEMSettingRepository* configuration = GetWorkshopConfiguration())
    if (!GetName().IsEmpty()) {
      ZEMString last;
      if (SUCCEEDED(configuration->ReadSetting(GetName().ConvertToChar(), last))) _lastWorkbenchName = last;
    }
}

ZEMCmdAccess* ZEMCmdWorkshop::Clone(int onlyThis, ZEMCmdAccess* into) {
  // A caller may bring its own object to be filled; otherwise one is made here.
  if (!into) into = new ZEMCmdWorkshop(*this);
  ZEMCmdWorkbench::Clone(onlyThis, into);
  auto* copy = dynamic_cast<ZEMCmdWorkshop*>(into);
  // An object that already has workbenches keeps them, so nothing is appended twice.
  if (!copy || copy->_workbenches) return into;
  // The loaded workbenches, each from its placeholder: the loaded forms are
  // not chained across one not loaded, and one the user changed is his
  // through its placeholder, so its copy is his too (storing keeps it).
  // A workbench that did not load (its module is missing this time) keeps
  // the tree stored for it, and so does a stored workbench no placeholder
  // took: both are the user's, carried into the next save unchanged.
  ZEMCmdAccess* tail = nullptr;
  // Take A loaded, B not loaded and empty, C not loaded but with a stored tree. A is copied from
  // its delegate, B is skipped, C is copied from its placeholder and marked User, and the new
  // chain is A, C.
  ForEachWorkbench(_workbenches, [&](ZEMCmdWorkbench* placeholder) {
    ZEMCmdWorkbenchLoader* own = placeholder->GetLoader();
    ZEMCmdWorkbench* source = own ? own->GetDelegate() : nullptr;
    const bool carried = !source && (placeholder->GetChild() || placeholder->GetMenu());
    if (carried) source = placeholder;
    if (!source) return true;
    // Each workbench is copied alone and linked by hand through tail, since the copies come from
    // different kinds of source.
    auto* clone = dynamic_cast<ZEMCmdWorkbench*>(source->Clone(1, nullptr));
    if (!clone) return true;
    if (carried || placeholder->GetPersistence() == User) clone->SetPersistence(User);
    if (!tail) copy->_workbenches = clone;
    else if (FAILED(tail->SetNext(clone))) {
      // The chain did not take the clone, so the reference from its creation is dropped here. The
      // tail stays where it was, and the next clone is tried at the same place.
      clone->Release();
      return true;
    }
    tail = clone;
    return true;
  });
  return into;
}

ZEMCmdWorkshop::~ZEMCmdWorkshop() {
  if (ZEMCmdWorkbench* workbenches = _workbenches) {
    // The member is cleared before the release, so that code run by the release does not find a
    // chain that is going away.
    _workbenches = nullptr;
    workbenches->Release();
  }
  _currentWorkbench = nullptr;
}

ZEMCmdWorkshop* ZEMCmdWorkshop::GetGlobal() { return l_ZEMApplicationFrame::GetFrame(); }

ZEMCmdContainer* ZEMCmdWorkshop::GetGlobalMenu() { return l_ZEMApplicationFrame::GetFrameMenu(); }

// No reference is added or dropped here: the one the destructor releases is the one the caller
// brings with the head of the chain.
void ZEMCmdWorkshop::SetWorkbench(ZEMCmdWorkbench* workbench) { _workbenches = workbench; }

ZEMString ZEMCmdWorkshop::GetCurrentWorkbenchName() const {
  ZEMCmdWorkbench* workbench = _currentWorkbench.Get();
  return workbench ? workbench->GetName() : ZEMString("");
}

// The first workbench of that name wins, and null means there is none. The names compared are
// those of the chain's nodes, so nothing has to be loaded for the search.
ZEMCmdWorkbench* ZEMCmdWorkshop::FindWorkbench(const ZEMString& name) const {
  ZEMCmdWorkbench* found = nullptr;
  ForEachWorkbench(_workbenches, [&](ZEMCmdWorkbench* workbench) {
    if (workbench->GetName() == name) found = workbench;
    return !found;
  });
  return found;
}

// ---------------------------------------------------------------- switching

void ZEMCmdWorkshop::SetCurrentWorkbench(ZEMCmdWorkbench* workbench) {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  if (!context) return;
  // The switch may drop references to this workshop, and FollowProtectedPart still uses its
  // members afterwards.
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  context->SetWorkbench(workbench, this);
  FollowProtectedPart();
}

// Installs or uninstalls a command for the document of the active object. With level 1 or 2 the
// mode becomes 1 and Install is issued. Moving on to B at level 0 issues Uninstall, resets the
// mode to 0 and remembers B. Moving to C at level 0 differs from B, so Uninstall is issued again
// while B stays remembered; going back to B then does nothing.
void ZEMCmdWorkshop::FollowProtectedPart() {
  static const ZEMString topic("ProtectedPartTopic");
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMBaseUnknown* document = nullptr;
  if (editor) {
    const ZEMPathElement path(editor->GetUIActiveObject());
    void* found = nullptr;
    if (SUCCEEDED(path.Search(IID_ZEMILinkableObject, &found)) && found) {
      // Search hands out a reference; Take adopts it, so it is given back at the end of this
      // block.
      auto linkable = ZEMILinkableObject_var::Take(static_cast<ZEMILinkableObject*>(found));
      document = linkable->GetDocumentOfObject();
    }
  }
  ZEMIObjectProtection_var protection(document);
  int level = 0;
  if (!protection || FAILED(protection->GetProtectionLevel(level))) {
    // The mode is left as it is: if it was 1, the next document that answers a level other than 1
    // or 2 still gets the Uninstall.
    _lastProtectedDocument = nullptr;
    return;
  }
  if (level == 1 || level == 2) {
    _protectionMode = 1;
    _lastProtectedDocument = nullptr;
    new ZEMCommandSetCmd(editor, topic, ZEMCommandSetCmd::Install, nullptr);
    return;
  }
  ZEMBaseUnknown* last = _lastProtectedDocument.Get();
  if (last && last != document) _protectionMode = 1;
  if (_protectionMode == 1) {
    new ZEMCommandSetCmd(editor, topic, ZEMCommandSetCmd::Uninstall, nullptr);
    _protectionMode = 0;
    if (!last) _lastProtectedDocument = document;
  }
}

void ZEMCmdWorkshop::SetCurrentWorkbench(const ZEMString& name) {
  // The name goes to the context as it is, without a search in this chain, and FollowProtectedPart
  // is not called from here.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetWorkbenchName(name);
}

// False means that the chain has no such workbench and nothing was changed. A found one goes
// through SetCurrentWorkbench, and so through the context, before true is returned.
bool ZEMCmdWorkshop::SetCurrentWorkbenchFromContext(const ZEMString& name) {
  ZEMCmdWorkbench* found = FindWorkbench(name);
  if (!found) return false;
  SetCurrentWorkbench(found);
  return true;
}

bool ZEMCmdWorkshop::SetCurrentWorkbenchFromContext(ZEMCmdWorkbench* workbench) {
  // No workbench waits any more; nothing without a frame.
  ZEMWorkbench::ResetNextWorkbench();
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  if (!frame) return false;
  // These holds last until the end: leaving, loading and menu work run foreign code that may drop
  // the frame, this workshop or either workbench while they are still needed below.
  ZEMHandle<l_ZEMApplicationFrame> holdFrame(frame);
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  ZEMHandle<ZEMCmdWorkbench> holdWorkbench(workbench);
  ZEMCmdWorkbench* old = _currentWorkbench.Get();
  ZEMHandle<ZEMCmdWorkbench> holdOld(old);
  // A change closes the old workbench.
  const bool changed = old && old != workbench;
  // Going from A to B closes the record of A here and opens that of B after the switch. From A to
  // none, the new record carries the workshop's alias name. With no old workbench neither is done
  // here.
  if (changed) ZEMCmdWorkshopSwitch::CloseWorkbenchEvent();
  // 3. Leaving the workbench the user is in.
  ZEMCmdWorkshop* frameWorkshop = frame->GetCurrentWorkshop();
  // The workbench left is that of the frame's current workshop, which may not be this one.
  // Choosing the current workbench again also leaves and re-enters it. While the customise dialog
  // exists the leaving is skipped, but the entering is not.
  if (ZEMCmdWorkbench* left = frameWorkshop ? frameWorkshop->GetCurrentWorkbench() : nullptr)
    if (!ZEMCustomizeDialogExists) ZEMCmdWorkshopSwitch::Leave(left->GetName());
  // 4. Loading; a new declaration leaves duplicate headers behind.
  if (ZEMCmdWorkbenchLoader* loader = workbench ? workbench->GetLoader() : nullptr) {
    loader->ReloadOnActivation();
    // Headers whose ID is now answered by another header are collected. Those without
    // representations are released at once; the others wait for a later call.
    ZEMCmdWorkshopSwitch::ReleaseDuplicateHeaders(1);
  }
  // Entering the new workbench.
  if (workbench) ZEMCmdWorkshopSwitch::Enter(workbench->GetName());
  // The crash record names the place.
  ZEMFrmAbendInfo::SetWorkshop(GetName(), workbench ? workbench->GetName() : ZEMString(""));
  // 7. The previous place: the frame's current workbench, else its workshop.
  if (workbench) {
    ZEMString previous = frameWorkshop ? frameWorkshop->GetCurrentWorkbenchName() : ZEMString("");
    if (previous.IsEmpty() && frameWorkshop) previous = frameWorkshop->GetName();
    WarnOfWarmStart(frame, previous, workbench->GetName());
  }
  // 8. Nothing was and nothing is: no change at all.
  if (!old && !workbench) return false;
  // The same workbench again: it has been reloaded and entered, but menus, views and stored
  // settings stay as they are.
  if (workbench == old) return true;
  // 9. Menus.
  if (frameWorkshop == this) {
    // Must come while the old workbench is still current, because ClearViews and ClearVisViews
    // reach its views through _currentWorkbench. CreateReps below fills the views of the new one
    // for the same reason.
    ZEMCmdWorkshopSwitch::DestroyReps(frame, this, 0);
    if (ZEMCmdContainer* bar = l_ZEMApplicationFrame::GetFrameMenu()) {
      ZEMHandle<ZEMCmdContainer> holdBar(bar);
      // The old menus leave the bar before the new ones enter it, and both steps happen while no
      // representation shows the bar.
      if (old) old->ExtractMenus(bar, Configuration);
      _currentWorkbench = workbench;
      if (workbench) workbench->InsertMenus(bar);
    } else {
      _currentWorkbench = workbench;
    }
    ZEMCmdWorkshopSwitch::CreateReps(frame, this);
  } else {
    // The bar is left alone, as it shows another workshop. When the frame enters this one,
    // SwapWorkshopMenus calls InsertMenus, which brings the menus of this workbench too.
    _currentWorkbench = workbench;
  }
  // Remembered for the next session.
  RememberWorkbench();
  // A change opens the new workbench; the customise dialog follows.
  if (changed) ZEMCmdWorkshopSwitch::OpenWorkbenchEvent(this);
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog) dialog->UpdatePages();
  return true;
}

void ZEMCmdWorkshop::RememberWorkbench() {
  ZEMCmdWorkbench* current = _currentWorkbench.Get();
  // Having no current workbench does not wipe the name remembered earlier.
  if (!current) return;
  // Set in memory even for a workshop that is nameless or transient; only the storing below is
  // skipped for those.
  _lastWorkbenchName = current->GetName();
  if (GetName().IsEmpty() || ZEMWorkbench::IsTransient(GetName().ConvertToChar())) return;
  ZEMSettingRepository* configuration = GetWorkshopConfiguration();
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository(kFrameGeneral);
  if (!configuration || !general) return;
  // The entry goes into the shared copy and the whole copy is then written back, so the entries of
  // the other workshops are stored again with it.
  configuration->WriteSetting(GetName().ConvertToChar(), _lastWorkbenchName);
  general->WriteSetting(kWorkshopConfiguration, *configuration);
  general->SaveRepository();
}

void ZEMCmdWorkshop::SetInitialWorkbench() {
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  // 1. A transition's request, cleared at once whatever it names.
  ZEMString requestedWorkshop;
  ZEMString requestedWorkbench;
  ZEMWorkbench::GetNextWorkbench(requestedWorkshop, requestedWorkbench);
  ZEMWorkbench::ResetNextWorkbench();
  if (!_workbenches) {
    // The cast selects the overload that takes a pointer, as the other one takes a name.
    SetCurrentWorkbench(static_cast<ZEMCmdWorkbench*>(nullptr));
    // The switch itself warns only when it is given a workbench, so for an empty workshop the
    // warning is raised here, with the workshop's name as destination.
    if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame()) WarnOfWarmStart(frame, ZEMString(""), GetName());
    return;
  }
  // Each source below is asked only while this is still null. A name that is not in the chain, or
  // not known, falls through to the next source.
  ZEMCmdWorkbench* chosen = nullptr;
  if (!requestedWorkshop.IsEmpty() && requestedWorkshop == GetName()) {
    ZEMCmdWorkbench* candidate = FindWorkbench(requestedWorkbench);
    if (IsKnown(candidate)) chosen = candidate;
  }
  // 2. The workbench the object the user works on asks for, by name or
  // alias name.
  if (!chosen)
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
      auto* path = new ZEMPathElement(editor->GetUIActiveObject());
      void* out = nullptr;
      if (SUCCEEDED(path->Search(IID_ZEMIAfrActivateWorkbench, &out)) && out) {
        auto* activate = static_cast<ZEMIAfrActivateWorkbench*>(out);
        ZEMString wanted = activate->GetWorkbenchToActivate();
        activate->Release();
        ForEachWorkbench(_workbenches, [&](ZEMCmdWorkbench* workbench) {
          // An alias is turned into the name before the comparison: if "X" is wanted and a
          // workbench named "W" has the alias "X", wanted becomes "W" and the next line matches.
          // The first match ends the walk even when it is not known, and step 3 then decides.
          if (workbench->GetAliasName() == wanted) wanted = workbench->GetName();
          if (workbench->GetName() != wanted) return true;
          if (IsKnown(workbench)) chosen = workbench;
          return false;
        });
      }
      path->Release();
    }
  // 3. The last one used here.
  if (!chosen && !_lastWorkbenchName.IsEmpty()) {
    ZEMCmdWorkbench* candidate = FindWorkbench(_lastWorkbenchName);
    if (IsKnown(candidate)) chosen = candidate;
  }
  // 4. The lowest priority number, the earlier on ties.
  if (!chosen) {
    // The first workbench is the fallback and is not checked with IsKnown, so something is chosen
    // even when no workbench is known.
    chosen = _workbenches;
    bool first = true;
    ForEachWorkbench(_workbenches, [&](ZEMCmdWorkbench* workbench) {
      // Strictly lower, so ties keep the earlier one: with priorities 5, 3, 3 and all known, the
      // second is chosen.
      if (!first && workbench->GetPriority() < chosen->GetPriority() && IsKnown(workbench)) chosen = workbench;
      first = false;
      return true;
    });
  }
  SetCurrentWorkbench(chosen);
}

// ---------------------------------------------------------------- loading

void ZEMCmdWorkshop::LoadWorkbenches() {
  if (ZEMFrmCtxMenu) return;
  // The workbenches' headers may make or drop references to this workshop.
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  const unsigned char saved = l_ZEMApplicationFrame::GetLoadAllWorkbenches();
  // The flag belongs to the whole frame; it is raised only for the header pass and put back right
  // after it.
  if (_headersToReload) l_ZEMApplicationFrame::SetLoadAllWorkbenches(1);
  ForEachWorkbench(_workbenches, [](ZEMCmdWorkbench* workbench) {
    ZEMCmdWorkbenchLoader* loader = workbench->GetLoader();
    // With the flag set every loader reads its headers again, otherwise only those without a
    // delegate. The whole chain gets its headers before the first access tree is loaded.
    if (loader && (l_ZEMApplicationFrame::GetLoadAllWorkbenches() || !loader->GetDelegate())) loader->LoadHeaders();
    return true;
  });
  _headersToReload = 0;
  l_ZEMApplicationFrame::SetLoadAllWorkbenches(saved);
  // One loaded tree is enough to set this mark, and later calls then stop here. If none loaded,
  // the next call tries them all again.
  if (_workbenchesLoaded) return;
  ForEachWorkbench(_workbenches, [this](ZEMCmdWorkbench* workbench) {
    ZEMCmdWorkbenchLoader* loader = workbench->GetLoader();
    if (!loader || loader->GetDelegate()) return true;
    loader->LoadAccessTree();
    if (loader->GetDelegate()) _workbenchesLoaded = 1;
    return true;
  });
}

void ZEMCmdWorkshop::SetAvailabilityStatus(unsigned int mask, unsigned char withdraw) {
  // Zero grants the bits and anything else takes them away: with status 24 and mask 8, a
  // withdrawal leaves 16.
  if (withdraw == 0) _availabilityStatus |= mask;
  else _availabilityStatus &= ~mask;
}

void ZEMCmdWorkshop::FilterOwnChildren(Persistence p, int keep, int depth) {
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  if (ZEMCmdWorkbench* first = _workbenches) {
    ZEMHandle<ZEMCmdWorkbench> holdFirst(first);
    // What is under the first, then the later workbenches.
    first->FilterPersistence(p, keep, depth);
    const Persistence persistence = first->GetPersistence();
    // The head has no predecessor to unlink it, so it is judged here. With keep set it goes when
    // its persistence differs from p, without keep when it equals p. The first test skips this if
    // filtering has already replaced the head.
    if (_workbenches == first && (keep ? persistence != p : persistence == p)) {
      auto* next = dynamic_cast<ZEMCmdWorkbench*>(first->GetNext());
      ZEMCmdAccess* following = first->GetNext();
      if (following) {
        following->AddRef();
        first->SetNext(nullptr);
        following->Release();  // the reference the link handed back; ours goes to the chain
      }
      if (following && !next) {
        following->Release();  // not a workbench: nothing of the chain follows
      }
      _workbenches = next;
      if (_currentWorkbench.Get() == first) _currentWorkbench = nullptr;
      first->Release();  // the chain's reference
    }
  }
  ZEMCmdWorkbench::FilterOwnChildren(p, keep, depth);
}

// ---------------------------------------------------------------- merge and dump

void ZEMCmdWorkshop::Merge(ZEMCmdWorkshop* other) {
  if (!other || other == this) return;
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  ZEMHandle<ZEMCmdWorkshop> holdOther(other);
  SaveClone();
  ZEMCmdWorkbench::Merge(other);
  // Same-named workbenches merge; the stored one goes.
  ForEachWorkbench(_workbenches, [other](ZEMCmdWorkbench* workbench) {
    if (!other->_workbenches) return false;
    ZEMCmdAccess* previous = nullptr;
    ZEMCmdWorkbench* stored = nullptr;
    for (ZEMCmdAccess* node = other->_workbenches; node; previous = node, node = node->GetNext())
      if (node->GetName() == workbench->GetName()) {
        stored = dynamic_cast<ZEMCmdWorkbench*>(node);
        break;
      }
    if (!stored) return true;
    // Keeps the stored workbench usable after the chain's reference is released further down.
    ZEMHandle<ZEMCmdWorkbench> holdStored(stored);
    workbench->Merge(stored);
    // A child the merge left behind is detached with it. The extra reference keeps it alive during
    // the unlinking; on success the link's reference is dropped as well, on failure only the extra
    // one.
    if (ZEMCmdAccess* left = stored->GetChild()) {
      left->AddRef();
      if (SUCCEEDED(stored->SetChild(nullptr))) left->Release();
      left->Release();
    }
    // Out of other's chain; what followed it takes its place.
    ZEMCmdAccess* following = stored->GetNext();
    if (following) {
      following->AddRef();
      if (SUCCEEDED(stored->SetNext(nullptr))) following->Release();
    }
    if (previous) {
      // In a chain X, S, Y this links X to Y and drops S. If the link is refused, Y is put back
      // behind S and S stays in other's chain.
      if (FAILED(previous->SetNext(following))) {
        if (following && FAILED(stored->SetNext(following))) following->Release();
        return true;
      }
    } else {
      other->_workbenches = dynamic_cast<ZEMCmdWorkbench*>(following);
      if (following && !other->_workbenches) following->Release();
    }
    if (other->_currentWorkbench.Get() == stored) other->_currentWorkbench = nullptr;
    stored->Release();  // the chain's reference
    return true;
  });
  // The rest become the user's, at the end of this chain.
  ZEMCmdWorkbench* rest = other->_workbenches;
  if (!rest) return;
  // The chain changes owner without new references, so other must forget it before its destructor
  // could release it.
  other->_workbenches = nullptr;
  other->_currentWorkbench = nullptr;
  for (ZEMCmdAccess* node = rest; node; node = node->GetNext()) node->SetPersistence(User);
  if (!_workbenches) {
    _workbenches = rest;
    return;
  }
  ZEMCmdAccess* last = _workbenches;
  while (last->GetNext()) last = last->GetNext();
  // When the link is refused nobody owns the rest, so its head is released here.
  if (FAILED(last->SetNext(rest))) rest->Release();
}

void ZEMCmdWorkshop::FlatDump(DumpMode mode, int single) const {
  const bool print = mode == Print;
  if (!print && !ZEMTrace("FRAME").IsActive()) return;
  auto write = [mode](const std::string& text) { DumpWrite(mode, text); };
  for (const ZEMCmdAccess* node = this; node; node = single ? nullptr : node->GetNext()) {
    // The qualified name pins the base version, so a node that is itself a workshop does not lead
    // back into this method.
    node->ZEMCmdAccess::FlatDump(mode, 1);
    const auto* workshop = dynamic_cast<const ZEMCmdWorkshop*>(node);
    // With single set, neither the workbenches below nor the following workshops are written.
    if (!single && workshop && workshop->_workbenches) {
      write("===== configurations for " + DumpHeading(*workshop, mode) + ":\n");
      workshop->_workbenches->FlatDump(mode, 0);
    }
    write("\n");
  }
  if (print) std::fflush(stdout);
}

// ---------------------------------------------------------------- menus and views

void ZEMCmdWorkshop::InsertMenus(ZEMCmdContainer* menuBar) {
  if (!menuBar) return;
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  // The workshop's own menus go in first and those of the current workbench after them;
  // ExtractMenus works in the opposite order.
  InsertMenusOf(ZEMCmdContainer::GetMenu(), menuBar);
  if (ZEMCmdWorkbench* current = _currentWorkbench.Get()) current->InsertMenus(menuBar);
}

void ZEMCmdWorkshop::InsertMenus(ZEMCmdContainer* sourceMenu, ZEMCmdContainer* menuBar) {
  if (sourceMenu && menuBar) InsertMenusOf(sourceMenu, menuBar);
}

void ZEMCmdWorkshop::ExtractMenus(ZEMCmdContainer* menuBar, LocalMode) {
  if (!menuBar) return;
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  // The mode passed in is ignored: the workbench's menus are always taken out as Configuration and
  // the workshop's own as Workshop.
  if (ZEMCmdWorkbench* current = _currentWorkbench.Get()) current->ExtractMenus(menuBar, Configuration);
  ZEMCmdWorkbench::ExtractMenus(menuBar, Workshop);
}

ZEMCmdContainer* ZEMCmdWorkshop::GetContainer(const ZEMString& name) {
  if (name.IsEmpty()) return nullptr;
  // The workshop's own child has precedence. One of that name that is not a container does not end
  // the search; the current workbench is asked next.
  if (auto* own = dynamic_cast<ZEMCmdContainer*>(GetChild(name))) return own;
  ZEMCmdWorkbench* current = _currentWorkbench.Get();
  return current ? current->GetContainer(name) : nullptr;
}

int ZEMCmdWorkshop::FillViews(ZEMDialog* parent) {
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  // Own views come first, then those of the current workbench, and the result is the sum of both
  // counts.
  int count = ZEMCmdWorkbench::FillViews(parent);
  if (ZEMCmdWorkbench* current = _currentWorkbench.Get()) count += current->FillViews(parent);
  return count;
}

void ZEMCmdWorkshop::ClearViews(int mode) {
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  // When the transaction carries this bit, the loaded workbenches of the whole chain are cleared;
  // otherwise the current one is enough.
  if (context && (context->GetTransaction() & ZEMFrmContext::WorkshopBit)) {
    // A workbench never loaded showed nothing: it is not loaded for this.
    ForEachWorkbench(_workbenches, [mode](ZEMCmdWorkbench* workbench) {
      ZEMCmdWorkbenchLoader* loader = workbench->GetLoader();
      if (!loader || loader->GetDelegate()) workbench->ClearViews(mode);
      return true;
    });
  } else if (ZEMCmdWorkbench* current = _currentWorkbench.Get()) {
    current->ClearViews(mode);
  }
  ZEMCmdWorkbench::ClearViews(mode);
}

void ZEMCmdWorkshop::FillVisViews() {
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  ZEMCmdWorkbench::FillVisViews();
  if (ZEMCmdWorkbench* current = _currentWorkbench.Get()) current->FillVisViews();
}

void ZEMCmdWorkshop::ClearVisViews() {
  ZEMHandle<ZEMCmdWorkshop> hold(this);
  // The reverse of FillVisViews: the workbench's views go before the workshop's own.
  if (ZEMCmdWorkbench* current = _currentWorkbench.Get()) current->ClearVisViews();
  ZEMCmdWorkbench::ClearVisViews();
}
