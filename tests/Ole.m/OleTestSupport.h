#pragma once
// A container played by the test against the server of an Orvix started in
// the test process: class objects by type, storages, a client site and an
// advise sink that record what the server tells them.
#include <functional>
#include <string>
#include <vector>

#include "CClassFactory.h"
#include "OrvixTestSupport.h"
#include "ZEMOleDocument.h"
#include "ZEMWinCom.h"

extern "C" const std::vector<std::string>* ZEMOleTstSavedNames();
extern "C" const std::vector<std::string>* ZEMOleTstOpenedNames();
extern "C" void ZEMOleTstSetSaveResult(HRESULT result);

// Plain counting for the container's own objects.
template <class Interface>
class TstCom : public Interface {
public:
  virtual ~TstCom() = default;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = iid == IID_IUnknown ? static_cast<Interface*>(this) : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  ULONG Release() override {
    const ULONG left = --count;
    if (left == 0) delete this;
    return left;
  }
  ULONG count = 1;
};

// Records the events by name, in order.
class TstSink : public TstCom<IAdviseSink> {
public:
  void OnDataChange(FORMATETC*, STGMEDIUM*) override { events.push_back("DataChange"); }
  void OnViewChange(DWORD, LONG) override { events.push_back("ViewChange"); }
  void OnRename(IMoniker*) override { events.push_back("Rename"); }
  void OnSave() override { events.push_back("Save"); }
  void OnClose() override {
    events.push_back("Close");
    if (onClose) onClose();
  }
  std::vector<std::string> events;
  std::function<void()> onClose;
};

class TstSite : public TstCom<IOleClientSite> {
public:
  HRESULT SaveObject() override {
    calls.push_back("SaveObject");
    if (onSave) onSave();
    return saveAnswer;
  }
  HRESULT GetMoniker(DWORD, DWORD, IMoniker** out) override {
    *out = nullptr;
    if (moniker.empty()) return E_FAIL;
    return CreateFileMoniker(moniker.c_str(), out);
  }
  HRESULT ShowObject() override {
    calls.push_back("ShowObject");
    return S_OK;
  }
  HRESULT OnShowWindow(BOOL show) override {
    shown.push_back(show);
    calls.push_back(show ? "OnShowWindow 1" : "OnShowWindow 0");
    return S_OK;
  }
  std::u16string moniker;  // empty: no moniker
  HRESULT saveAnswer = S_OK;
  // What the container does when asked to save the object.
  std::function<void()> onSave;
  std::vector<BOOL> shown;
  // Every call, in order.
  std::vector<std::string> calls;
};

// A client site that is also a document site: ActivateMe is recorded as a
// call of the site and answered with activateAnswer (S_FALSE, so that a
// test sees it passed on).
class TstDocumentSite : public TstSite, public IOleDocumentSite {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid == IID_IOleDocumentSite) {
      *out = static_cast<IOleDocumentSite*>(this);
      TstSite::AddRef();
      return S_OK;
    }
    return TstSite::QueryInterface(iid, out);
  }
  ULONG AddRef() override { return TstSite::AddRef(); }
  ULONG Release() override { return TstSite::Release(); }
  HRESULT ActivateMe(IOleDocumentView* view) override {
    calls.push_back(view ? "ActivateMe view" : "ActivateMe");
    return activateAnswer;
  }
  HRESULT activateAnswer = S_FALSE;
};

class TstInPlaceSite : public TstCom<IOleInPlaceSite> {
public:
  HRESULT GetWindow(HWND* out) override {
    *out = nullptr;
    return S_OK;
  }
  HRESULT ContextSensitiveHelp(BOOL) override { return S_OK; }
};

class OleTest : public OrvixTest {
protected:
  explicit OleTest(std::vector<std::string> words = {"-embedding"}) { Start(words); }

  static CLSID ClassOf(const char* type) { return CClassFactory::sClassId[CClassFactory::FindType(type)]; }

  // A new object of type seen as I, the container's reference.
  template <class I>
  static I* Create(const char* type, const IID& iid) {
    IClassFactory* factory = nullptr;
    if (FAILED(CoGetClassObject(ClassOf(type), CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                                reinterpret_cast<void**>(&factory))))
      return nullptr;
    void* out = nullptr;
    factory->CreateInstance(nullptr, iid, &out);
    factory->Release();
    return static_cast<I*>(out);
  }
  template <class I>
  static I* As(IUnknown* object, const IID& iid) {
    void* out = nullptr;
    object->QueryInterface(iid, &out);
    if (out) static_cast<I*>(out)->Release();  // the test keeps its first reference only
    return static_cast<I*>(out);
  }
  // The server object behind any of its interfaces.
  static ZEMOleDocument* Server(IUnknown* object) { return static_cast<ZEMOleDocument*>(As<IUnknown>(object, IID_IUnknown)); }

  static IStorage* NewStorage() {
    IStorage* storage = nullptr;
    ZEMWinCreateMemoryStorage(&storage);
    return storage;
  }
  static std::u16string Wide(const std::string& text) { return ZEMUnicodeString::FromUTF8(text).u16(); }
  static std::string Narrow(const ZEMUnicodeString& text) { return text.ToUTF8(); }
  static std::string PseudoName(IStorage* storage, const char* type) {
    return ZEMOleDocument::StoragePseudoName(storage, type).ToUTF8();
  }
  static void Idle() { ZEMEventLoop::Get().RunUntilIdle(50); }
};
