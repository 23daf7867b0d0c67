#pragma once
#include "IUnknown.h"

// The standard COM and OLE interface identifiers of the stand-in, in the
// order in which traces name them. The values are the stand-in's own: only
// this process compares them. IID_NULL is all zeros.
#define ZEM_WIN_STANDARD_IIDS(X)                                                                                  \
  X(IAdviseSink) X(IAdviseSink2) X(IBindCtx) X(IClassFactory) X(IDataAdviseHolder) X(IDataObject) X(IDebug)      \
  X(IDebugStream) X(IDfReserved1) X(IDfReserved2) X(IDfReserved3) X(IDispatch) X(IDropSource) X(IDropTarget)     \
  X(IEnumCallback) X(IEnumFORMATETC) X(IEnumGeneric) X(IEnumHolder) X(IEnumMoniker) X(IEnumOLEVERB)             \
  X(IEnumSTATDATA) X(IEnumSTATSTG) X(IEnumString) X(IEnumUnknown) X(IEnumVARIANT) X(IInternalMoniker)            \
  X(ILockBytes) X(IMalloc) X(IMarshal) X(IMessageFilter) X(IMoniker) X(IOleAdviseHolder) X(IOleCache)            \
  X(IOleCache2) X(IOleCacheControl) X(IOleClientSite) X(IOleCommandTarget) X(IOleContainer) X(IOleDocument)     \
  X(IOleDocumentView) X(IOleInPlaceActiveObject) X(IOleInPlaceFrame) X(IOleInPlaceObject) X(IOleInPlaceSite)    \
  X(IOleInPlaceUIWindow) X(IOleItemContainer) X(IOleLink) X(IOleManager) X(IOleObject) X(IOlePresObj)           \
  X(IOleWindow) X(IPSFactory) X(IParseDisplayName) X(IPersist) X(IPersistFile) X(IPersistStorage)               \
  X(IPersistStream) X(IPrint) X(IProxyManager) X(IRootStorage) X(IRpcChannel) X(IRpcProxy) X(IRpcStub)          \
  X(IRunnableObject) X(IRunningObjectTable) X(IStdMarshalInfo) X(IStorage) X(IStream) X(IStubManager)           \
  X(IUnknown) X(IViewObject) X(IViewObject2)

#define ZEM_WIN_DECLARE_IID_(Name) ZEMDeclareIID(ExportedByZEMWindows, Name);
ZEM_WIN_STANDARD_IIDS(ZEM_WIN_DECLARE_IID_)
#undef ZEM_WIN_DECLARE_IID_
ZEMDeclareIID(ExportedByZEMWindows, NULL);
// Identifiers that traces do not name.
ZEMDeclareIID(ExportedByZEMWindows, IOleDocumentSite);
ZEMDeclareIID(ExportedByZEMWindows, IEnumOleDocumentViews);

struct ZEMWinIIDEntry {
  const char* name;  // "IID_IAdviseSink", ...
  const IID* iid;
};
// Every identifier above, IID_NULL last; count through the out parameter.
ExportedByZEMWindows const ZEMWinIIDEntry* ZEMWinStandardIIDs(int* count);
