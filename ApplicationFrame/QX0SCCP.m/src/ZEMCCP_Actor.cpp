#include "ZEMCCP_Actor.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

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
#include "ZEMICSOFilter.h"
#include "ZEMIContainer.h"
#include "ZEMILinkableObject.h"
#include "ZEMIObjectToContainer.h"
#include "ZEMIPrdPublication.h"
#include "ZEMInit.h"
#include "ZEMInstantiateComponent.h"
#include "ZEMMsgCatalog.h"
#include "ZEMOmbDRMAccessServices.h"
#include "ZEMPathElement.h"
#include "ZEMSO.h"

ZEMImplementClass(ZEMCCP_Actor, Component, ZEMBaseUnknown, "ApplicationFrame");

unsigned long ZEMCCP_Actor::_CCP_type = 0;
ZEMCCP_Actor::DeleteType ZEMCCP_Actor::_delete_type = ZEMCCP_Actor::OneContainer;
int ZEMCCP_Actor::_drag_begin_in_this_process = 0;

namespace {

// The switches, each read once per process (-1: not read yet).
enum Switch { WithoutActive, WithoutPublishing, WithoutCCPable, WithoutProtection, SwitchCount };
int switches[SwitchCount] = {-1, -1, -1, -1};

bool IsSet(Switch which) {
  static const char* const names[SwitchCount] = {"CCP_WO_ACTIVE", "CCP_WO_TEST_PUBLISHING", "CCP_WO_ZEMICCPABLE",
                                                 "CCP_WO_ZEMIOBJPROTEC"};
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

HandledPath HandlePublication(ZEMPathElement* path) {
  HandledPath handled;
  handled.path = path;
  if (IsSet(WithoutPublishing)) return handled;
  const int size = path->GetSize();
  handled.aboveLeaf = size >= 2 ? (*path)[size - 2] : nullptr;
  if (size > 0 && IsPublishing((*path)[size - 1])) {
    handled.changed = ZEMHandle<ZEMPathElement>::Take(path->Clone());
    handled.changed->RemoveElement((*path)[size - 1]);
    handled.path = handled.changed.get();
  }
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

ZEMCCP_Actor::ZEMCCP_Actor(ZEMClipboardType channel, DeleteType deleteType, ZEMFrmEditor* editor)
    : _editor(editor), _channel(channel), _deleteType(ZEMGetEnv("CCP_OLD") ? OneContainer : deleteType) {}

ZEMCCP_Actor::~ZEMCCP_Actor() {
  if (_privateCSO) _privateCSO->Empty(0);
}

void ZEMCCP_Actor::ResetSwitchesForTests() {
  for (int& value : switches) value = -1;
}

ZEMFrmEditor* ZEMCCP_Actor::Editor() {
  if (!_editor.Get()) _editor = ZEMFrmEditor::GetCurrentEditor();
  return _editor.Get();
}

ZEMCSO* ZEMCCP_Actor::GetBestCSO() const { return _privateCSO ? _privateCSO.get() : _cso.Get(); }

void ZEMCCP_Actor::CaughtError() { _fatalError = 1; }

int ZEMCCP_Actor::IsInUIActiveObject(ZEMBaseUnknown* element, ZEMFrmEditor* editor) {
  if (!editor) editor = ZEMFrmEditor::GetCurrentEditor();
  if (!element || !editor) return 0;
  ZEMBaseUnknown* active = Leaf(editor->GetUIActiveObject());
  if (!active) return 0;
  auto* path = dynamic_cast<ZEMPathElement*>(element);
  if (!path) return element->IsEqual(active) ? 1 : 0;
  for (int i = 0; i < path->GetSize(); ++i)
    if ((*path)[i] && (*path)[i]->IsEqual(active)) return 1;
  return 0;
}

// --- choosing the edited object ----------------------------------------------------

int ZEMCCP_Actor::Initialization() {
  try {
    ZEMFrmEditor* editor = Editor();
    if (!editor) return 0;
    ZEMCSO* work = editor->GetCSO();
    if (!work) return 0;
    _cso = work;

    ZEMBaseUnknown_var documentContainer(editor->GetContainer());
    if (!documentContainer)
      if (ZEMHandle<ZEMInit> init{editor->GetDocument()})
        documentContainer = init->GetRootContainer(ZEMIContainer::ClassName());
    if (!documentContainer) return 0;

    ZEMCSO* examined = GetBestCSO();
    const int n = examined ? examined->GetSize() : 0;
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
          documentContainer = nullptr;
        }
        continue;
      }
      ZEMBaseUnknown_var container = toContainer->GetContainer();
      if (!container) continue;
      const std::string K = ImplOf(container.get())->IsA();
      current = container;
      if (kind.empty()) kind = K;
      if (K != kind) {
        if (_deleteType != ContainerPerKind) {
          kind.clear();
          break;
        }
        if (!_listSets) {
          _listSets = std::make_unique<std::vector<ContainerGroup>>();
          _listSets->push_back(ContainerGroup{ZEMBaseUnknown_var(ImplOf(previous.get())), nullptr, soFar, {}});
          kindPositions.emplace(kind, 0);
          kind = "CCPMulti";
        }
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
    const bool inDocument = current && documentContainer && current->IsEqual(documentContainer.get());
    if ((inDocument || activeFallback) && editor) {
      ZEMHandle<ZEMICutAndPastable> active(Leaf(editor->GetUIActiveObject()));
      ZEMHandle<ZEMIObjectToContainer> activeToContainer(active.get());
      if (activeToContainer) {
        current = activeToContainer->GetContainer();
        if (current) {
          const std::string name = ImplOf(current.get())->IsA();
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
          if (handled.publication && !ZEMHandle<ZEMICutAndPastable>(Leaf(*handled.path))) continue;
          kept = handled.path;
        }
        if (inUIActiveOnly && !IsInUIActiveObject(element, editor)) continue;
        _selectedObjects.Append(kept);
        if (_privateCSO) _privateCSO->AddElement(kept.get(), 0);
      }
    }
    if (!_selectedObjects.IsEmpty()) return 1;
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
  Reasons met(reasons);
  const ZEMListValZEMBaseUnknown_var underTest = list;
  // One pass: keeps what refused() lets through, in order.
  auto pass = [&list](auto&& refused) {
    ZEMListValZEMBaseUnknown_var kept;
    kept.vec().reserve(list.vec().size());
    for (const ZEMBaseUnknown_var& element : list) {
      auto* path = dynamic_cast<ZEMPathElement*>(element.get());
      ZEMBaseUnknown* leaf = path ? Leaf(*path) : nullptr;
      if (!leaf || !refused(leaf)) kept.Append(element);
    }
    list = std::move(kept);
  };

  if (!IsSet(WithoutCCPable)) {
    pass([&](ZEMBaseUnknown* leaf) {
      ZEMICCPable_var able(leaf);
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
  if (type == ZEMIObjectProtection::ZEMProtectionForCopy) return level == 1 ? 1 : 0;
  return 1;
}

// --- selecting the result ----------------------------------------------------------

int ZEMCCP_Actor::UpgradeCSO() {
  ZEMCSO* work = _cso.Get();
  if (!work) return 0;
  // The emptying and the new content go out as one change.
  work->Empty(0);
  if (_selectedObjects.IsEmpty()) {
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
      auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(entry.get()));
      set->AddElement(path.get());
    }
  }
  const int check = work->SetCheckDuplicates(0);
  work->AddSO(set.get(), ZEMCSO::Replace);
  work->SetCheckDuplicates(check);
  return toSelect.Size();
}

// --- the channels ------------------------------------------------------------------

void ZEMCCP_Actor::OpenClipboard() {
  if (_channel == Clipboard) ZEMOpenClipboard();
  else if (_channel == DragChannel) ZEMOpenDrag();
}

void ZEMCCP_Actor::CloseClipboard(unsigned long effect) {
  if (_channel == Clipboard) ZEMCloseClipboard();
  else if (_channel == DragChannel) ZEMCloseDrag(effect);
}

ZEMBaseUnknown* ZEMCCP_Actor::GetClipboard(const ZEMFormat* format) {
  if (_channel == Clipboard) return ZEMGetClipboard(format);
  if (_channel == DragChannel) return ZEMGetDrag(format);
  return nullptr;
}

void ZEMCCP_Actor::SetClipboard(ZEMBaseUnknown* data, const ZEMFormat* format) {
  if (_channel == Clipboard) ZEMSetClipboard(data, format);
  else if (_channel == DragChannel) ZEMSetDrag(data, format);
}

ZEMListPtrZEMFormat ZEMCCP_Actor::GetClipboardFormats() {
  if (_channel == Clipboard) return ZEMGetClipboardFormats();
  if (_channel == DragChannel) return ZEMGetDragFormats();
  return {};
}

unsigned short ZEMCCP_Actor::GetLastDragDataFormat() { return ZEMGetLastDragDataFormat(); }
