// Test module: a container inside the application's own process, so that a
// person can watch what the server's verbs do in "orvix -embedding" (with
// the module ZEMOleTstServer for the document types). Its header
// "TstOleContainer" takes one word:
//   insert   a new "ZEMPart" object in a storage, then OLEIVERB_PRIMARY
//   primary  OLEIVERB_PRIMARY again
//   change   the document is changed
//   close    Close(OLECLOSE_PROMPTSAVE); Yes has the container save it
//   release  the container lets go of the object
// and writes on standard output "container: <word> answered <code>".
#include <cstdio>
#include <string>

#include "CClassFactory.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMIInitialize.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMOleDocument.h"
#include "ZEMString.h"
#include "ZEMTime.h"
#include "ZEMWinCom.h"

namespace {

// The one site given to the server's object. It also holds the container's state: each command
// object is finished after a single word, so the pointers "insert" stores here are what the later
// words work on.
class Site : public IOleClientSite {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = iid == IID_IUnknown || iid == IID_IOleClientSite ? this : nullptr;
    // A refused interface leaves the out pointer null and the count untouched; only success takes
    // a reference.
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++_count; }
  // Nothing is deleted at zero, because the site is a static object. The test keeps an extra
  // Release at zero instead of letting the unsigned count wrap.
  ULONG Release() override { return _count > 0 ? --_count : 0; }
  // The container writes the object into its storage.
  HRESULT SaveObject() override {
    IPersistStorage* persist = nullptr;
    if (!object || FAILED(object->QueryInterface(IID_IPersistStorage, reinterpret_cast<void**>(&persist))))
      return E_FAIL;
    // TRUE tells the object that this is the storage it already works in, the same one Insert
    // passed to InitNew.
    const HRESULT saved = persist->Save(storage, TRUE);
    // Save leaves the object barred from writing to its storage until this call; null means it
    // goes on with the storage it has.
    persist->SaveCompleted(nullptr);
    persist->Release();
    std::printf("container: saved the object, answered %08X\n", static_cast<unsigned>(saved));
    return saved;
  }
  HRESULT GetMoniker(DWORD, DWORD, IMoniker** out) override {
    *out = nullptr;
    return E_FAIL;
  }
  HRESULT ShowObject() override { return S_OK; }
  HRESULT OnShowWindow(BOOL) override { return S_OK; }

  // Holds the reference CreateInstance gave; null means nothing is inserted, which both Insert and
  // Act test.
  IOleObject* object = nullptr;
  IStorage* storage = nullptr;

private:
  ULONG _count = 0;
};

// Made on first use and kept until the process ends, so the pointer given to SetClientSite stays
// good from one command to the next.
Site& TheSite() {
  static Site site;
  return site;
}

HRESULT Insert() {
  Site& site = TheSite();
  // One object at a time: a second "insert" is refused until "release" has cleared the pointer.
  if (site.object) return E_UNEXPECTED;
  const CLSID& clsid = CClassFactory::sClassId[CClassFactory::FindType("ZEMPart")];
  IClassFactory* factory = nullptr;
  HRESULT answer = CoGetClassObject(clsid, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                                    reinterpret_cast<void**>(&factory));
  if (FAILED(answer)) return answer;
  answer = factory->CreateInstance(nullptr, IID_IOleObject, reinterpret_cast<void**>(&site.object));
  factory->Release();
  if (FAILED(answer)) return answer;
  ZEMWinCreateMemoryStorage(&site.storage);
  IPersistStorage* persist = nullptr;
  site.object->QueryInterface(IID_IPersistStorage, reinterpret_cast<void**>(&persist));
  // A new embedding needs its storage before anything else is asked of it, so this comes before
  // the site is set and the verb is run.
  answer = persist->InitNew(site.storage);
  persist->Release();
  if (FAILED(answer)) return answer;
  // The site has to be known before the verb, since the server reaches the container through it,
  // for instance to have the object saved.
  site.object->SetClientSite(&site);
  return site.object->DoVerb(OLEIVERB_PRIMARY, nullptr, &site, 0, nullptr, nullptr);
}

HRESULT Act(const std::string& word) {
  Site& site = TheSite();
  if (word == "insert") return Insert();
  // The object is tested before the word is recognised, so a misspelt word answers E_UNEXPECTED
  // when nothing is inserted and E_INVALIDARG once something is.
  if (!site.object) return E_UNEXPECTED;
  if (word == "primary") return site.object->DoVerb(OLEIVERB_PRIMARY, nullptr, &site, 0, nullptr, nullptr);
  if (word == "close") return site.object->Close(OLECLOSE_PROMPTSAVE);
  if (word == "change") {
    IUnknown* unknown = nullptr;
    site.object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown));
    // The static cast holds only because server and container share a process: the pointer is then
    // the server's own object and not a marshalling proxy.
    ZEMDocument* document = static_cast<ZEMOleDocument*>(unknown)->GetDocument();
    if (document) document->SetModificationTimer(ZEMTime());
    unknown->Release();
    return document ? S_OK : E_FAIL;
  }
  if (word == "release") {
    // The object goes before the storage it works in. Both pointers are then nulled, which lets a
    // new "insert" start over. Close is not called here.
    site.object->Release();
    site.object = nullptr;
    site.storage->Release();
    site.storage = nullptr;
    return S_OK;
  }
  return E_INVALIDARG;
}

class ZEMOleTstContainerCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  // The constructor does the whole job. The argument arrives untyped and must be a ZEMString or
  // null; null becomes the empty word, which matches no branch of Act.
  explicit ZEMOleTstContainerCmd(void* argument)
      : ZEMCommand(ZEMString("ZEMOleTstContainerCmd"), ZEMCommandModeBackground) {
    const auto* text = static_cast<const ZEMString*>(argument);
    const std::string word = text ? text->ConvertToChar() : "";
    const HRESULT answer = Act(word);
    std::printf("container: %s answered %08X\n", word.c_str(), static_cast<unsigned>(answer));
    // Output to a pipe or file is buffered, so without the flush a reader would not see the answer
    // yet. It also pushes out the line SaveObject printed during a "close".
    std::fflush(stdout);
    // Destruction is only requested, since the object is still inside its own constructor.
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMOleTstContainerCmd, Component, ZEMCommand, "ZEMOleTstContainer");
ZEMDeclareExternalFactory(ZEMOleTstContainerCmd);

// The header, once the application has started.
class ZEMOleTstContainerInit : public ZEMExtension, public ZEMIInitialize {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIInitialize>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT Init() override {
    // The command class is given by name, so the third string has to stay equal to the class
    // declared above.
    new ZEMCommandHeader(ZEMString("TstOleContainer"), ZEMString("ZEMOleTstContainer"),
                         ZEMString("ZEMOleTstContainerCmd"), nullptr, 1);
    return S_OK;
  }
};
ZEMImplementExtension(ZEMOleTstContainerInit, CodeExtension, ZEMExtension, ZEMOleTstContainerStart,
                      "ZEMOleTstContainer");
ZEMImplementTIE(ZEMIInitialize, ZEMOleTstContainerStart, ZEMOleTstContainerInit);

}  // namespace
