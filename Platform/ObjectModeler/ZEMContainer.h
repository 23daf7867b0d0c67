#pragma once
#include <functional>
#include <set>
#include <string>

#include "ZEMError.h"
#include "ZEMICCPUpgradeCSO.h"
#include "ZEMICutAndPastable.h"
#include "ZEMILinkableObject.h"
#include "ZEMIObjectProtection.h"
#include "ZEMIObjectToContainer.h"
#include "ZEMKindNamedClass.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMSysWeakRef.h"

class ZEMContainerObject;

// An in-memory container of a document. Its class name (IsA) is its kind,
// given at creation ("ZEMContainer" by default), and it is always a kind of
// "ZEMContainer". It stands for its own document: its objects answer it as
// their document (ZEMILinkableObject), and it answers the document's
// protection. What it answers is scripted by its user (Script): its
// cut-and-paste roles, whether it lies in another container, its
// protection, the rights the session's rights service grants on it, and the
// selection upgrade. Any scripted operation named in Script::raises raises
// a ZEMError instead (the names are the operations' own).
class ExportedByZEMObjectModeler ZEMContainer : public virtual ZEMBaseUnknown,
                                                public ZEMICutAndPastable,
                                                public ZEMIObjectToContainer,
                                                public ZEMILinkableObject,
                                                public ZEMIObjectProtection,
                                                public ZEMICCPUpgradeCSO {
  ZEMDeclareKindNamedClass;

public:

  explicit ZEMContainer(const char* kind = "ZEMContainer");
  ~ZEMContainer() override;

  struct Script {
    // The container this one lies in; without one, it answers no
    // ZEMIObjectToContainer.
    ZEMBaseUnknown_var owner;
    // 0: no ZEMIObjectProtection; else the level and result of the query.
    int protection = 1;
    int protectionLevel = 0;
    HRESULT protectionResult = S_OK;
    // What the rights service answers on this document.
    HRESULT rightsResult = S_OK;
    unsigned long grantedRights = ~0ul;
    // Set: the container answers ZEMICCPUpgradeCSO with it.
    std::function<ZEMListValZEMBaseUnknown_var(const ZEMListValZEMBaseUnknown_var&)> upgrade;
    ZEMListPtrZEMFormat extractFormats, pasteFormats, linkFormats, removeFormats;
    // The formats ZEMMatchCCPFormat accepts for this container.
    ZEMListPtrZEMFormat matchFormats;
    // 1: the container keeps its objects (GetContents): a paste adds what
    // it made, a removal takes the objects out. Whoever turns it on breaks
    // the cycle (the objects hold their container) with ClearContents.
    int keepsContents = 0;
    // The document its objects answer, when not the container itself (not
    // held).
    ZEMWeakRef<ZEMBaseUnknown> document;
    // 0: the boundaries refuse.
    int acceptBoundaries = 1;
    std::set<std::string> raises;
    int errorType = 1;
    ZEMString errorKey = "ContainerError";
    ZEMUnicodeString errorText = ZEMUStr("Container error");
  } script;

  // A new object of this container (one reference for the caller); its
  // kind is its class name ("ZEMContainerObject" when null).
  ZEMContainerObject* NewObject(const char* name, const char* kind = nullptr);

  // The objects kept (see Script::keepsContents), in order.
  const ZEMListValZEMBaseUnknown_var& GetContents() const { return _contents; }
  void AddContent(ZEMBaseUnknown* object) { _contents.Append(ZEMBaseUnknown_var(object)); }
  void ClearContents() { _contents.RemoveAll(); }

  // Raises the scripted ZEMError when operation is named in script.raises.
  void RaiseIfScripted(const char* operation) const;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // ZEMICutAndPastable: formats from the script; the boundaries take the
  // objects given (a copy holder's extraction boundary of nothing gives the
  // objects it holds); the extraction answers a copy holder, a container
  // of kind "ZEMCopyHolder" that keeps the objects;
  // paste and link make one new object per clipboard object; the removal
  // counts the objects.
  ZEMListPtrZEMFormat ListExtractFormats() override;
  int BoundaryExtract(ZEMListValZEMBaseUnknown_var& out, const ZEMListValZEMBaseUnknown_var& in,
                      const ZEMFormat* format) override;
  ZEMBaseUnknown* Extract(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat* format) override;
  ZEMListPtrZEMFormat ListPasteFormats() override;
  ZEMListValZEMBaseUnknown_var Paste(const ZEMListValZEMBaseUnknown_var& clipboardObjects,
                                     const ZEMListValZEMBaseUnknown_var& targets, const ZEMFormat* format) override;
  ZEMListPtrZEMFormat ListLinkFormats() override;
  ZEMListValZEMBaseUnknown_var Link(const ZEMListValZEMBaseUnknown_var& linkObjects,
                                    const ZEMListValZEMBaseUnknown_var& targets, const ZEMFormat* format) override;
  ZEMListPtrZEMFormat ListRemoveFormats() override;
  int BoundaryRemove(ZEMListValZEMBaseUnknown_var& toRemove, const ZEMListValZEMBaseUnknown_var& selected,
                     const ZEMFormat* format) override;
  int Remove(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat* format) override;

  ZEMBaseUnknown_var GetContainer() override;
  ZEMBaseUnknown* GetDocumentOfObject() override { return script.document.Get() ? script.document.Get() : this; }
  HRESULT GetProtectionLevel(int& level) override;
  ZEMListValZEMBaseUnknown_var UpgradeCSO(const ZEMListValZEMBaseUnknown_var& objects) override;

private:
  std::string _kind;
  int _made = 0;
  ZEMListValZEMBaseUnknown_var _contents;
};
