#pragma once
#include <string>

#include "ZEMContainer.h"
#include "ZEMIPrdPublication.h"
#include "ZEMKindNamedClass.h"
#include "ZEMObjectModelerExport.h"

// An object of an in-memory container (ZEMContainer::NewObject). Its class
// name is its kind. It answers a cut-and-paste face of its own that hands
// every operation to its container, the
// container as its container (ZEMIObjectToContainer) and the container's
// document; each can be switched off. With publication set it is a
// publication (ZEMIPrdPublication). It holds its container.
class ExportedByZEMObjectModeler ZEMContainerObject : public virtual ZEMBaseUnknown,
                                                      public ZEMICutAndPastable,
                                                      public ZEMIObjectToContainer,
                                                      public ZEMILinkableObject,
                                                      public ZEMIPrdPublication {
  ZEMDeclareKindNamedClass;

public:

  // Without container, the object gets one of its own.
  ZEMContainerObject(ZEMContainer* container, const char* name, const char* kind = nullptr);
  ~ZEMContainerObject() override;

  const std::string& GetName() const { return _name; }
  ZEMContainer* GetOwner() const { return _container.get(); }

  int cutAndPastable = 1;
  int objectToContainer = 1;
  int linkable = 1;
  int publication = 0;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  ZEMListPtrZEMFormat ListExtractFormats() override { return _container->ListExtractFormats(); }
  int BoundaryExtract(ZEMListValZEMBaseUnknown_var& out, const ZEMListValZEMBaseUnknown_var& in,
                      const ZEMFormat* format) override {
    return _container->BoundaryExtract(out, in, format);
  }
  ZEMBaseUnknown* Extract(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat* format) override {
    return _container->Extract(objects, format);
  }
  ZEMListPtrZEMFormat ListPasteFormats() override { return _container->ListPasteFormats(); }
  ZEMListValZEMBaseUnknown_var Paste(const ZEMListValZEMBaseUnknown_var& clipboardObjects,
                                     const ZEMListValZEMBaseUnknown_var& targets, const ZEMFormat* format) override {
    return _container->Paste(clipboardObjects, targets, format);
  }
  ZEMListPtrZEMFormat ListLinkFormats() override { return _container->ListLinkFormats(); }
  ZEMListValZEMBaseUnknown_var Link(const ZEMListValZEMBaseUnknown_var& linkObjects,
                                    const ZEMListValZEMBaseUnknown_var& targets, const ZEMFormat* format) override {
    return _container->Link(linkObjects, targets, format);
  }
  ZEMListPtrZEMFormat ListRemoveFormats() override { return _container->ListRemoveFormats(); }
  int BoundaryRemove(ZEMListValZEMBaseUnknown_var& toRemove, const ZEMListValZEMBaseUnknown_var& selected,
                     const ZEMFormat* format) override {
    return _container->BoundaryRemove(toRemove, selected, format);
  }
  int Remove(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat* format) override {
    return _container->Remove(objects, format);
  }

  ZEMBaseUnknown_var GetContainer() override;
  ZEMBaseUnknown* GetDocumentOfObject() override { return _container.get(); }
  const char* GetPublicationName() override { return _name.c_str(); }

private:
  ZEMHandle<ZEMContainer> _container;
  std::string _name;
  std::string _kind;
};
