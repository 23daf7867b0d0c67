#pragma once
#include "ZEMApplicationFrameExport.h"
#include <memory>
#include <vector>

#include "ZEMOleInterfaces.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCommand;
class ZEMDocument;
class ZEMFrmEditor;

// The OLE server object of one document: a plain reference-counted COM
// object (not an object-model component) whose sub-objects each implement
// one interface and forward QueryInterface, AddRef and Release to it.
//
// Two kinds exist. An editor makes one for its own document and keeps a
// reference on it for its whole life, so that a passing QueryInterface and
// Release never close the user's document; a container that also holds it
// keeps the closed editor alive until it lets go (SetCloseOnLastRelease).
// A class factory makes one for a container: its document and editor come
// from InitNew or Load, the editor holds a reference too, and when only that
// reference is left the object closes its editor (or, for a file it opened
// for editing, leaves the editor to the user) and goes.
//
// Results are COM result codes; out parameters are always set (null on
// failure).
class ExportedByZEMApplicationFrame ZEMOleDocument : public IUnknown {
public:
  enum InsertionType { NotKnown = 0, FromFile = 1, InStorage = 2 };
  enum ZEMOleRegPolicy { NotDecided = 0, Register = 1, DoNotRegister = 2 };
  static constexpr int sInitialWidth = 600;
  static constexpr int sInitialHeight = 400;
  // The longest type kept (a longer one is cut).
  static constexpr int MaxTypeLength = 15;

  // type: the document type (file extension without the dot); editor: the
  // editor that makes the object for its document, null for a factory's.
  ZEMOleDocument(const char* type, ZEMFrmEditor* editor);
  virtual ~ZEMOleDocument();
  ZEMOleDocument(const ZEMOleDocument&) = delete;
  ZEMOleDocument& operator=(const ZEMOleDocument&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // --- persistence --------------------------------------------------------
  HRESULT InitNew(IStorage* storage);
  HRESULT Load(const OLECHAR* file, unsigned long mode);
  HRESULT LoadFromStorage(IStorage* storage);
  HRESULT SaveToStorage(IStorage* storage, int sameAsLoad);
  HRESULT IsDirty();
  HRESULT GetClassId(GUID* out);
  HRESULT GetCurFile(OLECHAR** out);

  // --- running object table -------------------------------------------------
  // name: UTF-8; refused (E_FAIL) when it does not convert or is too long.
  HRESULT ROTRegister(const char* name);
  HRESULT ROTRevoke();
  DWORD GetRotRegister() const { return _rotCookie; }

  // --- notifications to the container ---------------------------------------
  void NotifyDataChange();
  void NotifySave();
  int SaveEmbed();

  // The picture the container shows, drawn by the editor; null without.
  HANDLE GetData(unsigned short format);
  HRESULT SetExtent(unsigned long aspect, SIZE* himetric);
  HRESULT SetHostNames(const OLECHAR* containerApp, const OLECHAR* containerObject);

  // The external lock held while the editor shows windows.
  void LockByWindow(int lock);
  int GetWindowLockCount() const { return _lockedByWindow; }

  // --- verbs, open editing and closing ------------------------------------
  // activeSite: the container's site of the call, null for the client site.
  HRESULT DoVerb(LONG verb, IOleClientSite* activeSite);
  // Shows the document in its own window of the application's main
  // window, made visible and brought to the front; site serves the trace.
  HRESULT OpenEdit(IOleClientSite* site);
  // option: OLECLOSE_SAVEIFDIRTY, OLECLOSE_NOSAVE or OLECLOSE_PROMPTSAVE (a
  // modified document asks the user first).
  HRESULT Close(DWORD option);

  // --- document view and in-place steps ---------------------------------------
  HRESULT CreateView(IOleInPlaceSite* site, IStream* state, DWORD reserved, IOleDocumentView** out);
  HRESULT EnumViews(IEnumOleDocumentViews** outEnum, IOleDocumentView** outView);
  HRESULT GetDocMiscStatus(DWORD* out);
  // In-place activation is not done by this server: the steps answer
  // success and change nothing.
  HRESULT DoIPActivate(IOleClientSite* site, int uiActivate);
  HRESULT DoUIActivate();
  void DoIPDeactivate();
  void DoUIDeactivate();
  HRESULT OnDocWindowActivate(int activate);
  HRESULT OnFrameWindowActivate(int activate);
  HRESULT ContextSensitiveHelp(int enter);
  HRESULT IPToolsRenegotiate();

  // --- shared menu -------------------------------------------------------------
  // Merges the pop-ups of the main window's menu bar with the container's
  // groups (with an in-place frame); answers 1.
  int BuildOleSharedMenuBar();
  // Takes the shared menu apart, leaving the main window's pop-ups whole.
  void DestroyOleSharedMenuBar();
  HMENU GetSharedMenu() const { return _sharedMenu; }
  HOLEMENU GetMenuDescriptor() const { return _menuDescriptor; }
  const std::vector<HMENU>& GetMenuList() const { return _menuList; }

  // --- accessors --------------------------------------------------------------
  ULONG GetCount() const { return _cRef; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  InsertionType GetInsertionType() const { return _insertionType; }
  const char* GetType() const { return _type; }
  ZEMFrmEditor* GetEditor() const { return _editor; }
  ZEMDocument* GetDocument() const { return _document; }
  // Stores the editor link, without reference; SetEditor is its other name.
  void SetFrmEditor(ZEMFrmEditor* editor);
  void SetEditor(ZEMFrmEditor* editor);
  // The editor's close left it to a container: the destruction finishes
  // that close.
  void SetCloseOnLastRelease(int on) { _closeOnLastRelease = on; }
  int GetOpenEdit() const { return _openEdit; }
  // Set by open editing once it showed the editor.
  void SetOpenEdit(int on) { _openEdit = on; }
  IOleClientSite* GetOleClientSite() const { return _clientSite; }
  IOleAdviseHolder* GetOleAdviseHolder() const { return _oleAdviseHolder; }
  IDataAdviseHolder* GetDataAdviseHolder() const { return m_lpDataAdviseHolder; }
  IDataObject* GetDataObject() { return &_dataObject; }
  IPersistStorage* GetPersistStorage() { return &_persistStorage; }
  IOleInPlaceObject* GetOleIPObject() { return &_ipObject; }
  IOleInPlaceActiveObject* GetOleIPAObject() { return &_ipaObject; }
  IOleInPlaceFrame* GetOleIPFrame() const { return _ipFrame; }
  IOleInPlaceSite* GetOleIPSite() const { return _ipSite; }
  IOleDocumentSite* GetOleDocumentSite() const { return _docSite; }
  IOleDocumentView* GetView() const;
  // The container's in-place frame and site, one reference each. No
  // activation here fills them: a container that hands them over (a test)
  // gets their menu merging and verbs.
  void SetOleIPFrame(IOleInPlaceFrame* frame);
  void SetOleIPSite(IOleInPlaceSite* site);
  // The command waiting for open editing, which deletes it (not owned).
  void SetPendingCommand(ZEMCommand* command);
  ZEMCommand* GetPendingCommand() const;
  OLEINPLACEFRAMEINFO* GetFrameInfo() { return &_frameInfo; }
  IStorage* GetStorage() const { return _storage; }

  // --- class-wide state ---------------------------------------------------------
  static int IsOleActivated();
  static void SetOleActivated(int on);
  // 1 when the environment variable ZEMIPA is set (read once): the in-place
  // and document interfaces are offered and the verbs may activate in place.
  // Set to -1, the variable is read again at the next ask.
  static int IsInPlaceAllowed();
  static void SetInPlaceAllowed(int on);
  // 1 when the class factories are to be registered; decided once.
  static int ShouldRegister();
  // Objects alive in the process.
  static int GetObjectCount();
  // 0 before the first object, 1 while objects may lock the application,
  // 2 from process exit on.
  static int GetExitStatus();
  // The storage's pseudo-name for a document of type: "ISTO:", the address
  // in upper-case hexadecimal of pointer width, ".", type.
  static ZEMUnicodeString StoragePseudoName(IStorage* storage, const char* type);
  // The name of a standard interface identifier for traces.
  static const char* GetIIDName(const IID& iid);
  // The text of key in the catalogue "ZEMOleDocument"; empty when missing,
  // empty or longer than 200 characters.
  static ZEMUnicodeString LoadMessage(const char* key);

  // --- sub-objects -----------------------------------------------------------------
  class ExportedByZEMApplicationFrame COleObject : public IOleObject {
  public:
    explicit COleObject(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT SetClientSite(IOleClientSite* site) override;
    HRESULT GetClientSite(IOleClientSite** out) override;
    HRESULT SetHostNames(const OLECHAR* containerApp, const OLECHAR* containerObject) override;
    HRESULT Close(DWORD option) override;
    HRESULT SetMoniker(DWORD which, IMoniker* moniker) override;
    HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** out) override;
    HRESULT InitFromData(IDataObject* data, BOOL creation, DWORD reserved) override;
    HRESULT GetClipboardData(DWORD reserved, IDataObject** out) override;
    HRESULT DoVerb(LONG verb, void* message, IOleClientSite* site, LONG index, HWND parent,
                   const RECT* position) override;
    HRESULT EnumVerbs(IEnumOLEVERB** out) override;
    HRESULT Update() override;
    HRESULT IsUpToDate() override;
    HRESULT GetUserClassID(CLSID* out) override;
    HRESULT GetUserType(DWORD form, OLECHAR** out) override;
    HRESULT SetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetExtent(DWORD aspect, SIZE* size) override;
    HRESULT Advise(IAdviseSink* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    HRESULT EnumAdvise(IEnumSTATDATA** out) override;
    HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;
    HRESULT SetColorScheme(void* palette) override;

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

  class ExportedByZEMApplicationFrame CPersistStorage : public IPersistStorage {
  public:
    explicit CPersistStorage(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetClassID(CLSID* out) override;
    HRESULT IsDirty() override;
    HRESULT InitNew(IStorage* storage) override;
    HRESULT Load(IStorage* storage) override;
    HRESULT Save(IStorage* storage, BOOL sameAsLoad) override;
    HRESULT SaveCompleted(IStorage* storage) override;
    HRESULT HandsOffStorage() override;

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

  class ExportedByZEMApplicationFrame CPersistFile : public IPersistFile {
  public:
    explicit CPersistFile(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetClassID(CLSID* out) override;
    HRESULT IsDirty() override;
    HRESULT Load(const OLECHAR* file, DWORD mode) override;
    HRESULT Save(const OLECHAR* file, BOOL remember) override;
    HRESULT SaveCompleted(const OLECHAR* file) override;
    HRESULT GetCurFile(OLECHAR** out) override;

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

  class ExportedByZEMApplicationFrame CDataObject : public IDataObject {
  public:
    explicit CDataObject(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT QueryGetData(FORMATETC* format) override;
    HRESULT GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override;
    HRESULT DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) override;
    HRESULT DUnadvise(DWORD cookie) override;
    HRESULT EnumDAdvise(IEnumSTATDATA** out) override;

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

  class ExportedByZEMApplicationFrame COleDocument2 : public IOleDocument {
  public:
    explicit COleDocument2(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateView(IOleInPlaceSite* site, IStream* state, DWORD reserved, IOleDocumentView** out) override;
    HRESULT GetDocMiscStatus(DWORD* out) override;
    HRESULT EnumViews(IEnumOleDocumentViews** outEnum, IOleDocumentView** outView) override;

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

  // The one view of the document; its references are the document's.
  class ExportedByZEMApplicationFrame COleDocumentView final : public IOleDocumentView {
  public:
    explicit COleDocumentView(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT SetInPlaceSite(IOleInPlaceSite* site) override;
    HRESULT GetInPlaceSite(IOleInPlaceSite** out) override;
    HRESULT GetDocument(IUnknown** out) override;
    HRESULT SetRect(RECT* view) override;
    HRESULT GetRect(RECT* out) override;
    HRESULT SetRectComplex(RECT* view, RECT* horizontal, RECT* vertical, RECT* box) override;
    HRESULT Show(BOOL show) override;
    HRESULT UIActivate(BOOL activate) override;
    HRESULT Open() override;
    HRESULT CloseView(DWORD reserved) override;
    HRESULT SaveViewState(IStream* state) override;
    HRESULT ApplyViewState(IStream* state) override;
    HRESULT Clone(IOleInPlaceSite* site, IOleDocumentView** out) override;

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

  class ExportedByZEMApplicationFrame COleIPObject : public IOleInPlaceObject {
  public:
    explicit COleIPObject(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetWindow(HWND* out) override;
    HRESULT ContextSensitiveHelp(BOOL enter) override;
    HRESULT InPlaceDeactivate() override;
    HRESULT UIDeactivate() override;
    HRESULT SetObjectRects(const RECT* position, const RECT* clip) override;
    HRESULT ReactivateAndUndo() override;
    int GetCallCount() const { return _count; }

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

  class ExportedByZEMApplicationFrame COleIPAObject : public IOleInPlaceActiveObject {
  public:
    explicit COleIPAObject(ZEMOleDocument* owner) : m_lpObj(owner) {}
    HRESULT QueryInterface(const IID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetWindow(HWND* out) override;
    HRESULT ContextSensitiveHelp(BOOL enter) override;
    HRESULT TranslateAccelerator(void* message) override;
    HRESULT OnFrameWindowActivate(BOOL activate) override;
    HRESULT OnDocWindowActivate(BOOL activate) override;
    HRESULT ResizeBorder(const RECT* border, IOleInPlaceUIWindow* window, BOOL frameWindow) override;
    HRESULT EnableModeless(BOOL enable) override;
    int GetCallCount() const { return _count; }

  private:
    ZEMOleDocument* m_lpObj;
    int _count = 0;
  };

private:
  friend class COleObject;
  friend class CPersistStorage;
  friend class CDataObject;
  friend class COleDocumentView;

  HRESULT InternalLoad(const ZEMUnicodeString& name);
  // Closes the editor and the document of this object and forgets both.
  void DropEditorAndDocument();
  void HoldStorage(IStorage* storage);
  void ReleaseStorage();
  // One OLE lock on the application, when it is the product's.
  void LockApplication();
  void UnlockApplication();
  // The references held by the server side that do not keep a container's
  // object open: the editor's.
  ULONG OwnReferences() const;
  static void ExitCallBack();

  ZEMDocument* _document = nullptr;  // one reference
  ZEMFrmEditor* _editor = nullptr;
  char _type[MaxTypeLength + 1] = {};
  ULONG _cRef = 0;
  int _releasing = 0;
  int _destroying = 0;
  int _lockedByWindow = 0;
  int _openEdit = 0;
  InsertionType _insertionType = NotKnown;
  DWORD _rotCookie = 0;
  IMoniker* _moniker = nullptr;
  int _width = sInitialWidth;
  int _height = sInitialHeight;
  IStorage* _storage = nullptr;
  IOleClientSite* _clientSite = nullptr;
  IOleAdviseHolder* _oleAdviseHolder = nullptr;
  IDataAdviseHolder* m_lpDataAdviseHolder = nullptr;
  COleObject _oleObject{this};
  CPersistStorage _persistStorage{this};
  CPersistFile _persistFile{this};
  CDataObject _dataObject{this};
  OLEINPLACEFRAMEINFO _frameInfo{};
  IOleInPlaceFrame* _ipFrame = nullptr;
  IOleInPlaceUIWindow* _uiWindow = nullptr;
  IOleInPlaceSite* _ipSite = nullptr;
  IOleDocumentSite* _docSite = nullptr;
  HWND _mainWindow = nullptr;
  HMENU _sharedMenu = nullptr;
  HOLEMENU _menuDescriptor = nullptr;
  // The main window's pop-ups lent to the shared menu.
  std::vector<HMENU> _menuList;
  ZEMWeakRef<ZEMCommand> _pendingCommand;
  std::unique_ptr<COleDocumentView> _view;
  COleIPObject _ipObject{this};
  COleIPAObject _ipaObject{this};
  COleDocument2 _document2{this};
  // Set for the object an editor made for its document.
  int _madeByEditor = 0;
  int _closeOnLastRelease = 0;
  // Application locks this object took and has not given back.
  int _applicationLocks = 0;

  static int sExitStatus;
  static int sOleActivated;
  static int sInPlace;
  static ZEMOleRegPolicy sRegPolicy;
};

// HIMETRIC (0.01 mm) to pixels and back, with the pixels per inch of
// context, or of the screen when it is null.
ExportedByZEMApplicationFrame int XformWidthInHimetricToPixels(HDC context, int value);
ExportedByZEMApplicationFrame int XformHeightInHimetricToPixels(HDC context, int value);
ExportedByZEMApplicationFrame int XformWidthInPixelsToHimetric(HDC context, int value);
ExportedByZEMApplicationFrame int XformHeightInPixelsToHimetric(HDC context, int value);
