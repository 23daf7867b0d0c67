/*
 * Implements the OLE server object that ties a container to one document and its editor. A
 * container first creates or loads a document through a storage or a file, then opens it with a
 * verb, saves it and closes it; the smaller interface classes forward these calls here. The
 * reference count drives the lifetime: losing the last outside reference can close the editor, and
 * reaching zero deletes the object. Class-wide flags say whether OLE is active, whether in-place
 * editing is allowed and whether the process is exiting, and most paths depend on them.
 * Registration in the running object table and advise holders carry changes back to clients.
 */
#include "ZEMOleDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "CClassFactory.h"
#include "Orvix.h"
#include "ZEMApplication.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMDlgNotify.h"
#include "ZEMDocument.h"
#include "ZEMDocumentServices.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMIEditor.h"
#include "ZEMIFileMenuMethods.h"
#include "ZEMIPersistent.h"
#include "ZEMMsgCatalog.h"
#include "ZEMOleText.h"
#include "ZEMOleTrace.h"
#include "ZEMSession.h"
#include "ZEMStorageManager.h"
#include "ZEMSysOLEAddrValidate.h"
#include "ZEMWinCom.h"
#include "ZEMWinMainWindow.h"
#include "ZEMWinMessageBox.h"

// Goes from 0 to 1 when the first object installs the exit callback, and to 2 when the process
// exits. Application locks are taken and given back only while it is 1.
int ZEMOleDocument::sExitStatus = 0;
int ZEMOleDocument::sOleActivated = 0;
// -1 means not yet decided; IsInPlaceAllowed then settles it as 0 or 1.
int ZEMOleDocument::sInPlace = -1;
ZEMOleDocument::ZEMOleRegPolicy ZEMOleDocument::sRegPolicy = ZEMOleDocument::NotDecided;

namespace {
int objectCount = 0;

// Box styles of the server's messages.
constexpr ZEMDlgStyle kOkBox = 0;
constexpr ZEMDlgStyle kExclamationBox = 0x4;

void ShowBox(const char* key, const char* englishDefault, const char* title, ZEMDlgStyle style) {
  // A catalogue text is preferred. LoadMessage returns an empty string for a missing or unusable
  // one, and the English default then takes its place.
  ZEMUnicodeString text = ZEMOleDocument::LoadMessage(key);
  if (text.IsEmpty()) text = ZEMUnicodeString::FromUTF8(englishDefault);
  auto* box = new ZEMDlgNotify(nullptr, ZEMString(key), style);
  box->DisplayBlocked(text, ZEMUnicodeString::FromUTF8(title));
  ZEMCommandDeletion(box);
}

bool IsType(const char* type, const char* name) { return std::strcmp(type, name) == 0; }

// The application's own editor of a document, through its ZEMIEditor.
ZEMFrmEditor* EditorOf(ZEMDocument* document) {
  ZEMHandle<ZEMIEditor> editing(document);
  if (!editing) return nullptr;
  // Gives null when the editor is absent or of another class, so callers test a single result.
  return dynamic_cast<ZEMFrmEditor*>(editing->GetEditor());
}

// Keeps a storage address declared for storage names while it lives.
class DeclaredStorage {
public:
  explicit DeclaredStorage(IStorage* storage) : _storage(storage) { ZEMSysOLEAddrValidate(_storage, 0); }
  ~DeclaredStorage() { ZEMSysOLEAddrValidate(_storage, 1); }
  DeclaredStorage(const DeclaredStorage&) = delete;
  DeclaredStorage& operator=(const DeclaredStorage&) = delete;

private:
  IStorage* _storage;
};

}  // namespace

// ---------------------------------------------------------------- life

ZEMOleDocument::ZEMOleDocument(const char* type, ZEMFrmEditor* editor) : _editor(editor), _madeByEditor(editor ? 1 : 0) {
  if (type) {
    const std::size_t length = std::strlen(type);
    // A longer type is cut to MaxTypeLength bytes, so types that differ only after that point are
    // treated as the same.
    std::memcpy(_type, type, length < MaxTypeLength ? length : MaxTypeLength);
    if (length > static_cast<std::size_t>(MaxTypeLength) && ZEMOleTrace().IsActive())
      ZEMOleTrace().Trace("Error : Document extension length should be inferior to %d\n", MaxTypeLength);
  }
  if (sExitStatus == 0) {
    sExitStatus = 1;
    std::atexit(&ZEMOleDocument::ExitCallBack);
  }
  ++objectCount;
  ZEMOleTraceCall("ZEMOleDocument::ZEMOleDocument", this);
}

// Lets go of everything in dependency order: the table registration first, then the observers and
// sites, then the editor, and the document last. Each pointer is exchanged with null before its
// release, so code called back meanwhile finds no half-released member.
ZEMOleDocument::~ZEMOleDocument() {
  ZEMOleTraceCall("ZEMOleDocument::~ZEMOleDocument", this);
  ROTRevoke();
  if (IOleAdviseHolder* holder = std::exchange(_oleAdviseHolder, nullptr)) {
    holder->SendOnClose();
    holder->Release();
  }
  if (IDataAdviseHolder* holder = std::exchange(m_lpDataAdviseHolder, nullptr)) holder->Release();
  if (IOleClientSite* site = std::exchange(_clientSite, nullptr)) site->Release();
  // Must precede the release of _ipFrame below, because the frame has to drop the shared menu and
  // take back its own pop-ups.
  DestroyOleSharedMenuBar();
  if (IOleDocumentSite* site = std::exchange(_docSite, nullptr)) site->Release();
  if (IOleInPlaceSite* site = std::exchange(_ipSite, nullptr)) site->Release();
  if (IOleInPlaceFrame* frame = std::exchange(_ipFrame, nullptr)) frame->Release();
  // Set before the disconnection and the editor's farewell: from here on Release only counts and
  // LockApplication takes nothing, so references taken and dropped by those calls cannot start a
  // second deletion.
  _destroying = 1;
  if (sOleActivated == 1) CoDisconnectObject(this, 0);
  if (ZEMFrmEditor* editor = std::exchange(_editor, nullptr)) {
    // The editor may already serve another OLE object, whose link must stay.
    if (editor->GetOleDocument() == this) editor->SetOleDocument(nullptr);
    // A close that waited for the container finishes now.
    if (_closeOnLastRelease) editor->OleDocumentReleased(this);
  }
  _view.reset();
  _pendingCommand.Reset();
  _mainWindow = nullptr;
  ReleaseStorage();
  if (ZEMDocument* document = std::exchange(_document, nullptr)) document->Release();
  --objectCount;
}

void ZEMOleDocument::ExitCallBack() { sExitStatus = 2; }

// The editor's link back to this object counts as one reference of its own. Subtracting it lets
// Release see when no outside client is left.
ULONG ZEMOleDocument::OwnReferences() const {
  return _editor && _editor->GetOleDocument() == this ? 1 : 0;
}

void ZEMOleDocument::LockApplication() {
  auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
  // Nothing is locked during destruction or process exit. Only a lock really taken is counted, so
  // UnlockApplication can match it exactly.
  if (!application || _destroying || sExitStatus != 1) return;
  application->AddRef2();
  ++_applicationLocks;
}

void ZEMOleDocument::UnlockApplication() {
  auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
  // Only the locks this object took: an application made after them never
  // counted them.
  if (!application || sExitStatus != 1 || _applicationLocks == 0) return;
  // The counter drops before the application is called, so a nested call already sees the reduced
  // number.
  --_applicationLocks;
  application->Release2();
}

// Each reference also locks the application, which Release undoes, so the application is held for
// as long as clients hold this object.
ULONG ZEMOleDocument::AddRef() {
  ++_cRef;
  LockApplication();
  return _cRef;
}

// With the editor's link counted, a drop from 2 to 1 means the last container has gone, and the
// editor is closed. That usually brings further releases into this method; _releasing keeps them
// from closing or deleting again, and the outer call decides on deletion afterwards.
ULONG ZEMOleDocument::Release() {
  if (_cRef == 0) return 0;  // an unbalanced release changes nothing
  // Kept in a local variable because the object may be gone when the value is returned.
  const ULONG count = --_cRef;
  if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::Release %p count %lu\n", (void*)this, count);
  if (_destroying) return count;
  // Only a container's object closes its editor: the one an editor made
  // for its own document belongs to that editor.
  if (!_madeByEditor && !_releasing && count == OwnReferences() && _editor && !_editor->GetClosingStatus()) {
    _releasing = 1;
    ZEMFrmEditor* editor = _editor;
    // A file that the user has opened for editing outlives its container, so the editor is only
    // detached. An embedded document, or a file never opened, is closed with it.
    if (_insertionType == FromFile && _openEdit) {
      _editor = nullptr;
      editor->SetOleDocument(nullptr);  // the user goes on with it
    } else {
      editor->Close();
    }
    _openEdit = 0;
    _releasing = 0;
  }
  // Reads _cRef afresh, since closing or detaching the editor may have lowered it after count was
  // taken.
  const bool destroy = _cRef == 0 && !_releasing;
  // Has to come before the deletion, because it uses _applicationLocks.
  UnlockApplication();
  if (destroy) delete this;
  return count;
}

// Returns the member that implements the interface, with a reference added. The in-place
// interfaces exist only where IsInPlaceAllowed says so, and the view only after CreateView;
// otherwise the answer is null and E_NOINTERFACE.
HRESULT ZEMOleDocument::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const bool inPlace = IsInPlaceAllowed() != 0;
  if (ZEMOleTrace().IsActive())
    ZEMOleTrace().Trace("ZEMOleDocument::QueryInterface %p %s\n", (void*)this, GetIIDName(iid));
  IUnknown* answer = nullptr;
  if (iid == IID_IUnknown) answer = this;
  else if (iid == IID_IOleObject) answer = &_oleObject;
  else if (iid == IID_IDataObject) answer = &_dataObject;
  else if (iid == IID_IPersistStorage || iid == IID_IPersist) answer = &_persistStorage;
  else if (iid == IID_IPersistFile) answer = &_persistFile;
  else if (inPlace && iid == IID_IOleInPlaceObject) answer = &_ipObject;
  else if (inPlace && iid == IID_IOleInPlaceActiveObject) answer = &_ipaObject;
  else if (inPlace && iid == IID_IOleDocument) answer = &_document2;
  else if (inPlace && iid == IID_IOleDocumentView) answer = _view.get();
  if (!answer) return E_NOINTERFACE;
  answer->AddRef();
  *out = answer;
  return S_OK;
}

void ZEMOleDocument::SetFrmEditor(ZEMFrmEditor* editor) { _editor = editor; }
void ZEMOleDocument::SetEditor(ZEMFrmEditor* editor) { SetFrmEditor(editor); }

// ---------------------------------------------------------------- persistence

void ZEMOleDocument::HoldStorage(IStorage* storage) {
  ReleaseStorage();
  _storage = storage;
  if (_storage) _storage->AddRef();
}

void ZEMOleDocument::ReleaseStorage() {
  if (IStorage* storage = std::exchange(_storage, nullptr)) storage->Release();
}

void ZEMOleDocument::DropEditorAndDocument() {
  // Detached first: the editor's close must not wait for this object.
  if (ZEMFrmEditor* editor = std::exchange(_editor, nullptr)) {
    if (editor->GetOleDocument() == this) editor->SetOleDocument(nullptr);
    editor->Close();
  }
  if (ZEMDocument* document = std::exchange(_document, nullptr)) document->Release();
}

// Creates an empty document in a container's storage. Refused types and a null storage return
// before the current document is dropped, whereas a later failure leaves the object with neither
// editor nor document.
HRESULT ZEMOleDocument::InitNew(IStorage* storage) {
  ZEMOleTraceCall("ZEMOleDocument::InitNew", this);
  if (IsType(_type, "model")) {
    ShowBox("ModelCreation", "Creation of ZEMIA Model is not allowed", "ZEMIA", kOkBox);
    return E_FAIL;
  }
  if (IsType(_type, "ZEMIA")) {
    ShowBox("ZEMIACreation", "Creation of ZEMIA Compound File is not allowed", "ZEMIA", kOkBox);
    return E_FAIL;
  }
  if (!storage) return E_FAIL;
  // A second creation replaces the first document.
  DropEditorAndDocument();
  _insertionType = InStorage;
  if (!ZEMSession::Exists()) ZEMSession::Create_Session("test session");
  ZEMDocument* document = nullptr;
  if (FAILED(ZEMDocumentServices::New(_type, &document)) || !document) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InitNew no document of type %s\n", _type);
    return E_FAIL;
  }
  // Adopts the reference returned by New, so no AddRef is needed, unlike in InternalLoad.
  _document = document;
  _document->SetStorageName(StoragePseudoName(storage, _type));
  // The flag is raised only around the editor's creation, which then knows that an OLE object
  // started it. It is lowered before the result is tested, so a failure cannot leave it set.
  ZEMFrmEditor::SetInitByOleDocument(1);
  ZEMFrmEditor* editor = EditorOf(_document);
  ZEMFrmEditor::SetInitByOleDocument(0);
  if (!editor) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InitNew no editor\n");
    DropEditorAndDocument();
    return E_FAIL;
  }
  _editor = editor;
  // The link must exist before InitFromOleDocument runs.
  editor->SetOleDocument(this);
  editor->InitFromOleDocument();
  return S_OK;
}

HRESULT ZEMOleDocument::Load(const OLECHAR* file, unsigned long) {
  ZEMOleTraceCall("ZEMOleDocument::Load", this);
  std::string name;
  // Kept as UTF-8: a name that does not convert, or is too long, is refused
  // rather than changed into another file's name.
  if (!file || !ZEMOleText::ToUTF8(file, ZEMOleText::MaxNameLength, name)) return E_FAIL;
  // A storage name from outside would designate an object of this process.
  if (name.rfind("ISTO:", 0) == 0) return E_FAIL;
  // Recorded before loading, because Release, Close, NotifySave and GetData treat a document from
  // a file differently from one in a storage.
  _insertionType = FromFile;
  return InternalLoad(ZEMUnicodeString::FromUTF8(name));
}

HRESULT ZEMOleDocument::LoadFromStorage(IStorage* storage) {
  ZEMOleTraceCall("ZEMOleDocument::LoadFromStorage", this);
  if (IsType(_type, "model") || !storage) return E_FAIL;
  _insertionType = InStorage;
  // The pseudo name carries only the address, so the address must remain declared for the whole of
  // the opening.
  DeclaredStorage declared(storage);
  return InternalLoad(StoragePseudoName(storage, _type));
}

// Opens the document under a file name or a pseudo name and binds its editor to this object. The
// previous pair is dropped only once the frame's file methods are found, so an early failure
// leaves it in place.
HRESULT ZEMOleDocument::InternalLoad(const ZEMUnicodeString& name) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMHandle<ZEMIFileMenuMethods> methods(frame);
  if (!methods) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InternalLoad no ZEMIFileMenuMethods\n");
    return E_FAIL;
  }
  DropEditorAndDocument();
  ZEMFrmEditor::SetInitByOleDocument(1);
  // The load mode is process-wide, so the caller's value is saved and put back right after the
  // opening, before any result is examined.
  const int loadMode = ZEMStorageManager::GetLoadMode();
  ZEMStorageManager::SetLoadMode(1);
  ZEMDocument* document = methods->OpenDocument(name, 0, 1);
  ZEMStorageManager::SetLoadMode(loadMode);
  HRESULT result = S_OK;
  if (!document) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InternalLoad nothing opened\n");
    result = E_FAIL;
  } else if (ZEMFrmEditor* editor = EditorOf(document)) {
    _document = document;
    // Takes this object's own reference, which DropEditorAndDocument or the destructor gives back.
    _document->AddRef();
    _editor = editor;
    editor->SetOleDocument(this);
    // Only a real file is registered for other clients to find; a pseudo name means nothing
    // outside this process.
    if (!ZEMDocumentServices::IsStorageName(name)) editor->ROTRegister(name.ToUTF8().c_str());
  } else {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InternalLoad no editor\n");
    result = E_FAIL;
  }
  ZEMFrmEditor::SetInitByOleDocument(0);
  return result;
}

// Writes the document through its editor into the container's storage. A modified document first
// announces its change, and holders hear of the save only after it succeeded.
HRESULT ZEMOleDocument::SaveToStorage(IStorage* storage, int sameAsLoad) {
  ZEMOleTraceCall("ZEMOleDocument::SaveToStorage", this);
  _insertionType = InStorage;
  if (IsType(_type, "model")) {
    ShowBox("ModelEmbed", "Embedding of ZEMIA Model is not allowed", "ZEMIA", kExclamationBox);
    return E_FAIL;
  }
  if (IsDirty() == S_OK) NotifyDataChange();
  // Without editor nothing is saved, and the container must know it.
  if (!_editor || !storage) return E_FAIL;
  HRESULT saved = E_FAIL;
  {
    // The inner block ends the declaration as soon as the editor has written, before advise
    // holders are called.
    DeclaredStorage declared(storage);
    saved = _editor->SaveToStorage(storage, sameAsLoad);
  }
  // Anything but zero counts as failure, so a success code such as S_FALSE also becomes E_FAIL.
  if (saved != 0) return E_FAIL;
  if (_oleAdviseHolder) _oleAdviseHolder->SendOnSave();
  return S_OK;
}

// S_OK means modified and S_FALSE unmodified. Both are success codes, so callers must compare with
// S_OK rather than use SUCCEEDED. A missing document or persistence interface counts as
// unmodified.
HRESULT ZEMOleDocument::IsDirty() {
  if (!_document) {
    ZEMOleTraceCall("ZEMOleDocument::IsDirty no document", this);
    return S_FALSE;
  }
  ZEMHandle<ZEMIPersistent> persistent(_document);
  if (!persistent) {
    ZEMOleTraceCall("ZEMOleDocument::IsDirty no ZEMIPersistent", this);
    return S_FALSE;
  }
  return persistent->IsModified() ? S_OK : S_FALSE;
}

// An unknown type still succeeds, with CLSID_NULL; callers that need a real class must check for
// it.
HRESULT ZEMOleDocument::GetClassId(GUID* out) {
  if (!out) return E_POINTER;
  const int row = CClassFactory::FindType(_type);
  if (row < 0) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::GetClassId unknown type %s\n", _type);
    *out = CLSID_NULL;
  } else {
    *out = CClassFactory::sClassId[row];
  }
  return S_OK;
}

HRESULT ZEMOleDocument::GetCurFile(OLECHAR** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!_document) return E_FAIL;
  *out = ZEMOleText::TaskCopy(_document->StorageName().u16());
  return *out ? S_OK : E_FAIL;
}

int ZEMOleDocument::SaveEmbed() { return _clientSite ? _clientSite->SaveObject() : E_FAIL; }

// ---------------------------------------------------------------- running object table

HRESULT ZEMOleDocument::ROTRegister(const char* name) {
  ZEMOleTraceCall("ZEMOleDocument::ROTRegister", this);
  if (sOleActivated != 1) return S_FALSE;
  std::u16string wide;
  if (!name || !ZEMOleText::ToUTF16(name, ZEMOleText::MaxNameLength, wide)) return E_FAIL;
  IRunningObjectTable* table = nullptr;
  if (FAILED(GetRunningObjectTable(0, &table)) || !table) return E_FAIL;
  const bool wasRegistered = _rotCookie != 0;
  if (wasRegistered) table->Revoke(_rotCookie);
  if (IMoniker* old = std::exchange(_moniker, nullptr)) old->Release();
  HRESULT result = CreateFileMoniker(wide.c_str(), &_moniker);
  if (SUCCEEDED(result)) {
    if (wasRegistered && _oleAdviseHolder) _oleAdviseHolder->SendOnRename(_moniker);
    _rotCookie = 0;
    // Flag 0 asks for a weak registration: the table entry does not by itself keep the object
    // alive.
    result = table->Register(0, this, _moniker, &_rotCookie);
  }
  _rotCookie = SUCCEEDED(result) ? _rotCookie : 0;
  if (FAILED(result) && ZEMOleTrace().IsActive())
    ZEMOleTrace().Trace("ZEMOleDocument::ROTRegister failed %08X\n", static_cast<unsigned>(result));
  table->Release();
  return result;
}

// Can be called repeatedly. The cookie and the moniker are cleared even when the table cannot be
// reached.
HRESULT ZEMOleDocument::ROTRevoke() {
  if (_rotCookie) {
    IRunningObjectTable* table = nullptr;
    if (SUCCEEDED(GetRunningObjectTable(0, &table)) && table) {
      table->Revoke(_rotCookie);
      table->Release();
    }
  }
  if (IMoniker* moniker = std::exchange(_moniker, nullptr)) moniker->Release();
  _rotCookie = 0;
  return S_OK;
}

void ZEMOleDocument::NotifyDataChange() {
  ZEMOleTraceCall("ZEMOleDocument::NotifyDataChange", this);
  // Data sinks are told even without a table registration; only the change time recorded below
  // needs OLE active and a cookie.
  if (m_lpDataAdviseHolder) m_lpDataAdviseHolder->SendOnDataChange(&_dataObject, 0, 0);
  if (sOleActivated != 1 || !_rotCookie) return;
  IRunningObjectTable* table = nullptr;
  if (FAILED(GetRunningObjectTable(0, &table)) || !table) return;
  FILETIME now{};
  CoFileTimeNow(&now);
  table->NoteChangeTime(_rotCookie, &now);
  table->Release();
}

void ZEMOleDocument::NotifySave() {
  // An embedded document announces its saves from SaveToStorage, so this path serves files alone.
  if (_insertionType != FromFile) return;
  NotifyDataChange();
  if (_oleAdviseHolder) _oleAdviseHolder->SendOnSave();
}

// ---------------------------------------------------------------- data and extents

HANDLE ZEMOleDocument::GetData(unsigned short format) {
  if (IsType(_type, "model") && _insertionType == InStorage) {
    ZEMOleTraceCall("ZEMOleDocument::GetData no picture of a model", this);
    return nullptr;
  }
  return _editor ? _editor->MemoryDraw(format, _width, _height) : nullptr;
}

// Stores the size in pixels for GetData and GetExtent. At 96 pixels per inch, 5080 himetric units
// become 192 pixels. Other aspects and a null size change nothing, yet still succeed.
HRESULT ZEMOleDocument::SetExtent(unsigned long aspect, SIZE* himetric) {
  if (aspect != DVASPECT_CONTENT || !himetric) return S_OK;
  _width = XformWidthInHimetricToPixels(nullptr, himetric->cx);
  _height = XformHeightInHimetricToPixels(nullptr, himetric->cy);
  return S_OK;
}

HRESULT ZEMOleDocument::SetHostNames(const OLECHAR*, const OLECHAR* containerObject) {
  if (!containerObject) return E_FAIL;
  // The display name joins the type and the container's document: type "model" in "Letter" gives
  // "model in Letter". Without a document, the names are accepted and dropped.
  if (_document) {
    std::u16string name = ZEMUnicodeString::FromUTF8(_type).u16();
    name += u" in ";
    for (const OLECHAR* c = containerObject; *c; ++c) name.push_back(*c);
    _document->SetDisplayName(ZEMUnicodeString(name));
  }
  return S_OK;
}

// Takes or gives back one external lock for a window. The flag makes repeated calls harmless, so
// several requests to lock still need one unlock.
void ZEMOleDocument::LockByWindow(int lock) {
  if (lock == 1 && !_lockedByWindow) {
    if (sOleActivated == 1) CoLockObjectExternal(this, TRUE, TRUE);
    _lockedByWindow = 1;
  } else if (lock == 0 && _lockedByWindow) {
    // Cleared before the unlock, which may release the last reference and delete this object; no
    // member may be used after it.
    _lockedByWindow = 0;
    if (sOleActivated == 1) CoLockObjectExternal(this, FALSE, TRUE);
  }
}


// ---------------------------------------------------------------- verbs

namespace {
const char* VerbName(LONG verb) {
  switch (verb) {
    case OLEIVERB_DISCARDUNDOSTATE: return "DISCARDUNDOSTATE";
    case OLEIVERB_INPLACEACTIVATE: return "INPLACEACTIVATE";
    case OLEIVERB_UIACTIVATE: return "UIACTIVATE";
    case OLEIVERB_HIDE: return "HIDE";
    case OLEIVERB_OPEN: return "OPEN";
    case OLEIVERB_SHOW: return "SHOW";
    case OLEIVERB_PRIMARY: return "PRIMARY";
    default: return "S_INVALIDVERB";
  }
}

// The verb that opens the document, next to the standard ones.
constexpr LONG kSecondaryVerb = 1;

Orvix* Product() { return dynamic_cast<Orvix*>(ZEMApplication::MainApplication()); }

// Topmost, then back among the others: in front without staying there.
void ToFrontOnce(CWnd* window) {
  window->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  window->SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
}  // namespace

// Runs a container's verb. SHOW and PRIMARY try the document site first, then an existing in-place
// site, then in-place activation of a hidden application; failing these, they open the document in
// its own window, as OPEN and verb 1 do at once.
HRESULT ZEMOleDocument::DoVerb(LONG verb, IOleClientSite* activeSite) {
  if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::DoVerb %p %s\n", (void*)this, VerbName(verb));
  // The site passed with the verb wins over the stored one, but only for finding the document
  // site; it does not replace _clientSite.
  IOleClientSite* site = activeSite ? activeSite : _clientSite;
  if (site && IsInPlaceAllowed()) {
    IOleDocumentSite* documentSite = nullptr;
    if (SUCCEEDED(site->QueryInterface(IID_IOleDocumentSite, reinterpret_cast<void**>(&documentSite))) &&
        documentSite) {
      // The reference returned by QueryInterface moves into _docSite, so only the previous site is
      // released.
      if (IOleDocumentSite* old = std::exchange(_docSite, documentSite)) old->Release();
    }
  }
  switch (verb) {
    case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
    case OLEIVERB_INPLACEACTIVATE:
      DoIPActivate(activeSite, FALSE);
      return S_OK;
    case OLEIVERB_UIACTIVATE:
      DoIPActivate(activeSite, TRUE);
      return S_OK;
    case OLEIVERB_HIDE:
      if (_ipSite) DoUIDeactivate();
      else if (_clientSite) _clientSite->OnShowWindow(FALSE);
      return S_OK;
    case OLEIVERB_SHOW:
    case OLEIVERB_PRIMARY: {
      if (_docSite) return _docSite->ActivateMe(nullptr);
      if (_ipSite) return S_OK;
      Orvix* application = Product();
      if (application && application->GetVisibility() == 0 && IsInPlaceAllowed()) {
        DoIPActivate(activeSite, TRUE);
        return S_OK;
      }
      break;
    }
    case OLEIVERB_OPEN:
    case kSecondaryVerb: break;
    // This is a success code, so a caller testing only with SUCCEEDED does not notice that the
    // verb was unknown.
    default: return OLEOBJ_S_INVALIDVERB;
  }
  // Open editing.
  if (_ipSite) DoUIDeactivate();
  return OpenEdit(activeSite);
}

// Shows the document in the application's own window. A second call only restores or raises that
// window; the first one informs the container, makes the application visible and then shows the
// editor.
HRESULT ZEMOleDocument::OpenEdit(IOleClientSite* site) {
  if (ZEMOleTrace().IsActive())
    ZEMOleTrace().Trace("ZEMOleDocument::OpenEdit %p site %p\n", (void*)this, (void*)site);
  CWnd* mainWindow = AfxGetThread()->m_pMainWnd;
  if (_openEdit == 1) {
    ZEMOleTraceCall("ZEMOleDocument::OpenEdit already open", this);
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    ZEMApplicationDocument* document = frame ? frame->GetApplicationDocument() : nullptr;
    if (document && document->IsMinimized()) {
      document->Restore();
      return S_OK;
    }
    if (mainWindow) ToFrontOnce(mainWindow);
    return S_OK;
  }
  // Checked before the container is told anything, so it does not mark as open an object that
  // cannot be shown.
  if (!_editor) return E_FAIL;
  if (_clientSite) {
    _clientSite->ShowObject();
    _clientSite->OnShowWindow(TRUE);
  }
  if (ZEMCommand* pending = _pendingCommand.Get()) {
    // The member is emptied first, so nothing reached by the deletion finds the dying command
    // through it.
    _pendingCommand.Reset();
    ZEMCommandDeletion(pending);
  }
  if (Orvix* application = Product()) {
    CClassFactory::DeclareAllTheOLEClassFactories(application);
    application->SetVisibility(1);
  }
  if (mainWindow) {
    mainWindow->BringWindowToTop();
    ToFrontOnce(mainWindow);
    if (mainWindow->IsIconic()) mainWindow->ShowWindow(SW_RESTORE);
  }
  _editor->Show();
  // Set once the editor is shown. Besides guarding against a second opening, it makes Release
  // leave a file's editor to the user.
  _openEdit = 1;
  return S_OK;
}

// Saves according to the option, then closes the editor. OLECLOSE_SAVEIFDIRTY saves a modified
// document silently, OLECLOSE_PROMPTSAVE asks about it, and other options close without saving.
// The user's cancel returns before anything has changed.
HRESULT ZEMOleDocument::Close(DWORD option) {
  ZEMOleTraceCall("ZEMOleDocument::Close", this);
  bool save = false;
  if (option == OLECLOSE_SAVEIFDIRTY) {
    save = IsDirty() == S_OK;
  } else if (option == OLECLOSE_PROMPTSAVE && IsDirty() == S_OK) {
    ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    HWND owner = ZEMWinWindowHandle(frame ? frame->GetApplicationDocument() : nullptr);
    const int answer = MessageBoxW(owner, u"Do you want to save modifications ?", u"ZEMIA", MB_YESNOCANCEL);
    if (answer == IDCANCEL) return OLE_E_PROMPTSAVECANCELLED;
    save = answer == IDYES;
  }
  if (save) {
    if (_insertionType == InStorage) {
      // An embedded document cannot choose its own storage: the container is asked to save it and
      // supplies the storage.
      if (_clientSite) _clientSite->SaveObject();
    } else {
      NotifyDataChange();
      ZEMHandle<ZEMIPersistent> persistent(_document);
      if (persistent && FAILED(persistent->Save()))
        ZEMOleTraceCall("ZEMOleDocument::Close the save failed", this);
      if (_oleAdviseHolder) _oleAdviseHolder->SendOnSave();
    }
  }
  // An editor already closing may be the very one that led here, so it is not closed twice.
  if (_editor && !_editor->GetClosingStatus()) _editor->Close();
  _openEdit = 0;
  ReleaseStorage();
  if (Orvix* application = Product()) CClassFactory::DeclareAllTheOLEClassFactories(application);
  return S_OK;
}

// ---------------------------------------------------------------- document view and in-place steps

HRESULT ZEMOleDocument::CreateView(IOleInPlaceSite* site, IStream* state, DWORD, IOleDocumentView** out) {
  ZEMOleTraceCall("ZEMOleDocument::CreateView", this);
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (_view) return E_FAIL;
  _view = std::make_unique<COleDocumentView>(this);
  _view->AddRef();
  if (site) _view->SetInPlaceSite(site);
  if (state) _view->ApplyViewState(state);
  *out = _view.get();
  return S_OK;
}

HRESULT ZEMOleDocument::EnumViews(IEnumOleDocumentViews** outEnum, IOleDocumentView** outView) {
  ZEMOleTraceCall("ZEMOleDocument::EnumViews", this);
  if (!outEnum || !outView) return E_INVALIDARG;
  *outEnum = nullptr;
  *outView = nullptr;
  return E_NOTIMPL;
}

HRESULT ZEMOleDocument::GetDocMiscStatus(DWORD* out) {
  ZEMOleTraceCall("ZEMOleDocument::GetDocMiscStatus", this);
  if (!out) return E_INVALIDARG;
  *out = 0;
  return S_OK;
}

IOleDocumentView* ZEMOleDocument::GetView() const { return _view.get(); }

HRESULT ZEMOleDocument::DoIPActivate(IOleClientSite*, int) {
  ZEMOleTraceCall("ZEMOleDocument::DoIPActivate", this);
  return S_OK;
}
HRESULT ZEMOleDocument::DoUIActivate() {
  ZEMOleTraceCall("ZEMOleDocument::DoUIActivate", this);
  return S_OK;
}
void ZEMOleDocument::DoIPDeactivate() { ZEMOleTraceCall("ZEMOleDocument::DoIPDeactivate", this); }
void ZEMOleDocument::DoUIDeactivate() { ZEMOleTraceCall("ZEMOleDocument::DoUIDeactivate", this); }
HRESULT ZEMOleDocument::OnDocWindowActivate(int) {
  ZEMOleTraceCall("ZEMOleDocument::OnDocWindowActivate", this);
  return S_OK;
}
HRESULT ZEMOleDocument::OnFrameWindowActivate(int) {
  ZEMOleTraceCall("ZEMOleDocument::OnFrameWindowActivate", this);
  return S_OK;
}
HRESULT ZEMOleDocument::ContextSensitiveHelp(int) {
  ZEMOleTraceCall("ZEMOleDocument::ContextSensitiveHelp", this);
  return S_OK;
}
HRESULT ZEMOleDocument::IPToolsRenegotiate() {
  ZEMOleTraceCall("ZEMOleDocument::IPToolsRenegotiate", this);
  return S_OK;
}

void ZEMOleDocument::SetOleIPFrame(IOleInPlaceFrame* frame) {
  // The new frame is referenced before the old is released, so setting the same frame again cannot
  // drop its last reference.
  if (frame) frame->AddRef();
  if (IOleInPlaceFrame* old = std::exchange(_ipFrame, frame)) old->Release();
}

void ZEMOleDocument::SetOleIPSite(IOleInPlaceSite* site) {
  if (site) site->AddRef();
  if (IOleInPlaceSite* old = std::exchange(_ipSite, site)) old->Release();
}

void ZEMOleDocument::SetPendingCommand(ZEMCommand* command) { _pendingCommand = command; }
ZEMCommand* ZEMOleDocument::GetPendingCommand() const { return _pendingCommand.Get(); }

// ---------------------------------------------------------------- shared menu

int ZEMOleDocument::BuildOleSharedMenuBar() {
  ZEMOleTraceCall("ZEMOleDocument::BuildOleSharedMenuBar", this);
  // A second build replaces the first, whose menu would be lost.
  DestroyOleSharedMenuBar();
  _sharedMenu = CreateMenu();
  OLEMENUGROUPWIDTHS widths{};
  if (_ipFrame) _ipFrame->InsertMenus(_sharedMenu, &widths);
  // The main window's bar: the application document window's.
  CWnd* mainWindow = AfxGetThread()->m_pMainWnd;
  HWND window = ZEMWinWindowHandle(mainWindow ? mainWindow->GetWindow() : nullptr);
  HMENU bar = window ? GetMenu(window) : nullptr;
  // Remembers every borrowed pop-up, so that DestroyOleSharedMenuBar can tell them from the
  // container's.
  _menuList.clear();
  const int items = bar ? GetMenuItemCount(bar) : 0;
  for (int i = 0; i < items; ++i)
    if (HMENU popup = GetSubMenu(bar, i)) _menuList.push_back(popup);
  const int n = static_cast<int>(_menuList.size());
  // With n = 6 and container groups of one menu each, pop-up 2 goes to position 1, 3 to 1 + 1 + 1
  // = 3, 4 to position 4, and 6 to the end; 1 and 5 are left out. The widths become 1, 2 and 1.
  // Fewer than four pop-ups add nothing.
  if (n >= 4) {
    int k = 0;
    for (int i = 0; i < items; ++i) {
      HMENU popup = GetSubMenu(bar, i);
      if (!popup) continue;
      // Counts pop-ups only, so plain items in the bar do not shift the numbering, while i remains
      // the true menu position.
      ++k;
      // Pop-up 2 after the container's File group, 3 to n - 2 after its
      // Container group, n at the end; 1 and n - 1 stay out, and so does one
      // whose place comes out as 0.
      LONG position = 0;
      if (k == 2) position = widths.width[0];
      else if (k >= 3 && k <= n - 2) position = widths.width[0] + widths.width[2] + k - 2;
      // The last pop-up is appended even where the computed position would be 0.
      if (k == n) position = GetMenuItemCount(_sharedMenu);
      else if (position <= 0) continue;
      OLECHAR text[100] = {};
      GetMenuStringW(bar, static_cast<UINT>(i), text, 100, MF_BYPOSITION);
      InsertMenuW(_sharedMenu, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP,
                  reinterpret_cast<UINT_PTR>(popup), text);
    }
    widths.width[1] = 1;
    widths.width[3] = n - 4;
    widths.width[5] = 1;
  }
  _menuDescriptor = OleCreateMenuDescriptor(_sharedMenu, &widths);
  if (_ipFrame) _ipFrame->SetMenu(_sharedMenu, _menuDescriptor, window);
  return 1;
}

// Undoes the build in reverse: the frame lets go of the menu, the descriptor goes, borrowed
// pop-ups are detached, and the container removes its own. Without a shared menu there is nothing
// to do.
void ZEMOleDocument::DestroyOleSharedMenuBar() {
  if (!_sharedMenu) return;
  ZEMOleTraceCall("ZEMOleDocument::DestroyOleSharedMenuBar", this);
  if (_ipFrame) _ipFrame->SetMenu(nullptr, nullptr, nullptr);
  OleDestroyMenuDescriptor(_menuDescriptor);
  _menuDescriptor = nullptr;
  // Goes backwards because a removal shifts the items after it, not those still to be visited.
  for (int i = GetMenuItemCount(_sharedMenu) - 1; i >= 0; --i) {
    HMENU popup = GetSubMenu(_sharedMenu, i);
    auto lent = std::find(_menuList.begin(), _menuList.end(), popup);
    if (!popup || lent == _menuList.end()) continue;
    // DestroyMenu also destroys the submenus it finds. RemoveMenu only detaches the pop-up, which
    // the main window still uses.
    RemoveMenu(_sharedMenu, static_cast<UINT>(i), MF_BYPOSITION);
    _menuList.erase(lent);
  }
  if (_ipFrame) _ipFrame->RemoveMenus(_sharedMenu);
  DestroyMenu(_sharedMenu);
  _sharedMenu = nullptr;
}

// ---------------------------------------------------------------- class-wide

int ZEMOleDocument::IsOleActivated() { return sOleActivated; }
int ZEMOleDocument::IsInPlaceAllowed() {
  // The environment is read once, and the mere presence of the variable allows in-place editing,
  // whatever its value. Passing a negative number to SetInPlaceAllowed makes the next call read it
  // again.
  if (sInPlace < 0) sInPlace = ZEMGetEnv("ZEMIPA") != nullptr ? 1 : 0;
  return sInPlace;
}
void ZEMOleDocument::SetInPlaceAllowed(int on) { sInPlace = on < 0 ? -1 : on ? 1 : 0; }
void ZEMOleDocument::SetOleActivated(int on) { sOleActivated = on; }
int ZEMOleDocument::GetObjectCount() { return objectCount; }
int ZEMOleDocument::GetExitStatus() { return sExitStatus; }

// Decides once whether class factories are registered, then answers from sRegPolicy. An
// interactive run registers unless the variable has a value other than "TRUE"; a replay registers
// only with exactly "TRUE". So "true" in lower case disables registration in both.
int ZEMOleDocument::ShouldRegister() {
  if (sRegPolicy != NotDecided) return sRegPolicy == Register ? 1 : 0;
  const char* value = ZEMGetEnv("REGISTER_CLASS_FACTORIES");
  const bool exact = value && std::strcmp(value, "TRUE") == 0;
  ZEMApplication* application = ZEMApplication::MainApplication();
  const bool replay = application && application->IsReplay();
  if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::ShouldRegister %s\n", replay ? "Replay" : "Interactive");
  sRegPolicy = replay ? DoNotRegister : Register;
  if (replay && value && exact) {
    sRegPolicy = Register;
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("OLE registration enabled\n");
  }
  if (!replay && value && !exact) {
    // Decided before the blocking box appears, so a call made while it is displayed gets the
    // stored answer instead of a second box.
    sRegPolicy = DoNotRegister;
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("OLE registration disabled\n");
    auto* box = new ZEMDlgNotify(nullptr, ZEMString("ZEMIADebug"), kExclamationBox);
    box->DisplayBlocked(ZEMUnicodeString::FromUTF8("OLE registration have been disabled. This may help\n"
                                                   "debugging ZEMOleDocument::Release () back traces.\n"
                                                   "Unset the REGISTER_CLASS_FACTORIES environment\n"
                                                   "variable to reenable registration (normal behaviour).\n"),
                        ZEMUnicodeString::FromUTF8("ZEMIA debug"));
    ZEMCommandDeletion(box);
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("REGISTER_CLASS_FACTORIES is set to %s\n", value);
  }
  return sRegPolicy == Register ? 1 : 0;
}

// Turns the storage's address into a name the document services can take. With 64-bit pointers,
// address 0x1A2B and type "model" give "ISTO:0000000000001A2B.model". The name holds no reference
// to the storage.
ZEMUnicodeString ZEMOleDocument::StoragePseudoName(IStorage* storage, const char* type) {
  static const char digits[] = "0123456789ABCDEF";
  auto value = reinterpret_cast<std::uintptr_t>(storage);
  std::string hex(sizeof(value) * 2, '0');
  // Fills from the last digit to the first, taking the low four bits each time; untouched or zero
  // positions keep the fixed width.
  for (std::size_t i = hex.size(); i-- > 0; value >>= 4) hex[i] = digits[value & 0xF];
  return ZEMUnicodeString::FromUTF8("ISTO:" + hex + "." + (type ? type : ""));
}

const char* ZEMOleDocument::GetIIDName(const IID& iid) {
  int count = 0;
  const ZEMWinIIDEntry* entries = ZEMWinStandardIIDs(&count);
  for (int i = 0; i < count; ++i)
    if (*entries[i].iid == iid) return entries[i].name;
  return "*Unfamiliar IID*";
}

ZEMUnicodeString ZEMOleDocument::LoadMessage(const char* key) {
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMOleDocument");
  ZEMUnicodeString raw;
  // Reads the raw entry only to learn whether the key exists; the text returned is the one
  // BuildMessage composes.
  if (!catalog || !key || catalog->GetMessage(key, raw) != 0) return ZEMUnicodeString();
  ZEMUnicodeString text = catalog->BuildMessage(key);
  // A text of 200 characters is still accepted. A longer one counts as missing, which makes
  // ShowBox fall back to its default.
  if (text.IsEmpty() || text.GetLengthInChar() > 200) return ZEMUnicodeString();
  return text;
}

// ---------------------------------------------------------------- conversions

namespace {
int PixelsPerInch(HDC context, int index) {
  // A supplied context gives its own resolution. Null means the screen, whose context is borrowed
  // and returned at once.
  if (context) return GetDeviceCaps(context, index);
  HDC screen = GetDC(nullptr);
  const int value = GetDeviceCaps(screen, index);
  ReleaseDC(nullptr, screen);
  return value;
}
}  // namespace

int XformWidthInHimetricToPixels(HDC context, int value) {
  // A himetric unit is a hundredth of a millimetre, hence 2540 to the inch. MulDiv keeps the
  // product in 64 bits and rounds to the nearest integer: at 96 pixels per inch, 2646 units give
  // 100 pixels.
  return MulDiv(PixelsPerInch(context, LOGPIXELSX), value, 2540);
}
int XformHeightInHimetricToPixels(HDC context, int value) {
  return MulDiv(PixelsPerInch(context, LOGPIXELSY), value, 2540);
}
int XformWidthInPixelsToHimetric(HDC context, int value) {
  // The reverse conversion rounds as well: 100 pixels at 96 per inch make 2645.83, stored as 2646,
  // which converts back to 100.
  return MulDiv(2540, value, PixelsPerInch(context, LOGPIXELSX));
}
int XformHeightInPixelsToHimetric(HDC context, int value) {
  return MulDiv(2540, value, PixelsPerInch(context, LOGPIXELSY));
}
