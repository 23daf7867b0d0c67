/*
 * Carries out copy, cut, paste, link and drag on one channel, the clipboard or the drag channel.
 * Initialization chooses the edited container and ReadCSO collects the selected objects; the Can
 * tests then store the formats and object lists that the operations use, so each operation relies
 * on its test having run. Cut, Paste and Link bring the editor's selection up to date through
 * UpgradeCSO. An error thrown by the container during an operation is caught here and recorded in
 * _fatalError. The CCP type and the drag flag are static and thus shared by all actors of the
 * process.
 */
#include "ZEMCCP_Actor.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "ZEMApplicationFrame.h"
#include "ZEMCCPNotification.h"
#include "ZEMCCPNotify.h"
#include "ZEMCSO.h"
#include "ZEMCheck.h"
#include "ZEMClipboard.h"
#include "ZEMDocument.h"
#include "ZEMEnvironment.h"
#include "ZEMError.h"
#include "ZEMFrmEditor.h"
#include "ZEMICCPUpgradeCSO.h"
#include "ZEMICCPable.h"
#include "ZEMICopyAdditionalFormat.h"
#include "ZEMIDocEvents.h"
#include "ZEMICSOFilter.h"
#include "ZEMIContainer.h"
#include "ZEMILinkableObject.h"
#include "ZEMIObjectToContainer.h"
#include "ZEMIPrdPublication.h"
#include "ZEMInit.h"
#include "ZEMInstantiateComponent.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMMsgCatalog.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMOmbDRMAccessServices.h"
#include "ZEMOmbWarmStartServices.h"
#include "ZEMPathElement.h"
#include "ZEMSO.h"

ZEMImplementClass(ZEMCCP_Actor, Component, ZEMBaseUnknown, "ApplicationFrame");

unsigned long ZEMCCP_Actor::_CCP_type = 0;
ZEMCCP_Actor::DeleteType ZEMCCP_Actor::_delete_type = ZEMCCP_Actor::OneContainer;
// Set by DoServerDrag and cleared by EndServerDrag. While it is set, UpgradeClipboard leaves the
// channel alone, because the dragged objects are already on it.
int ZEMCCP_Actor::_drag_begin_in_this_process = 0;

namespace {

// The switches, each read once per process (-1: not read yet).
enum Switch { WithoutActive, WithoutPublishing, WithoutCCPable, WithoutProtection, SwitchCount };
// Each switch needs its own -1 here. A new one without it would start at 0, which reads as "looked
// up and not set", and its variable would not be consulted.
int switches[SwitchCount] = {-1, -1, -1, -1};

bool IsSet(Switch which) {
  static const char* const names[SwitchCount] = {"CCP_WO_ACTIVE", "CCP_WO_TEST_PUBLISHING", "CCP_WO_ZEMICCPABLE",
                                                 "CCP_WO_ZEMIOBJPROTEC"};
  // Only whether the variable is found counts, not its value. Later changes of the environment
  // have no effect until ResetSwitchesForTests.
  if (switches[which] < 0) switches[which] = ZEMGetEnv(names[which]) ? 1 : 0;
  return switches[which] == 1;
}

ZEMBaseUnknown* Leaf(const ZEMPathElement& path) { return path.GetSize() > 0 ? path[path.GetSize() - 1] : nullptr; }

ZEMBaseUnknown* ImplOf(ZEMBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

bool IsPublishing(ZEMBaseUnknown* object) {
  ZEMBaseUnknown* impl = ImplOf(object);
  return impl && impl->IsAKindOf("PUBLISHING");
}

bool HoldsPublication(const ZEMPathElement& path) {
  for (int i = path.GetSize() - 1; i >= 0; --i)
    if (ZEMHandle<ZEMIPrdPublication>(path[i])) return true;
  return false;
}

// The publication handling of one selected path: a publishing leaf leaves
// the path. It works on a copy, so that the selection's own path (which
// the selection has filed by its leaf) never changes under it.
struct HandledPath {
  ZEMPathElement* path = nullptr;      // the path to work with
  ZEMHandle<ZEMPathElement> changed;   // the copy, when the leaf went
  bool publication = false;
  ZEMBaseUnknown* aboveLeaf = nullptr;  // the element above the original leaf
};

// The path in the result may be owned by the changed handle beside it, so whoever keeps the path
// longer than the result must take a reference of their own.
HandledPath HandlePublication(ZEMPathElement* path) {
  HandledPath handled;
  handled.path = path;
  // With the switch set, the path stays as it is, publication stays false and aboveLeaf stays
  // null.
  if (IsSet(WithoutPublishing)) return handled;
  const int size = path->GetSize();
  handled.aboveLeaf = size >= 2 ? (*path)[size - 2] : nullptr;
  if (size > 0 && IsPublishing((*path)[size - 1])) {
    handled.changed = ZEMHandle<ZEMPathElement>::Take(path->Clone());
    handled.changed->RemoveElement((*path)[size - 1]);
    handled.path = handled.changed.get();
  }
  // The path is tested after the leaf has gone. For a path of root, publication and publishing
  // leaf, the copy holds root and publication, and the publication is found there; a leaf that was
  // itself the only publication no longer counts.
  handled.publication = HoldsPublication(*handled.path);
  return handled;
}

ZEMUnicodeString CatalogText(const char* catalog, const char* key, const char* english) {
  return ZEMGetCatalogMessage(catalog, key, ZEMUStr(english));
}

// Reasons met, each once, in the order first met.
class Reasons {
public:
  explicit Reasons(ZEMListValZEMUnicodeString& list) : _list(list) {
    // Reasons already in the list count as seen, so CanCut can pass one list through several
    // container groups without repeating a reason.
    for (const ZEMUnicodeString& reason : list) _seen.insert(reason.ToUTF8());
  }
  void Add(const ZEMUnicodeString& reason) {
    if (_seen.insert(reason.ToUTF8()).second) _list.Append(reason);
  }

private:
  ZEMListValZEMUnicodeString& _list;
  std::unordered_set<std::string> _seen;
};

}  // namespace

ZEMCCP_Actor::ZEMCCP_Actor(ZEMClipboardType channel, ZEMFrmEditor* editor)
    : _editor(editor), _channel(channel), _deleteType(OneContainer) {}

// CCP_OLD forces the single-container way whatever the caller asked for. It is read at each
// construction, unlike the switches above.
ZEMCCP_Actor::ZEMCCP_Actor(ZEMClipboardType channel, DeleteType deleteType, ZEMFrmEditor* editor)
    : _editor(editor), _channel(channel), _deleteType(ZEMGetEnv("CCP_OLD") ? OneContainer : deleteType) {}

ZEMCCP_Actor::~ZEMCCP_Actor() {
  if (_privateCSO) _privateCSO->Empty(0);
}

void ZEMCCP_Actor::ResetSwitchesForTests() {
  for (int& value : switches) value = -1;
}

ZEMFrmEditor* ZEMCCP_Actor::Editor() {
  // Falls back to the current editor when the actor has none, and keeps it for the following
  // calls.
  if (!_editor.Get()) _editor = ZEMFrmEditor::GetCurrentEditor();
  return _editor.Get();
}

// The private selection wins over the editor's while it exists; ReadCSO creates it only for an
// actor that has no editor.
ZEMCSO* ZEMCCP_Actor::GetBestCSO() const { return _privateCSO ? _privateCSO.get() : _cso.Get(); }

void ZEMCCP_Actor::CaughtError() { _fatalError = 1; }

int ZEMCCP_Actor::IsInUIActiveObject(ZEMBaseUnknown* element, ZEMFrmEditor* editor) {
  if (!editor) editor = ZEMFrmEditor::GetCurrentEditor();
  if (!element || !editor) return 0;
  ZEMBaseUnknown* active = Leaf(editor->GetUIActiveObject());
  if (!active) return 0;
  auto* path = dynamic_cast<ZEMPathElement*>(element);
  if (!path) return element->IsEqual(active) ? 1 : 0;
  // Any element of the path may match, so an object counts as inside when the UI-active object is
  // the object itself or one above it in the path.
  for (int i = 0; i < path->GetSize(); ++i)
    if ((*path)[i] && (*path)[i]->IsEqual(active)) return 1;
  return 0;
}

// --- choosing the edited object ----------------------------------------------------

int ZEMCCP_Actor::Initialization() {
  // Sets _editedObject, the container that the tests and operations work on. It starts from the
  // document's container and moves to the container of the selected objects, or of the UI-active
  // object, when their kinds agree.
  try {
    ZEMFrmEditor* editor = Editor();
    if (!editor) return 0;
    ZEMCSO* work = editor->GetCSO();
    if (!work) return 0;
    _cso = work;

    // The editor's own container comes first; the root container of its document is asked for only
    // if there is none.
    ZEMBaseUnknown_var documentContainer(editor->GetContainer());
    if (!documentContainer)
      if (ZEMHandle<ZEMInit> init{editor->GetDocument()})
        documentContainer = init->GetRootContainer(ZEMIContainer::ClassName());
    if (!documentContainer) return 0;

    ZEMCSO* examined = GetBestCSO();
    const int n = examined ? examined->GetSize() : 0;
    // An empty selection is judged by the UI-active object instead, unless CCP_WO_ACTIVE is set.
    const bool activeFallback = n == 0 && !IsSet(WithoutActive);

    std::string kind;
    ZEMBaseUnknown_var current;
    ZEMBaseUnknown_var previous;
    ZEMListValZEMBaseUnknown_var soFar;
    std::unordered_map<std::string, int> kindPositions;
    ZEMHandle<ZEMICutAndPastable> result;

    for (int i = 1; i <= n; ++i) {
      ZEMBaseUnknown* element = examined->GetElement(i);
      ZEMHandle<ZEMIObjectToContainer> toContainer;
      ZEMHandle<ZEMICutAndPastable> cutAndPaste;
      auto* path = dynamic_cast<ZEMPathElement*>(element);
      if (!path) {
        toContainer = element;
      } else {
        HandledPath handled = HandlePublication(path);
        if (handled.publication) {
          // Inside a publication the container is reached through the element right above the
          // leaf, not by a search along the path.
          cutAndPaste = handled.aboveLeaf;
        } else {
          void* found = nullptr;
          if (handled.path->Search(ZEMICutAndPastable::ClassId(), &found) >= 0)
            cutAndPaste = ZEMHandle<ZEMICutAndPastable>::Take(static_cast<ZEMICutAndPastable*>(found));
        }
        if (cutAndPaste) toContainer = cutAndPaste.get();
      }
      if (!toContainer) {
        ZEMBaseUnknown* impl = ImplOf(cutAndPaste.get());
        if (impl && impl->IsAKindOf("ZEMContainer")) {
          result = cutAndPaste;
          // The object is itself a container and becomes the result. The document's container must
          // go, or it would overwrite that result after the loop.
          documentContainer = nullptr;
        }
        continue;
      }
      ZEMBaseUnknown_var container = toContainer->GetContainer();
      if (!container) continue;
      // Containers are compared by type name, not by identity, so two containers of one type count
      // as the same kind.
      const std::string K = ImplOf(container.get())->IsA();
      current = container;
      if (kind.empty()) kind = K;
      if (K != kind) {
        // With a single container allowed, mixed kinds end the loop and clear the kind, so the
        // document's container is kept unless the UI-active object supplies a kind below.
        if (_deleteType != ContainerPerKind) {
          kind.clear();
          break;
        }
        // The first different kind turns the elements so far into group 0. The kind is then set to
        // "CCPMulti" so that later elements come through this branch too. With container types
        // Part, Part, Sketch, Part, group 0 ends up with elements 1, 2 and 4, and group 1 with
        // element 3.
        if (!_listSets) {
          _listSets = std::make_unique<std::vector<ContainerGroup>>();
          _listSets->push_back(ContainerGroup{ZEMBaseUnknown_var(ImplOf(previous.get())), nullptr, soFar, {}});
          kindPositions.emplace(kind, 0);
          kind = "CCPMulti";
        }
        // The position is the size before the new group is added, which is the index that group
        // will get. For a known kind emplace changes nothing and returns the old position.
        auto [position, added] = kindPositions.emplace(K, static_cast<int>(_listSets->size()));
        if (added)
          _listSets->push_back(ContainerGroup{ZEMBaseUnknown_var(ImplOf(container.get())), nullptr, {}, {}});
        (*_listSets)[static_cast<std::size_t>(position->second)].elements.Append(ZEMBaseUnknown_var(element));
        continue;
      }
      soFar.Append(ZEMBaseUnknown_var(element));
      previous = current;
    }

    std::string kindName = _listSets ? std::string() : kind;
    // When the selection lies directly in the document's container, the container of the UI-active
    // object may be the better choice, so it is looked at as well.
    const bool inDocument = current && documentContainer && current->IsEqual(documentContainer.get());
    if ((inDocument || activeFallback) && editor) {
      ZEMHandle<ZEMICutAndPastable> active(Leaf(editor->GetUIActiveObject()));
      ZEMHandle<ZEMIObjectToContainer> activeToContainer(active.get());
      if (activeToContainer) {
        current = activeToContainer->GetContainer();
        if (current) {
          const std::string name = ImplOf(current.get())->IsA();
          // An empty kind takes over the kind of the UI-active object's container. A different
          // kind clears the name, and the document's container then stays.
          if (kindName.empty()) kindName = name;
          else if (kindName != name) kindName.clear();
        }
      }
    }
    // A kind without container (the UI-active object lies in none) keeps
    // the document's container rather than leave the operation without one.
    if (!kindName.empty() && current) documentContainer = current;
    if (documentContainer) result = documentContainer.get();
    if (!result) return 0;
    _editedObject = result;
    return 1;
  } catch (const ZEMError&) {
    CaughtError();
    return 0;
  }
}

// --- reading the selection ---------------------------------------------------------

int ZEMCCP_Actor::ReadCSO(int inUIActiveOnly) {
  try {
    // Only an actor without an editor gets a private selection; it is filled below with the same
    // objects as _selectedObjects.
    if (!_editor.Get()) {
      _editor = ZEMFrmEditor::GetCurrentEditor();
      _cso = _editor.Get() ? _editor->GetCSO() : nullptr;
      if (_privateCSO) _privateCSO->Empty(0);
      else _privateCSO = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(nullptr));
    }
    ZEMFrmEditor* editor = _editor.Get();
    if (editor && !_cso.Get()) _cso = editor->GetCSO();
    ZEMCSO* work = _cso.Get();
    if (!editor || !work) return 0;
    const int n = work->GetSize();
    _selectedObjects.RemoveAll();

    // A filter on the UI-active object translates the whole selection itself, and inUIActiveOnly
    // is not applied then. If it fails, the list is left empty and the method ends as if no
    // element were allowed.
    if (ZEMICSOFilter_var filter{Leaf(editor->GetUIActiveObject())}) {
      if (filter->SelectionToObjects(ZEMString(""), work, _selectedObjects) < 0) _selectedObjects.RemoveAll();
      if (_privateCSO) {
        _privateCSO->Empty(0);
        _privateCSO = nullptr;
      }
    } else {
      for (int i = 1; i <= n; ++i) {
        ZEMBaseUnknown* element = work->GetElement(i);
        if (!element) continue;
        ZEMBaseUnknown_var kept(element);
        if (auto* path = dynamic_cast<ZEMPathElement*>(element)) {
          HandledPath handled = HandlePublication(path);
          // A path inside a publication is kept only if its remaining leaf can cut and paste.
          if (handled.publication && !ZEMHandle<ZEMICutAndPastable>(Leaf(*handled.path))) continue;
          // Takes a reference, because a changed path would otherwise go away with handled at the
          // end of this block.
          kept = handled.path;
        }
        // Tests the original element, so a UI-active leaf that was taken off the copy still
        // counts.
        if (inUIActiveOnly && !IsInUIActiveObject(element, editor)) continue;
        _selectedObjects.Append(kept);
        if (_privateCSO) _privateCSO->AddElement(kept.get(), 0);
      }
    }
    if (!_selectedObjects.IsEmpty()) return 1;
    // An empty selection fails without a message; the box appears only when something was selected
    // and none of it could be used.
    if (n != 0)
      ZEMCCPNotify::Show("Copy", ZEMCCPNotify::ErrorKind, CatalogText("ZEMCCPNotify", "NoElem", "Element(s) not allowed."));
    return 0;
  } catch (const ZEMError&) {
    CaughtError();
    _selectedObjects.RemoveAll();
    return 0;
  }
}

// --- checking the selection --------------------------------------------------------

int ZEMCCP_Actor::VerifyCCPable(ZEMListValZEMBaseUnknown_var& list, CCPActionType action,
                                ZEMListValZEMUnicodeString& reasons) {
  // Takes the refused elements out of list, gathers the reasons and returns how many are left. The
  // passes run in turn: the object's own test, the protection of its document and, for a copy
  // only, the DRM right. Each pass sees only what the one before let through.
  Reasons met(reasons);
  // Each object is asked about the whole list as it came in, not about what is left of it.
  const ZEMListValZEMBaseUnknown_var underTest = list;
  // One pass: keeps what refused() lets through, in order.
  auto pass = [&list](auto&& refused) {
    ZEMListValZEMBaseUnknown_var kept;
    kept.vec().reserve(list.vec().size());
    for (const ZEMBaseUnknown_var& element : list) {
      auto* path = dynamic_cast<ZEMPathElement*>(element.get());
      ZEMBaseUnknown* leaf = path ? Leaf(*path) : nullptr;
      // Only the leaf of a path is tested; an element that is no path, or an empty path, stays in
      // the list.
      if (!leaf || !refused(leaf)) kept.Append(element);
    }
    list = std::move(kept);
  };

  if (!IsSet(WithoutCCPable)) {
    pass([&](ZEMBaseUnknown* leaf) {
      ZEMICCPable_var able(leaf);
      // An object that does not implement ZEMICCPable has no objection of its own and passes.
      if (!able) return false;
      int allowed = 1;
      ZEMUnicodeString reason;
      HRESULT hr = E_FAIL;
      try {
        hr = action == CutAction ? able->IsCuttable(underTest, allowed, reason)
                                 : able->IsCopyable(underTest, allowed, reason);
      } catch (const ZEMError&) {
        hr = E_FAIL;
      }
      // A test that could not answer refuses, as a refusal without reason.
      if (FAILED(hr)) {
        allowed = 0;
        reason = ZEMUnicodeString();
      }
      if (allowed) return false;
      if (reason.IsEmpty()) reason = ZEMUStr(std::string("unknown reason for type:") + ImplOf(leaf)->IsA());
      met.Add(reason);
      return true;
    });
  }

  if (!IsSet(WithoutProtection) && !list.IsEmpty()) {
    const auto type = action == CutAction ? ZEMIObjectProtection::ZEMProtectionForModification
                                          : ZEMIObjectProtection::ZEMProtectionForCopy;
    const ZEMUnicodeString protectedText = CatalogText("ZEMFrmActivateCommand", "WarningText", "Protected document");
    pass([&](ZEMBaseUnknown* leaf) {
      if (VerifyProtection(leaf, type)) return false;
      met.Add(protectedText);
      return true;
    });
    if (list.IsEmpty()) return 0;
  }

  if (action == CopyAction && !list.IsEmpty()) {
    ZEMHandle<ZEMOmbDRMAccessServices> rights;
    bool serviceAsked = false;
    const ZEMUnicodeString drmText = CatalogText("ZEMFrmActivateCommand", "WarningDRMText", "DRM Document");
    pass([&](ZEMBaseUnknown* leaf) {
      ZEMHandle<ZEMILinkableObject> linkable(leaf);
      ZEMBaseUnknown* document = linkable ? linkable->GetDocumentOfObject() : nullptr;
      if (!document) return false;
      // The service is created at the first object that belongs to a document, and only once. If
      // that fails, rights stays null and hr stays E_FAIL, so each object with a document is
      // refused.
      if (!serviceAsked) {
        serviceAsked = true;
        void* service = nullptr;
        if (ZEMInstantiateComponent("ZEMOmbSessionService", ZEMOmbDRMAccessServices::ClassId(), &service) >= 0)
          rights = ZEMHandle<ZEMOmbDRMAccessServices>::Take(static_cast<ZEMOmbDRMAccessServices*>(service));
      }
      int granted = 0;
      HRESULT hr = E_FAIL;
      try {
        if (rights) hr = rights->CheckRightIsGrantedByDRM(document, 0x400, granted);
      } catch (const ZEMError&) {
        hr = E_FAIL;
      }
      if (FAILED(hr)) {
        ZEMReportCheck("AssertionFailed:SUCCEEDED(HR)", __FILE__, __LINE__);
        granted = 0;
      }
      if (granted) return false;
      met.Add(drmText);
      return true;
    });
  }
  return list.Size();
}

int ZEMCCP_Actor::VerifyProtection(ZEMBaseUnknown* object, ZEMIObjectProtection::ZEMTypeOfProtection type) {
  // A result of 1 means that the action may go on. An object without a document, or a document
  // without a protection interface, is unprotected.
  if (!object) return 1;
  ZEMHandle<ZEMILinkableObject> linkable(object);
  ZEMBaseUnknown* document = linkable ? linkable->GetDocumentOfObject() : nullptr;
  if (!document) return 1;
  ZEMIObjectProtection_var protection(document);
  if (!protection) return 1;
  int level = 0;
  HRESULT hr = E_FAIL;
  try {
    hr = protection->GetProtectionLevel(level);
  } catch (const ZEMError&) {
    hr = E_FAIL;
  }
  // A protection that cannot be read protects.
  if (FAILED(hr)) return 0;
  if (level == 0) return 1;
  if (type == ZEMIObjectProtection::ZEMProtectionForModification) return 0;
  // Level 0 has already passed and a modification needs exactly that level. A copy is also
  // possible at level 1, but not at 2 or above.
  if (type == ZEMIObjectProtection::ZEMProtectionForCopy) return level == 1 ? 1 : 0;
  return 1;
}

// --- selecting the result ----------------------------------------------------------

int ZEMCCP_Actor::UpgradeCSO() {
  // Replaces the editor's selection with _selectedObjects, or with what the edited object makes of
  // them, and returns the size of that list. A 0 means that the selection has been left empty or
  // that there is none.
  ZEMCSO* work = _cso.Get();
  if (!work) return 0;
  // The emptying and the new content go out as one change.
  work->Empty(0);
  if (_selectedObjects.IsEmpty()) {
    // Nothing is added on this way out, so the change has to be sent here for the emptying to
    // become known.
    work->DispatchChange();
    return 0;
  }
  ZEMListValZEMBaseUnknown_var toSelect = _selectedObjects;
  try {
    if (ZEMHandle<ZEMICCPUpgradeCSO> upgrade{_editedObject.get()}) toSelect = upgrade->UpgradeCSO(_selectedObjects);
  } catch (const ZEMError&) {
    CaughtError();
    work->DispatchChange();
    return 0;
  }
  auto set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
  for (const ZEMBaseUnknown_var& entry : toSelect) {
    if (!entry) continue;
    if (dynamic_cast<ZEMPathElement*>(entry.get())) {
      set->AddElement(entry.get());
    } else {
      // An object that comes without a path is wrapped in a path of one element, so that the set
      // holds paths only.
      auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(entry.get()));
      set->AddElement(path.get());
    }
  }
  // The duplicate check is off for this one addition, and the setting found before is put back
  // afterwards.
  const int check = work->SetCheckDuplicates(0);
  work->AddSO(set.get(), ZEMCSO::Replace);
  work->SetCheckDuplicates(check);
  return toSelect.Size();
}

// --- the channels ------------------------------------------------------------------

void ZEMCCP_Actor::OpenClipboard() {
  // The channel picks the set of functions in this and the next methods. For any other channel
  // value, opening and closing do nothing, GetClipboard gives null, SetClipboard gives E_FAIL and
  // the format list is empty.
  if (_channel == Clipboard) ZEMOpenClipboard();
  else if (_channel == DragChannel) ZEMOpenDrag();
}

void ZEMCCP_Actor::CloseClipboard(unsigned long effect) {
  if (_channel == Clipboard) ZEMCloseClipboard();
  else if (_channel == DragChannel) ZEMCloseDrag(effect);
}

// The caller owns the reference returned, which is why CanPaste and Link wrap the result in Take.
ZEMBaseUnknown* ZEMCCP_Actor::GetClipboard(const ZEMFormat* format) {
  if (_channel == Clipboard) return ZEMGetClipboard(format);
  if (_channel == DragChannel) return ZEMGetDrag(format);
  return nullptr;
}

HRESULT ZEMCCP_Actor::SetClipboard(ZEMBaseUnknown* data, const ZEMFormat* format) {
  if (_channel == Clipboard) return ZEMSetClipboard(data, format);
  if (_channel == DragChannel) return ZEMSetDrag(data, format);
  return E_FAIL;
}

ZEMListPtrZEMFormat ZEMCCP_Actor::GetClipboardFormats() {
  if (_channel == Clipboard) return ZEMGetClipboardFormats();
  if (_channel == DragChannel) return ZEMGetDragFormats();
  return {};
}

unsigned short ZEMCCP_Actor::GetLastDragDataFormat() { return ZEMGetLastDragDataFormat(); }

// --- the tests and operations -------------------------------------------------------

namespace {

ZEMUnicodeString Joined(const ZEMListValZEMUnicodeString& reasons) {
  std::u16string text;
  for (const ZEMUnicodeString& reason : reasons) {
    if (!text.empty()) text += u'\n';
    text += reason.u16();
  }
  return ZEMUnicodeString(text);
}

// The document of the editor's UI-active object, or null.
ZEMBaseUnknown* UIActiveDocument(ZEMFrmEditor* editor) {
  if (!editor) return nullptr;
  void* found = nullptr;
  if (editor->GetUIActiveObject().Search(ZEMILinkableObject::ClassId(), &found) < 0 || !found) return nullptr;
  auto linkable = ZEMHandle<ZEMILinkableObject>::Take(static_cast<ZEMILinkableObject*>(found));
  return linkable->GetDocumentOfObject();
}

enum class DocEvent { CutStart, CutEnd, Paste };

// Sends notification on document's callback manager under the event name
// the document gives; a document that names no events gets nothing.
void SendDocEvent(ZEMBaseUnknown* document, DocEvent which, ZEMCCPNotification* notification) {
  ZEMIDocEvents_var events(document);
  if (!events) {
    // Only a paste reports a document that names no events; a cut passes over it silently.
    if (which == DocEvent::Paste) ZEMReportCheck("!! doc_evt", __FILE__, __LINE__);
    return;
  }
  const char* name = which == DocEvent::CutStart ? events->GetCutStartEventName()
                     : which == DocEvent::CutEnd ? events->GetCutEndEventName()
                                                 : events->GetPasteEventName();
  if (ZEMCallbackManager* manager = ZEMGetDefaultCallbackManager(document))
    manager->DispatchCallbacks(name, notification, document);
}

// Validation of auto saves is forbidden for the length of a removal.
class ForbiddenAutoSave {
public:
  ForbiddenAutoSave() : _manager(ZEMOmbAutoSaveManager::GetAutoSaveManager()) {
    if (_manager) _manager->SetForbideValidation(1);
  }
  ~ForbiddenAutoSave() {
    if (_manager) _manager->SetForbideValidation(0);
  }
  // A copy would lift the ban in its own destructor while the removal is still running.
  ForbiddenAutoSave(const ForbiddenAutoSave&) = delete;
  ForbiddenAutoSave& operator=(const ForbiddenAutoSave&) = delete;

private:
  ZEMOmbAutoSaveManager* _manager;
};

// One shared empty list, passed where a container call wants a list and there is nothing to give.
const ZEMListValZEMBaseUnknown_var& NoObjects() {
  static const ZEMListValZEMBaseUnknown_var none;
  return none;
}

}  // namespace

// Besides showing the box, this drops the selected objects and marks the actor as failed. Without
// showBox the failure is still recorded.
void ZEMCCP_Actor::ReportError(const char* boxName, const ZEMError& error, bool showBox) {
  if (showBox) ZEMCCPNotify::Show(boxName, ZEMCCPNotify::KindOf(error), error.GetNLSMessage());
  _selectedObjects.RemoveAll();
  _fatalError = 1;
}

const ZEMFormat* ZEMCCP_Actor::FirstRemovalFormat(ZEMICutAndPastable* container) {
  if (!container) return nullptr;
  const ZEMListPtrZEMFormat formats = container->ListRemoveFormats();
  // These lists count from 1, so this is the first format.
  return formats.IsEmpty() ? nullptr : formats[1];
}

int ZEMCCP_Actor::MatchingFormat(const ZEMListPtrZEMFormat& accepted) {
  _bestFormat = nullptr;
  _matchingFormats.RemoveAll();
  if (accepted.IsEmpty()) return 0;
  const ZEMListPtrZEMFormat onChannel = GetClipboardFormats();
  if (onChannel.IsEmpty()) return 0;
  // Formats are one object per name: the matching of the channel is
  // identity, looked up in sets rather than lists.
  std::unordered_set<const ZEMFormat*> present(onChannel.begin(), onChannel.end());
  // Keeps a format from being listed twice. Formats that ZEMMatchCCPFormat accepts come first, in
  // channel order, then the accepted ones in the container's order. With text, link and model on
  // the channel and model, text accepted, a match on link gives link, model, text, and link is
  // best.
  std::unordered_set<const ZEMFormat*> chosen;
  ZEMBaseUnknown* edited = _editedObject.get();
  for (const ZEMFormat* format : onChannel)
    if (ZEMMatchCCPFormat(format, edited) >= 0 && chosen.insert(format).second) _matchingFormats.Append(format);
  for (const ZEMFormat* format : accepted)
    if (format && present.count(format) && chosen.insert(format).second) _matchingFormats.Append(format);
  if (_matchingFormats.IsEmpty()) return 0;
  _bestFormat = _matchingFormats[1];
  return 1;
}

int ZEMCCP_Actor::HaveClipboardLinkData() {
  const ZEMFormat* link = ZEMFormat::GetRegisteredFormat("ZEMLink");
  return link && GetClipboardFormats().Locate(link) ? 1 : 0;
}

int ZEMCCP_Actor::CanCopy() {
  // Grouping by kind serves removal only: there is no single edited container to extract from, so
  // neither this test nor Copy goes on.
  if (_deleteType == ContainerPerKind) return 0;
  if (_selectedObjects.IsEmpty()) return 1;
  try {
    ZEMListValZEMUnicodeString reasons;
    // Refused objects are taken out of _selectedObjects itself. If one of three is refused, two
    // are left, the answer is 1 and Copy takes those two without a box.
    if (VerifyCCPable(_selectedObjects, CopyAction, reasons) > 0) return 1;
    ZEMCCPNotify::Show("Copy", ZEMCCPNotify::ErrorKind, Joined(reasons));
  } catch (const ZEMError& error) {
    ReportError("Copy", error);
  }
  return 0;
}

int ZEMCCP_Actor::CanCut(int silent) {
  // Prepares Cut: the removal format and the objects to remove are stored in the actor, or in each
  // group when the selection was split by kind. counted adds up the objects found for removal.
  int counted = 0;
  try {
    ZEMListValZEMUnicodeString reasons;
    bool refused = false;
    ZEMICutAndPastable* edited = _editedObject.get();
    if (!_listSets) {
      int left = 0;
      if (!_selectedObjects.IsEmpty()) {
        // The silent test works on a copy, so _selectedObjects stays complete for the Copy that
        // follows it in StartDrag.
        if (silent) {
          ZEMListValZEMBaseUnknown_var copy = _selectedObjects;
          left = VerifyCCPable(copy, CutAction, reasons);
        } else {
          left = VerifyCCPable(_selectedObjects, CutAction, reasons);
        }
      }
      refused = left == 0;
      if (!refused) {
        _removalFormat = FirstRemovalFormat(edited);
        _objectsToRemove.RemoveAll();
      }
    } else {
      refused = true;
      for (ContainerGroup& group : *_listSets) {
        // One group with something left is enough to go on. A group with nothing left gets no
        // format here, and groups without a format are skipped below and in Cut.
        if (VerifyCCPable(group.elements, CutAction, reasons) == 0) continue;
        refused = false;
        group.removalFormat = FirstRemovalFormat(ZEMHandle<ZEMICutAndPastable>(group.container.get()).get());
      }
    }
    if (refused) {
      if (!silent) ZEMCCPNotify::Show("Cut", ZEMCCPNotify::WarningKind, Joined(reasons));
      return 0;
    }

    try {
      if (!_listSets) {
        if (!edited || !edited->BoundaryRemove(_objectsToRemove, _selectedObjects, _removalFormat)) return 0;
        counted = _objectsToRemove.Size();
      } else {
        for (ContainerGroup& group : *_listSets) {
          ZEMHandle<ZEMICutAndPastable> container(group.container.get());
          if (!container || !group.removalFormat) continue;
          ZEMListValZEMBaseUnknown_var found;
          const ZEMListValZEMBaseUnknown_var elements = group.elements;
          // One group whose container refuses stops the whole cut, before anything has been
          // removed.
          if (!container->BoundaryRemove(found, elements, group.removalFormat)) return 0;
          counted += found.Size();
          group.objectsToRemove = std::move(found);
        }
      }
    } catch (const ZEMError& error) {
      // Only a box shown drops the selected objects.
      if (!silent && ZEMApplicationFrame::GetFrame()) ReportError("Cut", error);
      return counted ? 1 : 0;
    }
  } catch (const ZEMError&) {
    CaughtError();
    return 0;
  }
  return counted ? 1 : 0;
}

int ZEMCCP_Actor::CanPaste() {
  try {
    _clipboardObjects.RemoveAll();
    ZEMICutAndPastable* edited = _editedObject.get();
    // A fresh best format goes first, then a paste format kept from an earlier call; the channel
    // is matched anew only when there is neither.
    if (_bestFormat) _pasteFormat = _bestFormat;
    if (!_pasteFormat) {
      const ZEMListPtrZEMFormat accepted = edited ? edited->ListPasteFormats() : ZEMListPtrZEMFormat();
      if (!MatchingFormat(accepted)) return 0;
      _pasteFormat = _bestFormat;
    }
    _bestFormat = nullptr;
    // Pasting changes the edited object, so its document must be open to modification and not just
    // to copying.
    if (!VerifyProtection(edited, ZEMIObjectProtection::ZEMProtectionForModification)) return 0;
    auto data = ZEMBaseUnknown_var::Take(GetClipboard(_pasteFormat));
    if (!data) {
      // Forgetting the format makes the next call match the channel afresh.
      _pasteFormat = nullptr;
      return 0;
    }
    if (ZEMHandle<ZEMICutAndPastable> held{data.get()}) {
      try {
        // Data that can itself cut and paste is asked for its contents, and those are pasted. If
        // it yields none, the data object is pasted as it is.
        if (!held->BoundaryExtract(_clipboardObjects, NoObjects(), _pasteFormat)) _clipboardObjects.Append(data);
      } catch (const ZEMError& error) {
        // Nothing can be pasted from a clipboard object that failed.
        ReportError("Paste", error);
        _clipboardObjects.RemoveAll();
        return 0;
      }
    } else {
      _clipboardObjects.Append(data);
    }
    return 1;
  } catch (const ZEMError&) {
    CaughtError();
    return 0;
  }
}

int ZEMCCP_Actor::CanLink() {
  try {
    // The channel must hold "ZEMLink" whatever formats the container accepts, because Link fetches
    // its object under that name.
    if (!HaveClipboardLinkData()) return 0;
    if (_bestFormat) _linkFormat = _bestFormat;
    if (!_linkFormat) {
      ZEMICutAndPastable* edited = _editedObject.get();
      const ZEMListPtrZEMFormat accepted = edited ? edited->ListLinkFormats() : ZEMListPtrZEMFormat();
      if (!MatchingFormat(accepted)) return 0;
      _linkFormat = _bestFormat;
    }
    _bestFormat = nullptr;
    return 1;
  } catch (const ZEMError&) {
    CaughtError();
    return 0;
  }
}

int ZEMCCP_Actor::Copy() {
  if (_deleteType == ContainerPerKind) return 0;
  ZEMICutAndPastable* edited = _editedObject.get();
  int counted = 0;
  OpenClipboard();
  try {
    const ZEMListPtrZEMFormat formats = edited ? edited->ListExtractFormats() : ZEMListPtrZEMFormat();
    // Puts the selection on the channel in one format. A format for which the container finds
    // nothing, or gives no data, is skipped without failing the copy.
    auto extract = [&](const ZEMFormat* format) {
      if (!edited) return;
      ZEMListValZEMBaseUnknown_var boundary;
      if (!edited->BoundaryExtract(boundary, _selectedObjects, format)) return;
      auto data = ZEMBaseUnknown_var::Take(edited->Extract(boundary, format));
      if (data && SetClipboard(data.get(), format) >= 0) ++counted;
    };
    try {
      // A container that lists no formats is asked once with a null format; the loop below then
      // has nothing to do.
      if (formats.IsEmpty()) extract(nullptr);
      for (const ZEMFormat* format : formats) extract(format);
    } catch (const ZEMError& error) {
      // The box name also selects the title, so this one message gets a title of its own.
      ReportError(error.GetMsgId() == ZEMString("ProductERR_016557") ? "CopyMsg" : "Copy", error);
      // Passed on after the box so that the outer handler empties the channel.
      throw;
    }
    void* component = nullptr;
    // The extra format is optional: without the component the copy simply goes on.
    if (ZEMInstantiateComponent("TOLVARCopyAdditionalFormat", ZEMICopyAdditionalFormat::ClassId(), &component) >= 0) {
      auto additional =
          ZEMHandle<ZEMICopyAdditionalFormat>::Take(static_cast<ZEMICopyAdditionalFormat*>(component));
      const ZEMFormat* format = nullptr;
      ZEMBaseUnknown_var data;
      if (additional->GetAdditionalFormat(_selectedObjects, format, data) >= 0 && data &&
          SetClipboard(data.get(), format) >= 0)
        ++counted;
    }
  } catch (const ZEMError&) {
    // A copy with some formats missing or holding other objects is no
    // copy: the channel is left empty.
    CaughtError();
    CloseClipboard(0);
    OpenClipboard();
    CloseClipboard(0);
    return 0;
  }
  CloseClipboard(0);
  ZEMFrmEditor* editor = Editor();
  // Not one format reached the channel, so the source document is not recorded and the copy counts
  // as failed.
  if (!counted || !editor) return 0;
  ZEMSetSourceDocument(editor->GetDocument());
  ZEMOmbWarmStartServices::CommitTransaction();
  return 1;
}

int ZEMCCP_Actor::Cut() {
  // Makes no test of its own: it removes what CanCut stored, so CanCut must have succeeded on this
  // actor before.
  ZEMCSO* work = _cso.Get();
  if (!work) return 0;
  ForbiddenAutoSave forbidden;
  // The selection lets go of the objects before they are removed.
  work->Empty(1);
  ZEMFrmEditor* editor = Editor();
  ZEMBaseUnknown* document = editor ? editor->GetDocument() : nullptr;
  // The status is 3 for a cut to the clipboard and 0 for a drag, the same 0 that Paste sends for a
  // move.
  const int status = _channel == Clipboard ? 3 : 0;
  if (document) {
    auto start = ZEMHandle<ZEMCCPNotification>::Take(new ZEMCCPNotification(status));
    SendDocEvent(document, DocEvent::CutStart, start.get());
  }
  int count = 0;
  try {
    if (!_listSets) {
      if (ZEMICutAndPastable* edited = _editedObject.get()) count = edited->Remove(_objectsToRemove, _removalFormat);
    } else {
      for (ContainerGroup& group : *_listSets) {
        ZEMHandle<ZEMICutAndPastable> container(group.container.get());
        if (!container || !group.removalFormat) continue;
        count += container->Remove(group.objectsToRemove, group.removalFormat);
        // Emptied so that a second Cut on this actor does not remove the same objects again.
        group.objectsToRemove.RemoveAll();
      }
    }
  } catch (const ZEMError& error) {
    ReportError("Cut", error);
  }
  // Groups removed before an error still count, so the selection is brought up to date for them
  // too.
  if (count) {
    _objectsToRemove.RemoveAll();
    _selectedObjects.RemoveAll();
    // With _selectedObjects empty, this clears the selection and sends the change.
    UpgradeCSO();
    // The removal may have changed the UI-active object, so the document for the end event is
    // looked up again.
    if (ZEMBaseUnknown* active = UIActiveDocument(editor)) document = active;
  }
  if (document) {
    auto end = ZEMHandle<ZEMCCPNotification>::Take(new ZEMCCPNotification(status));
    SendDocEvent(document, DocEvent::CutEnd, end.get());
  }
  return count ? 1 : 0;
}

int ZEMCCP_Actor::Paste(ZEMListValZEMBaseUnknown_var* targets) {
  // Takes over a best format that no Can test has used up yet; otherwise the one stored by
  // CanPaste is used.
  if (_bestFormat) {
    _pasteFormat = _bestFormat;
    _bestFormat = nullptr;
  }
  if (!_pasteFormat) return 0;
  if (ZEMICutAndPastable* edited = _editedObject.get()) {
    try {
      _selectedObjects = edited->Paste(_clipboardObjects, targets ? *targets : NoObjects(), _pasteFormat);
    } catch (const ZEMError& error) {
      ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
      // The box appears only when the frame shows alerts; the failure is recorded either way.
      ReportError("Paste", error, frame && frame->GetDisplayAlertsMode());
      return 0;
    }
  }
  // Without a pasted object, or a selection to put it in, the paste event is not sent.
  if (_selectedObjects.IsEmpty() || !UpgradeCSO()) return 0;
  ZEMFrmEditor* editor = Editor();
  if (!editor) return 0;
  ZEMBaseUnknown* document = UIActiveDocument(editor);
  if (!document) document = editor->GetDocument();
  if (document) {
    int status = 3;
    // A drag type with bit 0x02 gives 0 even if 0x01 is set too, 0x01 alone gives 1, and
    // everything else, like the clipboard, gives 3.
    if (_channel == DragChannel) status = (_dragType & 0x02) ? 0 : (_dragType & 0x01) ? 1 : 3;
    auto pasted = ZEMHandle<ZEMCCPNotification>::Take(new ZEMCCPNotification(status));
    for (const ZEMBaseUnknown_var& object : _selectedObjects) {
      auto* path = dynamic_cast<ZEMPathElement*>(object.get());
      pasted->FeedPath(path ? Leaf(*path) : object.get());
    }
    SendDocEvent(document, DocEvent::Paste, pasted.get());
  }
  return 1;
}

int ZEMCCP_Actor::Link(ZEMListValZEMBaseUnknown_var* targets) {
  if (_bestFormat) _linkFormat = _bestFormat;
  if (!_linkFormat) return 0;
  const ZEMFormat* link = ZEMFormat::GetRegisteredFormat("ZEMLink");
  // The object is fetched as "ZEMLink" whatever _linkFormat is; that format is only passed on to
  // the container's Link.
  auto linkObject = ZEMBaseUnknown_var::Take(link ? GetClipboard(link) : nullptr);
  if (!linkObject) return 0;
  _bestFormat = nullptr;
  if (ZEMICutAndPastable* edited = _editedObject.get()) {
    ZEMListValZEMBaseUnknown_var links;
    links.Append(linkObject);
    try {
      _selectedObjects = edited->Link(links, targets ? *targets : NoObjects(), _linkFormat);
    } catch (const ZEMError& error) {
      ReportError("Link", error);
      return 0;
    }
  }
  return !_selectedObjects.IsEmpty() && UpgradeCSO() ? 1 : 0;
}

// --- the drag ------------------------------------------------------------------------

int ZEMCCP_Actor::DoServerDrag(unsigned long effects) {
  // Without an interactive main application no drag can start, and the drag flag stays as it was.
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  if (!application) return 0;
  // Set before the drag starts, so that a drop in this process finds it and leaves the channel's
  // objects in place.
  _drag_begin_in_this_process = 1;
  // The toolkit's drag carries a mark of the drag channel; the data stay
  // on the channel, in this process.
  ZEMInteractiveApplication::OpenDrag();
  ZEMInteractiveApplication::SetDragText(ZEMString("ZEMCCPDragChannel"), ZEMUStr("ZEMCCP"));
  ZEMInteractiveApplication::CloseDrag();
  application->StartDrag(static_cast<int>(effects));
  return 1;
}

int ZEMCCP_Actor::EndServerDrag(unsigned long) {
  _drag_begin_in_this_process = 0;
  // Opening and closing with nothing set in between leaves the drag channel empty, as in Copy's
  // error path. A move must therefore be finished before this call, as EndDrop does.
  ZEMOpenDrag();
  ZEMCloseDrag(0);
  return 1;
}

int ZEMCCP_Actor::UpgradeClipboard(IDataObject* data) {
  // Only a drag from another process needs an import. For a drag begun here, opening the channel
  // again would throw away the objects it carries.
  if (data || _channel != DragChannel || _drag_begin_in_this_process) return 0;
  if (ZEMInteractiveApplication::IsDragFromThisProcess()) return 0;
  ZEMOpenDrag();
  for (const char* format : {"CF_UNICODETEXT", "CF_TEXT"}) {
    ZEMUnicodeString text;
    // Each text format that the drag offers is imported, and a missing one is passed over. The
    // result is 1 even if neither was there.
    if (ZEMInteractiveApplication::GetDragText(ZEMString(format), text) >= 0) ZEMImportDragText(format, text);
  }
  ZEMCloseDrag(0);
  return 1;
}
