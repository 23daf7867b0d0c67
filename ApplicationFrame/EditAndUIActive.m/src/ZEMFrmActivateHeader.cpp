/*
 * Works out what the contextual entry offers for the current selection: activating or editing the
 * object, opening another document in a new window, and the object's own sub-menu. CheckCSO is the
 * hub, handing one element to SetCurrentProperties and several to SetMultiSelProperties. These
 * fill the path, the flags and the sub-menu objects, from which UpdateClientAccess builds the
 * access chain. BecomeAvailable and BecomeUnavailable then rebuild the recorded representations
 * from that state, so it has to be complete before either is called. While a contextual menu is on
 * screen, CheckCSO changes nothing.
 */
#include "ZEMFrmActivateHeader.h"

#include <algorithm>
#include <string>

#include "ZEMAfrEvents.h"
#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCallbackManager.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDocument.h"
#include "ZEMFrmActivateCommand.h"
#include "ZEMFrmActivateRep.h"
#include "ZEMFrmCtxMenu.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMGetMaxSelectionMove.h"
#include "ZEMIAlias.h"
#include "ZEMIContextualSubMenu.h"
#include "ZEMIEdit.h"
#include "ZEMILinkableObject.h"
#include "ZEMIReferenceDocument.h"
#include "ZEMIUIActivate.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMObject.h"
#include "ZEMPathElement.h"
#include "ZEMStarterCommand.h"
#include "ZEMTrace.h"
#include "ZEMWorkbenchChanged.h"

ZEMImplementClass(ZEMFrmActivateHeader, Component, ZEMCommandHeaderWithCSO, "ApplicationFrame");
ZEMAfrImplementHeaderResourceFile(ZEMFrmActivateHeader, ZEMCommandHeaderWithCSO, "ZEMFrmActivateHeader")

namespace {
const ZEMTrace& MenuTrace() {
  static const ZEMTrace trace("CTXMENU", "Activate header");
  return trace;
}
const void* Shown(const void* address) { return ZEMAfrIsTraceWithoutPtr() ? nullptr : address; }

// The classes of the objects whose sub-menus were merged: one class while
// it is not empty.
ZEMString& ClassMemory() {
  // Allocated once and not deleted, so the reference stays valid while static objects are torn
  // down at exit. The one string serves all headers: SetMultiSelProperties writes it and
  // UpdateClientAccess reads it.
  static ZEMString* const memory = new ZEMString("");
  return *memory;
}

template <class Interface>
bool Answers(ZEMBaseUnknown* object) {
  return static_cast<bool>(ZEMHandle<Interface>(object));
}

// From the leaf up: the first object that can be UI-activated, edited by a
// command, or that offers a sub-menu and a name.
ZEMBaseUnknown* FindEditable(const ZEMPathElement& path) {
  for (int i = path.GetSize() - 1; i >= 0; --i) {
    ZEMBaseUnknown* object = path[i];
    // A sub-menu without an alias does not count. In a path of three where element 2 has only a
    // sub-menu and element 1 answers ZEMIEdit, element 1 is returned.
    if (Answers<ZEMIUIActivate>(object) || Answers<ZEMIEdit>(object) ||
        (Answers<ZEMIContextualSubMenu>(object) && Answers<ZEMIAlias>(object)))
      return object;
  }
  return nullptr;
}

// The class of the object behind element (a late-typed object's is its type).
std::string ClassOf(ZEMBaseUnknown* element) {
  // Goes through the implementation because element may be an interface pointer, as when
  // SetMultiSelProperties passes a sub-menu. The result is empty when there is no implementation.
  ZEMBaseUnknown* impl = element ? element->GetImpl(0) : nullptr;
  if (auto* object = dynamic_cast<ZEMObject*>(impl)) return object->GetType();
  return impl ? impl->IsA() : "";
}

// Whether object answers iid: one of the interfaces the entry asks for, or
// a workbench's identifier of the sub-menu kind.
bool AnswersIID(ZEMBaseUnknown* object, const IID& iid) {
  if (iid == IID_ZEMIUIActivate) return Answers<ZEMIUIActivate>(object);
  if (iid == IID_ZEMIEdit) return Answers<ZEMIEdit>(object);
  // Past this point iid has to name an interface of the sub-menu kind, since the cast below
  // depends on it. An identifier of another kind needs its own branch above.
  void* found = nullptr;
  if (FAILED(object->QueryInterface(iid, &found)) || !found) return false;
  ZEMHandle<ZEMIContextualSubMenu>::Take(static_cast<ZEMIContextualSubMenu*>(found));
  return true;
}

ZEMBaseUnknown* ImplOf(ZEMBaseUnknown* object) { return object ? object->GetImpl(0) : nullptr; }

ZEMBaseUnknown* Leaf(const ZEMPathElement* path) {
  // A null path and an empty one both give null, so callers test only the leaf.
  return path && path->GetSize() > 0 ? (*path)[path->GetSize() - 1] : nullptr;
}

ZEMDocument* EditorDocument() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  return editor ? editor->GetDocument() : nullptr;
}

ZEMCSO* CurrentSelection() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

// Sets ZEMFrmCtxMenu for a scope and puts back what it was.
struct CtxMenuBuilding {
  // Initialised before the constructor body sets the flag, so it holds the outer value and nested
  // scopes unwind correctly.
  unsigned char was = ZEMFrmCtxMenu;
  CtxMenuBuilding() { ZEMFrmCtxMenu = 1; }
  ~CtxMenuBuilding() { ZEMFrmCtxMenu = was; }
};

// A chain of accesses built by appending.
struct Chain {
  ZEMCmdAccess* first = nullptr;
  ZEMCmdAccess* last = nullptr;
  // Expects a single access: last becomes the access itself, not the end of anything chained
  // behind it. Null is ignored.
  void Append(ZEMCmdAccess* access) {
    if (!access) return;
    if (!first) first = access;
    else last->SetNext(access);
    last = access;
  }
  void Drop() {
    if (first) first->Release();
    first = last = nullptr;
  }
};

bool HoldsStarterFor(ZEMCmdAccess* chain, const ZEMString& command) {
  for (ZEMCmdAccess* a = chain; a; a = a->GetNext())
    if (auto* starter = dynamic_cast<ZEMCmdStarter*>(a); starter && starter->GetCommand() == command) return true;
  return false;
}

bool HoldsStarters(ZEMCmdAccess* chain) {
  for (ZEMCmdAccess* a = chain; a; a = a->GetNext())
    if (dynamic_cast<ZEMCmdStarter*>(a)) return true;
  return false;
}

// The starters common to every clone that holds starters, each once, with
// the first clone's separators once a starter is kept; none when a clone
// holds a container.
ZEMCmdAccess* Merge(const std::vector<ZEMCmdAccess*>& clones) {
  // With the clones "A, separator, B" and "B, C": A is missing from the second, the separator is
  // skipped because no starter is kept yet, B is kept, and C is missing from the first. The result
  // is B alone.
  Chain result;
  bool keptStarter = false;
  for (std::size_t k = 0; k < clones.size(); ++k) {
    for (ZEMCmdAccess* access = clones[k]; access; access = access->GetNext()) {
      if (dynamic_cast<ZEMCmdContainer*>(access)) {
        // One container in any clone ends the merge. The copies made so far are released here
        // because the caller receives only null.
        result.Drop();
        return nullptr;
      }
      if (auto* starter = dynamic_cast<ZEMCmdStarter*>(access)) {
        const ZEMString& command = starter->GetCommand();
        if (HoldsStarterFor(result.first, command)) continue;
        // A clone without starters has no vote. If it had one, a sub-menu made only of separators
        // would empty the whole result.
        const bool everywhere = std::all_of(clones.begin(), clones.end(), [&](ZEMCmdAccess* clone) {
          return !HoldsStarters(clone) || HoldsStarterFor(clone, command);
        });
        if (!everywhere) continue;
        // A copy is appended, not the access itself, because UpdateClientAccess releases the
        // clones once the merge is done.
        result.Append(access->Clone(1, nullptr));
        keptStarter = true;
      } else if (dynamic_cast<ZEMCmdSeparator*>(access) && k == 0 && keptStarter) {
        result.Append(access->Clone(1, nullptr));
      }
    }
  }
  return result.first;
}
}  // namespace

ZEMFrmActivateHeader::ZEMFrmActivateHeader(const ZEMString& identifier)
    : ZEMCommandHeaderWithCSO(identifier, ZEMString("ZEMApplicationFrame"), ZEMString("ZEMFrmActivateCommand"), nullptr,
                              1) {
  InitHeader(nullptr);
}

ZEMFrmActivateHeader::ZEMFrmActivateHeader(ZEMCommandHeader* source) : ZEMCommandHeaderWithCSO(source) {
  InitHeader(dynamic_cast<ZEMFrmActivateHeader*>(source));
}

ZEMCommandHeader* ZEMFrmActivateHeader::Clone() {
  auto* copy = new (std::nothrow) ZEMFrmActivateHeader(this);
  // The constructor copies the state of the source; this checks it against the selection of the
  // moment and settles the availability of the copy. When the allocation fails, null is returned.
  if (copy) copy->CheckCSO(CurrentSelection());
  return copy;
}

void ZEMFrmActivateHeader::InitHeader(ZEMFrmActivateHeader* source) {
  _subMenuIID = IID_ZEMIContextualSubMenu;
  // Null for a header made from an identifier, or when the source is of another class. The path is
  // cloned so that the two headers do not share one, while the sub-menu objects are shared through
  // their handles. _subMenuAccess is not copied, since each header builds and releases its own.
  if (source) {
    if (source->_currentPath) _currentPath = ZEMHandle<ZEMPathElement>::Take(source->_currentPath->Clone());
    _pathActivable = source->_pathActivable;
    _openInNewWindow = source->_openInNewWindow;
    _multiSel = source->_multiSel;
    _subMenuObjects = source->_subMenuObjects;
  }
  LoadHeaderNLSStrings();
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
    if (ZEMCallbackManager* manager = layout->GetCallbackManager()) {
      const ZEMSubscriberMethod follow = ZEMSubscriberMethodCast(&ZEMFrmActivateHeader::OnWorkbenchChanged);
      AddCallback(manager, ZEMWorkbenchChanged::ClassName(), follow);
      // The same handler serves both events: a new UI-active object changes the outcome of the
      // already-being-edited test in SetCurrentProperties even if the selection stays the same.
      AddCallback(manager, ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(), follow);
    }
}

void ZEMFrmActivateHeader::LoadHeaderNLSStrings() {
  ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMFrmActivateHeader");
  if (!catalog) {
    if (MenuTrace().IsActive()) MenuTrace().Trace("\t... WARNING: catalog ZEMFrmActivateHeader not found\n");
    return;
  }
  const struct {
    const char* key;
    ZEMUnicodeString* field;
  } texts[] = {{"ZEMFrmActivateHeader.Edit.Title", &_editTitle},
               {"ZEMFrmActivateHeader.Definition.Title", &_definitionTitle},
               {"ZEMFrmActivateHeader.MultiSel.Title", &_multiSelTitle},
               {"ZEMFrmActivateHeader.SubMenu.Title", &_subMenuMsg}};
  // GetMessage returns 0 on success. A missing key is only traced, and GetHeaderTitle has a
  // substitute for an empty _subMenuMsg.
  for (const auto& text : texts)
    if (catalog->GetMessage(text.key, *text.field) != 0 && MenuTrace().IsActive())
      MenuTrace().Trace("\t... WARNING: key %s not found\n", text.key);
}

ZEMFrmActivateHeader::~ZEMFrmActivateHeader() {
  if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
    if (ZEMCallbackManager* manager = layout->GetCallbackManager()) RemoveSubscriberCallbacks(manager);
  // Each entry leaves the list before its representation is destroyed, so the list holds no
  // pointer to deleted parameters.
  while (!_repParamsList.empty()) {
    ZEMRepParams* params = _repParamsList.back();
    _repParamsList.pop_back();
    DoDestroyRep(params);
    delete params;
  }
  if (_subMenuAccess) _subMenuAccess->Release();
  _subMenuAccess = nullptr;
}

void ZEMFrmActivateHeader::OnWorkbenchChanged(const char*, void*, ZEMNotification*, void*, int) {
  ZEMCmdWorkbench* workbench = nullptr;
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) {
    const ZEMString name = frame->GetCurrentWorkshop();
    // Looks for the current workshop by name and stops at the first access that is not a workshop.
    // Without a frame or a match, workbench stays null and the standard sub-menu identifier
    // applies.
    for (ZEMCmdAccess* access = ZEMCmdWorkshop::GetGlobal(); access; access = access->GetNext()) {
      auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access);
      if (!workshop) break;
      if (workshop->GetName() == name) {
        workbench = workshop->GetCurrentWorkbench();
        break;
      }
    }
  }
  _subMenuIID = workbench ? workbench->GetCustomIID(IID_ZEMIContextualSubMenu) : IID_ZEMIContextualSubMenu;
  // Has to follow the assignment: QueryContextualMenu reads _subMenuIID, so the sub-menu of the
  // unchanged selection may now be a different one.
  CheckCSO(CurrentSelection());
}

ZEMHandle<ZEMIContextualSubMenu> ZEMFrmActivateHeader::QueryContextualMenu(ZEMBaseUnknown* object) {
  if (!object) return nullptr;
  void* found = nullptr;
  // The workbench's identifier names an interface of the sub-menu kind.
  if (SUCCEEDED(object->QueryInterface(_subMenuIID, &found)) && found)
    return ZEMHandle<ZEMIContextualSubMenu>::Take(static_cast<ZEMIContextualSubMenu*>(found));
  // An object that does not know the workbench's own identifier is asked for the standard
  // sub-menu. If the standard one was already asked for, there is nothing left to try.
  if (_subMenuIID != IID_ZEMIContextualSubMenu) return ZEMHandle<ZEMIContextualSubMenu>(object);
  return nullptr;
}

void ZEMFrmActivateHeader::ReleaseSubMenuObjects() { _subMenuObjects.clear(); }

void ZEMFrmActivateHeader::SetCurrentPath(ZEMPathElement* path) { _currentPath = path; }

void ZEMFrmActivateHeader::CheckCSO(ZEMCSO* selection) {
  // A contextual menu made from this header is on screen.
  if (_ctxMenuShown == 1) return;
  _openInNewWindow = 0;
  if (!selection || selection->GetSize() == 0) {
    SetCurrentProperties(nullptr, nullptr);
    BecomeUnavailable();
    return;
  }
  _multiSel = 0;
  if (selection->GetSize() >= 2) {
    SetMultiSelProperties(selection);
    return;
  }
  ZEMBaseUnknown* element = selection->GetElement(1);
  auto* path = dynamic_cast<ZEMPathElement*>(element);
  if (!path) {
    if (MenuTrace().IsActive()) MenuTrace().Trace("\t... WARNING: element in CSO is not a ZEMPathElement\n");
    // Without a path _currentPath stays null, so an entry that becomes available here gets the
    // multi-selection title from GetHeaderTitle.
    if (SetCurrentProperties(element, nullptr)) BecomeAvailable();
    else BecomeUnavailable();
    return;
  }
  // Must be known before SetCurrentProperties runs: an object with neither action nor sub-menu is
  // still accepted there when another document can be opened.
  _openInNewWindow = GetDocToOpenInNewWindow(*path, EditorDocument()) ? 1 : 0;
  ZEMBaseUnknown* object = FindEditable(*path);
  if (object && SetCurrentProperties(object, path)) {
    BecomeAvailable();
    return;
  }
  // Wipes what an earlier object left behind. The entry then survives only to open the other
  // document.
  SetCurrentProperties(nullptr, nullptr);
  if (_openInNewWindow) BecomeAvailable();
  else BecomeUnavailable();
}

int ZEMFrmActivateHeader::SetCurrentProperties(ZEMBaseUnknown* object, ZEMPathElement* path) {
  ReleaseSubMenuObjects();
  if (!object) {
    // The sub-menu objects were cleared just above, so this releases the old access chain and
    // leaves _subMenuAccess null.
    UpdateClientAccess();
    // Nothing to act on: no action item is left from an earlier object.
    _pathActivable = 0;
    _actionName = ZEMUnicodeString(u"<undefined>");
    _objectName = ZEMUnicodeString(u"<no_object>");
    _currentPath = nullptr;
    return 0;
  }
  // The handle may be empty. UpdateClientAccess takes a single empty handle as no sub-menu.
  _subMenuObjects.push_back(QueryContextualMenu(object));
  UpdateClientAccess();

  IID wanted = _subMenuIID;
  // UI activation wins over editing when the object answers both. StartCommand later recognises
  // the choice by the title stored here.
  if (Answers<ZEMIUIActivate>(object)) {
    _actionName = _editTitle;
    wanted = IID_ZEMIUIActivate;
    _pathActivable = 1;
  } else if (Answers<ZEMIEdit>(object)) {
    _actionName = _definitionTitle;
    wanted = IID_ZEMIEdit;
    _pathActivable = 1;
  } else {
    _actionName = ZEMUnicodeString(u"<no_action>");
    _pathActivable = 0;
  }
  // Relies on UpdateClientAccess having run above, because _subMenuAccess tells here whether there
  // is a sub-menu to show.
  if (!_pathActivable && !_openInNewWindow && !_subMenuAccess) {
    ReleaseSubMenuObjects();
    _currentPath = nullptr;
    return 0;
  }

  // Down to the deepest object with the wanted interface.
  ZEMHandle<ZEMPathElement> newPath;
  if (path) {
    // With four elements of which 2 is the deepest to answer, elements 2, 1 and 0 are added in
    // that order, each as the father of the one before. Element 3 is left out, so the leaf of the
    // new path is the object to act on.
    int deepest = -1;
    for (int i = path->GetSize() - 1; i >= 0 && deepest < 0; --i) {
      if (AnswersIID((*path)[i], wanted)) deepest = i;
    }
    if (deepest >= 0) {
      newPath = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
      for (int i = deepest; i >= 0; --i) newPath->AddFatherElement((*path)[i]);
    }
  }

  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMBaseUnknown* uiActiveLeaf = editor ? Leaf(&editor->GetUIActiveObject()) : nullptr;
  // Implementations are compared because two different interface pointers can stand for the same
  // object.
  if (newPath && uiActiveLeaf && ImplOf(uiActiveLeaf) == ImplOf(Leaf(newPath.get()))) {
    // Already being edited.
    _pathActivable = 0;
    // Only the action is withdrawn for an object already being edited. The entry stays if it can
    // still open a document or show a sub-menu.
    if (!_openInNewWindow && !_subMenuAccess) {
      _currentPath = nullptr;
      return 0;
    }
  }
  SetCurrentPath(newPath.get());
  return 1;
}

void ZEMFrmActivateHeader::SetMultiSelProperties(ZEMCSO* selection) {
  _openInNewWindow = 0;
  ReleaseSubMenuObjects();
  const int size = selection->GetSize();
  // The limit is never below 500: with a setting of 200, 501 elements are refused, while a setting
  // of 800 lets them through. The test comes before the loop, so a refused selection costs no
  // interface queries.
  if (size > std::max(500, ZEMGetMaxSelectionMove())) {
    _multiSel = 1;
    _pathActivable = 0;
    BecomeUnavailable();
    return;
  }
  ZEMDocument* document = EditorDocument();
  std::vector<std::string> appended;
  // Selection elements are counted from 1.
  for (int i = 1; i <= size; ++i) {
    auto* path = dynamic_cast<ZEMPathElement*>(selection->GetElement(i));
    // One element with another document is enough, so the search stops once the flag is set.
    if (path && !_openInNewWindow) _openInNewWindow = GetDocToOpenInNewWindow(*path, document) ? 1 : 0;
    ZEMBaseUnknown* object = path ? FindEditable(*path) : nullptr;
    ZEMHandle<ZEMIContextualSubMenu> subMenu = QueryContextualMenu(object);
    if (!subMenu) {
      // A single object without a sub-menu rules out a common one, so the sub-menus gathered so
      // far are dropped. The loop ends here either way, and the entry remains only for opening a
      // document.
      SetCurrentProperties(nullptr, nullptr);
      if (!_openInNewWindow) {
        BecomeUnavailable();
        return;
      }
      break;
    }
    const std::string className = ClassOf(subMenu.get());
    if (i == 1) {
      ClassMemory() = ZEMString(className);
      _subMenuObjects.push_back(subMenu);
      appended.push_back(className);
      continue;
    }
    // From the second object on, so that two objects of two classes merge.
    if (ClassMemory().str() != className) ClassMemory() = ZEMString("");
    // Only the last two classes are compared. For classes A, B, A the third object is skipped; for
    // A, B, C, A the fourth is added again, and Merge still keeps each command once.
    const std::size_t n = appended.size();
    const bool newToLast = appended[n - 1] != className;
    const bool newToBeforeLast = n < 2 || appended[n - 2] != className;
    if (newToLast && newToBeforeLast) {
      _subMenuObjects.push_back(subMenu);
      appended.push_back(className);
    }
  }
  // Makes GetHeaderTitle use the multi-selection title. The access chain is not built here:
  // DoCreateRep does it when BecomeAvailable rebuilds the representations.
  _multiSel = 1;
  _pathActivable = 0;
  BecomeAvailable();
}

void ZEMFrmActivateHeader::UpdateClientAccess() {
  // Set while the objects are asked for their sub-menus, and put back on every return below.
  CtxMenuBuilding building;
  if (_subMenuAccess) _subMenuAccess->Release();
  _subMenuAccess = nullptr;
  if (_subMenuObjects.empty()) return;
  // A remembered class means that the whole selection is of one class, so the first object's
  // sub-menu stands for all and no merge is needed.
  if (_subMenuObjects.size() == 1 || !ClassMemory().IsEmpty()) {
    ZEMIContextualSubMenu* first = _subMenuObjects.front().get();
    ZEMCmdAccess* subMenu = first ? first->GetContextualSubMenu() : nullptr;
    // The chain kept is a clone, so releasing it on the next update leaves the object's own
    // sub-menu alone.
    _subMenuAccess = subMenu ? subMenu->Clone(0, nullptr) : nullptr;
    return;
  }
  std::vector<ZEMCmdAccess*> clones;
  bool complete = true;
  // Runs backwards, so the clone of the last object comes first and Merge takes its order and its
  // separators from that one.
  for (auto it = _subMenuObjects.rbegin(); it != _subMenuObjects.rend() && complete; ++it) {
    ZEMCmdAccess* subMenu = *it ? (*it)->GetContextualSubMenu() : nullptr;
    // One missing sub-menu cancels the merge, as nothing can then be common to all.
    if (!subMenu) complete = false;
    else clones.push_back(subMenu->Clone(0, nullptr));
  }
  if (complete) _subMenuAccess = Merge(clones);
  // The clones are released whether or not the merge took place; the result consists of copies of
  // its own.
  for (ZEMCmdAccess* clone : clones)
    if (clone) clone->Release();
}

ZEMDocument* ZEMFrmActivateHeader::GetDocToOpenInNewWindow(ZEMPathElement& path, const ZEMDocument* editorDocument) {
  // Searches from element 0 towards the leaf, and only the first linkable element is examined. If
  // its document is missing or is the editor's own, the search goes on with references. Without an
  // editor, editorDocument is null and any document found counts as another one.
  for (int i = 0; i < path.GetSize(); ++i) {
    ZEMHandle<ZEMILinkableObject> linkable(path[i]);
    if (!linkable) continue;
    ZEMBaseUnknown* of = linkable->GetDocumentOfObject();
    auto* document = dynamic_cast<ZEMDocument*>(of ? of->GetImpl(0) : nullptr);
    if (document && document != editorDocument) return document;
    break;
  }
  for (int i = 0; i < path.GetSize(); ++i) {
    ZEMHandle<ZEMIReferenceDocument> reference(path[i]);
    if (!reference) continue;
    ZEMDocument* document = reference->GetReferencedDocument();
    // The first reference decides, even when it leads back to the editor's document and gives
    // null.
    return document != editorDocument ? document : nullptr;
  }
  return nullptr;
}

ZEMUnicodeString& ZEMFrmActivateHeader::GetHeaderTitle(ZEMUnicodeString& title) {
  ZEMBaseUnknown* leaf = Leaf(_currentPath.get());
  if (_multiSel || !leaf) {
    title = _multiSelTitle;
    return title;
  }
  ZEMHandle<ZEMIAlias> alias(leaf);
  _objectName = alias ? alias->GetAlias() : ZEMUnicodeString::FromUTF8("<" + ClassOf(leaf) + ">");
  title = _subMenuMsg.IsEmpty() ? _objectName + ZEMUnicodeString(u" ???")
                                : ZEMMsgCatalog::SubstituteParameters(_subMenuMsg, {_objectName});
  return title;
}

ZEMCommand* ZEMFrmActivateHeader::StartCommand() {
  ZEMCallbackManager* manager = GetCallbackManager();
  if (!IsAvailable()) {
    if (manager)
      manager->DispatchCallbacks(nullptr, ZEMAfrEventNotification(ZEMMetaClass::Find(CommandFailed())),
                                 static_cast<ZEMEventSubscriber*>(this));
    return nullptr;
  }
  // The action is recognised by its text, so the edit and definition titles must differ in every
  // catalog. Once a UI activation is started, the action item is not offered again until the
  // properties are recomputed.
  if (_actionName == _editTitle) _pathActivable = 0;
  ZEMCommand* command = nullptr;
  ZEMStarterCommand* starter = nullptr;
  // In automation mode the command is created from its class, name and argument by a temporary
  // starter; otherwise it is created directly.
  if (ZEMStarterCommand::GetAutomationMode()) {
    starter = new ZEMStarterCommand();
    command = starter->StartCommand(GetClass(), GetName(), GetPtrArgument());
  } else {
    command = new ZEMFrmActivateCommand();
  }
  if (manager)
    manager->DispatchCallbacks(nullptr, ZEMAfrEventNotification(ZEMMetaClass::Find(CommandStarted())),
                               static_cast<ZEMEventSubscriber*>(this));
  // When the command is deleted, DeleteCB sends the header's own Delete event, so subscribers can
  // follow the header without knowing the command.
  if (command)
    AddCallback(command, ZEMCommand::Delete(), ZEMSubscriberMethodCast(&ZEMFrmActivateHeader::DeleteCB));
  // Destruction is only requested, so the starter outlives this call.
  if (starter) starter->RequestDelayedDestruction();
  return nullptr;
}

void ZEMFrmActivateHeader::DeleteCB(const char*, void*, ZEMNotification*, void*, int) {
  if (ZEMCallbackManager* manager = GetCallbackManager())
    manager->DispatchCallbacks(nullptr, ZEMAfrEventNotification(ZEMMetaClass::Find(Delete())),
                               static_cast<ZEMEventSubscriber*>(this));
}

void ZEMFrmActivateHeader::BecomeAvailable() {
  ZEMCommandHeaderWithCSO::BecomeAvailable();
  UpdateReps();
}

void ZEMFrmActivateHeader::BecomeUnavailable() {
  ZEMCommandHeaderWithCSO::BecomeUnavailable();
  UpdateReps();
}

void ZEMFrmActivateHeader::UpdateReps() {
  // Representations are destroyed before any is created, since they show the previous state. The
  // parameters stay in the list while the header is unavailable, which lets the entries come back
  // later.
  for (ZEMRepParams* params : _repParamsList) DoDestroyRep(params);
  if (!IsAvailable()) return;
  for (ZEMRepParams* params : _repParamsList) DoCreateRep(params);
}

ZEMCmdRep* ZEMFrmActivateHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  return DoCreateMenuRep(starter, parent, ZEMKindOfRepMenu);
}

ZEMCmdRep* ZEMFrmActivateHeader::CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  return DoCreateMenuRep(starter, parent, ZEMKindOfRepCtxMenu);
}

void ZEMFrmActivateHeader::DestroyMenuRep(ZEMCmdStarter* starter) { DoDestroyMenuRep(starter, ZEMKindOfRepMenu); }

void ZEMFrmActivateHeader::DestroyCtxMenuRep(ZEMCmdStarter* starter) {
  DoDestroyMenuRep(starter, ZEMKindOfRepCtxMenu);
}

ZEMCmdRep* ZEMFrmActivateHeader::DoCreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMKindOfRep kind) {
  auto* params = new ZEMRepParams(starter, parent, kind);
  // Recorded even if no representation can be created now: UpdateReps creates it once the header
  // becomes available.
  _repParamsList.push_back(params);
  // From here until DoDestroyMenuRep, CheckCSO returns at once, so the menu on screen is not
  // rebuilt under the user.
  if (kind == ZEMKindOfRepCtxMenu) _ctxMenuShown = 1;
  return DoCreateRep(params);
}

void ZEMFrmActivateHeader::DoDestroyMenuRep(ZEMCmdStarter* starter, ZEMKindOfRep kind) {
  auto it = std::find_if(_repParamsList.begin(), _repParamsList.end(), [&](ZEMRepParams* params) {
    return params->GetStarter() == starter && params->GetKindOfRep() == kind;
  });
  // Cleared before the lookup result is tested, so the header follows the selection again even
  // when no representation was recorded.
  if (kind == ZEMKindOfRepCtxMenu) _ctxMenuShown = 0;
  if (it == _repParamsList.end()) {
    if (MenuTrace().IsActive())
      MenuTrace().Trace("\t... WARNING: no representation of starter %p\n", Shown(static_cast<void*>(starter)));
    return;
  }
  ZEMRepParams* params = *it;
  // Taken out of the list before being deleted, or the next UpdateReps would use a freed pointer.
  _repParamsList.erase(it);
  DoDestroyRep(params);
  delete params;
}

ZEMCmdRep* ZEMFrmActivateHeader::DoCreateRep(ZEMRepParams* params) {
  if (!params) return nullptr;
  ZEMCmdStarter* starter = params->GetStarter();
  ZEMDialog* parent = params->GetDialog();
  const bool available = IsAvailable() != 0;
  if (available && (!starter || !parent)) {
    if (MenuTrace().IsActive())
      MenuTrace().Trace("\t... WARNING: str = %p -  dlg = %p\n", Shown(static_cast<void*>(starter)),
                        Shown(static_cast<void*>(parent)));
    return nullptr;
  }
  // Rebuilt for each representation, so the sub-menu reflects the objects as they are now. The
  // representation clones the chain it is given, which leaves this one free to be replaced.
  UpdateClientAccess();
  if (!available || !starter || !parent) return nullptr;
  auto* rep = new ZEMFrmActivateRep(starter, parent, this, _subMenuAccess, params->GetKindOfRep());
  starter->SetRep(rep);
  return rep;
}

void ZEMFrmActivateHeader::DoDestroyRep(ZEMRepParams* params) {
  ZEMCmdStarter* starter = params ? params->GetStarter() : nullptr;
  ZEMCmdRep* rep = starter ? starter->GetRep() : nullptr;
  if (!rep) return;
  // Cleanup removes the items and sub-entries first, while the representation is still attached to
  // its starter.
  if (auto* activateRep = dynamic_cast<ZEMFrmActivateRep*>(rep)) activateRep->Cleanup();
  if (params->GetKindOfRep() == ZEMKindOfRepMenu) ZEMCommandHeader::DestroyMenuRep(starter);
  else ZEMCommandHeader::DestroyCtxMenuRep(starter);
  starter->SetRep(nullptr);
}
