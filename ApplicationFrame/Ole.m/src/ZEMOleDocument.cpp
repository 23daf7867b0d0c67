#include "ZEMOleDocument.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "CClassFactory.h"
#include "Orvix.h"
#include "ZEMApplication.h"
#include "ZEMApplicationFrame.h"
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

int ZEMOleDocument::sExitStatus = 0;
int ZEMOleDocument::sOleActivated = 0;
ZEMOleDocument::ZEMOleRegPolicy ZEMOleDocument::sRegPolicy = ZEMOleDocument::NotDecided;

namespace {
int objectCount = 0;

// Box styles of the server's messages.
constexpr ZEMDlgStyle kOkBox = 0;
constexpr ZEMDlgStyle kExclamationBox = 0x4;

void ShowBox(const char* key, const char* englishDefault, const char* title, ZEMDlgStyle style) {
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

ZEMOleDocument::~ZEMOleDocument() {
  ZEMOleTraceCall("ZEMOleDocument::~ZEMOleDocument", this);
  ROTRevoke();
  if (IOleAdviseHolder* holder = std::exchange(_oleAdviseHolder, nullptr)) {
    holder->SendOnClose();
    holder->Release();
  }
  if (IDataAdviseHolder* holder = std::exchange(m_lpDataAdviseHolder, nullptr)) holder->Release();
  if (IOleClientSite* site = std::exchange(_clientSite, nullptr)) site->Release();
  _destroying = 1;
  if (sOleActivated == 1) CoDisconnectObject(this, 0);
  if (ZEMFrmEditor* editor = std::exchange(_editor, nullptr)) {
    if (editor->GetOleDocument() == this) editor->SetOleDocument(nullptr);
    // A close that waited for the container finishes now.
    if (_closeOnLastRelease) editor->OleDocumentReleased(this);
  }
  _view = nullptr;
  ReleaseStorage();
  if (ZEMDocument* document = std::exchange(_document, nullptr)) document->Release();
  --objectCount;
}

void ZEMOleDocument::ExitCallBack() { sExitStatus = 2; }

ULONG ZEMOleDocument::OwnReferences() const {
  return _editor && _editor->GetOleDocument() == this ? 1 : 0;
}

void ZEMOleDocument::LockApplication() {
  auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
  if (!application || _destroying || sExitStatus != 1) return;
  application->AddRef2();
  ++_applicationLocks;
}

void ZEMOleDocument::UnlockApplication() {
  auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
  // Only the locks this object took: an application made after them never
  // counted them.
  if (!application || sExitStatus != 1 || _applicationLocks == 0) return;
  --_applicationLocks;
  application->Release2();
}

ULONG ZEMOleDocument::AddRef() {
  ++_cRef;
  LockApplication();
  return _cRef;
}

ULONG ZEMOleDocument::Release() {
  if (_cRef == 0) return 0;  // an unbalanced release changes nothing
  const ULONG count = --_cRef;
  if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::Release %p count %lu\n", (void*)this, count);
  if (_destroying) return count;
  // Only a container's object closes its editor: the one an editor made
  // for its own document belongs to that editor.
  if (!_madeByEditor && !_releasing && count == OwnReferences() && _editor && !_editor->GetClosingStatus()) {
    _releasing = 1;
    ZEMFrmEditor* editor = _editor;
    if (_insertionType == FromFile && _openEdit) {
      _editor = nullptr;
      editor->SetOleDocument(nullptr);  // the user goes on with it
    } else {
      editor->Close();
    }
    _openEdit = 0;
    _releasing = 0;
  }
  const bool destroy = _cRef == 0 && !_releasing;
  UnlockApplication();
  if (destroy) delete this;
  return count;
}

HRESULT ZEMOleDocument::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  static const bool inPlace = ZEMGetEnv("ZEMIPA") != nullptr;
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
  else if (inPlace && iid == IID_IOleDocumentView) answer = _view;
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
  _document = document;
  _document->SetStorageName(StoragePseudoName(storage, _type));
  ZEMFrmEditor::SetInitByOleDocument(1);
  ZEMFrmEditor* editor = EditorOf(_document);
  ZEMFrmEditor::SetInitByOleDocument(0);
  if (!editor) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InitNew no editor\n");
    DropEditorAndDocument();
    return E_FAIL;
  }
  _editor = editor;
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
  _insertionType = FromFile;
  return InternalLoad(ZEMUnicodeString::FromUTF8(name));
}

HRESULT ZEMOleDocument::LoadFromStorage(IStorage* storage) {
  ZEMOleTraceCall("ZEMOleDocument::LoadFromStorage", this);
  if (IsType(_type, "model") || !storage) return E_FAIL;
  _insertionType = InStorage;
  DeclaredStorage declared(storage);
  return InternalLoad(StoragePseudoName(storage, _type));
}

HRESULT ZEMOleDocument::InternalLoad(const ZEMUnicodeString& name) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMHandle<ZEMIFileMenuMethods> methods(frame);
  if (!methods) {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InternalLoad no ZEMIFileMenuMethods\n");
    return E_FAIL;
  }
  DropEditorAndDocument();
  ZEMFrmEditor::SetInitByOleDocument(1);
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
    _document->AddRef();
    _editor = editor;
    editor->SetOleDocument(this);
    if (!ZEMDocumentServices::IsStorageName(name)) editor->ROTRegister(name.ToUTF8().c_str());
  } else {
    if (ZEMOleTrace().IsActive()) ZEMOleTrace().Trace("ZEMOleDocument::InternalLoad no editor\n");
    result = E_FAIL;
  }
  ZEMFrmEditor::SetInitByOleDocument(0);
  return result;
}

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
    DeclaredStorage declared(storage);
    saved = _editor->SaveToStorage(storage, sameAsLoad);
  }
  if (saved != 0) return E_FAIL;
  if (_oleAdviseHolder) _oleAdviseHolder->SendOnSave();
  return S_OK;
}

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
    result = table->Register(0, this, _moniker, &_rotCookie);
  }
  _rotCookie = SUCCEEDED(result) ? _rotCookie : 0;
  if (FAILED(result) && ZEMOleTrace().IsActive())
    ZEMOleTrace().Trace("ZEMOleDocument::ROTRegister failed %08X\n", static_cast<unsigned>(result));
  table->Release();
  return result;
}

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

HRESULT ZEMOleDocument::SetExtent(unsigned long aspect, SIZE* himetric) {
  if (aspect != DVASPECT_CONTENT || !himetric) return S_OK;
  _width = XformWidthInHimetricToPixels(nullptr, himetric->cx);
  _height = XformHeightInHimetricToPixels(nullptr, himetric->cy);
  return S_OK;
}

HRESULT ZEMOleDocument::SetHostNames(const OLECHAR*, const OLECHAR* containerObject) {
  if (!containerObject) return E_FAIL;
  if (_document) {
    std::u16string name = ZEMUnicodeString::FromUTF8(_type).u16();
    name += u" in ";
    for (const OLECHAR* c = containerObject; *c; ++c) name.push_back(*c);
    _document->SetDisplayName(ZEMUnicodeString(name));
  }
  return S_OK;
}

void ZEMOleDocument::LockByWindow(int lock) {
  if (lock == 1 && !_lockedByWindow) {
    if (sOleActivated == 1) CoLockObjectExternal(this, TRUE, TRUE);
    _lockedByWindow = 1;
  } else if (lock == 0 && _lockedByWindow) {
    _lockedByWindow = 0;
    if (sOleActivated == 1) CoLockObjectExternal(this, FALSE, TRUE);
  }
}

HRESULT ZEMOleDocument::Close(DWORD) { return S_OK; }
HRESULT ZEMOleDocument::DoVerb(LONG) { return E_NOTIMPL; }

// ---------------------------------------------------------------- class-wide

int ZEMOleDocument::IsOleActivated() { return sOleActivated; }
void ZEMOleDocument::SetOleActivated(int on) { sOleActivated = on; }
int ZEMOleDocument::GetObjectCount() { return objectCount; }
int ZEMOleDocument::GetExitStatus() { return sExitStatus; }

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

ZEMUnicodeString ZEMOleDocument::StoragePseudoName(IStorage* storage, const char* type) {
  static const char digits[] = "0123456789ABCDEF";
  auto value = reinterpret_cast<std::uintptr_t>(storage);
  std::string hex(sizeof(value) * 2, '0');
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
  if (!catalog || !key || catalog->GetMessage(key, raw) != 0) return ZEMUnicodeString();
  ZEMUnicodeString text = catalog->BuildMessage(key);
  if (text.IsEmpty() || text.GetLengthInChar() > 200) return ZEMUnicodeString();
  return text;
}

// ---------------------------------------------------------------- conversions

namespace {
int PixelsPerInch(HDC context, int index) {
  if (context) return GetDeviceCaps(context, index);
  HDC screen = GetDC(nullptr);
  const int value = GetDeviceCaps(screen, index);
  ReleaseDC(nullptr, screen);
  return value;
}
}  // namespace

int XformWidthInHimetricToPixels(HDC context, int value) {
  return MulDiv(PixelsPerInch(context, LOGPIXELSX), value, 2540);
}
int XformHeightInHimetricToPixels(HDC context, int value) {
  return MulDiv(PixelsPerInch(context, LOGPIXELSY), value, 2540);
}
int XformWidthInPixelsToHimetric(HDC context, int value) {
  return MulDiv(2540, value, PixelsPerInch(context, LOGPIXELSX));
}
int XformHeightInPixelsToHimetric(HDC context, int value) {
  return MulDiv(2540, value, PixelsPerInch(context, LOGPIXELSY));
}
