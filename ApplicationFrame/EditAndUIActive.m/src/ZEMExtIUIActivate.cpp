/*
 * Switches an editor's UI-active object and keeps the undo stack in step with it. UIActivate finds
 * the object and its host site in a path, tells the site, the editor and the registered hooks,
 * then, for an edition, subscribes to the undo engine. The callbacks record the undo requests
 * stacked meanwhile. UIDeactivate asks the hooks, has the site restore its former path, removes
 * those requests and may leave one global undo in their place. _firstTransaction links the two:
 * positive while an edition is managed, negated by EndUndoManagement.
 */
#include "ZEMExtIUIActivate.h"

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandGlobalUndo.h"
#include "ZEMDeleteAllUndoNotif.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDocument.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmDropSource.h"
#include "ZEMFrmDropTarget.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAfrUIActivation.h"
#include "ZEMIAlias.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMInPlaceSite.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMathTransformation.h"
#include "ZEMMetaClass.h"
#include "ZEMObject.h"
#include "ZEMPathElement.h"
#include "ZEMRecord.h"
#include "ZEMStackUndoNotif.h"
#include "ZEMTrace.h"
#include "ZEMUIActiveUndoManager.h"
#include "ZEMUndoCommand.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUnstackUndoNotif.h"

ZEMImplementClass(ZEMExtIUIActivate, Component, ZEMEventSubscriber, "ApplicationFrame");
ZEMDeclareImplementation(ZEMExtIUIActivate, ZEMIUIActivate);

namespace {
const ZEMTrace& Trace() {
  static const ZEMTrace trace("AfrUIActivate");
  return trace;
}

// Lives only for the call that copies its matrix.
class ModelMatrixSite : public ZEMInPlace3DSite {
public:
  explicit ModelMatrixSite(const ZEMMathTransformation& matrix) : _matrix(matrix) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMInPlace3DSite>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetModelMatrix(ZEMMathTransformation* matrix) override {
    if (!matrix) return E_FAIL;
    *matrix = _matrix;
    return 0;
  }
  // The matrix is ready made, so this site has no local transformation or computation to offer.
  HRESULT GetLocalTransfo(ZEMMathTransformation*, ZEMBaseUnknown*) override { return E_FAIL; }
  HRESULT ComputeModelMatrix(ZEMInPlace3DSite*) override { return E_FAIL; }
  HRESULT CanDrawBoundingBox(ZEMBaseUnknown*) override { return E_FAIL; }

private:
  ZEMMathTransformation _matrix;
};

void HandModelMatrix(ZEMFrmEditor* editor, const ZEMMathTransformation& matrix) {
  auto site = ZEMHandle<ModelMatrixSite>::Take(new ModelMatrixSite(matrix));
  editor->SetModelMatrix(site.get());
}

// The product of the local transformations of path's 3D sites, from the
// top; after stopAfter (compared by implementation) when given.
ZEMMathTransformation PathProduct(const ZEMPathElement& path, ZEMBaseUnknown* stopAfter) {
  ZEMMathTransformation product;
  ZEMBaseUnknown* stop = stopAfter ? stopAfter->GetImpl(0) : nullptr;
  for (int i = 0; i < path.GetSize(); ++i) {
    ZEMBaseUnknown* element = path[i];
    if (ZEMInPlace3DSite_var site(element); site) {
      ZEMMathTransformation local;
      // Parent times child, in path order. An element without a 3D site, or whose GetLocalTransfo
      // does not return 0, leaves the product as it is.
      if (site->GetLocalTransfo(&local, nullptr) == 0) product = product * local;
    }
    // Tested after the multiplication, so the stop element's own transformation is included: for
    // root/part/feature with part as the stop, the result is root's times part's. A stop that is
    // not in the path lets the product run to the leaf.
    if (stop && element && element->GetImpl(0) == stop) break;
  }
  return product;
}

// A null object, or one without an alias interface, gives an empty text; callers test its length
// to choose their fallback.
ZEMUnicodeString AliasOf(ZEMBaseUnknown* object) {
  ZEMIAlias* alias = nullptr;
  if (!object || FAILED(object->QueryInterface(IID_ZEMIAlias, reinterpret_cast<void**>(&alias))) || !alias)
    return ZEMUnicodeString();
  ZEMUnicodeString text = alias->GetAlias();
  alias->Release();
  return text;
}

// The class of the object behind element (a late-typed object's is its type).
std::string ClassOf(ZEMBaseUnknown* element) {
  ZEMBaseUnknown* impl = element ? element->GetImpl(0) : nullptr;
  if (auto* object = dynamic_cast<ZEMObject*>(impl)) return object->GetType();
  return impl ? impl->IsA() : "";
}

// Every hook registered for the class of the leaf of the editor's UI-active
// object, from the last listed to the first. Only classes registered in the
// process answer: a name never loads anything.
template <class Call>
bool RunHooks(ZEMFrmEditor* editor, Call call) {
  ZEMPathElement& active = editor->GetUIActiveObject();
  if (active.GetSize() == 0) return true;
  // A leaf of class Foo is looked up under ZEMIFooUIActivated.
  const std::string interfaceName = "ZEMI" + ClassOf(active[active.GetSize() - 1]) + "UIActivated";
  ZEMListValT<ZEMString> classes = ZEMMetaClass::ListOfSupportedClass(interfaceName.c_str());
  for (int i = classes.Size(); i >= 1; --i) {
    auto* object = new ZEMObject(classes[i].ConvertToChar());
    ZEMIAfrUIActivation* hook = nullptr;
    // A class that does not answer the hook interface counts as consent. Otherwise the call
    // decides, and the first false keeps the remaining hooks from running.
    const bool go =
        FAILED(object->QueryInterface(IID_ZEMIAfrUIActivation, reinterpret_cast<void**>(&hook))) || !hook ||
        call(*hook);
    if (hook) hook->Release();
    object->Release();
    if (!go) return false;
  }
  return true;
}

std::set<ZEMBaseUnknown*>& Refusals() {
  // Allocated once and never freed, so a destructor that runs during process exit can still erase
  // from it.
  static auto* refusals = new std::set<ZEMBaseUnknown*>();
  return *refusals;
}

// Interface pointers to one object may differ, so the implementations are compared. Two nulls do
// not count as the same object.
bool SameImpl(ZEMBaseUnknown* a, ZEMBaseUnknown* b) { return a && b && a->GetImpl(0) == b->GetImpl(0); }
}  // namespace

// During construction the call resolves to this class's own menu, even when a derived class
// overrides the method.
ZEMExtIUIActivate::ZEMExtIUIActivate() : _contextualMenu(GetInitialContextualMenu()) {}

ZEMExtIUIActivate::~ZEMExtIUIActivate() {
  // A refusal that was not taken has to go with the object, or a later object at the same address
  // would seem to have refused.
  Refusals().erase(this);
  Clean();
}

// Taking a refusal also clears it, so it is reported once. UIDeactivate stores the implementation
// pointer, and that is what has to be passed here.
int ZEMAfrTakeUIDeactivationRefusal(ZEMBaseUnknown* object) { return object && Refusals().erase(object) ? 1 : 0; }

HRESULT ZEMExtIUIActivate::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIUIActivate>(this, iid, out)) return S_OK;
  return ZEMEventSubscriber::QueryInterface(iid, out);
}

ZEMIUIActivate* CreateTIEZEMIUIActivateZEMExtIUIActivate(ZEMExtIUIActivate* object) {
  return object ? static_cast<ZEMIUIActivate*>(object) : nullptr;
}

int ZEMExtIUIActivate::IsActive() { return 0; }
// With null here, UIDeactivate builds a basic global undo from the edition's transactions; an
// override that returns its own command skips that step.
ZEMCommandGlobalUndo* ZEMExtIUIActivate::GetGlobalUndo() { return nullptr; }
void ZEMExtIUIActivate::ChangePathToActivate(ZEMPathElement*) {}

ZEMDocument* ZEMExtIUIActivate::GetDocument() {
  // UIActivate reads _document directly, so the editor's document returned as a fallback here does
  // not become an undo participant.
  if (_document) return _document;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  return editor ? editor->GetDocument() : nullptr;
}

namespace {
template <class T>
void Keep(T*& member, T* value) {
  // The new value is referenced before the old one is released; setting the same object again
  // could otherwise destroy it in between.
  if (value) value->AddRef();
  if (T* old = std::exchange(member, value)) old->Release();
}
}  // namespace

void ZEMExtIUIActivate::SetDocument(ZEMDocument* document) { Keep(_document, document); }
void ZEMExtIUIActivate::SetDropSource(ZEMFrmDropSource* source) {
  Keep(_dropSource, source);
}
void ZEMExtIUIActivate::SetDropTarget(ZEMFrmDropTarget* target) {
  Keep(_dropTarget, target);
}

ZEMCmdContainer* ZEMExtIUIActivate::GetInitialContextualMenu() {
  int level = 0;
  ZEMRecord* record = ZEMRecord::GetMain();
  if (record) level = record->GetSoftwareRecordLevel("IADRecordLevel");
  // The older menu appears only when a record made at level 0 is replayed, so that the replay
  // finds the entries it expects. Without a main record the current menu is built.
  const bool old = record && record->IsReplay() && level == 0;
  struct Entry {
    const char* name;
    bool separator;
    bool oldOnly;
  };
  static const Entry entries[] = {
      {"Cut", false, false},          {"Copy", false, false},         {"Paste", false, false},
      {"PasteSpecial", false, false}, {"Separator1", true, false},    {"Delete", false, false},
      {"EditTranslation", false, false}, {"OpenProperty", false, true}, {"Separator2", true, false},
      {"SelectionSave", false, true}, {"Separator4", true, true},     {"SwapHideShow", false, true},
      {"Separator3", true, true},     {"FrmActivate", false, false},
  };
  const ZEMCmdAccess::Persistence dynamic = ZEMCmdAccess::Dynamic;
  auto* menu = new ZEMCmdContainer(ZEMString("EditorMenu"), dynamic);
  // Last to first, each one's next the one made before it.
  ZEMCmdAccess* next = nullptr;
  for (int i = static_cast<int>(std::size(entries)) - 1; i >= 0; --i) {
    const Entry& e = entries[i];
    // A skipped entry leaves next alone, so its neighbours are linked across it. Outside the old
    // case 9 of the 14 entries remain, and EditTranslation is followed directly by Separator2.
    if (e.oldOnly && !old) continue;
    ZEMCmdAccess* node = e.separator ? static_cast<ZEMCmdAccess*>(new ZEMCmdSeparator(ZEMString(e.name), dynamic))
                                     : static_cast<ZEMCmdAccess*>(new ZEMCmdStarter(ZEMString(e.name), dynamic));
    if (next) node->SetNext(next);
    next = node;
  }
  // next is now Cut, the head of the chain; the other entries hang from it through SetNext.
  menu->AddChild(next);
  return menu;
}

// Appends one name and a slash for each path element, the alias if there is one, else the class. A
// path of Part1 and an unnamed Pad gives the catalogue text followed by "Part1/Pad/".
ZEMUnicodeString ZEMExtIUIActivate::CrashContextText(const char* key, ZEMPathElement& path) {
  ZEMUnicodeString text = ZEMAfrGetCatalogMsg("ZEMFrmAbendInfo", key);
  for (int i = 0; i < path.GetSize(); ++i) {
    ZEMUnicodeString name = AliasOf(path[i]);
    if (name.GetLengthInChar() == 0) name = ZEMUnicodeString::FromUTF8(ClassOf(path[i]));
    text = text + name + ZEMUnicodeString(u"/");
  }
  return text;
}

ZEMUnicodeString ZEMExtIUIActivate::UndoText() {
  ZEMUnicodeString text;
  if (_workshop.GetLengthInChar() > 0) {
    const std::string id = _workshop.ConvertToChar();
    // The workshop's id serves as catalogue name and as the stem of the key: Foo is looked up as
    // Foo.Title in catalogue Foo. A missing title falls back to the id itself.
    text = ZEMAfrGetCatalogMsg(id.c_str(), (id + ".Title").c_str());
    if (text.GetLengthInChar() == 0) text = ZEMUnicodeString::FromUTF8(id);
  }
  if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
    // The alias of the active leaf follows the workshop title after a blank, or stands alone when
    // there is no title. With neither, the text stays empty.
    ZEMPathElement& active = editor->GetActivePath();
    if (active.GetSize() > 0)
      if (ZEMUnicodeString alias = AliasOf(active[active.GetSize() - 1]); alias.GetLengthInChar() > 0)
        text = text.GetLengthInChar() > 0 ? text + ZEMUnicodeString(u" ") + alias : alias;
  }
  return text;
}

int ZEMExtIUIActivate::GetStackedRequestCount() const {
  // -1 tells that no list has been created yet, unlike 0 for a list without live requests. Slots
  // emptied by UnstackUndoCB are not counted.
  if (!_stackedRequests) return -1;
  int count = 0;
  for (ZEMUndoRequest* request : *_stackedRequests)
    if (request) ++count;
  return count;
}

void ZEMExtIUIActivate::UIActivate(ZEMPathElement& path) {
  // Set before the first early return, so the crash context names the path even when the
  // activation goes no further.
  ZEMFrmAbendInfo::SetCommand(CrashContextText("UIActivation", path), ZEMString(), ZEMString(), ZEMString());
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor) return;
  ZEMHandle<ZEMFrmEditor> holdEditor(editor);
  // The sites and hooks called below may release this object or the editor; the handles keep both
  // alive to the end.
  ZEMHandle<ZEMExtIUIActivate> holdSelf(this);

  // The object is the deepest UI-activable element; its host the first site
  // above it, else the document.
  int objectAt = -1;
  for (int i = path.GetSize() - 1; i >= 0 && objectAt < 0; --i)
    if (ZEMIUIActivate_var(path[i])) objectAt = i;
  if (objectAt < 0) return;
  ZEMBaseUnknown* object = path[objectAt];
  ZEMInPlaceSite_var host;
  for (int i = objectAt - 1; i >= 0 && !host; --i) host = ZEMInPlaceSite_var(path[i]);
  if (!host) host = ZEMInPlaceSite_var(static_cast<ZEMBaseUnknown*>(editor->GetDocument()));
  // Apart from the crash context nothing has changed yet, so a host that refuses leaves the editor
  // as it was.
  if (!host || !host->CanInPlaceActivate()) return;
  host->OnInPlaceActivate();
  // The site has to be told before SetUIActiveObject: ZEMExtInPlaceSite::OnUIActivate records the
  // path the editor has at that moment, which is the one to restore later.
  host->OnUIActivate();
  editor->SetUIActiveObject(path);

  // RunHooks picks the hooks by the leaf of the editor's UI-active object, so the new path must
  // already be set. A hook cannot stop the activation, as the call answers true whatever happens.
  RunHooks(editor, [](ZEMIAfrUIActivation& hook) {
    hook.OnUIActivation();
    return true;
  });

  ZEMInPlace3DSite_var object3D(object);
  ZEMDocument* document = editor->GetDocument();
  ZEMInPlaceSite_var deactivation = editor->GetDeactivationSite();
  const bool documentHost = deactivation && SameImpl(deactivation.get(), document);
  // The object's own matrix is left alone when the deactivation site is the editor's document and
  // that is a ZEMPart or ZEMShape. The editor still receives the product over the whole path.
  if (object3D && !(documentHost && document &&
                    (document->IsAKindOf("ZEMPart") || document->IsAKindOf("ZEMShape"))))
    object3D->ComputeModelMatrix(ZEMInPlace3DSite_var(static_cast<ZEMBaseUnknown*>(host.get())).get());
  if (object3D) HandModelMatrix(editor, PathProduct(path, nullptr));

  ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine();
  ZEMUIActiveUndoManager* manager = engine ? engine->GetUIActiveUndoRedoManager() : nullptr;
  if (!manager) return;
  if (!_edition) {
    Trace().Trace("  Smooth UI-Activation => no Undo management\n");
    manager->Unplug();
    return;
  }
  // A positive number means this edition is already managed; going on would subscribe and register
  // a second time.
  if (_firstTransaction > 0) return;
  if (!deactivation) {
    Trace().Trace("  Deactivation site not found\n");
    return;
  }
  if (documentHost) {
    Trace().Trace("  the UIActive object is the document => no Undo management\n");
    _firstTransaction = 0;
    return;
  }
  ZEMAfrUndoRedoMode mode = ZEMAfrNoUndoRedo;
  ZEMAfrGetUndoRedoMode(mode);
  manager->SetUndoRedoMode(mode);

  _subscribedEngine = engine;
  // The list holds plain pointers and owns no request. UnstackUndoCB and DeleteAllUndoCB drop
  // those that leave the stack, so the subscriptions below are needed for the pointers to stay
  // usable.
  if (!_stackedRequests) _stackedRequests = new std::vector<ZEMUndoRequest*>();
  AddCallback(engine, "ZEMStackUndoNotif", ZEMSubscriberMethodCast(&ZEMExtIUIActivate::StackUndoCB));
  AddCallback(engine, "ZEMDeleteAllUndoNotif", ZEMSubscriberMethodCast(&ZEMExtIUIActivate::DeleteAllUndoCB));
  AddCallback(engine, "ZEMUnstackUndoNotif", ZEMSubscriberMethodCast(&ZEMExtIUIActivate::UnstackUndoCB));

  if (_document && !_participant) {
    ZEMIUndoTransaction* participant = nullptr;
    if (SUCCEEDED(_document->QueryInterface(IID_ZEMIUndoTransaction, reinterpret_cast<void**>(&participant))) &&
        participant) {
      // Only what this call added is removed again: a document the session
      // registered stays a participant after the edition.
      const int added = ZEMUndoRedoEngine::IsActive() ? ZEMUndoRedoEngine::AddIUndoTransaction(participant, 0, nullptr)
                                                      : engine->AddIUndoTransaction(participant, 0, 0);
      // The reference obtained from QueryInterface stays here until EndUndoManagement or Clean
      // releases it.
      _participant = participant;
      _participantAdded = added == 1;
    }
  }

  ZEMAfrGetUndoRedoMode(mode);
  if (mode != ZEMAfrNoUndoRedo) {
    // During an undo or redo no transaction is opened. The number EndUndoManagement negated is
    // taken up again, so -7 becomes 7 and marks the edition as managed.
    if (_firstTransaction < 0) _firstTransaction = -_firstTransaction;
  } else {
    int number = 0;
    ZEMAfrNewTransaction(ZEMUnicodeString(u"ZEMExtIUIActivate::UIActivate"), 1, number);
    _firstTransaction = number;
    // A manager that already has a positive first transaction keeps it, so an edition started
    // inside another does not move the outer start.
    if (manager->GetFirstTransaction() < 1) manager->SetFirstTransaction(number);
  }
  const ZEMUnicodeString text = UndoText();
  manager->SetLastUIActivatedObject(text);
  // The next UIDeactivate reads this text back as the previous one for its undo title.
  manager->SetLastUIDeactivatedObject(text);
}

void ZEMExtIUIActivate::UIDeactivate() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor) return;
  ZEMHandle<ZEMFrmEditor> holdEditor(editor);
  ZEMHandle<ZEMExtIUIActivate> holdSelf(this);
  // Only E_FAIL refuses; a hook that returns another failure code lets the deactivation go on.
  if (!RunHooks(editor, [](ZEMIAfrUIActivation& hook) { return hook.OnUIDeactivation() != E_FAIL; })) {
    // Left for ZEMAfrTakeUIDeactivationRefusal to pick up. The sites, the path and the undo stack
    // have not been touched at this point.
    Refusals().insert(GetImpl(0));
    return;
  }

  ZEMInPlaceSite_var deactivation = editor->GetDeactivationSite();
  if (deactivation) {
    // The reverse order of the activation. OnUIDeactivate may put the former path back in the
    // editor, as ZEMExtInPlaceSite does, so the matrix below has to be computed after it.
    deactivation->OnUIDeactivate();
    deactivation->OnInPlaceDeactivate();
  }
  // The product ends with the deactivation site's own transformation, or covers the whole path
  // when there is no such site.
  if (ZEMInPlace3DSite_var(static_cast<ZEMBaseUnknown*>(editor->GetActivationSite().get())))
    HandModelMatrix(editor, PathProduct(editor->GetUIActiveObject(), deactivation.get()));

  ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine();
  ZEMUIActiveUndoManager* manager = engine ? engine->GetUIActiveUndoRedoManager() : nullptr;
  if (!manager) return;
  if (!_edition) {
    manager->Unplug();
    return;
  }
  ZEMAfrUndoRedoMode mode = ZEMAfrNoUndoRedo;
  ZEMAfrGetUndoRedoMode(mode);
  manager->SetUndoRedoMode(mode);
  // An undo or redo is itself moving through the transactions, so the stack is left alone and only
  // the bookkeeping is closed.
  if (mode != ZEMAfrNoUndoRedo) {
    manager->SetFirstTransaction(1);
    EndUndoManagement();
    return;
  }
  if (_stackedRequests) {
    // With nothing on the engine's stack the remembered pointers no longer name stacked requests;
    // they are dropped before the next loop would call through them.
    if (engine->GetUndoNumber() <= 0)
      for (ZEMUndoRequest*& request : *_stackedRequests) request = nullptr;
    for (ZEMUndoRequest* request : *_stackedRequests)
      if (request && request->IsAKindOf("ZEMFirstStateUndoRequest")) {
        // The command's own step closes it; the edition is left as it is.
        Trace().Trace("  cannot close edition while in a command\n");
        EndUndoManagement();
        return;
      }
    for (ZEMUndoRequest*& request : *_stackedRequests)
      if (ZEMUndoRequest* taken = std::exchange(request, nullptr)) {
        // The slot was emptied by the exchange, so no pointer stays behind once the request is
        // released. A negative position means it is no longer on the stack.
        const int position = engine->GetUndoNumber(taken);
        if (position >= 0)
          if (ZEMUndoRequest* off = engine->RemoveUndo(position)) off->Release();
      }
  }

  int first = _firstTransaction;
  const int current = engine->GetCurrentTransaction();
  // Looks for a live transaction near the recorded start, downward first. With first 5 and
  // transactions 3 and 7 alive the result is 3; were 3 gone too, the upward search would give 7.
  if (!_undoEmptied && first != 0) {
    int found = 0;
    for (int n = first; n >= 1 && !found; --n)
      if (engine->IsAliveTransaction(n)) found = n;
    if (!found) {
      // Nothing at or below first is alive. The upward search ends at current, whether or not that
      // one is alive.
      int n = first;
      while (n < current && !engine->IsAliveTransaction(n)) ++n;
      found = n;
    }
    first = found;
  } else if (_undoEmptied) {
    // After the stack was emptied the old start means nothing, so the lowest live transaction is
    // taken, or 0 when there is none.
    first = 0;
    for (int n = 1; n <= current && !first; ++n)
      if (engine->IsAliveTransaction(n)) first = n;
  }
  _firstTransaction = first;
  // The negative sign tells the manager's readers that the edition has closed while keeping the
  // number. A value already negative stays.
  if (manager->GetFirstTransaction() >= 0) manager->SetFirstTransaction(-first);

  ZEMCommandGlobalUndo* globalUndo = GetGlobalUndo();
  if (!globalUndo && first != 0) {
    // With first 4 and current 7, transactions 5 to 7 are committed and the undo command below
    // names only 4. When first is the current one there is no range to commit.
    if (first + 1 <= current) engine->CommitTransaction(first + 1, current, 0);
    if (!engine->IsEmptyTransaction(first)) {
      Trace().Trace("  Create basic GlobalUndo\n");
      globalUndo = new ZEMCommandGlobalUndo();
    } else {
      // An edition that changed nothing gets no undo command, only a fresh transaction for what
      // follows.
      int number = 0;
      ZEMAfrNewTransaction(ZEMUnicodeString(u"ZEMExtIUIActivate::UIDeactivate (No Global Undo required)"), 1, number);
    }
  } else if (!globalUndo) {
    Trace().Trace("  No Context edition global Undo\n");
  }
  if (globalUndo) {
    // Looked up once per process, at the first deactivation that needs it; a missing catalogue
    // entry gives "Edition".
    static const ZEMUnicodeString base = [] {
      ZEMUnicodeString text = ZEMAfrGetCatalogMsg("UndoRedo", "UndoRedo.UIDeactivationTxt");
      return text.GetLengthInChar() > 0 ? text : ZEMUnicodeString(u"Edition");
    }();
    ZEMUnicodeString title = base;
    // Read before it is overwritten: the title carries the text stored earlier, while the new one
    // waits for the next deactivation. A stored "Pad.1" gives "Edition : Pad.1".
    const ZEMUnicodeString previous = manager->GetLastUIDeactivatedObject();
    manager->SetLastUIDeactivatedObject(UndoText());
    if (previous.GetLengthInChar() > 0) title = title + ZEMUnicodeString(u" : ") + previous;
    auto* command = new ZEMUndoCommand(globalUndo, title, title, nullptr);
    // Checked again because the searches above can end on a transaction that is not alive.
    if (first > 0 && engine->IsAliveTransaction(first)) command->AddTransaction(first);
    manager->SetGlobalUndo(command);
  }
  EndUndoManagement();
}

void ZEMExtIUIActivate::EndUndoManagement() {
  if (ZEMIUndoTransaction* participant = std::exchange(_participant, nullptr)) {
    // The flag is cleared together with the removal, so a later Clean cannot remove the
    // participant again.
    if (std::exchange(_participantAdded, false)) ZEMAfrRemoveIUndoTransaction(participant);
    participant->Release();
  }
  // _subscribedEngine yields null once the engine has gone, and there is then nothing to
  // unsubscribe from.
  if (ZEMDiaNoEngine* engine = _subscribedEngine.Get()) RemoveSubscriberCallbacks(engine);
  _subscribedEngine = nullptr;
  // Only pointers are dropped and the vector itself is kept for the next edition.
  if (_stackedRequests) _stackedRequests->clear();
  _undoEmptied = 0;
  // An open 7 becomes -7: UIActivate no longer sees a managed edition, yet an undo or redo can
  // take the number up again.
  _firstTransaction = -_firstTransaction;
}

// Each member is emptied as it is given up, so Clean can run more than once. Unlike
// EndUndoManagement it also frees the menu, the document, the drop objects and the request list,
// and leaves _firstTransaction as it is.
void ZEMExtIUIActivate::Clean() {
  if (ZEMCmdContainer* menu = std::exchange(_contextualMenu, nullptr)) menu->Release();
  if (ZEMIUndoTransaction* participant = std::exchange(_participant, nullptr)) {
    if (std::exchange(_participantAdded, false)) ZEMAfrRemoveIUndoTransaction(participant);
    participant->Release();
  }
  SetDocument(nullptr);
  SetDropSource(nullptr);
  SetDropTarget(nullptr);
  // Frees the vector alone; the requests in it were never owned.
  delete std::exchange(_stackedRequests, nullptr);
  if (ZEMDiaNoEngine* engine = _subscribedEngine.Get()) RemoveSubscriberCallbacks(engine);
  _subscribedEngine = nullptr;
}

void ZEMExtIUIActivate::StackUndoCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* stacked = dynamic_cast<ZEMStackUndoNotif*>(notification);
  if (!_stackedRequests || !stacked || !stacked->request) return;
  // A request stacked again, for instance by a redo, is kept once, so UIDeactivate handles it
  // once.
  for (ZEMUndoRequest* request : *_stackedRequests)
    if (request == stacked->request) return;
  _stackedRequests->push_back(stacked->request);
}

void ZEMExtIUIActivate::UnstackUndoCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* unstacked = dynamic_cast<ZEMUnstackUndoNotif*>(notification);
  if (!_stackedRequests || !unstacked) return;
  // The slot is emptied and not erased, so the vector keeps its size and UIDeactivate's loop stays
  // valid if RemoveUndo brings this notification.
  for (ZEMUndoRequest*& request : *_stackedRequests)
    if (request == unstacked->request) request = nullptr;
}

void ZEMExtIUIActivate::DeleteAllUndoCB(const char*, void*, ZEMNotification* notification, void*, int) {
  if (!_stackedRequests || !notification) return;
  // The pointers are forgotten without a release, since the list holds no references.
  _stackedRequests->clear();
  // Makes UIDeactivate search for its first transaction from 1 and ignore the recorded start.
  _undoEmptied = 1;
}

// Tells whether another active editor already has the UI-activable object of this path as its own.
// The current editor is left out, and a missing editor, list or activable object gives 0.
unsigned char ZEMFrmIsAlreadyUIActive(ZEMPathElement& path) {
  ZEMFrmEditor* current = ZEMFrmEditor::GetCurrentEditor();
  if (!current) return 0;
  std::unique_ptr<ZEMListPtrZEMFrmEditor> editors(ZEMFrmContext::GetActiveEditorList());
  if (!editors) return 0;
  void* mine = nullptr;
  if (FAILED(path.Search(IID_ZEMIUIActivate, &mine)) || !mine) return 0;
  // Search hands over a reference, which Take adopts without adding one; the handle releases it on
  // every way out.
  auto held = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(mine));
  for (int i = 1; i <= editors->Size(); ++i) {
    ZEMFrmEditor* editor = (*editors)[i];
    if (!editor || editor == current) continue;
    void* theirs = nullptr;
    if (FAILED(editor->GetUIActiveObject().Search(IID_ZEMIUIActivate, &theirs)) || !theirs) continue;
    auto other = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(theirs));
    // Identity is that of the interface pointers, so two editors match only when both searches end
    // at the same object.
    if (other.get() == held.get()) return 1;
  }
  return 0;
}
