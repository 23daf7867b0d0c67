/*
 * Holds the active path and the UI-active object, and moves from one path to another by leaving
 * old objects leaf first and entering new ones top first. SetActivePathFromContext drives the
 * move; SetUIActiveObjectFromContext records each new UI-active object, applies its workshop and
 * marks a change, which NotifyNewUIActiveObject later announces once. A process-wide registry, in
 * use only when ENABLE_SAFE_UIACTIVATION is set, ties UI-activable objects to their editor, so
 * that a path whose deepest one belongs to another editor is refused. Stacking requests go to the
 * activation context, which can also refuse a path.
 */
#include "ZEMActiveObject.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ZEMActivationContext.h"
#include "ZEMActiveObjectVisuController.h"
#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDocument.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmActivateNotify.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMIEdit.h"
#include "ZEMIInPlaceSiteVeto.h"
#include "ZEMIUIActivate.h"
#include "ZEMExtIUIActivate.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMTrace.h"
#include "ZEMWorkbench.h"
#include "ZEMWorkbenchChanged.h"

ZEMImplementClass(ZEMActiveObject, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {

// Read once, when the library loads.
const bool safeUIActivation = ZEMGetEnv("ENABLE_SAFE_UIACTIVATION") != nullptr;

const ZEMTrace& ObjectTrace() {
  static const ZEMTrace trace("ACTIVEOBJECT", "Active Object");
  return trace;
}
const ZEMTrace& PathTrace() {
  static const ZEMTrace trace("ACTIVEREGISTRY");
  return trace;
}
const ZEMTrace& RegistryTrace() {
  static const ZEMTrace trace("ACTIVEREGISTRY", "Active object registration traces");
  return trace;
}
// Addresses differ from run to run; with this switch on they are traced as null.
const void* Shown(const void* address) { return ZEMAfrIsTraceWithoutPtr() ? nullptr : address; }

bool IsActivable(ZEMBaseUnknown* object) { return static_cast<bool>(ZEMIUIActivate_var(object)); }
bool IsSite(ZEMBaseUnknown* object) { return static_cast<bool>(ZEMInPlaceSite_var(object)); }

// The implementation object of object's ZEMIUIActivate, null when it is not
// UI-activable.
ZEMBaseUnknown* ActivableImpl(ZEMBaseUnknown* object) {
  // Objects are compared through GetImpl(0) here and in the registry, because two interface
  // pointers to one object need not be equal.
  ZEMIUIActivate_var activable(object);
  return activable ? activable->GetImpl(0) : nullptr;
}

bool Holds(const ZEMPathElement& list, ZEMBaseUnknown* object) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == object) return true;
  return false;
}

// "Class(address) SUE3 / ..." with marks for a site, a UI-activable object,
// an object edited by a command and a 3D site.
std::string Describe(const ZEMPathElement& path, bool marks) {
  // Marks come in the fixed order S, U, E, 3, so a UI-activable site shows as "SU". Elements must
  // not be null, as IsA is called on each.
  std::string text;
  for (int i = 0; i < path.GetSize(); ++i) {
    ZEMBaseUnknown* object = path[i];
    char address[32];
    std::snprintf(address, sizeof address, "%p", Shown(object));
    text += std::string(i ? " / " : "") + object->IsA() + "(" + address + ")";
    if (!marks) continue;
    std::string flags;
    if (IsSite(object)) flags += "S";
    if (IsActivable(object)) flags += "U";
    if (ZEMIEdit_var(object)) flags += "E";
    if (ZEMInPlace3DSite_var(object)) flags += "3";
    if (!flags.empty()) text += " " + flags;
  }
  return text;
}

// --- the registry ---------------------------------------------------------------

struct RegistryRecord {
  // Both references are weak, so being registered keeps neither the object nor the editor alive.
  ZEMSysWeakRef object;
  ZEMWeakRef<ZEMFrmEditor> editor;
};

// Each call first drops dead records, which can shift the others. A pointer from FindRecord is
// therefore good only until the next call that erases or adds records.
std::vector<RegistryRecord>& Registry() {
  static std::vector<RegistryRecord> records;
  // A record whose object or editor has gone stands for nothing.
  std::erase_if(records, [](const RegistryRecord& r) { return !r.object.Get() || !r.editor.Get(); });
  return records;
}

// impl has to be the result of GetImpl(0), as the comparison is by address.
RegistryRecord* FindRecord(ZEMBaseUnknown* impl) {
  for (RegistryRecord& record : Registry())
    if (record.object.Get() == impl) return &record;
  return nullptr;
}

void RegisterObject(ZEMBaseUnknown* impl, ZEMFrmEditor* editor) {
  if (!safeUIActivation || !impl || !editor) return;
  if (RegistryTrace().IsActive()) RegistryTrace().Trace("\n\nregisterUI ui:%p  ed:%p\n", Shown(impl), Shown(editor));
  // An object has one record at most: registering it again hands it to the new editor.
  if (RegistryRecord* record = FindRecord(impl)) record->editor = editor;
  else Registry().push_back(RegistryRecord{impl, editor});
}

void UnregisterObject(ZEMBaseUnknown* impl) {
  if (!safeUIActivation || !impl) return;
  RegistryRecord* record = FindRecord(impl);
  if (!record) return;
  if (RegistryTrace().IsActive())
    RegistryTrace().Trace("unregisterUI ui:%p  ed:%p\n", Shown(impl), Shown(record->editor.Get()));
  // The record goes whichever editor it names.
  std::erase_if(Registry(), [impl](const RegistryRecord& r) { return r.object.Get() == impl; });
}

}  // namespace

// Holds the desired path while SetActivePathFromContext runs and is emptied when that method
// returns. The object is never deleted, so it can still be used while statics are destroyed at
// exit.
ZEMPathElement& ZEMAfrGetPathBeingActivated() {
  static ZEMPathElement* const path = new ZEMPathElement();
  return *path;
}

void registerUI(const ZEMPathElement& path, ZEMFrmEditor* editor) {
  // For an element that is not UI-activable ActivableImpl gives null, which RegisterObject
  // ignores.
  for (int i = 0; i < path.GetSize(); ++i) RegisterObject(ActivableImpl(path[i]), editor);
}

void unregisterUI(const ZEMPathElement& path) {
  for (int i = 0; i < path.GetSize(); ++i) UnregisterObject(ActivableImpl(path[i]));
}

int isRegisteredUI(ZEMBaseUnknown* object, ZEMFrmEditor** editor) {
  // Cleared first, so a caller finds null here after each return of 0.
  if (editor) *editor = nullptr;
  if (!safeUIActivation || !object) return 0;
  RegistryRecord* record = FindRecord(object->GetImpl(0));
  if (!record) return 0;
  // Not null at this point, as Registry() has just dropped records whose editor is gone.
  if (editor) *editor = record->editor.Get();
  return 1;
}

void unregisterEditorUI(ZEMFrmEditor* editor) {
  if (!safeUIActivation || !editor) return;
  std::erase_if(Registry(), [editor](const RegistryRecord& r) { return r.editor.Get() == editor; });
}

// --- the active object ----------------------------------------------------------

ZEMActiveObject::ZEMActiveObject(ZEMFrmEditor* editor)
    : _editor(editor),
      _visuController(ZEMHandle<ZEMActiveObjectVisuController>::Take(new ZEMActiveObjectVisuController(editor))),
      _activationContext(ZEMHandle<ZEMActivationContext>::Take(new ZEMActivationContext(editor))),
      _vetoIID(IID_ZEMIInPlaceSiteVeto) {
  // One handler serves the three events: a new workbench or a new UI-active object can each change
  // which veto interface applies.
  const ZEMSubscriberMethod followWorkbench = ZEMSubscriberMethodCast(&ZEMActiveObject::OnWorkbenchChanged);
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
    if (ZEMCallbackManager* manager = layout->GetCallbackManager())
      AddCallback(manager, ZEMWorkbenchChanged::ClassName(), followWorkbench);
  if (editor) {
    AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(), followWorkbench);
    AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), followWorkbench);
  }
}

ZEMActiveObject::~ZEMActiveObject() { RemoveAllSubscriptions(); }

void ZEMActiveObject::SetUIActiveObject(const ZEMPathElement& path) {
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetUIActivePath(path);
}

void ZEMActiveObject::SetActivePath(const ZEMPathElement& path) {
  // Nothing is stored here. The request goes to the context, and the FromContext methods are the
  // ones that write the members.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetActivePath(path, 1);
}

HRESULT ZEMActiveObject::SetActivePath(ZEMPathElement* path) {
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  return context ? context->SetActivePath(path, 1) : E_FAIL;
}

namespace {
ZEMInPlaceSite_var DocumentSite(ZEMFrmEditor* editor) {
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  return document ? ZEMInPlaceSite_var(static_cast<ZEMBaseUnknown*>(document)) : ZEMInPlaceSite_var();
}

// The nearest site of path from its leaf up; none past a UI-activable
// object that is no site.
ZEMInPlaceSite_var NearestSite(const ZEMPathElement& path) {
  // For a site S, then a UI-activable A that is no site, then a plain x, the walk sees x, then A,
  // and gives null although S is a site.
  for (int i = path.GetSize() - 1; i >= 0; --i) {
    if (ZEMInPlaceSite_var site(path[i]); site) return site;
    if (IsActivable(path[i])) break;
  }
  return nullptr;
}
}  // namespace

ZEMInPlaceSite_var ZEMActiveObject::GetActivationSite() {
  void* found = nullptr;
  // A UI-activable object in the path decides the answer alone: if it is no site, the result is
  // null and the document is not tried. A plain site, then the document, count only when the path
  // has no UI-activable object.
  if (SUCCEEDED(_activePath.Search(IID_ZEMIUIActivate, &found)) && found) {
    auto activable = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(found));
    return ZEMInPlaceSite_var(activable.get());
  }
  if (SUCCEEDED(_activePath.Search(IID_ZEMInPlaceSite, &found)) && found)
    return ZEMInPlaceSite_var::Take(static_cast<ZEMInPlaceSite*>(found));
  return DocumentSite(GetEditor());
}

ZEMInPlaceSite_var ZEMActiveObject::GetDeactivationSite() {
  const int size = _uiActiveObject.GetSize();
  // The leaf must be the UI-active object itself, otherwise the path makes no sense for a
  // deactivation.
  if (size == 0 || !IsActivable(_uiActiveObject[size - 1])) {
    if (ObjectTrace().IsActive()) ObjectTrace().Trace("ZEMActiveObject::GetDeactivationSite: Incoherent UIActive path\n");
    return nullptr;
  }
  // Starts above the leaf, because an object is left in the site that hosts it, not in itself. For
  // D/P/K, P is tried first, then D.
  for (int i = size - 2; i >= 0; --i)
    if (ZEMInPlaceSite_var site(_uiActiveObject[i]); site) return site;
  return DocumentSite(GetEditor());
}

void ZEMActiveObject::SetUIActiveObjectFromContext(const ZEMPathElement& path) {
  ZEMHandle<ZEMActiveObject> hold(this);
  ZEMFrmEditor* editor = GetEditor();
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  ZEMBaseUnknown* leaf = path.GetSize() > 0 ? path[path.GetSize() - 1] : nullptr;
  // An empty path, or one that ends at the document, names no object to make UI-active; the
  // members stay as they were.
  if (!leaf || (document && leaf->GetImpl(0) == static_cast<ZEMBaseUnknown*>(document)->GetImpl(0))) {
    if (ObjectTrace().IsActive()) ObjectTrace().Trace("ZEMActiveObject SetUIActiveObject Invalid Object\n");
    return;
  }
  auto sub = ZEMHandle<ZEMPathElement>::Take(path.GetSubPath(ZEMIUIActivate::ClassName()));
  if (!sub) return;
  void* found = nullptr;
  if (FAILED(sub->Search(IID_ZEMIUIActivate, &found)) || !found) return;
  auto activable = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(found));
  // The members are written only for a new object, but _changed is set below in both cases, so
  // entering the same object again is announced too.
  if (*sub != _uiActiveObject) {
    // path may be one of the members.
    const ZEMPathElement given(path);
    _activePath = given;
    _uiActiveObject = *sub;
  }
  _changed = 1;

  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  // An editor that is not the current one records its path but leaves the frame's workshop alone.
  if (!frame || !editor || editor != ZEMFrmEditor::GetCurrentEditor()) return;
  ZEMHandle<ZEMFrmEditor> keepEditor(editor);
  const ZEMString workshop = activable->GetWorkshop();
  if (workshop.IsEmpty()) {
    frame->UnsetCurrentWorkshop();
  } else if (ZEMWorkbench::GetForbiddenWkbsInSettings().Locate(workshop)) {
    frame->UnsetCurrentWorkshop();
    // A workshop forbidden in the settings is replaced by "General", and the object's default
    // command is not set.
    frame->SetCurrentWorkshop(ZEMString("General"));
  } else {
    frame->SetCurrentWorkshop(workshop);
    const ZEMString command = activable->GetDefaultCommand();
    // Changing the workshop may have destroyed the editor. keepEditor keeps the pointer usable for
    // this test.
    if (!command.IsEmpty() && !editor->IsDestroyed()) editor->SetDefaultCommand(command);
  }
}

void ZEMActiveObject::SetActivePathFromContext(const ZEMPathElement& path, unsigned char withUndo) {
  // The other overload takes a non-const pointer, so it gets a copy and the caller's path stays
  // untouched.
  ZEMPathElement copy(path);
  SetActivePathFromContext(&copy, withUndo);
}

// Gives 0 when path may be activated, -3 when its deepest UI-activable object is registered with
// another editor, which is returned in otherEditor, and -2 when a site refuses or a veto applies.
// Ownership is tested first, so -3 wins when both hold.
HRESULT ZEMActiveObject::CanUIActivate(ZEMPathElement* path, ZEMFrmEditor*& otherEditor) {
  otherEditor = nullptr;
  ZEMFrmEditor* editor = GetEditor();
  for (int i = path->GetSize() - 1; i >= 0; --i) {
    ZEMIUIActivate_var activable((*path)[i]);
    if (!activable) continue;
    ZEMFrmEditor* registered = nullptr;
    if (isRegisteredUI(activable.get(), &registered) && registered != editor) {
      otherEditor = registered;
      return -3;
    }
    // Only the deepest UI-activable object is looked up: for D/A/B with A and B both UI-activable,
    // A may be registered elsewhere without harm to the answer.
    break;
  }
  for (int i = 0; i < path->GetSize(); ++i) {
    ZEMBaseUnknown* object = (*path)[i];
    ZEMInPlaceSite_var site(object);
    if (!site) continue;
    if (site->CanInPlaceActivate() == 0) {
      if (ObjectTrace().IsActive()) ObjectTrace().Trace("found a site refusing ui-activation\n");
      return -2;
    }
    void* found = nullptr;
    // _vetoIID is the one chosen by OnWorkbenchChanged, so the current workbench can supply its
    // own veto. A site without that interface has no veto.
    if (FAILED(object->QueryInterface(_vetoIID, &found)) || !found) continue;
    auto veto = ZEMIInPlaceSiteVeto_var::Take(static_cast<ZEMIInPlaceSiteVeto*>(found));
    // The result reads the other way round from the site's own method above: there 0 refuses, here
    // anything but 0 does.
    if (veto->CanInPlaceActivate(path, editor) != 0) {
      if (ObjectTrace().IsActive()) ObjectTrace().Trace("found a workbench vetoing ui-activation\n");
      return -2;
    }
  }
  return 0;
}

HRESULT ZEMActiveObject::IsPathAuthorized(ZEMPathElement* path) {
  if (!path) return -1;
  // The other editor is not reported, and neither a notification nor the stacked object's
  // CheckPath takes part in this answer.
  ZEMFrmEditor* other = nullptr;
  return CanUIActivate(path, other);
}

bool ZEMActiveObject::Deactivate(ZEMBaseUnknown* candidate, unsigned char withUndo) {
  ZEMIUIActivate_var activable(candidate);
  // An object that is not UI-activable has nothing to leave and counts as left.
  if (!activable) return true;
  activable->ObjectEdition(withUndo);
  activable->UIDeactivate();
  // The refusal is asked for only after UIDeactivate has run. A refusing object stays in
  // _uiActivated, so the next path change still treats it as active.
  if (ZEMAfrTakeUIDeactivationRefusal(activable->GetImpl(0))) return false;
  _uiActivated.RemoveElement(activable->GetImpl(0));
  return true;
}

void ZEMActiveObject::TraceState(const char* when) {
  if (PathTrace().IsActive()) {
    // The desired path comes from the shared path, so it shows only while SetActivePathFromContext
    // is at work.
    PathTrace().Trace("%s: desired path: %s\n", when, Describe(ZEMAfrGetPathBeingActivated(), false).c_str());
    PathTrace().Trace("%s: active path: %s\n", when, Describe(_activePath, false).c_str());
  }
  if (ObjectTrace().IsActive() && ZEMDevelopmentStage()) {
    ObjectTrace().Trace("%s: active path: %s\n", when, Describe(_activePath, true).c_str());
    ObjectTrace().Trace("%s: UI-active object: %s\n", when, Describe(_uiActiveObject, true).c_str());
  }
}

HRESULT ZEMActiveObject::SetActivePathFromContext(ZEMPathElement* path, unsigned char withUndo) {
  if (!path) return -1;
  ZEMHandle<ZEMActiveObject> hold(this);
  // The objects called below may change the caller's path.
  ZEMPathElement desired(*path);
  ZEMAfrGetPathBeingActivated() = desired;
  // Clears the shared path on every way out of the method, including the early returns.
  struct Emptied {
    ~Emptied() { ZEMAfrGetPathBeingActivated().Clear(); }
  } emptied;
  TraceState("before");

  // A path without any UI-activable object leaves the current activation as it is and still gives
  // S_OK, unless the DeactivateEvenIfNoActivable variable is set.
  bool anyActivable = false;
  for (int i = 0; i < desired.GetSize() && !anyActivable; ++i) anyActivable = IsActivable(desired[i]);
  if (!anyActivable && !ZEMGetEnv("DeactivateEvenIfNoActivable")) {
    if (ObjectTrace().IsActive())
      ObjectTrace().Trace(
          "*** The path to UI-Activate does not contain any UI-Activable object, so the previous path is not "
          "deactivated.\n");
    return S_OK;
  }

  ZEMFrmEditor* otherEditor = nullptr;
  const HRESULT allowed = CanUIActivate(&desired, otherEditor);
  if (allowed == -3) ZEMFrmActivateNotify::Notify(otherEditor);
  // Re-applying an editor's own path when its window comes back goes on.
  if (allowed != 0 && !ZEMFrmLayout::IsActivatingEditor()) return allowed;
  // Unlike the refusals above, this one also holds while an editor is being activated.
  if (_activationContext && _activationContext->CheckPath(&desired) != 0) return E_FAIL;

  // The common prefix, from the editor's document down.
  ZEMFrmEditor* editor = GetEditor();
  ZEMHandle<ZEMFrmEditor> keepEditor(editor);
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  ZEMBaseUnknown* documentImpl = document ? static_cast<ZEMBaseUnknown*>(document)->GetImpl(0) : nullptr;
  // A copy, since the objects called below can change _activePath while the loops still index the
  // old path.
  const ZEMPathElement current(_activePath);
  // c and d end at the first element that is not shared. A leading document is skipped on each
  // side, so paths with and without it can be compared. With current D/A/B and desired A/C, where
  // D is the document, c starts at 1 and d at 0; A matches, B and C do not, giving c = 2, d = 1
  // and prefix D/A.
  int c = 0;
  int d = 0;
  if (documentImpl && current.GetSize() > 0 && current[0]->GetImpl(0) == documentImpl) c = 1;
  if (documentImpl && desired.GetSize() > 0 && desired[0]->GetImpl(0) == documentImpl) d = 1;
  ZEMPathElement prefix;
  if (document) prefix.AddChildElement(document);
  while (c < current.GetSize() && d < desired.GetSize()) {
    ZEMBaseUnknown* was = current[c];
    if (was->GetImpl(0) != desired[d]->GetImpl(0)) break;
    // An object left without this active object knowing is activated again.
    if (ZEMBaseUnknown* impl = ActivableImpl(was); impl && !Holds(_uiActivated, impl)) break;
    prefix.AddChildElement(desired[d]);
    ++c;
    ++d;
  }

  if (c == current.GetSize() && d == desired.GetSize()) {
    // The same path: the UI-active object's workshop and default command
    // are applied again.
    const ZEMPathElement uiActive(_uiActiveObject);
    // A copy is passed because this call can lead to _uiActiveObject being written again.
    if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetUIActivePath(uiActive, editor);
    registerUI(_uiActiveObject, editor);
    TraceState("after");
    return S_OK;
  }

  // Deactivation, leaf first: each UI-activable object is left in the site
  // that hosts it.
  std::vector<ZEMHandle<ZEMBaseUnknown>> deactivated;
  // candidate is the UI-activable object waiting for its host, site the nearest site found above
  // it. For D/P/K, with only site D shared and P and K both UI-activable, K waits first; P, being
  // a site, lets K be left and then waits itself; D, from the prefix, lets P be left.
  ZEMHandle<ZEMBaseUnknown> candidate;
  ZEMHandle<ZEMBaseUnknown> site;
  // An object that refuses to be left stays UI-active, and so does
  // everything above it: the path change stops there.
  bool refused = false;
  auto leave = [&](ZEMBaseUnknown* object) {
    if (refused) return;
    // Taken before the object is left, so the handle keeps it alive until its registry record is
    // dropped.
    ZEMHandle<ZEMBaseUnknown> impl(ActivableImpl(object));
    if (Deactivate(object, withUndo)) deactivated.push_back(impl);
    else refused = true;
  };
  for (int i = current.GetSize() - 1; i >= c; --i) {
    ZEMBaseUnknown* object = current[i];
    if (!candidate) {
      if (IsActivable(object)) candidate = object;
    } else if (IsSite(object)) {
      site = object;
    } else if (IsActivable(object)) {
      // Activation never goes below a UI-activable object that is no site, so the upper object
      // replaces the deeper one as the object to leave.
      candidate = object;
    }
    if (candidate && site) {
      leave(candidate.get());
      // The host is the next to be left if it is UI-activable too; a plain site only ends the
      // wait.
      candidate = IsActivable(site.get()) ? site : nullptr;
      site = nullptr;
    }
  }
  if (candidate)
    for (int i = prefix.GetSize() - 1; i >= 0; --i) {
      if (IsSite(prefix[i])) {
        leave(candidate.get());
        break;
      }
      if (IsActivable(prefix[i])) break;
    }

  if (refused) {
    // What was left before the refusal drops out of the registry, while the refusing object keeps
    // its record. The desired path is not stored, yet the caller gets S_OK.
    for (const ZEMHandle<ZEMBaseUnknown>& left : deactivated) UnregisterObject(left.get());
    TraceState("stopped");
    return S_OK;
  }

  // Activation, top first, each object in the site of the object above.
  std::vector<ZEMBaseUnknown*> activated;
  if (d < desired.GetSize()) {
    ZEMPathElement newPath(prefix);
    // Without a host no object is entered, and the desired path is simply recorded below.
    ZEMInPlaceSite_var host = NearestSite(prefix);
    for (int i = d; i < desired.GetSize() && host; ++i) {
      ZEMBaseUnknown* object = desired[i];
      newPath.AddChildElement(object);
      ZEMIUIActivate_var activable(object);
      // Plain elements extend newPath but are not activated and do not change the host.
      if (!activable) continue;
      activable->ObjectEdition(withUndo);
      activable->UIActivate(newPath);
      ZEMBaseUnknown* impl = activable->GetImpl(0);
      if (!Holds(_uiActivated, impl)) _uiActivated.AddChildElement(impl);
      // UIActivate is expected to have led to SetUIActiveObjectFromContext, which stores the path
      // reached. For D/P/K the active path must read D/P after P before K is tried; anything else
      // stops the move.
      if (_activePath != newPath) {
        // The object refused or went elsewhere: the active path stays as it
        // left it, and the registry follows what really changed.
        for (const ZEMHandle<ZEMBaseUnknown>& left : deactivated) UnregisterObject(left.get());
        for (ZEMBaseUnknown* entered : activated) RegisterObject(entered, editor);
        TraceState("stopped");
        return S_OK;
      }
      // Added after the test, so the object that stopped the move is not among those registered
      // above.
      activated.push_back(impl);
      // Null when the object is no site, which ends the loop: nothing can be activated inside it.
      host = ZEMInPlaceSite_var(object);
    }
  }

  // Old records go before new ones are made; the other way round, objects common to both paths
  // would lose theirs.
  unregisterUI(current);
  // Also covers plain elements after the last UI-activable object, which no UIActivate call was
  // given.
  _activePath = desired;
  registerUI(_activePath, editor);
  TraceState("after");
  return S_OK;
}

void ZEMActiveObject::NotifyNewUIActiveObject() {
  const unsigned char was = _changed;
  // Cleared before the event goes out, so a nested call does not repeat it and a change made by a
  // listener is kept for the next call.
  _changed = 0;
  if (!was) return;
  if (ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor())
    if (ZEMCallbackManager* manager = current->GetCallbackManager())
      manager->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                 static_cast<ZEMEventSubscriber*>(current));
}

unsigned char ZEMActiveObject::StackObject(ZEMPathElement* path, ZEMStackableCommandSet* commands,
                                           const ZEMString& workbench) {
  return _activationContext ? _activationContext->Install(path, commands, workbench) : 0;
}

unsigned char ZEMActiveObject::UnstackObject() { return _activationContext ? _activationContext->Dispose() : 0; }

unsigned char ZEMActiveObject::IsObjectStacked() const {
  return _activationContext ? _activationContext->IsObjectStacked() : 0;
}

void ZEMActiveObject::CancelStackedObject() {
  if (_activationContext) _activationContext->Cancel();
}

// With a null context, stacking calls return 0 and SetActivePathFromContext does without
// CheckPath.
void ZEMActiveObject::InternalSetActivationContext(ZEMActivationContext* context) { _activationContext = context; }

void ZEMActiveObject::OnWorkbenchChanged(const char*, void*, ZEMNotification*, void*, int) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (!frame) return;
  const ZEMString name = frame->GetCurrentWorkshop();
  ZEMCmdWorkbench* workbench = nullptr;
  for (ZEMCmdAccess* access = ZEMCmdWorkshop::GetGlobal(); access; access = access->GetNext()) {
    auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access);
    // The walk ends at the first entry that is not a workshop.
    if (!workshop) break;
    if (workshop->GetName() == name) {
      workbench = workshop->GetCurrentWorkbench();
      break;
    }
  }
  // The general interface is set first, so it applies whenever the current workshop or its
  // workbench is not found.
  _vetoIID = IID_ZEMIInPlaceSiteVeto;
  if (workbench) _vetoIID = workbench->GetCustomIID(IID_ZEMIInPlaceSiteVeto);
}
