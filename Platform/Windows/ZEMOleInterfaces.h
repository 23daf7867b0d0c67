/*
 * Gives server and container one set of abstract classes to talk through, each deriving directly
 * or indirectly from IUnknown. Calls run both ways: a container drives IOleObject, IDataObject and
 * the persistence interfaces, while the server calls back through the sites, the frame and the
 * advise sinks. Results come back through out pointers and the HRESULT tells success. Destructors
 * are protected and not virtual, so delete through an interface pointer does not compile; a holder
 * lets go with Release, and the implementing class destroys itself.
 */
#pragma once
#include <string>

#include "IUnknown.h"
#include "ZEMWinIIDs.h"

// The COM and OLE interfaces of the stand-in, each with the operations that
// the server and its containers call. Interfaces whose operations nobody
// calls yet are bare (only IUnknown).
class IAdviseSink;
// Signatures below pass these types by pointer only, so a declaration is enough;
// IDataAdviseHolder, for one, names IDataObject before that class is defined.
class IDataObject;
class IEnumFORMATETC;
class IEnumOLEVERB;
class IEnumSTATDATA;
class IMoniker;
class IOleClientSite;

class IClassFactory : public IUnknown {
public:
  // A non-null outer asks for aggregation. The interface named by iid comes back in out with a
  // reference that the caller must release.
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;

protected:
  ~IClassFactory() = default;
};

// An in-memory storage: compound files are not built, a storage holds one
// block of bytes that a document writes and reads back.
class IStorage : public IUnknown {
public:
  virtual HRESULT WriteContent(const std::string& bytes) = 0;
  virtual HRESULT ReadContent(std::string* bytes) = 0;

protected:
  ~IStorage() = default;
};

class IStream : public IUnknown {
protected:
  ~IStream() = default;
};

class IMoniker : public IUnknown {
public:
  // The name, allocated with CoTaskMemAlloc for the caller.
  virtual HRESULT GetDisplayName(void* bindContext, IMoniker* left, OLECHAR** name) = 0;
  // S_OK when other names the same object, S_FALSE otherwise.
  virtual HRESULT IsEqual(IMoniker* other) = 0;

protected:
  ~IMoniker() = default;
};

// Register hands out a cookie, which Revoke and NoteChangeTime take; the other calls find an entry
// by its moniker. Whoever registers must keep the cookie, as the moniker cannot revoke.
class IRunningObjectTable : public IUnknown {
public:
  virtual HRESULT Register(DWORD flags, IUnknown* object, IMoniker* name, DWORD* cookie) = 0;
  virtual HRESULT Revoke(DWORD cookie) = 0;
  // S_OK when an object is registered under name, S_FALSE otherwise.
  virtual HRESULT IsRunning(IMoniker* name) = 0;
  virtual HRESULT GetObject(IMoniker* name, IUnknown** object) = 0;
  virtual HRESULT NoteChangeTime(DWORD cookie, FILETIME* time) = 0;
  virtual HRESULT GetTimeOfLastChange(IMoniker* name, FILETIME* time) = 0;

protected:
  ~IRunningObjectTable() = default;
};

// Notifications answer void, so a sink cannot report failure or stop the sender from telling the
// next one.
class IAdviseSink : public IUnknown {
public:
  virtual void OnDataChange(FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual void OnViewChange(DWORD aspect, LONG index) = 0;
  virtual void OnRename(IMoniker* moniker) = 0;
  virtual void OnSave() = 0;
  virtual void OnClose() = 0;

protected:
  ~IAdviseSink() = default;
};

// Keeps the sinks of one object and repeats a notification to each. The signatures of Advise,
// Unadvise and EnumAdvise match those of IOleObject, which can therefore forward them unchanged.
class IOleAdviseHolder : public IUnknown {
public:
  virtual HRESULT Advise(IAdviseSink* sink, DWORD* cookie) = 0;
  virtual HRESULT Unadvise(DWORD cookie) = 0;
  virtual HRESULT EnumAdvise(IEnumSTATDATA** out) = 0;
  virtual HRESULT SendOnRename(IMoniker* moniker) = 0;
  virtual HRESULT SendOnSave() = 0;
  virtual HRESULT SendOnClose() = 0;

protected:
  ~IOleAdviseHolder() = default;
};

// The counterpart for data changes: an IDataObject can forward DAdvise here, adding itself as the
// first argument.
class IDataAdviseHolder : public IUnknown {
public:
  virtual HRESULT Advise(IDataObject* data, FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) = 0;
  virtual HRESULT Unadvise(DWORD cookie) = 0;
  virtual HRESULT EnumAdvise(IEnumSTATDATA** out) = 0;
  virtual HRESULT SendOnDataChange(IDataObject* data, DWORD reserved, DWORD flags) = 0;

protected:
  ~IDataAdviseHolder() = default;
};

// Without operations of its own, an enumerator can be held, queried and released but not stepped
// through.
class IEnumSTATDATA : public IUnknown {
protected:
  ~IEnumSTATDATA() = default;
};
class IEnumOLEVERB : public IUnknown {
protected:
  ~IEnumOLEVERB() = default;
};
class IEnumFORMATETC : public IUnknown {
protected:
  ~IEnumFORMATETC() = default;
};

class IOleClientSite : public IUnknown {
public:
  virtual HRESULT SaveObject() = 0;
  virtual HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** out) = 0;
  virtual HRESULT ShowObject() = 0;
  virtual HRESULT OnShowWindow(BOOL show) = 0;

protected:
  ~IOleClientSite() = default;
};

// The container's main handle on an embedded object. Cookies from Advise belong to this object
// alone and go back to its Unadvise.
class IOleObject : public IUnknown {
public:
  virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
  virtual HRESULT GetClientSite(IOleClientSite** out) = 0;
  virtual HRESULT SetHostNames(const OLECHAR* containerApp, const OLECHAR* containerObject) = 0;
  virtual HRESULT Close(DWORD option) = 0;
  virtual HRESULT SetMoniker(DWORD which, IMoniker* moniker) = 0;
  virtual HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** out) = 0;
  virtual HRESULT InitFromData(IDataObject* data, BOOL creation, DWORD reserved) = 0;
  virtual HRESULT GetClipboardData(DWORD reserved, IDataObject** out) = 0;
  // The verb is signed because OLE's predefined verbs go below zero: 0 is the primary verb and -1
  // is show, while an object's own further verbs are positive.
  virtual HRESULT DoVerb(LONG verb, void* message, IOleClientSite* site, LONG index, HWND parent,
                         const RECT* position) = 0;
  virtual HRESULT EnumVerbs(IEnumOLEVERB** out) = 0;
  virtual HRESULT Update() = 0;
  virtual HRESULT IsUpToDate() = 0;
  virtual HRESULT GetUserClassID(CLSID* out) = 0;
  virtual HRESULT GetUserType(DWORD form, OLECHAR** out) = 0;
  // OLE measures extents in hundredths of a millimetre, not pixels: a width of 2540 is one inch,
  // or 96 pixels on a screen of 96 per inch.
  virtual HRESULT SetExtent(DWORD aspect, SIZE* size) = 0;
  virtual HRESULT GetExtent(DWORD aspect, SIZE* size) = 0;
  virtual HRESULT Advise(IAdviseSink* sink, DWORD* cookie) = 0;
  virtual HRESULT Unadvise(DWORD cookie) = 0;
  virtual HRESULT EnumAdvise(IEnumSTATDATA** out) = 0;
  virtual HRESULT GetMiscStatus(DWORD aspect, DWORD* status) = 0;
  virtual HRESULT SetColorScheme(void* palette) = 0;

protected:
  ~IOleObject() = default;
};

class IDataObject : public IUnknown {
public:
  // Here the data object supplies the medium and the caller frees it afterwards; with GetDataHere
  // the caller brings the medium to be filled.
  virtual HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual HRESULT GetDataHere(FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual HRESULT QueryGetData(FORMATETC* format) = 0;
  virtual HRESULT GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) = 0;
  // With release true, a successful call passes ownership of the medium to the data object;
  // otherwise the caller still has to free it.
  virtual HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) = 0;
  virtual HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) = 0;
  virtual HRESULT DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) = 0;
  virtual HRESULT DUnadvise(DWORD cookie) = 0;
  virtual HRESULT EnumDAdvise(IEnumSTATDATA** out) = 0;

protected:
  ~IDataObject() = default;
};

// Inherited without virtual by both persistence interfaces, so a class that implements both has
// two IPersist and two IUnknown parts. A cast to either must name the branch, though one
// GetClassID override serves both.
class IPersist : public IUnknown {
public:
  virtual HRESULT GetClassID(CLSID* out) = 0;

protected:
  ~IPersist() = default;
};

// The order matters: InitNew or Load comes first, and Save is followed by SaveCompleted before the
// object writes to its storage again. After HandsOffStorage the object must not touch the old
// storage until SaveCompleted gives it one.
class IPersistStorage : public IPersist {
public:
  // S_OK means changed and S_FALSE unchanged. Both count as success, so compare with S_OK instead
  // of using SUCCEEDED.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT InitNew(IStorage* storage) = 0;
  virtual HRESULT Load(IStorage* storage) = 0;
  virtual HRESULT Save(IStorage* storage, BOOL sameAsLoad) = 0;
  virtual HRESULT SaveCompleted(IStorage* storage) = 0;
  virtual HRESULT HandsOffStorage() = 0;

protected:
  ~IPersistStorage() = default;
};

class IPersistFile : public IPersist {
public:
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(const OLECHAR* file, DWORD mode) = 0;
  // A null file means the current one. With remember true the given file becomes the current one;
  // with false this is only a copy and the object stays dirty.
  virtual HRESULT Save(const OLECHAR* file, BOOL remember) = 0;
  virtual HRESULT SaveCompleted(const OLECHAR* file) = 0;
  // The name is allocated for the caller, who frees it with CoTaskMemFree.
  virtual HRESULT GetCurFile(OLECHAR** out) = 0;

protected:
  ~IPersistFile() = default;
};

// The in-place and document interfaces, with the operations a server
// answers and the container-side calls it makes.
class IEnumOleDocumentViews : public IUnknown {
protected:
  ~IEnumOleDocumentViews() = default;
};

class IOleWindow : public IUnknown {
public:
  virtual HRESULT GetWindow(HWND* out) = 0;
  virtual HRESULT ContextSensitiveHelp(BOOL enter) = 0;

protected:
  ~IOleWindow() = default;
};

class IOleInPlaceUIWindow : public IOleWindow {
protected:
  ~IOleInPlaceUIWindow() = default;
};

class IOleInPlaceObject : public IOleWindow {
public:
  virtual HRESULT InPlaceDeactivate() = 0;
  virtual HRESULT UIDeactivate() = 0;
  // Position is where the whole object lies and clip the part that may show, both in the parent
  // window's client coordinates.
  virtual HRESULT SetObjectRects(const RECT* position, const RECT* clip) = 0;
  virtual HRESULT ReactivateAndUndo() = 0;

protected:
  ~IOleInPlaceObject() = default;
};

class IOleInPlaceActiveObject : public IOleWindow {
public:
  // S_OK tells that the key was used up; S_FALSE leaves it to the caller's own handling.
  virtual HRESULT TranslateAccelerator(void* message) = 0;
  virtual HRESULT OnFrameWindowActivate(BOOL activate) = 0;
  virtual HRESULT OnDocWindowActivate(BOOL activate) = 0;
  virtual HRESULT ResizeBorder(const RECT* border, IOleInPlaceUIWindow* window, BOOL frameWindow) = 0;
  virtual HRESULT EnableModeless(BOOL enable) = 0;

protected:
  ~IOleInPlaceActiveObject() = default;
};

class IOleInPlaceFrame : public IOleInPlaceUIWindow {
public:
  // The container fills its groups (widths 0, 2 and 4) into shared.
  virtual HRESULT InsertMenus(HMENU shared, OLEMENUGROUPWIDTHS* widths) = 0;
  // Comes after both sides have filled the shared menu: the container owns groups 0, 2 and 4, the
  // object 1, 3 and 5. Before destroying the menu, the object takes its groups out and calls
  // RemoveMenus for the container's.
  virtual HRESULT SetMenu(HMENU shared, HOLEMENU descriptor, HWND activeObject) = 0;
  virtual HRESULT RemoveMenus(HMENU shared) = 0;

protected:
  ~IOleInPlaceFrame() = default;
};

class IOleInPlaceSite : public IOleWindow {
protected:
  ~IOleInPlaceSite() = default;
};

class IOleDocumentView;

class IOleDocument : public IUnknown {
public:
  virtual HRESULT CreateView(IOleInPlaceSite* site, IStream* state, DWORD reserved, IOleDocumentView** out) = 0;
  virtual HRESULT GetDocMiscStatus(DWORD* out) = 0;
  // An object with a single view may answer it in outView and leave outEnum null, so the caller
  // must look at both.
  virtual HRESULT EnumViews(IEnumOleDocumentViews** outEnum, IOleDocumentView** outView) = 0;

protected:
  ~IOleDocument() = default;
};

// A view needs its site before it is shown or activated: SetInPlaceSite, then SetRect, Show and
// UIActivate. CloseView ends its use.
class IOleDocumentView : public IUnknown {
public:
  virtual HRESULT SetInPlaceSite(IOleInPlaceSite* site) = 0;
  virtual HRESULT GetInPlaceSite(IOleInPlaceSite** out) = 0;
  virtual HRESULT GetDocument(IUnknown** out) = 0;
  virtual HRESULT SetRect(RECT* view) = 0;
  virtual HRESULT GetRect(RECT* out) = 0;
  virtual HRESULT SetRectComplex(RECT* view, RECT* horizontal, RECT* vertical, RECT* box) = 0;
  virtual HRESULT Show(BOOL show) = 0;
  virtual HRESULT UIActivate(BOOL activate) = 0;
  virtual HRESULT Open() = 0;
  virtual HRESULT CloseView(DWORD reserved) = 0;
  virtual HRESULT SaveViewState(IStream* state) = 0;
  virtual HRESULT ApplyViewState(IStream* state) = 0;
  virtual HRESULT Clone(IOleInPlaceSite* site, IOleDocumentView** out) = 0;

protected:
  ~IOleDocumentView() = default;
};

class IOleDocumentSite : public IUnknown {
public:
  // The call goes from object to container, which answers by setting up the view; a null view
  // makes it ask the document for one.
  virtual HRESULT ActivateMe(IOleDocumentView* view) = 0;

protected:
  ~IOleDocumentSite() = default;
};

// Automation: the type information and dispatch of a script's object.
class IDispatch : public IUnknown {
public:
  // Answers 1 when the object offers type information and 0 when it has none.
  virtual HRESULT GetTypeInfoCount(unsigned int* out) = 0;

protected:
  ~IDispatch() = default;
};
